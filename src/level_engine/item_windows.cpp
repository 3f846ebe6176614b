// Item windows: an openable item of the bag opens its close-up in the overlay `panell` instead
// of being dragged; the landing follow-ups give input back after every pick-up, close a window
// whose steps are done and take the used-up openable items out of the bag.
#include <algorithm>

#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

constexpr double kBubbleClearMs = 500;

}  // namespace

bool ItemWindows::windowDone(const LevelHooks::ItemWindow& w) const {
  if (level_.counter(w.counter) < w.doneAt) return false;
  return std::all_of(w.companions.begin(), w.companions.end(),
                     [this](const std::string& c) { return level_.counter(c) >= 1; });
}

std::string ItemWindows::CFrameLabel() const {
  auto panell = level_.stageClip("panell");
  return panell && panell->visible() ? panell->currentLabel() : "";
}

void ItemWindows::openItemWindow(int slot, int kind) {
  auto windows = level_.itemWindows();
  auto w = std::find_if(windows.begin(), windows.end(),
                        [kind](const Vgamecontainer::ItemWindow& x) { return x.kind == kind; });
  if (w == windows.end()) return;
  for (int k = 1; k <= InventoryBar::kInventorySlots; ++k)
    if (auto cell = level_.bag().cellClip(k)) cell->gotoAndStop(1);
  if (auto box = level_.stageClip("Invbox")) box->gotoAndStop(level_.LastFNo());
  level_.clickBoxFNo = kind;
  level_.lastFrame = level_.sceneLabel();
  level_.lastobj = "i" + std::to_string(slot);
  level_.roomsPart().hintLabelAlpha(0.5);
  if (auto panell = level_.stageClip("panell")) {
    panell->setVisible(true);
    panell->gotoAndStop(std::string_view(w->label));
  }
  if (auto* t = level_.timers())
    t->timeout(kBubbleClearMs, [this] {
      for (int k = 1; k <= InventoryBar::kInventorySlots; ++k) {
        auto cell = level_.bag().cellClip(k);
        if (!cell) continue;
        if (auto text = cell->findAs<TextField>("txt_mc.txt_mc1.txtObject")) text->setText("");
        if (auto plate = cell->find("txt_mc.txt_mc1.txtmc")) plate->setVisible(false);
      }
    });
  if (auto content = level_.stageClip("panell.mc")) content->clearFilters();
  level_.runHandler(w->label + "Handler");
  level_.bag().GroupObjFun();
  level_.bag().Groupinerfun();
}

void ItemWindows::OncompleteFunction1() {
  level_.enabletrue();
  if (auto shield = level_.stageClip("ss")) shield->setVisible(false);
  level_.clock().NProgresscheck();
  level_.bag().GroupObjFun();
  level_.bag().Groupinerfun();
  const auto windows = level_.itemWindows();
  const std::string open = CFrameLabel();
  for (const Vgamecontainer::ItemWindow& w : windows) {
    if (open != w.label || !windowDone(w)) continue;
    // A level whose windows keep their level_.counter closes a done window at every landing in it.
    if (!level_.closeKeepsCounter()) {
      if (level_.counter(w.counter) >= w.closeValue) continue;
      level_.setCounter(w.counter, w.closeValue);
    }
    level_.roomsPart().closezoom();
  }
  inerwindowfun();
  // A window that closed itself on a landing leaves the room unrefreshed, and its pick-ups took
  // the slots the room's own items wait in: those are armed again, so that they answer at once.
  if (auto panell = level_.stageClip("panell"); panell && !panell->visible()) level_.viewSteps().armRoomPickups();
  level_.landingRules();
  level_.bag().resetSlotHighlights();
}

void ItemWindows::inerwindowfun() {
  for (const Vgamecontainer::ItemWindow& w : level_.itemWindows())
    if (windowDone(w) && !w.staysInBag) level_.bag().visiblefalse(w.kind);
}

}  // namespace quorlin
