// Item windows: an openable item of the bag opens its close-up in the overlay `panell` instead
// of being dragged; the landing follow-ups give input back after every pick-up, close a window
// whose steps are done and take the used-up openable items out of the bag. The windows are the
// level's table (`itemWindows()`); this part keeps no state of its own.
#pragma once

#include <string>

#include "level_engine/level_hooks.h"

namespace quorlin {

class Vgamecontainer;

class ItemWindows {
 public:
  explicit ItemWindows(Vgamecontainer& level) : level_(level) {}
  ItemWindows(const ItemWindows&) = delete;
  ItemWindows& operator=(const ItemWindows&) = delete;

  void openItemWindow(int slot, int kind);
  void OncompleteFunction1();
  void inerwindowfun();
  bool windowDone(const LevelHooks::ItemWindow& w) const;
  std::string CFrameLabel() const;

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
