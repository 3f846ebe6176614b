/*
 * Puts the hint named by the leaf record on the stage and takes it off again. `showHint` branches
 * on `ComeId`: 2 changes scene and glows a hotspot, 1 starts the item hint, 4 opens a text page.
 * The item hint passes from `InventoryDisplay`, which looks for the item in the bag, to
 * `InvenHintVis`, which picks a scroll pointer, a blinking cell or a moving hand; `GlowInventory`
 * and `TYROncompleteFunction` begin and end the hand's trip. These steps hand their findings on in
 * the public fields, so their order matters. `GlowVisFalseFun` hides the marks again.
 */
#include "level_engine/hint_display.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "ui_library/language_layouts.h"
#include "ui_library/text_fitting.h"

namespace quorlin {

namespace {

// A glow moved into its anchor, shown and started (a glow animates on its frame 1).
void startGlow(const MovieClipPtr& glow, const MovieClipPtr& anchor) {
  // A frame that lacks its mark gives a null anchor; the glow then stays where it was.
  if (!glow || !anchor) return;
  anchor->addChild(glow);
  anchor->setVisible(true);
  glow->setVisible(true);
  glow->gotoAndStop(1);
}

}  // namespace

void HintDisplay::showHint() {
  level_.playsound("Marrowsnd");
  if (level_.hints().ComeId == 2) {
    if (auto slot = level_.stageClip("mcContent.mcContainer." + level_.lastobj);
        slot && level_.lastobj.starts_with("i") && level_.gameMc && level_.gameMc->currentFrame() >= 26)
      slot->setVisible(true);
    // Tested on the scene being left, so it has to come before `toScene` changes the label.
    if (level_.roomsPart().roomOf(level_.sceneLabel())) {
      level_.roomsPart().closeOverlay();
      level_.roomsPart().hintLabelAlpha(1);
    }
    level_.toScene(level_.hints().backGoLabel);
    // Runs after `toScene`, because the glow looks for a mark named after the current scene label.
    BGHintGlow();
    level_.roomsPart().updatecheckFun();
    level_.bag().resetSlotHighlights();
  } else if (level_.hints().ComeId == 1) {
    InventoryDisplay();
  } else if (level_.hints().ComeId == 4) {
    const Vgamecontainer::TextHintLayout layout = level_.textHintLayout();
    if (auto page = level_.stageClip("mcHintContainer")) {
      page->setVisible(true);
      page->gotoAndStop(level_.hintId);
      if (auto txt = clipAt(page, "txt"); txt && layout.languageClip.has(level_.hintId))
        txt->gotoAndStop(std::string_view(level_.shellLanguage()));
    }
    // A hint id without a text gives an empty key: `showTextBox` still opens the page on its
    // language frame but leaves `Txtbox1` untouched.
    if (layout.languageBox.has(level_.hintId)) {
      const auto texts = level_.hintTexts();
      auto text = texts.find(level_.hintId);
      showTextBox(level_.hintId, text == texts.end() ? "" : text->second, false);
    }
    if (level_.puzzle_design && level_.puzzle_design->visible() && level_.puzzleHud().hintPaid())
      show(level_.puzzle_design->find("hint_btn.txt"), false);
  }
}

void HintDisplay::showTextBox(int frame, const std::string& key, bool centred) {
  auto box = level_.stageClip("mcHintContainer");
  if (!box) return;
  box->setVisible(true);
  box->gotoAndStop(frame);
  const std::string language = level_.shellLanguage();
  if (auto langBox = clipAt(box, "lang_box")) langBox->gotoAndStop(langBoxFrame(language));
  // Arabic and hebrew texts are part of the art; a page without a text keeps its laid-out one.
  if (drawnTextLanguage(language) || key.empty() || !level_.texts().Textxml) return;
  auto field = box->findAs<TextField>("Txtbox1");
  if (!field) return;
  // A field object not seen before, or a noted one that has since expired, has its top and height
  // noted before any text changes them.
  if (textBoxField.field.lock() != field) textBoxField = {field, field->y(), field->height()};
  field->setY(textBoxField.y);
  fillGrowing(*field, level_.texts().Textxml->childText(key), centred ? AutoSize::Center : AutoSize::Left);
  // With a field laid out at y 100 and 40 high, a text 20 high is centred at y 110 and stays
  // there; one 60 high would be centred at y 90, and the maximum below brings it back to 100.
  keepCentred(*field, textBoxField.height);
  // Kept on its middle, a text taller than its field would rise above the box's top edge and
  // over its frame: such a text grows down from the field's top instead.
  field->setY(std::max(field->y(), textBoxField.y));
}

void HintDisplay::BGHintGlow() {
  auto path = level_.stageClip("BGHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  path->gotoAndStop(level_.HID);
  // A frame whose hotspot number several rooms use holds one mark per room, named after it: the
  // room the hint has just gone to.
  auto mark = clipAt(path, "mcHintVis_" + level_.sceneLabel());
  startGlow(level_.hintGlow, mark ? mark : clipAt(path, "mcHintVis"));
  level_.playsound("Mglowsnd1");
}

bool HintDisplay::hiddenBoxHintCase() const {
  const auto [panel, tile] = level_.hiddenBoxHint();
  auto panell = level_.stageClip("panell");
  return !panel.empty() && panell && panell->visible() && panell->currentLabel() == panel && level_.counter(tile) == 0;
}

// Looks for the bag item whose frame equals `invDisNo`. `HitHHno` is its slot whether in view or
// not; `GetFinNo` and `FHitHHno` are its slot and the mark it lies under, set when it is in view.
// The outcome goes to `InvenHintVis` as the path clip's frame: 7 for out of view, 8 for found.
void HintDisplay::InventoryDisplay() {
  GetFin = false;
  auto path = level_.stageClip("InvenHintpath_mc");
  if (hiddenBoxHintCase()) {
    GetFin = true;
    GetFinNo = 1;
    FHitHHno = 1;
  } else {
    for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) {
      auto item = level_.bag().itemClip(k);
      if (!item) continue;
      const bool holds = item->currentFrame() == level_.drag().invDisNo;
      if (holds) HitHHno = k;
      // One mark over each bag position in view, as many as the art draws.
      for (int j = 1; auto mark = level_.stageClip("mcContent.Hhit" + std::to_string(j)); ++j) {
        if (!item->hitTestObject(*mark)) continue;
        // The slot under the first mark tells how far the bag is scrolled.
        if (j == 1) checkhitNo = k;
        if (holds) {
          GetFin = true;
          GetFinNo = k;
          FHitHHno = j;
        }
      }
    }
  }
  if (!path) return;
  if (!GetFin) {
    // Chooses the side to point to. With slot 5 under the first mark, an item in slot 2 gives 1
    // and the glow goes to `mcHintVis`; an item in slot 12 gives 0 and it goes to `mcHintVis1`.
    kMLL = checkhitNo > HitHHno ? 1 : 0;
    path->gotoAndStop(7);
  } else {
    path->setVisible(true);
    path->gotoAndStop(8);
  }
  InvenHintVis();
}

void HintDisplay::InvenHintVis() {
  auto path = level_.stageClip("InvenHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  // Tells `GlowVisFalseFun` that bag cells may be animating and have to be stopped.
  GolwDISINV = true;
  if (path->currentFrame() == 7) {
    // The pointer waits for the player to scroll the item into view.
    level_.reomvFin = true;
    startGlow(level_.hintGlow2, clipAt(path, kMLL == 1 ? "mcHintVis" : "mcHintVis1"));
    level_.playsound("Mglowsnd1");
  } else if (!level_.hints().invDrag) {
    level_.reomvFin = false;
    show(path->find("mcHintVis1"), false);
    // Stopping all the cells first leaves a single one blinking, even if another was still playing
    // from an earlier hint.
    for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k)
      if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
    if (auto cell = level_.bag().cellClip(GetFinNo)) cell->gotoAndPlay(2);
    level_.playsound("Mglowsnd1");
  } else {
    level_.reomvFin = false;
    // The hand's start and end marks are looked up on this frame, so it is set before
    // `GlowInventory` runs.
    path->gotoAndStop(level_.hints().dragId);
    GlowInventory();
  }
}

void HintDisplay::GlowInventory() {
  level_.drag().reomvFin1 = true;
  auto path = level_.stageClip("InvenHintpath_mc");
  auto start = clipAt(path, "ImcHintVis" + std::to_string(FHitHHno));
  auto end = clipAt(path, "mcHintVis1");
  Stage* stage = level_.gameMc ? level_.gameMc->stage() : nullptr;
  // Leaves before input is turned off: without the tween no completion would turn it on again.
  if (!start || !end || !stage) return;
  // The tween moves the mark itself, so its laid-out place is kept for `TYROncompleteFunction` to
  // restore.
  IMX = start->x();
  IMY = start->y();
  level_.disarmShared(level_.mcGamePlayUI, "hint_btn", "BghintFun");
  // As a child of the start mark, the hand is carried along by the mark's tween.
  if (level_.Hand_mc1) {
    start->addChild(level_.Hand_mc1);
    level_.Hand_mc1->setVisible(true);
  }
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k)
    if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
  if (auto cell = level_.bag().cellClip(GetFinNo); cell && !hiddenBoxHintCase()) cell->gotoAndPlay(2);
  start->setVisible(true);
  level_.enablefalse();
  level_.playsound("Mglowsnd2");
  handRunning = true;
  stage->tweens().to(start, 1, {{TweenProperty::X, end->x()}, {TweenProperty::Y, end->y()}},
                     TweenOptions().owner(&level_).onComplete([this] { TYROncompleteFunction(); }));
}

