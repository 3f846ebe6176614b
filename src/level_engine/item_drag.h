// Pressing, dragging and dropping the bag's items: a press names the item and opens an openable
// item's window; any other item follows the pointer, goes home when it touches one of the HUD's
// keep-out zones, and on release meets the level's drop rules (its drop table, multi-drops and
// slot drops). It owns the drag's state: the item held, its slot and kind, and the item a drop
// or a hint takes out of the bag. Pieces of the hidden box and the mini-games follow the pointer
// through it too.
#pragma once

#include <string>
#include <string_view>

#include "level_engine/level_hooks.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class ItemDrag {
 public:
  explicit ItemDrag(Vgamecontainer& level) : level_(level) {}
  ItemDrag(const ItemDrag&) = delete;
  ItemDrag& operator=(const ItemDrag&) = delete;

  void downFun(const MovieClipPtr& item);
  void hitchecksfun();
  // The HUD's hint button takes `BghintFun` again once a drag is over.
  void rearmHintButton();
  void upFun();
  void upFun1();
  // A drag under way when the level is taken down ends with the item at home, so that no
  // release after the pause meets the drop table with it.
  void endItemDrag();
  // One rule of the level's drop table (a row, a multi-drop, a slot drop) tried against the
  // released item; true when it applied.
  bool objectHitFunction(const LevelHooks::DropRow& row);
  bool multiDrop(const LevelHooks::MultiDrop& drop);
  bool slotDrop(const LevelHooks::SlotDrop& drop);
  // The slot of kind `invDisNo` that leaves the bag into `num` (the last such slot).
  void invdis();

  // Makes `clip` follow the pointer at the offset it was grabbed by, under the stage listener
  // `listener`; false when it is not on the stage.
  bool followPointer(const MovieClipPtr& clip, std::string_view listener);
  void stopFollowing(std::string_view listener);
  // Whether `o` touches one of the HUD's keep-out zones `hit1` to `hit4`, where no dragged
  // piece may go.
  bool overKeepOut(const DisplayObject& o) const;

  // An item is held (pressed and not yet released).
  bool clicked = false;
  // The kind of the item pressed last (0 once a room is entered).
  int CFrameL = 0;
  // The kind a drop or a hint takes out of the bag.
  int invDisNo = 0;
  // The bag hint's hand shows its item (a drop that applies ends it).
  bool reomvFin1 = false;
  // The item released last, which the drop rules test.
  MovieClipPtr hmc;

 private:
  void answerRefusedDrop(const DisplayObject& item);
  Vgamecontainer& level_;
  std::string num, lastobj1;
};

}  // namespace quorlin
