// What a hint rule reads, as a test gives it: counters, the mode and route, the drawer, clip
// frames and the bag's slots, each set by hand.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "level_engine/hint_rules.h"

namespace quorlin::testing {

struct Facts final : HintFacts {
  std::map<std::string, int, std::less<>> counters;
  bool isMedium = false, yes = false, drawer = false;
  std::map<std::string, int> frames;
  std::map<int, int> bag;  // slot -> kind

  int counter(std::string_view name) const override {
    auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
  }
  bool medium() const override { return isMedium; }
  bool yesRoute() const override { return yes; }
  bool drawerClosed() const override { return drawer; }
  int frameOf(const std::string& clip) const override {
    auto it = frames.find(clip);
    return it == frames.end() ? 0 : it->second;
  }
  int bagKind(int slot) const override {
    auto it = bag.find(slot);
    return it == bag.end() ? 0 : it->second;
  }
};

}  // namespace quorlin::testing
