// The puzzle-complete screen's entry and its first step.
#include "minigames/puzzle_complete.h"

#include <cmath>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

PuzzleCompleteScreen::PuzzleCompleteScreen(Vgamecontainer& level) : level_(level) {
  level_.addHandler("zoom58Handler", [this] { zoom58Handler(); });
}

void PuzzleCompleteScreen::zoom58Handler() {
  const PuzzleCompleteForm form = level_.puzzleCompleteForm();
  if (form.recordsScene) level_.record().recordScene("zoom58");
  show(level_.stageClip("Mtxt"), false);
  level_.roomsPart().closeOverlay();
  show(level_.mcGamePlayUI, false);
  show(level_.stageClip("mcContent"), false);
  show(level_.stageClip("_mcScrollbar"), false);
  show(level_.puzzle_design, false);
  MovieClipPtr& clip = level_.puzzleHud().puzzlecompleted;
  ShellInterface* shell = level_.parentContainer;
  if (shell && !std::isnan(shell->state().isVersionNumber())) {
    MovieClipPtr& cached = shell->sharedClip("Pellimor_puzzlecompleted");
    if (!cached && (cached = level_.getClass("puzzlecomplete"))) cached->setName("puzzlecompleted");
    clip = cached;
  } else {
    clip = level_.getClass("puzzlecomplete");
  }
  if (!clip) return;
  // The steps an earlier entry bound are dropped first, so that sending the clip back to its
  // first frame runs none of them: every completion plays its animation.
  clip->addFrameScript("a1", nullptr);
  clip->addFrameScript("a2", nullptr);
  if (auto holder = level_.stageClip("puzzlecompleted")) holder->addChild(clip);
  clip->setVisible(true);
  clip->gotoAndStop(1);
  if (!form.guard.empty()) level_.record().presetCounter(form.guard, 0);
  // Bound to the first frame shown, "a1" runs at the stage's next frame.
  std::weak_ptr<DisplayObject> alive = level_.self();
  clip->addFrameScript("a1", [this, alive] {
    if (!alive.expired()) puzzlefun1();
  });
  clip->addFrameScript("a2", [this, alive] {
    if (!alive.expired()) level_.puzzleHud().puzzlefun2();
  });
}

void PuzzleCompleteScreen::puzzlefun1() {
  const PuzzleCompleteForm form = level_.puzzleCompleteForm();
  MovieClipPtr clip = level_.puzzleHud().puzzlecompleted;
  if (!clip) return;
  clip->stop();
  level_.enabletrue();
  if (!form.guard.empty() && level_.counter(form.guard) >= 1) {
    clip->gotoAndStop("a2");
    return;
  }
  level_.enablefalse();
  if (!form.guard.empty()) level_.setCounter("puzzle75a", 1);
  level_.playsound("puzzlecompletesound");
  if (form.playFrom > clip->currentFrame())
    clip->gotoAndPlay(form.playFrom);
  else
    clip->play();
}

}  // namespace quorlin
