// The inventory bar: 34 slots in one run from slot 1 (the newest item) without gaps, their
// cells in the bar clip `MinvUI`, the saved list `invFrameHint` of the held kinds in slot order,
// the openable marks and stack counts, and the scroll of the bar under its scroll bar. It owns
// the slots' flags, their home points, the scroll bar and the slot last found; it reaches the
// clips, the record and the level's tables through the level.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"
#include "runtime/scroll_bar.h"

namespace quorlin {

class Vgamecontainer;

class InventoryBar {
 public:
  static constexpr int kInventorySlots = 34;

  explicit InventoryBar(Vgamecontainer& level) : level_(level) {}
  InventoryBar(const InventoryBar&) = delete;
  InventoryBar& operator=(const InventoryBar&) = delete;

  void hideinventary();
  void armInventoryInput();
  void Goreverse();
  void rearrange();
  void restore();
  void SetFrame();
  int checkGroupplace(int kind);
  int checkEmpyplace1() const;
  int checkEmpyplace() const;
  void visiblefalse(int kind);
  void visibletrue(int kind);
  void GetLastBox();
  void Groupinerfun();
  void GroupObjFun();
  void NewClickFun();
  void mouseOut();
  void ScrollbarContentExampleView();
  void update(double pos);
  // Every slot's highlight clip `oc` to frame 1 without filters.
  void resetSlotHighlights();
  // The HUD's bag buttons `prevbtn` and `nextbtn`: the bar scrolls one view of slots (as many as
  // the hint marks `Hhit<j>` over them) back or on, and its scroll bar follows.
  void scrollBag(int views);
  // Slots whose middle lies outside the bar's view at scroll `offset` (along the strip) are not
  // drawn and take no taps, as a masked bar shows them; 0 when the art marks no view.
  void showSlotsInView(double offset);
  // The HUD's `bagView` beside the bag buttons: which held items the bar shows and how many are
  // held ("11-17 of 17"); empty while every held item is in view.
  void showBagView();
  int slotsInView() const;
  double slotStep() const;
  // Slot k's item clip `i<k>` and its cell `cell<k>`; null when absent.
  MovieClipPtr itemClip(int k) const;
  MovieClipPtr cellClip(int k) const;
  // The kind slot k shows (`LastFNo` when empty).
  int slotKind(int k) const;
  bool placedAt(int k) const { return k >= 1 && k <= kInventorySlots && placed[static_cast<std::size_t>(k)]; }
  // Empties slot k: flag false, hidden, the empty frame, its cell at frame 1.
  void emptySlot(int k);
  bool isOpenable(int kind) const;

  std::array<bool, kInventorySlots + 1> placed{};
  std::vector<double> posXarray, posYarray;
  MovieClipPtr globalMc, mcObj;
  std::shared_ptr<ScrollBar> scrollbar;

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
