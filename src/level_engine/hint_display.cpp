// The hint display: a hotspot glow in the hotspot's room, an item pointer that follows the bag's
// scroll and turns into a blink or a hand moving from the item to its target, the text hint box
// on its page in the player's language, and the free pointer and back marks. Every mark stays
// until the player's next action clears it.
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
  if (!glow || !anchor) return;
  anchor->addChild(glow);
  anchor->setVisible(true);
  glow->setVisible(true);
  glow->gotoAndStop(1);
}

}  // namespace

void Vgamecontainer::showHint() {
  playsound("Marrowsnd");
  if (ComeId == 2) {
    if (auto slot = stageClip("mcContent.mcContainer." + lastobj);
        slot && lastobj.starts_with("i") && gameMc && gameMc->currentFrame() >= 26)
      slot->setVisible(true);
    if (roomOf(sceneLabel())) {
      closeOverlay();
      hintLabelAlpha(1);
    }
    toScene(backGoLabel);
    BGHintGlow();
    updatecheckFun();
    bag().resetSlotHighlights();
  } else if (ComeId == 1) {
    InventoryDisplay();
  } else if (ComeId == 4) {
    const TextHintLayout layout = textHintLayout();
    if (auto page = stageClip("mcHintContainer")) {
      page->setVisible(true);
      page->gotoAndStop(hintId);
      if (auto txt = clipAt(page, "txt"); txt && layout.languageClip.has(hintId))
        txt->gotoAndStop(std::string_view(shellLanguage()));
    }
    if (layout.languageBox.has(hintId)) {
      const auto texts = hintTexts();
      auto text = texts.find(hintId);
      showTextBox(hintId, text == texts.end() ? "" : text->second, false);
    }
    if (puzzle_design && puzzle_design->visible() && puzzleHud().hintPaid())
      show(puzzle_design->find("hint_btn.txt"), false);
  }
}

void Vgamecontainer::showTextBox(int frame, const std::string& key, bool centred) {
  auto box = stageClip("mcHintContainer");
  if (!box) return;
  box->setVisible(true);
  box->gotoAndStop(frame);
  const std::string language = shellLanguage();
  if (auto langBox = clipAt(box, "lang_box")) langBox->gotoAndStop(langBoxFrame(language));
  // Arabic and hebrew texts are part of the art; a page without a text keeps its laid-out one.
  if (drawnTextLanguage(language) || key.empty() || !texts().Textxml) return;
  auto field = box->findAs<TextField>("Txtbox1");
  if (!field) return;
  if (textBoxField.field.lock() != field) textBoxField = {field, field->y(), field->height()};
  field->setY(textBoxField.y);
  fillGrowing(*field, texts().Textxml->childText(key), centred ? AutoSize::Center : AutoSize::Left);
  keepCentred(*field, textBoxField.height);
  field->setY(std::max(field->y(), textBoxField.y));
}

