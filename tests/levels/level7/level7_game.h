// Level 7 played as installed, with what its tests look at: clips by path, the bag's kinds and
// the record's keys, and the sounds started since the audio log was last cleared.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level_engine/inventory_bar.h"
#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {

struct Level7Game : EveryLevelGame {
  MovieClipPtr clip(std::string_view path) const { return level->stageClip(path); }
  bool shown(std::string_view path) const {
    auto c = clip(path);
    return c && c->visible();
  }
  // The bag slot holding `kind`, 0 when none.
  int slotOf(int kind) const {
    for (int k = 1; k <= InventoryBar::kInventorySlots; ++k)
      if (level->bag().placedAt(k) && level->bag().slotKind(k) == kind) return k;
    return 0;
  }
  // The bag's kinds in slot order.
  std::vector<int> kinds() const {
    std::vector<int> out;
    for (int k = 1; k <= InventoryBar::kInventorySlots; ++k)
      if (level->bag().placedAt(k)) out.push_back(level->bag().slotKind(k));
    return out;
  }
  int record(const std::string& key) const { return level->recordData()->get(key).toInt(); }
  // Every sound started, by class name, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const std::string& line : g.audio.log())
      if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(' ', 5) - 5));
    return out;
  }
  bool playedSound(const std::string& name) const {
    for (const std::string& p : played())
      if (p == name) return true;
    return false;
  }
  // Item `kind` dragged from its bag slot and released over `target`.
  void drop(int kind, std::string_view target) {
    ASSERT_NE(slotOf(kind), 0) << "kind " << kind << " is in the bag";
    ASSERT_TRUE(clip(target)) << target;
    g.audio.clearLog();
    g.drag(*level->bag().itemClip(slotOf(kind)), *clip(target));
    g.wait(50);
  }
};

}  // namespace quorlin::testing
