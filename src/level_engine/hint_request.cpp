// The hint request: the hint buttons run the level's decision tree, which picks one leaf for the
// player's situation; pointer and back leaves show at once, the others fill the hint leaf record
// and are charged once per level, charge id and mode through the shell, whose answer shows them.
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::BghintFun() {
  pausevar = false;
  HintCountFun1();
}

std::string Vgamecontainer::hintView() const {
  if (auto panell = stageClip("panell"); panell && panell->visible()) return panell->currentLabel();
  return sceneLabel();
}

void Vgamecontainer::HintCountFun1() {
  GlowVisFalseFun();
  const std::string view = hintView();
  for (const HintBranch& branch : hintTree()) {
    if (branch.view != view) continue;
    for (const HintTest& test : branch.tests) {
      if (test.met && test.met()) continue;
      const HintLeaf& leaf = test.leaf;
      switch (leaf.kind) {
        case HintLeaf::Kind::Item:
          ComeId = 1;
          zoomID = leaf.id;
          invDisNo = leaf.value;
          invDrag = leaf.dragId != 0;
          if (invDrag) dragId = leaf.dragId;
          ShowHintCheckzoom();
          break;
        case HintLeaf::Kind::Hotspot:
          ComeId = 2;
          zoomID = HID = leaf.id;
          backGoLabel = leaf.room;
          ShowHintCheckzoom();
          break;
        case HintLeaf::Kind::Text:
          ComeId = 4;
          zoomID = leaf.id;
          hintId = leaf.value;
          ShowHintCheckzoom();
          break;
        case HintLeaf::Kind::Pointer:
          DummyNo = leaf.id;
          DummyHandVis();
          break;
        case HintLeaf::Kind::Back:
          DownVisible();
          break;
        case HintLeaf::Kind::Own:
          if (leaf.own) leaf.own();
          break;
      }
      return;
    }
    return;
  }
}

void Vgamecontainer::ShowHintCheckzoom() {
  // Paid before in this mode: shown with no panel, no charge and nothing recorded.
  if ((!_Hardmode && !_Mediummode) || hintPaid() || !parentContainer) {
    showHint();
    return;
  }
  std::weak_ptr<DisplayObject> alive = self();
  parentContainer->deductHintPuzzleCoins(
      [this, alive](bool paid) {
        if (!alive.expired()) funHintCallBackFunction(paid);
      },
      WalkThrough_url_no, zoomID, ComeId);
}

void Vgamecontainer::funHintCallBackFunction(bool paid) {
  if (!paid) return;
  arrShownHint->push(Value(HID));
  writeRecord("arrShownHint", Value(std::make_shared<Array>(*arrShownHint)));
  saveCloud();
  hintCountFun();
  updateCoins();
  showHint();
}

void Vgamecontainer::hintfuncom() {
  if (auto but = stageClip("mcHintContainer.but"))
    but->addEventListener(EventType::MouseDown, this, "hideHint", [this](Event&) { hideHint(); });
  hintCountFun();
}

void Vgamecontainer::hintCountFun() { countValue1(); }

}  // namespace quorlin
