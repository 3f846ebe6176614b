// Level 1's hidden box on the engine's drawer: panel a19's lock and its attempt clips, where every
// tile but the fifth fails and is used up.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "ui_library/story_box.h"

namespace quorlin::level1 {

namespace {

// The sound cue of attempt clip k as it passes its label k1.
std::string_view attemptSound(int k) {
  // Indexed by k - 1 without a range check, so k must be 1 to 6.
  static const std::string_view sounds[] = {"gun", "hook", "hook", "hook", "stick", "rope"};
  return sounds[k - 1];
}

}  // namespace

std::optional<Vgamecontainer::HiddenBox> Vgamecontainer1::hiddenBox() const {
  return HiddenBox{"a19", "panell.n19.mc19", "panell.n19.mc19.handmc", 5, 33, 34, "panell.n19.mc19.box", true};
}

// Step "a2" only schedules the panel's closing; on other steps a solved box jumps to "a2", and an
// unsolved one has its tiles, hand and attempt clips set up.
void Vgamecontainer1::attemptStep(const std::string& step) {
  auto mc19 = stageClip("panell.n19.mc19");
  if (!mc19) return;
  if (step == "a2") {
    closePanelLater("a19", 400);
    return;
  }
  if (c("puzzle19") >= 1) {
    mc19->gotoAndStop("a2");
    return;
  }
  for (int k : {1, 2, 3, 4, 6})
    if (c(HiddenBoxDrawer::tileCounter(k)) >= 1) show(mc19->find("h" + std::to_string(k)), false);
  show(mc19->find("handmc"), drawer().drawerClosed() && c("puzzle75") < 1 && HidPuzvar >= 2);
  if (auto hit = mc19->find("hit"))
    hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
  for (int k = 1; k <= 6; ++k) {
    auto h = mc19->findAs<MovieClip>("h" + std::to_string(k));
    if (!h) continue;
    h->gotoAndStop("a1");
    // An attempt whose tile counter is already 1 or more skips its animation and goes straight to
    // its end label, so attemptEnd() can run again for a tile used earlier.
    h->addFrameScript("a1", [this, k] {
      auto h = stageClip("panell.n19.mc19.h" + std::to_string(k));
      if (!h) return;
      h->stop();
      if (c(HiddenBoxDrawer::tileCounter(k)) >= 1) h->gotoAndStop("a2");
    });
    viewSteps().bindCue(h, "k1", std::string(attemptSound(k)));
    h->addFrameScript("a2", [this, k] { attemptEnd(k); });
  }
}

// Attempt 5 slides the drawer in and, once puzzle75 is set, solves puzzle19 and sends the panel to
// "a2". The other attempts raise their tile counter to 2 and show the fail panel.
void Vgamecontainer1::attemptEnd(int k) {
  auto mc19 = stageClip("panell.n19.mc19");
  auto h = clipAt(mc19, "h" + std::to_string(k));
  if (!h) return;
  h->stop();
  enabletrue();
  if (k == 5) {
    drawer().slideDrawerIn();
    if (c("puzzle75") >= 1) {
      setCounter("puzzle19", 1);
      mc19->gotoAndStop("a2");
    }
    return;
  }
  // Counter 2 marks a failure already shown; without this test the jump from "a1" to "a2" would
  // show it again.
  if (c(HiddenBoxDrawer::tileCounter(k)) >= 2) return;
  setCounter(HiddenBoxDrawer::tileCounter(k), 2);
  auto fail = stageClip("failpanel");
  if (fail) {
    fail->setVisible(true);
    // Tile 5 has no failure frame, so tile 6 takes frame 5, and the text function turns frame 5
    // into "txt70".
    fail->gotoAndStop(k == 6 ? 5 : k);
    if (gameMc)
      FailLanguagecontrol(*gameMc, *this, [](int frame) { return "txt" + std::to_string(65 + frame); });
  }
  if (auto* t = timers())
    t->timeout(2500, [this, k] {
      show(stageClip("failpanel"), false);
      // The panel may have been left during the 2.5 seconds; then its tiles and the input state
      // are no longer this callback's business.
      if (windows().CFrameLabel() != "a19") return;
      auto mc19 = stageClip("panell.n19.mc19");
      show(clipAt(mc19, "h" + std::to_string(k)), false);
      // Tile 5 comes back regardless of its counter, the others only while unused.
      for (int j = 1; j <= 6; ++j)
        if (j != k) show(clipAt(mc19, "h" + std::to_string(j)), j == 5 || c(HiddenBoxDrawer::tileCounter(j)) < 1);
      enabletrue();
    });
}

}  // namespace quorlin::level1