void Vgamecontainer::BGHintGlow() {
  auto path = stageClip("BGHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  path->gotoAndStop(HID);
  startGlow(hintGlow, clipAt(path, "mcHintVis"));
  playsound("Mglowsnd1");
}

bool Vgamecontainer::hiddenBoxHintCase() const {
  const auto [panel, tile] = hiddenBoxHint();
  auto panell = stageClip("panell");
  return !panel.empty() && panell && panell->visible() && panell->currentLabel() == panel && counter(tile) == 0;
}

void Vgamecontainer::InventoryDisplay() {
  GetFin = false;
  auto path = stageClip("InvenHintpath_mc");
  if (hiddenBoxHintCase()) {
    GetFin = true;
    GetFinNo = 1;
    FHitHHno = 1;
  } else {
    for (int k = 1; k <= kInventorySlots; ++k) {
      auto item = bag().itemClip(k);
      if (!item) continue;
      const bool holds = item->currentFrame() == invDisNo;
      if (holds) HitHHno = k;
      // One mark over each bag position in view, as many as the art draws.
      for (int j = 1; auto mark = stageClip("mcContent.Hhit" + std::to_string(j)); ++j) {
        if (!item->hitTestObject(*mark)) continue;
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
    kMLL = checkhitNo > HitHHno ? 1 : 0;
    path->gotoAndStop(7);
  } else {
    path->setVisible(true);
    path->gotoAndStop(8);
  }
  InvenHintVis();
}

void Vgamecontainer::InvenHintVis() {
  auto path = stageClip("InvenHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  GolwDISINV = true;
  if (path->currentFrame() == 7) {
    // The pointer waits for the player to scroll the item into view.
    reomvFin = true;
    startGlow(hintGlow2, clipAt(path, kMLL == 1 ? "mcHintVis" : "mcHintVis1"));
    playsound("Mglowsnd1");
  } else if (!invDrag) {
    reomvFin = false;
    show(path->find("mcHintVis1"), false);
    for (int k = 1; k <= kInventorySlots; ++k)
      if (auto cell = bag().cellClip(k)) cell->gotoAndStop(1);
    if (auto cell = bag().cellClip(GetFinNo)) cell->gotoAndPlay(2);
    playsound("Mglowsnd1");
  } else {
    reomvFin = false;
    path->gotoAndStop(dragId);
    GlowInventory();
  }
}

void Vgamecontainer::GlowInventory() {
  reomvFin1 = true;
  auto path = stageClip("InvenHintpath_mc");
  auto start = clipAt(path, "ImcHintVis" + std::to_string(FHitHHno));
  auto end = clipAt(path, "mcHintVis1");
  Stage* stage = gameMc ? gameMc->stage() : nullptr;
  if (!start || !end || !stage) return;
  IMX = start->x();
  IMY = start->y();
  disarmShared(mcGamePlayUI, "hint_btn", "BghintFun");
  if (Hand_mc1) {
    start->addChild(Hand_mc1);
    Hand_mc1->setVisible(true);
  }
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto cell = bag().cellClip(k)) cell->gotoAndStop(1);
  if (auto cell = bag().cellClip(GetFinNo); cell && !hiddenBoxHintCase()) cell->gotoAndPlay(2);
  start->setVisible(true);
  enablefalse();
  playsound("Mglowsnd2");
  stage->tweens().to(start, 1, {{TweenProperty::X, end->x()}, {TweenProperty::Y, end->y()}},
                     TweenOptions().owner(this).onComplete([this] { TYROncompleteFunction(); }));
}

void Vgamecontainer::TYROncompleteFunction() {
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto cell = bag().cellClip(k)) cell->gotoAndStop(1);
  auto start = stageClip("InvenHintpath_mc.ImcHintVis" + std::to_string(FHitHHno));
  if (!reomvFin && reomvFin1 && start) {
    start->setVisible(false);
    if (auto item = bag().itemClip(GetFinNo)) show(item->find("mj"), false);
    start->setPosition(IMX, IMY);
  }
  invDrag = false;
  enabletrue();
  rearmHintButton();
}

void Vgamecontainer::DummyHandVis() {
  auto path = stageClip("FreeZoomHintpath_mc");
  if (!path) return;
  path->setVisible(true);
  path->gotoAndStop(DummyNo);
  // A frame that serves several scenes holds one mark per scene, named after it.
  auto mark = clipAt(path, "mcHintVis_" + hintView());
  startGlow(hintGlow, mark ? mark : clipAt(path, "mcHintVis"));
  playsound("Mglowsnd1");
}

void Vgamecontainer::DownVisible() {
  auto path = stageClip("DownHintpath_mc");
  if (!path) return;
  startGlow(hintGlow, path);
  playsound("Mglowsnd1");
}

void Vgamecontainer::hideHint() {
  playsound("Mclosebtn");
  auto box = stageClip("mcHintContainer");
  if (!box) return;
  const int page = box->currentFrame();
  box->setVisible(false);
  box->gotoAndStop(1);
  auto panell = stageClip("panell");
  if (!panell || !panell->visible()) return;
  for (const HintSlide& s : hintSlides()) {
    if (s.view != panell->currentLabel() || s.page != page || s.k < 1 || s.k > kSlides) continue;
    int& shown = slide[static_cast<std::size_t>(s.k)];
    if (shown != 0) continue;
    show(clipAt(panell, s.clip), true);
    shown = 1;
    writeRecord("slide" + std::to_string(s.k), Value(1));
  }
}

void Vgamecontainer::mcHintAdd() {
  if (hintpanel) {
    hintpanel->gotoAndStop(2);
    hintpanel->setMouseEnabled(false);
    hintpanel->setMouseChildren(false);
  }
  if (auto box = stageClip("mcHintContainer")) {
    box->setVisible(false);
    box->gotoAndStop(1);
  }
}

void Vgamecontainer::GlowVisFalseFun() {
  if (auto box = stageClip("mcHintContainer"); box && box->visible()) box->setVisible(false);
  show(stageClip("Mtxt"), false);
  show(hintGlow, false);
  reomvFin1 = false;
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
    if (auto clip = stageClip(mark); clip && clip->visible()) clip->setVisible(false);
  if (GolwDISINV) {
    GolwDISINV = false;
    for (int k = 1; k <= kInventorySlots; ++k) {
      if (auto cell = bag().cellClip(k)) cell->gotoAndStop(1);
      if (auto item = bag().itemClip(k)) show(item->find("mj"), false);
    }
  }
  bag().Groupinerfun();
  tweenanimation(hintGlow, 1);
  tweenanimation(hintGlow2, 1);
}

}  // namespace quorlin
