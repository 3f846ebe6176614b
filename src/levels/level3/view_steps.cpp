// Level 3's own steps of its close-up panels and item windows, by name: the clue panels' set-ups
// and the steps with a script of their own. The engine's step machine runs every other step from
// the tables. An own step runs at every arrival; one that is done goes on to the next label.
#include "level_engine/clip_helpers.h"
#include "levels/level3/vgamecontainer3.h"

namespace quorlin::level3 {

namespace {

// A wait for a puzzle screen: its entrance shows while the screen is unsolved; once solved, the
// step opens 100 ms later with its sound.
void waitForScreen(Vgamecontainer3& level, const MovieClipPtr& mc, const char* screen, bool solved, bool done,
                   const char* next, const char* counter, int value, const char* sound,
                   const std::function<void(double, std::function<void()>)>& later) {
  show(clipAt(mc, screen), !solved);
  if (done) {
    mc->gotoAndStop(next);
    return;
  }
  if (!solved) return;
  level.enablefalse();
  std::weak_ptr<MovieClip> held = mc;
  later(100, [&level, held, counter, value, sound] {
    level.setCounter(counter, value);
    level.playsoundk(sound);
    if (auto m = held.lock()) m->play();
  });
}

}  // namespace

void Vgamecontainer3::bladeBack(bool otherDone) {
  if (otherDone)
    bag().visiblefalse(8);
  else
    bag().visibletrue(8);
}

void Vgamecontainer3::addViewSteps() {
  const std::pair<const char*, ViewSetup> setups[] = {
      {"a5", [this](auto&, auto&) { viewSteps().raise("puzzle5", 1); }},
      {"a8", [this](auto&, auto&) {
         viewSteps().raise("puzzle8", 1);
         if (c("ipuzzle2") >= 1) viewSteps().raise("puzzle8b", 1);
       }},
      {"a14", [this](auto&, auto&) { viewSteps().raise("puzzle14", 1); }},
  };
  for (const auto& [view, fn] : setups) viewSteps().addViewSetup(view, fn);
  auto go = [this](double ms, std::function<void()> fn) { later(ms, std::move(fn)); };
  const std::pair<const char*, OwnStep> steps[] = {
      {"a1/a2", [this](auto&, auto&, auto&) {
         if (c("puzzle1") >= 1) tasks().raiseTask(1);
       }},
      {"a4/a1", [this, go](auto&, auto&, const MovieClipPtr& mc) {
         waitForScreen(*this, mc, "zoom51", c("puzzle51") >= 1, c("puzzle4") >= 1, "a2", "puzzle4", 1, "woodslide", go);
       }},
      {"a6/a2", [this, go](auto&, auto&, const MovieClipPtr& mc) {
         waitForScreen(*this, mc, "zoom52", c("puzzle52") >= 1, c("puzzle6") >= 2, "a3", "puzzle6", 2, "cupboard", go);
       }},
      {"a7/a3", [this](auto&, auto&, auto&) { viewSteps().raise("puzzle7a", 2); }},
      {"a9/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle9") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         if (dynamicgame && c("puzzle9") >= 1) bladeBack(c("ipuzzle5") >= 1);
         viewSteps().dropStep("a2", 2).arm(mc, "puzzle9");
       }},
      {"a9/a4", [this](auto&, auto&, auto&) {
         roomsPart().closeOverlay();
         roomsPart().updatecheckFun();
       }},
      {"a11/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(stageClip("panell.n11.slide2"), false);
         bag().visiblefalse(11);
         viewSteps().armPickupIn(mc, "obj10", 10, "puzzle11", 1, 3);
       }},
      {"a12/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (_Mediummode) viewSteps().raise("puzzle12", 2);
         if (c("puzzle12") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         solveBar().mountSolveBar(stageClip("panell.n12"));
         rotatefunn();
       }},
      {"a12/a3", [this](auto&, auto&, auto&) {
         roomsPart().closeOverlay();
         roomsPart().updatecheckFun();
       }},
      {"a13/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "obj11", 11, "puzzle13", 1, 2);
         viewSteps().armPickupIn(mc, "obj12", 12, "puzzle13a", 2, 1);
       }},
      {"a17/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         for (const char* f : {"puzzle17a", "puzzle17b", "puzzle17c"})
           show(clipAt(mc, numbered("l", f[8] - 'a' + 1)), c(f) >= 1);
         if (c("puzzle17") >= 1) {
           mc->gotoAndStop("a2");
           return;
         }
         viewSteps().dropStep("a1", 1).arm(mc, "puzzle17");
       }},
      {"a17/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (_Mediummode) viewSteps().raise("puzzle17", 2);
         if (c("puzzle17") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         // The tiles wait under their cover for the sheet of panel a16.
         show(clipAt(mc, "objtext"), c("puzzle16") < 1);
         show(clipAt(mc, "puz41"), true);
         viewSteps().dropStep("a2", 2).arm(mc, "puzzle17");
         if (c("puzzle16") < 1) return;
         std::weak_ptr<MovieClip> held = mc;
         rowTiles.start(clipAt(mc, "puz41"), [this, held] {
           setCounter("puzzle17", 2);
           if (auto m = held.lock()) m->gotoAndPlay("a2");
         });
       }},
      {"a17/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "puz41"), false);
         show(clipAt(mc, "puz42"), true);
         if (c("puzzle17") >= 3) return;
         texts().MFuntxt(17);
         nninit();
       }},
      {"a23/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, _Mediummode ? "obj26" : "obj27"), false);
         viewSteps().armPickupIn(mc, _Mediummode ? "obj27" : "obj26", _Mediummode ? 27 : 26, "puzzle23", 1, 2);
       }},
      {"a24/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle24") >= 1) {
           mc->gotoAndStop("a2");
           return;
         }
         // The cover goes with the first-aid bag's opening, which only the hot route has; on the
         // cold route it is not drawn at all, or the lid would stay shut for good while the
         // yard's paid hint glows on it.
         show(clipAt(mc, "objtext"), c("ipuzzle6") < 1 && dynamicgame);
         // The lid's opening cue slides its note away as it sounds.
         mc->addFrameScript("s1", [this] {
           viewSteps().soundCue("sttelslide");
           show(stageClip("panell.n24.slide3"), false);
         });
         for (int k = 1; k <= 4; ++k)
           if (auto dial = clipAt(mc, numbered("n", k))) {
             dial->gotoAndStop(kA24Start[k - 1]);
             dial->setButtonMode(true);
             dial->addEventListener(EventType::MouseDown, this, "keyclickln24", [this, k](Event&) { keyclickln24(k); });
           }
       }},
      {"iner2/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "clue"), true);
         if (c("puzzle8") >= 1 && c("ipuzzle2") >= 1) viewSteps().raise("puzzle8b", 1);
       }},
      {"iner5/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle5") >= 1 && c("puzzle9") < 1)
           bag().visibletrue(8);
         else if (c("puzzle9") >= 1 && c("ipuzzle5") >= 1)
           bag().visiblefalse(8);
         viewSteps().armPickupIn(mc, "obj14", 14, "ipuzzle5", 1, 2);
       }},
      {"iner6/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "obj15", 15, "ipuzzle6", 1, 2);
         viewSteps().armPickupIn(mc, "obj16", 16, "ipuzzle6a", 2, 1);
       }},
      // The board's drawer: passed to its opening, which plays once, then the coin inside.
      {"iner7/a1", [](auto&, auto&, const MovieClipPtr& mc) { mc->gotoAndStop("a2"); }},
      {"iner7/a2", [](auto&, auto&, const MovieClipPtr& mc) { mc->gotoAndStop("a3"); }},
      {"iner7/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("ipuzzle7") >= 4) {
           mc->gotoAndStop("a4");
           return;
         }
         enablefalse();
         mc->play();
       }},
      {"iner7/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().raise("ipuzzle7", 4);
         viewSteps().armPickupIn(mc, "obj27", 27, "ipuzzle7", 1, 5);
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
}

}  // namespace quorlin::level3
