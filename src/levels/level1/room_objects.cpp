// Level 1's room objects: the puppy and the stool of the bedroom, the three doors and the puppy
// of the living room (its toys are in the tables). Each moves on by its step scripts, bound to
// its stage labels at every refresh, as far as the counters allow.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

namespace {

bool restsAt(const MovieClipPtr& clip, std::string_view label) { return clip && clip->currentLabel() == label; }

}  // namespace

// The result is true only when a walk starts in this call. A walk already made jumps to its rest
// label, and one that is not ready leaves the clip as it is; both return false. A blocking walk
// turns input off, and the script at the label it reaches turns it on again. The clip must not be
// null, which callers check first.
bool Vgamecontainer1::walkOn(const MovieClipPtr& clip, std::string_view rest, bool walked, bool ready,
                             std::string_view sound, bool blocking) {
  if (walked) {
    clip->gotoAndStop(rest);
    return false;
  }
  if (!ready) return false;
  if (blocking) enablefalse();
  clip->play();
  playsoundk(sound);
  return true;
}

void Vgamecontainer1::roomObjects(const std::string& room) {
  auto bind = [this](std::string_view name, std::vector<std::pair<std::string_view, std::function<void()>>> scripts) {
    auto clip = stageClip(name);
    // An object that is not on the stage is passed over, so its scripts are not bound.
    if (!clip) return;
    for (auto& [label, fn] : scripts) clip->addFrameScript(label, fn);
  };
  if (room == "main1") {
    bind("puppy", {{"a1", [this] { puppyStep(1); }}, {"a2", [this] { puppyStep(2); }}, {"a3", [this] { puppyStep(3); }}});
    bind("stool", {{"a1",
                    [this] {
                      auto stool = waitingAt("stool", c("puzzle44") >= 1);
                      if (!stool) return;
                      if (auto part = stool->find("objtext"); part && c("ipuzzle6") >= 2)
                        part->addEventListener(EventType::MouseDown, this, "needobjtext1", [this](Event&) {
                          // The counter is tested again at the press, because it may have changed
                          // since the listener was added. Message 5 is text 25, "The stool is too
                          // low on its own."
                          if (c("puzzle44") < 1) texts().MFuntxt(5);
                        });
                    }},
                   {"a2", [this] {
                      if (auto stool = stageClip("stool")) stool->stop();
                      enabletrue();
                      if (!_Mediummode || c("ipuzzle6") >= 2) show(stageClip("mov8"), true);
                      // This comes second so that it wins: once puzzle8 reaches 3, mov8 is hidden
                      // whatever the line above decided.
                      if (c("puzzle8") >= 3) show(stageClip("mov8"), false);
                    }}});
  } else if (room == "main3") {
    bind("door", {{"a1",
                   [this] {
                     auto door = waitingAt("door", c("puzzle48") >= 1);
                     if (!door) return;
                     door->setButtonMode(true);
                     door->addEventListener(EventType::MouseDown, this, "doorfun", [this](Event&) {
                       auto d = stageClip("door");
                       // Counter puzzle48 goes to 1 at the press and to 2 when the door reaches
                       // a2. A second press during the opening therefore ends here, and a refresh
                       // in between sends the door straight to a2 through waitingAt.
                       if (!d || c("puzzle48") >= 1) return;
                       GlowVisFalseFun();
                       setCounter("puzzle48", 1);
                       d->play();
                       playsoundk("dooropen");
                     });
                   }},
                  {"a2", [this] {
                     stageClip("door")->stop();
                     enabletrue();
                     setCounter("puzzle48", 2);
                     show(stageClip("main2"), true);
                   }}});
    bind("door1", {{"a1", [this] { door1Step(1); }}, {"a2", [this] { door1Step(2); }}, {"a3", [this] { door1Step(3); }}});
    viewSteps().bindCue(stageClip("door1"), "k1", "puppy");
  } else if (room == "main4") {
    bind("door2", {{"a1",
                    [this] {
                      auto door = stageClip("door2");
                      door->stop();
                      // The door opens by itself once the connector puzzle has set puzzle52; after
                      // puzzle50 is set it is simply shown open.
                      walkOn(door, "a2", c("puzzle50") >= 1, c("puzzle52") >= 1, "dooropen", true);
                    }},
                   {"a2", [this] {
                      stageClip("door2")->stop();
                      enabletrue();
                      viewSteps().raise("puzzle50", 1);
                      show(stageClip("main5"), true);
                    }}});
  } else if (room == "main5") {
    bind("puppy1", {{"a1", [this] { puppy1Step(1); }}, {"a2", [this] { puppy1Step(2); }}});
    viewSteps().bindCue(stageClip("puppy1"), "k1", "puppy");
  }
}

