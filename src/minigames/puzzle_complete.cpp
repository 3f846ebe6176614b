// The puzzle-complete screen "zoom58": a solved puzzle screen sends the stage clip here; the
// level's HUDs hide, the UI library's completion clip `puzzlecomplete` (kept in the shell's
// clip cache) plays its animation with a sound from its step "a1", and its step "a2" hands over
// to the level's end step `puzzlefun2`, which moves the level on.
#include <cmath>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::zoom58Handler() {
  const PuzzleCompleteForm form = puzzleCompleteForm();
  if (form.recordsScene) recordScene("zoom58");
  show(stageClip("Mtxt"), false);
  if (auto panell = stageClip("panell")) {
    panell->setVisible(false);
    panell->gotoAndStop(1);
  }
  show(mcGamePlayUI, false);
  show(stageClip("mcContent"), false);
  show(stageClip("_mcScrollbar"), false);
  show(puzzle_design, false);
  if (parentContainer && !std::isnan(parentContainer->state().isVersionNumber)) {
    MovieClipPtr& cached = parentContainer->sharedClip("Pellimor_puzzlecompleted");
    if (!cached && (cached = getClass("puzzlecomplete"))) cached->setName("puzzlecompleted");
    puzzlecompleted = cached;
  } else {
    puzzlecompleted = getClass("puzzlecomplete");
  }
  if (!puzzlecompleted) return;
  // The steps an earlier entry bound are dropped first, so that sending the clip back to its
  // first frame runs none of them: every completion plays its animation.
  puzzlecompleted->addFrameScript("a1", nullptr);
  puzzlecompleted->addFrameScript("a2", nullptr);
  if (auto holder = stageClip("puzzlecompleted")) holder->addChild(puzzlecompleted);
  puzzlecompleted->setVisible(true);
  puzzlecompleted->gotoAndStop(1);
  if (!form.guard.empty()) presetCounter(form.guard, 0);
  // Bound to the first frame shown, "a1" runs at the stage's next frame.
  std::weak_ptr<DisplayObject> alive = self();
  puzzlecompleted->addFrameScript("a1", [this, alive] {
    if (!alive.expired()) puzzlefun1();
  });
  puzzlecompleted->addFrameScript("a2", [this, alive] {
    if (!alive.expired()) puzzlefun2();
  });
}

void Vgamecontainer::puzzlefun1() {
  const PuzzleCompleteForm form = puzzleCompleteForm();
  MovieClipPtr clip = puzzlecompleted;
  if (!clip) return;
  clip->stop();
  enabletrue();
  if (!form.guard.empty() && counter(form.guard) >= 1) {
    clip->gotoAndStop("a2");
    return;
  }
  enablefalse();
  if (!form.guard.empty()) setCounter("puzzle75a", 1);
  playsound("puzzlecompletesound");
  if (form.playFrom > clip->currentFrame())
    clip->gotoAndPlay(form.playFrom);
  else
    clip->play();
}

bool Vgamecontainer::finishInterruptedCompletion(std::function<void()> followUp) {
  if (counter("puzzle75a") < 1) return false;
  setCounter("puzzle75a", 0);
  showGameHud(true);
  if (TimerScope* t = timers()) t->timeout(50, std::move(followUp));
  return true;
}

}  // namespace quorlin
