// The hidden box of the levels that have one: a drawer of six tiles (`hiddenbox.i1` to `i6`)
// that the HUD's bag button slides in while the level's hidden-box panel is open, once the level
// has filled it (`HidPuzvar` 2). A tile dragged onto the panel's target `hit` is placed: its
// counter goes to 1 and the panel plays that tile's animation `h<k>`, whose end script (the
// level's) decides what the tile did. The solving tile's placement ends the drawer's use. It
// owns the tile held and where it was taken from; the tile follows the pointer through the drag.
#pragma once

#include <string>

#include "runtime/movie_clip.h"

namespace quorlin {

class ItemDrag;
class Vgamecontainer;

class HiddenBoxDrawer {
 public:
  HiddenBoxDrawer(Vgamecontainer& level, ItemDrag& drag) : level_(level), drag_(drag) {}
  HiddenBoxDrawer(const HiddenBoxDrawer&) = delete;
  HiddenBoxDrawer& operator=(const HiddenBoxDrawer&) = delete;

  // The HUD's bag button: the messages, the tiles shown by the filling, and the drawer slid in on
  // the panel (x 810 over 1.5 s) or out (x -750 over 2 s), input off during the slide.
  void hiddenboxfun();
  void hiddenboxstop();
  // The drawer `hiddenbox` is slid in (at x 0 or less), or absent; or out (at x 0 or more).
  bool drawerClosed() const;
  bool drawerOut() const;
  // Slides the drawer in (x -750 over 2 s) and then runs `hiddenboxstop`, input left as it is:
  // the room refresh while the drawer is out, and the end of the solving tile's animation.
  void slideDrawerIn();
  // A tile pressed, its drag kept off the HUD, and its release on the panel's target.
  void numberpuzi(int k);
  void numberenteri();
  void numberpuziup();
  // Tile k (`hiddenbox.i<k>`) and its counter `puzzle7<k>`.
  MovieClipPtr tile(int k) const;
  static std::string tileCounter(int k);

 private:
  bool onHiddenBoxPanel() const;
  void hideUsedTiles();
  bool tileOnKeepOut() const;

  Vgamecontainer& level_;
  ItemDrag& drag_;
  // The tile held, its number, its frame and where it was taken from.
  MovieClipPtr numbMci;
  int stk1i = 0, stk2i = 0, stk3i = 0, stk4i = 0;
};

}  // namespace quorlin
