// The hint display: a hotspot glow in the hotspot's room, an item pointer that follows the bag's
// scroll and turns into a blink or a hand moving from the item to its target, the text hint box
// on its page in the player's language, and the free pointer and back marks. Every mark stays
// until the player's next action clears it (`GlowVisFalseFun`).
#pragma once

#include <memory>
#include <string>

#include "runtime/text_field.h"

namespace quorlin {

class Vgamecontainer;

class HintDisplay {
 public:
  explicit HintDisplay(Vgamecontainer& level) : level_(level) {}

  // The leaf of the hint leaf record shown: the hotspot glow, the item pointer or the text box.
  void showHint();
  void BGHintGlow();
  void InventoryDisplay();
  void InvenHintVis();
  void GlowInventory();
  void TYROncompleteFunction();
  void DummyHandVis();
  void DownVisible();
  void hideHint();
  void mcHintAdd();
  void GlowVisFalseFun();
  // The text box `mcHintContainer` on `frame` with its language layout; `key` (when not "") is
  // the level text written into `Txtbox1`, grown from its top-left or its middle and centred on
  // the field's laid-out middle; a text taller than the laid-out field grows down from its top.
  void showTextBox(int frame, const std::string& key, bool centred);
  // The item hint on the hidden-box panel with its tile not placed: the item counts as found in
  // slot 1 at the first visible position, and its cell does not blink.
  bool hiddenBoxHintCase() const;

  bool GolwDISINV = false, GetFin = false;
  // The item hint's hand is on its way (its second): input stays off and the hint button idle
  // until it arrives, whatever a payment's follow-ups ask meanwhile.
  bool handRunning = false;
  int GetFinNo = 0, FHitHHno = 0, HitHHno = 0, checkhitNo = 0, kMLL = 0;
  double IMX = 0, IMY = 0;

 private:
  Vgamecontainer& level_;
  // `Txtbox1` as the art lays it out (its top and height), noted the first time it is filled:
  // each text is laid out afresh from there, never from the size of the text before it.
  struct LaidOutField {
    std::weak_ptr<TextField> field;
    double y = 0, height = 0;
  } textBoxField;
};

}  // namespace quorlin
