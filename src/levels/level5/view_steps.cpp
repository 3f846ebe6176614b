// Level 5's own steps of its close-up panels and item windows, by name: the route's steps of the
// pulley a2 with the route question, the tools given back, the steps that wait on a second
// counter or another panel, the code wheels of a13 and iner6, the clue views and the hidden
// box's panel a16. The engine's step machine runs every other step from the tables.
#include "level_engine/clip_helpers.h"
#include "levels/level5/vgamecontainer5.h"
#include "ui_library/story_box.h"

namespace quorlin::level5 {

namespace {

constexpr double kRouteQuestionMs = 500, kLockOpenMs = 500, kFailNoteMs = 2500;
// Starts and answers are lists of four frame numbers, wheel n1 first; setWheels and wheelsAt both
// read entry k - 1 for wheel k.
const std::vector<int> kA13Start{4, 3, 2, 1}, kA13Answer{std::begin(kA13Code), std::end(kA13Code)};
const std::vector<int> kIner6Start{5, 5, 5, 5}, kIner6Answer{std::begin(kIner6Code), std::end(kIner6Code)};

}  // namespace

// `start` needs at least four entries. A wheel the clip lacks is passed over here, while wheelsAt
// counts it as wrong, so a lock short of a wheel stays shut. The positions are not saved: an
// unsolved lock goes back to `start` when its step runs again.
void Vgamecontainer5::setWheels(const MovieClipPtr& clip, std::vector<int> start, std::string_view name,
                                std::function<void(int)> press) {
  for (int k = 1; k <= 4; ++k)
    if (auto wheel = clipAt(clip, numbered("n", k))) {
      wheel->gotoAndStop(start[static_cast<std::size_t>(k - 1)]);
      wheel->setButtonMode(true);
      wheel->addEventListener(EventType::MouseDown, this, name, [press, k](Event&) { press(k); });
    }
}

bool Vgamecontainer5::wheelsAt(const MovieClipPtr& clip, std::vector<int> answer) const {
  for (int k = 1; k <= 4; ++k) {
    auto wheel = clipAt(clip, numbered("n", k));
    if (!wheel || wheel->currentFrame() != answer[static_cast<std::size_t>(k - 1)]) return false;
  }
  return true;
}

namespace {

// One press on a wheel: the next position, from the last back to the first.
void turnWheel(Vgamecontainer& level, const MovieClipPtr& clip, int k) {
  level.playsoundk("sound29");
  if (auto wheel = clipAt(clip, numbered("n", k)))
    wheel->gotoAndStop(wheel->currentFrame() % wheel->totalFrames() + 1);
  show(level.stageClip("FreeZoomHintpath_mc"), false);
}

}  // namespace

void Vgamecontainer5::clickyrrrr(int k) {
  auto mc = stageClip("panell.n13.mc13.mc13a");
  turnWheel(*this, mc, k);
  // The wheel turns in either case, but the right code opens nothing until puzzle12 is 1, which
  // opening panel a12 sets. A guessed code therefore waits for that panel, and the next press
  // tests it again.
  if (!wheelsAt(mc, kA13Answer) || c("puzzle12") < 1) return;
  GlowVisFalseFun();
  if (c("puzzle13") < 2) {
    // The counter is written before the wait, so a player who leaves within the 500 ms finds the
    // lock solved: step a13/a2 then passes straight to a3.
    setCounter("puzzle13", 2);
    clock().NProgresscheck();
  }
  later(kLockOpenMs, [this] {
    enablefalse();
    show(stageClip("panell.n13.sld3"), false);
    // The clip is looked up again after the wait instead of being captured, since the panel may be
    // gone by then.
    if (auto m = stageClip("panell.n13.mc13.mc13a")) m->gotoAndPlay("a2");
    for (const char* spot : {"mov12", "mov13"}) show(stageClip(spot), false);
  });
}

void Vgamecontainer5::clicky(int k) {
  auto mc = stageClip("panell.mc");
  turnWheel(*this, mc, k);
  // Puzzle11 below 3 keeps the lock shut even on the right code; step iner6/a2 shows its `hit`
  // target under the same condition, so the two tests must change together.
  if (!wheelsAt(mc, kIner6Answer) || c("puzzle11") < 3) return;
  GlowVisFalseFun();
  // An opened lock stops here, so its opening is not played again and the progress check is not
  // repeated.
  if (c("ipuzzle6") >= 2) return;
  setCounter("ipuzzle6", 2);
  show(clipAt(mc, "slide5"), false);
  mc->gotoAndPlay("a2");
  clock().NProgresscheck();
}

void Vgamecontainer5::hammerRule() {
  // The hammer is due from puzzle1 at 2 until its four uses are all done. With puzzle3, puzzle56
  // and ipuzzle4 at 1 and puzzle6 at 5 it stays in the bag; at puzzle6 = 6 the next call takes it
  // out. Repeated calls change nothing, because keepWhile acts only when the bag disagrees.
  keepWhile(2, c("puzzle1") >= 2 &&
                   (c("puzzle3") < 1 || c("puzzle56") < 1 || c("ipuzzle4") < 1 || c("puzzle6") < 6));
}

void Vgamecontainer5::ropeRule() {
  // Limited to the static route because this bound is 3, while toolRules keeps the rope on the
  // dynamic route until puzzle2 is 5. Without the test, step a3 at puzzle2 = 3 would take away a
  // rope that is still due.
  if (!dynamicgame) keepWhile(1, c("puzzle2") < 3 && c("puzzle40") >= 1);
}

// A yes only refreshes the room. A no also leaves the panel for the room, puts the red wheel in
// place of mc2, and counts as done the puzzles that this route leaves out.
void Vgamecontainer5::routeChosen(bool yes) {
  if (!yes) {
    roomsPart().closeOverlay();
    show(stageClip("redwheel"), true);
    show(stageClip("mc2"), false);
  }
  roomsPart().updatecheckFun();
  if (yes) return;
  // These counters let later panels pass over their work: ipuzzle4 at 1, for instance, sends iner4
  // from a1 to a2 without the drop and closes one of the hammer's uses.
  for (const char* name : {"puzzle37", "puzzle38", "puzzle39", "ipuzzle3", "ipuzzle4", "ipuzzle4a", "ipuzzle4b",
                           "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c"})
    viewSteps().raise(name, 1);
  // The counters climb one value at a time through raise instead of jumping to the last. Puzzle9
  // ends at 3, so step a9/a2 passes to a3 without its click.
  for (int v = 1; v <= 5; ++v) viewSteps().raise("ipuzzle5", v);
  for (int v = 1; v <= 3; ++v) viewSteps().raise("puzzle9", v);
}

// Registers set-ups by view name and steps by "view/label". A step first tests its counter and, if
// its work is done, jumps to the next label, so a panel opened again runs down to its first open
// step. With puzzle2 at 2 and puzzle60 at 1, a2 goes a1, p1, a2, a3 and arms the drop there.
void Vgamecontainer5::addViewSteps() {
  // A drop target armed at the clip's resting step.
  auto target = [this](const MovieClipPtr& mc, const char* label, const char* counter) {
    viewSteps().dropStep(label, 0).arm(mc, counter);
  };
  viewSteps().addViewSetup("a2", [this](auto&, auto&) {
    // Medium mode is not asked, because startRule has already put it on the dynamic route.
    if (c("puzzle59") >= 1 || _Mediummode) return;
    later(kRouteQuestionMs, [this] {
      // Tested again because the question may have been answered during the wait.
      if (c("puzzle59") < 1) route().showRoutePrompt();
    });
  });
  viewSteps().addViewSetup("a5", [this](auto&, const MovieClipPtr& holder) {
    auto but = stageClip("panell.but");
    // The slide shows only while slide[1] is at least 1, the puzzle is untouched and the panel's
    // `but` is visible. Panels a11 and a13 use the same test with slides 2 and 3, numbered as in
    // hintSlides.
    show(clipAt(holder, "sld1"), slide[1] >= 1 && c("puzzle5") == 0 && but && but->visible());
  });
  viewSteps().addViewSetup("a11", [this](auto&, const MovieClipPtr& holder) {
    auto but = stageClip("panell.but");
    show(clipAt(holder, "sld2"), slide[2] >= 1 && c("puzzle11") < 3 && but && but->visible());
  });
  viewSteps().addViewSetup("a12", [this](auto&, auto&) {
    enabletrue();
    // Looking at this panel is the progress itself: puzzle12 at 1 lets a13's lock open and hides
    // the `hit` target there.
    viewSteps().raise("puzzle12", 1);
  });
  viewSteps().addViewSetup("a13", [this](auto&, const MovieClipPtr& holder) {
    auto but = stageClip("panell.but");
    show(clipAt(holder, "sld3"), slide[3] >= 1 && c("puzzle13") < 2 && but && but->visible());
  });
  viewSteps().addViewSetup("iner3", [this](auto&, auto&) { viewSteps().raise("ipuzzle3", 1); });
  // On the dynamic route, puzzle88 at 1 does the pulley's work without drops. Opened at puzzle2 =
  // 0, the panel writes 1 at a1, puzzle60 at p1, 2 at a2, 3 at a3 and 4 at a4, then rests at a5
  // with its drop armed. The write has to come before the step's own test, or the step would wait
  // for a drop.
  auto writesOnWheel = [this](const char* counter, int value) {
    if (dynamicgame && c("puzzle88") >= 1) viewSteps().raise(counter, value);
  };
  const std::pair<const char*, OwnStep> steps[] = {
      {"a2/a1", [this, target, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         ropeRule();
         writesOnWheel("puzzle2", 1);
         if (c("puzzle2") >= 1) return void(mc->gotoAndStop("p1"));
         target(mc, "a1", "puzzle2");
       }},
      {"a2/p1", [this, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         writesOnWheel("puzzle60", 1);
         if (c("puzzle60") >= 1) mc->gotoAndStop("a2");
       }},
      {"a2/a2", [this, target, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         writesOnWheel("puzzle2", 2);
         if (c("puzzle2") >= 2) return void(mc->gotoAndStop("a3"));
         // The second drop waits for puzzle60a; until then the step rests with no target armed.
         if (c("puzzle60a") >= 1) target(mc, "a2", "puzzle2");
       }},
      {"a2/a3", [this, target, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         ropeRule();
         writesOnWheel("puzzle2", 3);
         if (c("puzzle2") >= 3) return void(mc->gotoAndStop("a4"));
         target(mc, "a3", "puzzle2");
       }},
      // The static route's last step; once the red wheel is turned on the dynamic route the
      // pulley goes on to its step a5.
      {"a2/a4", [this, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         // The static route gets its 4 just by arriving. The dynamic route without puzzle88 rests
         // here at 3, which keeps the rope in the bag under toolRules.
         if (!dynamicgame) viewSteps().raise("puzzle2", 4);
         writesOnWheel("puzzle2", 4);
         if (dynamicgame && c("puzzle88") >= 1) mc->gotoAndStop("a5");
       }},
      {"a2/a5", [this, target, writesOnWheel](auto&, auto&, const MovieClipPtr& mc) {
         writesOnWheel("puzzle2", 4);
         if (c("puzzle2") >= 5) return void(mc->gotoAndStop("a6"));
         target(mc, "a5", "puzzle2");
       }},
      {"a2/a6", [](auto&, auto&, auto&) {}},
      {"a3/a1", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         // The hammer is given back before the target is armed, so that the player has it for this
         // drop.
         hammerRule();
         if (c("puzzle3") >= 1) return void(mc->gotoAndStop("a2"));
         target(mc, "a1", "puzzle3");
       }},
      {"a3/a2", [](auto&, auto&, auto&) {}},
      {"a6/a4", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "scale1", 7, "puzzle6a", 1);
         if (c("puzzle6") >= 4) return void(mc->gotoAndStop("a5"));
         if (c("puzzle6a") >= 1) target(mc, "a4", "puzzle6");
       }},
      {"a6/a6", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         hammerRule();
         if (c("puzzle6") >= 6) return void(mc->gotoAndStop("a7"));
         target(mc, "a6", "puzzle6");
       }},
      {"a6/a7", [this](auto&, auto&, auto&) {
         for (const char* spot : {"mov5", "mov3"}) show(stageClip(spot), false);
         // The overlay is closed before mc6fun1 starts the room object, so that the object plays
         // in open view.
         roomsPart().closeOverlay();
         mc6fun1();
       }},
      {"a7/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle7") >= 1) return void(mc->gotoAndStop("a2"));
         if (c("puzzle55") >= 1) viewSteps().clickStep("a1", 1, "sound19").arm(mc, "puzzle7");
       }},
      {"a8/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // Three separate counters let the items be taken in any order and remembered one by one.
         viewSteps().armPickupIn(mc, "spoon", 15, "puzzle8a", 1);
         viewSteps().armPickupIn(mc, "b3", 16, "puzzle8b", 2);
         viewSteps().armPickupIn(mc, "b4", 17, "puzzle8c", 3);
       }},
      {"a9/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle9") >= 2) return void(mc->gotoAndStop("a3"));
         // The click needs puzzle3, the drop of panel a3; without it the player gets text 3
         // instead.
         if (c("puzzle3") >= 1)
           viewSteps().clickStep("a2", 2, "sound10").arm(mc, "puzzle9");
         else
           texts().MFuntxt(3);
       }},
      {"a10/a2", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "fire", 19, "puzzle10a", 1);
         // The dynamic route needs only the pickup here. Once puzzle10a is 1, this step writes 2
         // and passes to a3, which writes 3 and passes to a4, which writes 4, all without the two
         // drops of the static route.
         if (dynamicgame && c("puzzle10a") >= 1) viewSteps().raise("puzzle10", 2);
         if (c("puzzle10") >= 2) return void(mc->gotoAndStop("a3"));
         if (c("puzzle10a") >= 1) target(mc, "a2", "puzzle10");
       }},
      {"a10/a3", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         if (dynamicgame) viewSteps().raise("puzzle10", 3);
         if (c("puzzle10") >= 3) return void(mc->gotoAndStop("a4"));
         target(mc, "a3", "puzzle10");
       }},
      {"a10/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (dynamicgame) viewSteps().raise("puzzle10", 4);
         viewSteps().armPickupIn(mc, "gum", 36, "puzzle10", 1, 4);
       }},
      {"a13/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle13") >= 2) return void(mc->gotoAndStop("a3"));
         if (auto hit = clipAt(mc, "hit")) {
           // Shown under the same condition that keeps clickyrrrr from opening the lock, so a tap
           // on it explains what is still needed.
           hit->setVisible(c("puzzle12") < 1);
           hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
         }
         setWheels(mc, kA13Start, "clickyrrrr", [this](int k) { clickyrrrr(k); });
       }},
      {"a13/a3", [](auto&, auto&, auto&) {}},
      {"a15/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "paint", 32, "puzzle15a", 1);
         viewSteps().armPickupIn(mc, "rambam", 33, "puzzle15b", 2);
         viewSteps().armPickupIn(mc, "brush", 34, "puzzle15c", 3);
       }},
      {"iner4/a1", [this, target](auto&, auto&, const MovieClipPtr& mc) {
         hammerRule();
         if (c("ipuzzle4") >= 1) return void(mc->gotoAndStop("a2"));
         target(mc, "a1", "ipuzzle4");
       }},
      {"iner4/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "b1", 20, "ipuzzle4a", 1);
         viewSteps().armPickupIn(mc, "b2", 21, "ipuzzle4b", 2);
       }},
      {"iner6/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // The wheels' locked target is set before an opened box passes on, so that the box
         // opened again shows it as the wheels' opening left it.
         auto hit = clipAt(mc, "hit");
         show(hit, c("puzzle11") < 3);
         if (c("ipuzzle6") >= 2) return void(mc->gotoAndStop("a3"));
         show(clipAt(mc, "slide5"), slide[5] >= 1);
         if (hit)
           hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
         setWheels(mc, kIner6Start, "clicky", [this](int k) { clicky(k); });
       }},
      // The hidden box's panel: the slot empty until piece 3's try, then the gem.
      {"a16/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle16") >= 1) return void(mc->gotoAndStop("a2"));
         show(stageClip("panell.n16.handmc"), drawer().drawerClosed() && c("puzzle73") == 0 && HidPuzvar >= 2);
         if (auto hit = clipAt(mc, "hit"))
           hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
         for (int k = 1; k <= 6; ++k) {
           auto h = clipAt(mc, numbered("h", k));
           if (!h) continue;
           h->gotoAndStop(1);
           // The script is stored in the clip itself, so it holds a plain pointer; an owning one
           // would make the clip keep itself alive.
           MovieClip* raw = h.get();
           h->addFrameScript("a1", [this, raw, k] {
             raw->stop();
             // A tile tried before goes straight to a2, so tryEnded also runs when the panel is
             // opened again, not only after a fresh try.
             if (c(HiddenBoxDrawer::tileCounter(k)) >= 1) raw->gotoAndStop("a2");
           });
           h->addFrameScript("k1", [this] { show(stageClip("panell.n16.mc16.mc16a.gem1"), false); });
           h->addFrameScript("a2", [this, k] { tryEnded(k); });
         }
       }},
      {"a16/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (_Mediummode) show(stageClip("panell.n16.handmc"), false);
         viewSteps().armPickupIn(mc, "gem", 38, "puzzle16", 1, 2);
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
}