// Null means there is nothing left to set up, either because the clip is absent or because it is
// done and has been moved to a2.
MovieClipPtr Vgamecontainer1::waitingAt(std::string_view name, bool done) {
  auto clip = stageClip(name);
  if (!clip) return nullptr;
  clip->stop();
  if (!done) return clip;
  clip->gotoAndStop("a2");
  return nullptr;
}

// Stage 1 is dealt with completely here, by waiting, walking or jumping to a2, and returns null so
// that the caller stops. Later stages ignore the walk arguments and get back the stopped clip with
// input on.
MovieClipPtr Vgamecontainer1::laterStage(std::string_view name, int stage, bool walked, bool ready,
                                         std::string_view sound, bool blocking) {
  auto clip = stageClip(name);
  if (!clip) return nullptr;
  clip->stop();
  if (stage == 1) {
    walkOn(clip, "a2", walked, ready, sound, blocking);
    return nullptr;
  }
  enabletrue();
  return clip;
}

void Vgamecontainer1::puppyStep(int stage) {
  auto mc3 = stageClip("mc3");
  auto puppy = laterStage("puppy", stage, c("puzzle45") >= 1, c("puzzle2") >= 5 && c("puzzle3") >= 2, "dogwalk", true);
  if (!puppy) return;
  if (stage == 2) {
    // The walk is recorded on arrival at a2, not at its start, so one that was cut short is played
    // again.
    if (restsAt(puppy, "a2") && c("puzzle2") >= 5 && c("puzzle3") >= 2 && c("puzzle45") == 0) setCounter("puzzle45", 1);
    if (mc3) {
      // The tests run in rising order and the last that holds decides the frame: with puzzle3 at 4
      // and puzzle45 at 1, mc3 passes a3 and a4 and stays on a5.
      if (c("puzzle3") >= 2) mc3->gotoAndStop("a3");
      if (c("puzzle45") >= 1) mc3->gotoAndStop("a4");
      if (c("puzzle3") >= 4) mc3->gotoAndStop("a5");
      if (c("puzzle3") >= 5) mc3->gotoAndStop("a6");
    }
    // The body runs only when the second walk starts. If it was made before, walkOn jumps to a3,
    // and stage 3 puts mc3 and mov3 in the same state.
    if (c("puzzle3") >= 6 && walkOn(puppy, "a3", c("puzzle45") >= 2, true, "puppy", true)) {
      show(stageClip("mov3"), false);
      if (mc3) mc3->gotoAndStop("a7");
    }
    return;
  }
  playsoundk("dogwalk");
  if (restsAt(puppy, "a3") && c("puzzle3") >= 6 && c("puzzle45") < 2) {
    setCounter("puzzle45", 2);
    if (mc3) mc3->gotoAndStop("a7");
  }
  if (c("puzzle45") >= 2 && c("puzzle3") >= 6) {
    if (mc3) mc3->gotoAndStop("a7");
    show(clipAt(mc3, "obj3"), false);
    show(stageClip("mov3"), false);
  }
}

void Vgamecontainer1::door1Step(int stage) {
  auto door = laterStage("door1", stage, c("puzzle49") >= 1, c("puzzle14") >= 1, "dooropen", false);
  if (!door) return;
  if (stage == 2) {
    if (restsAt(door, "a2") && c("puzzle14") >= 1 && c("puzzle49") == 0) setCounter("puzzle49", 1);
    show(stageClip("main4"), true);
    // The door's second movement waits for puzzle45 to reach 2, which puppyStep sets when the
    // bedroom puppy arrives at a3.
    walkOn(door, "a3", c("puzzle49") >= 2, c("puzzle45") >= 2, "dogwalk", false);
    return;
  }
  if (restsAt(door, "a3") && c("puzzle45") >= 2 && c("puzzle49") < 2) {
    setCounter("puzzle49", 2);
    show(stageClip("main4"), true);
  }
}

void Vgamecontainer1::puppy1Step(int stage) {
  // Until the puppy has come, the paper it brings is not here either.
  if (auto puppy = stageClip("puppy1"); puppy && stage == 1) show(puppy->find("paper1"), false);
  // Six is the value that the kennel's last step, the pickup, carries, and the same value starts
  // the bedroom puppy's second walk.
  const bool back = c("puzzle3") >= 6;
  auto puppy = laterStage("puppy1", stage, back && c("puzzle56") >= 1, back, "dogwalk", false);
  if (!puppy) return;
  if (restsAt(puppy, "a2") && c("puzzle56") == 0) setCounter("puzzle56", 1);
  if (c("puzzle56") >= 2)
    show(puppy->find("paper1"), false);
  else
    viewSteps().armPickupIn(puppy, "paper1", 41, "puzzle56", 9, 2);
}

}  // namespace quorlin::level1