void HintDisplay::TYROncompleteFunction() {
  // Cleared before `enabletrue` and `rearmHintButton` are called, so neither runs while the hand
  // still counts as moving.
  handRunning = false;
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k)
    if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
  auto start = level_.stageClip("InvenHintpath_mc.ImcHintVis" + std::to_string(FHitHHno));
  // The mark is hidden and put back if `reomvFin1` still stands; `GlowVisFalseFun` clears that
  // flag. Input and the hint button come back either way.
  if (!level_.reomvFin && level_.drag().reomvFin1 && start) {
    start->setVisible(false);
    if (auto item = level_.bag().itemClip(GetFinNo)) show(item->find("mj"), false);
    start->setPosition(IMX, IMY);
  }
  // The hand runs once per item leaf: a later `InvenHintVis` blinks the cell instead, until
  // `emitHint` sets the flag again.
  level_.hints().invDrag = false;
  level_.enabletrue();
  level_.drag().rearmHintButton();
}

void HintDisplay::DummyHandVis() {
  auto path = level_.stageClip("FreeZoomHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  path->gotoAndStop(level_.hints().DummyNo);
  // A frame that serves several scenes holds one mark per scene, named after it.
  auto mark = clipAt(path, "mcHintVis_" + level_.hints().hintView());
  startGlow(level_.hintGlow, mark ? mark : clipAt(path, "mcHintVis"));
  level_.playsound("Mglowsnd1");
}

void HintDisplay::DownVisible() {
  auto path = level_.stageClip("DownHintpath_mc");
  if (!path) return;
  startGlow(level_.hintGlow, path);
  level_.playsound("Mglowsnd1");
}

void HintDisplay::hideHint() {
  level_.playsound("Mclosebtn");
  auto box = level_.stageClip("mcHintContainer");
  if (!box) return;
  // Read before the box goes back to frame 1, since the slides below are matched by the page that
  // was open.
  const int page = box->currentFrame();
  box->setVisible(false);
  box->gotoAndStop(1);
  auto panell = level_.stageClip("panell");
  if (!panell || !panell->visible()) return;
  for (const Vgamecontainer::HintSlide& s : level_.hintSlides()) {
    if (s.view != panell->currentLabel() || s.page != page || s.k < 1 || s.k > Vgamecontainer::kSlides) continue;
    int& shown = level_.slide[static_cast<std::size_t>(s.k)];
    // A slide already shown is passed over, so its record is written once: closing the page of
    // slide 3 sets `slide[3]` to 1 and writes "slide3".
    if (shown != 0) continue;
    show(clipAt(panell, s.clip), true);
    shown = 1;
    level_.record().writeRecord("slide" + std::to_string(s.k), Value(1));
  }
}

void HintDisplay::mcHintAdd() {
  if (level_.hintpanel) {
    level_.hintpanel->gotoAndStop(2);
    level_.hintpanel->setMouseEnabled(false);
    level_.hintpanel->setMouseChildren(false);
  }
  if (auto box = level_.stageClip("mcHintContainer")) {
    box->setVisible(false);
    box->gotoAndStop(1);
  }
}

void HintDisplay::GlowVisFalseFun() {
  if (auto box = level_.stageClip("mcHintContainer"); box && box->visible()) box->setVisible(false);
  show(level_.stageClip("Mtxt"), false);
  show(level_.hintGlow, false);
  // If the hand is still on its way, this makes its completion skip restoring the mark.
  level_.drag().reomvFin1 = false;
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
    if (auto clip = level_.stageClip(mark); clip && clip->visible()) clip->setVisible(false);
  // The cells and the items' `mj` clips are touched after an item hint, not after the other kinds.
  if (GolwDISINV) {
    GolwDISINV = false;
    for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) {
      if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
      if (auto item = level_.bag().itemClip(k)) show(item->find("mj"), false);
    }
  }
  level_.bag().Groupinerfun();
  level_.tweenanimation(level_.hintGlow, 1);
  level_.tweenanimation(level_.hintGlow2, 1);
}

}  // namespace quorlin
