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

bool Vgamecontainer::windowDone(const ItemWindow& w) const {
  if (counter(w.counter) < w.doneAt) return false;
  return std::all_of(w.companions.begin(), w.companions.end(),
                     [this](const std::string& c) { return counter(c) >= 1; });
}

std::string Vgamecontainer::CFrameLabel() const {
  auto panell = stageClip("panell");
  return panell && panell->visible() ? panell->currentLabel() : "";
}

void Vgamecontainer::openItemWindow(int slot, int kind) {
  auto windows = itemWindows();
  auto w = std::find_if(windows.begin(), windows.end(), [kind](const ItemWindow& x) { return x.kind == kind; });
  if (w == windows.end()) return;
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto cell = cellClip(k)) cell->gotoAndStop(1);
  if (auto box = stageClip("Invbox")) box->gotoAndStop(LastFNo());
  clickBoxFNo = kind;
  lastFrame = sceneLabel();
  lastobj = "i" + std::to_string(slot);
  hintLabelAlpha(0.5);
  if (auto panell = stageClip("panell")) {
    panell->setVisible(true);
    panell->gotoAndStop(std::string_view(w->label));
  }
  if (auto* t = timers())
    t->timeout(kBubbleClearMs, [this] {
      for (int k = 1; k <= kInventorySlots; ++k) {
        auto cell = cellClip(k);
        if (!cell) continue;
        if (auto text = cell->findAs<TextField>("txt_mc.txt_mc1.txtObject")) text->setText("");
        if (auto plate = cell->find("txt_mc.txt_mc1.txtmc")) plate->setVisible(false);
      }
    });
  if (auto content = stageClip("panell.mc")) content->clearFilters();
  runHandler(w->label + "Handler");
  GroupObjFun();
  Groupinerfun();
}

void Vgamecontainer::OncompleteFunction1() {
  enabletrue();
  if (auto shield = stageClip("ss")) shield->setVisible(false);
  clock().NProgresscheck();
  GroupObjFun();
  Groupinerfun();
  const auto windows = itemWindows();
  const std::string open = CFrameLabel();
  for (const ItemWindow& w : windows) {
    if (open != w.label || !windowDone(w)) continue;
    // A level whose windows keep their counter closes a done window at every landing in it.
    if (!closeKeepsCounter()) {
      if (counter(w.counter) >= w.closeValue) continue;
      setCounter(w.counter, w.closeValue);
    }
    closezoom();
  }
  inerwindowfun();
  // A window that closed itself on a landing leaves the room unrefreshed, and its pick-ups took
  // the slots the room's own items wait in: those are armed again, so that they answer at once.
  if (auto panell = stageClip("panell"); panell && !panell->visible()) armRoomPickups();
  landingRules();
  resetSlotHighlights();
}

void Vgamecontainer::inerwindowfun() {
  for (const ItemWindow& w : itemWindows())
    if (windowDone(w) && !w.staysInBag) visiblefalse(w.kind);
}

}  // namespace quorlin