void Vgamecontainer5::tryEnded(int k) {
  auto mc = stageClip("panell.n16.mc16.mc16a");
  auto h = clipAt(mc, numbered("h", k));
  if (!h) return;
  h->stop();
  enabletrue();
  // Undoes what the try hid: the gem went at label k1, and the other five tiles come back with it.
  show(clipAt(mc, "gem1"), true);
  for (int j = 1; j <= 6; ++j)
    if (j != k) show(clipAt(mc, numbered("h", j)), true);
  if (k == hiddenBox()->solvingTile) {
    drawer().slideDrawerIn();
    if (c(HiddenBoxDrawer::tileCounter(k)) >= 1) {
      // Puzzle16 has to be set before the clip plays from a1, because that step tests it: at 1 it
      // passes to a2 and the gem, at 0 it would arm the tiles again.
      setCounter("puzzle16", 1);
      enablefalse();
      show(stageClip("panell.n16.handmc"), false);
      if (mc) mc->gotoAndPlay("a1");
    }
    return;
  }
  // At 2 this wrong tile has had its note, so opening the panel again does not repeat it. The 2 is
  // written before the note appears, so leaving early counts as well.
  if (c(HiddenBoxDrawer::tileCounter(k)) >= 2) return;
  setCounter(HiddenBoxDrawer::tileCounter(k), 2);
  enablefalse();
  // Indexed by tile: tile 2 shows frame 4 and tile 6 frame 5. Entry 0 belongs to no tile, and
  // entry 3 is the solving tile, which has returned above.
  static constexpr int kFailFrame[] = {0, 1, 4, 0, 3, 2, 5};
  if (auto fail = stageClip("failpanel")) {
    fail->setVisible(true);
    fail->gotoAndStop(kFailFrame[k]);
    if (gameMc) FailLanguagecontrol(*gameMc, *this, [](int frame) { return "txt" + std::to_string(failText(frame)); });
  }
  // The enablefalse above holds while the note is up and is undone here when it goes.
  later(kFailNoteMs, [this] {
    show(stageClip("failpanel"), false);
    enabletrue();
  });
}

}  // namespace quorlin::level5
