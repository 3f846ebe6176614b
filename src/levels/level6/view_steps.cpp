// Level 6's own steps of its close-up panels and item windows, by name: the steps that wait for a
// puzzle screen, play a sound when they arm, hand out two items at once, hold a puzzle, or
// depend on the mode. The engine's step machine runs every other step from the tables. An own
// step runs at every arrival; one that is done goes on to the next label itself.
#include "level_engine/clip_helpers.h"
#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {

void Vgamecontainer6::addViewSteps() {
  // A step waiting for a puzzle screen: its entrance shows while the screen is unsolved; once
  // the screen's counter is 2 the step's counter becomes 1 (no progress step) and the clip
  // plays on.
  auto waitForScreen = [this](const char* screen, const char* solved, const char* counter) {
    return [this, screen, solved, counter](auto&, auto&, const MovieClipPtr& mc) {
      show(clipAt(mc, screen), c(counter) < 1 && c(solved) < 2);
      if (c(counter) >= 1) {
        mc->gotoAndStop("a2");
      } else if (c(solved) >= 2) {
        setCounter(counter, 1);
        enablefalse();
        mc->play();
      }
    };
  };
  // A drop step that plays its sound as it arms; `also` runs at every arrival first.
  auto soundedDrop = [this](const char* counter, const char* sound, std::function<void(const MovieClipPtr&)> also = {}) {
    return [this, counter, sound, also](auto&, auto&, const MovieClipPtr& mc) {
      if (also) also(mc);
      if (c(counter) >= 1) {
        mc->gotoAndStop("a2");
        return;
      }
      playsoundk(sound);
      viewSteps().dropStep("a1", 1).arm(mc, counter);
    };
  };
  // The pin of panel a12, beside the steps from a3 on.
  auto pin = [this](const MovieClipPtr& mc) { viewSteps().armPickupIn(mc, "obj16", 16, "puzzle12a", 2); };
  const std::pair<const char*, OwnStep> steps[] = {
      {"a2/a1", waitForScreen("zoom51", "puzzle51", "puzzle2")},
      {"a9/a1", waitForScreen("zoom52", "puzzle52", "puzzle9")},
      {"a9/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().raise("puzzle9", 1);
         viewSteps().armPickupIn(mc, "obj8", 8, "puzzle9", 1, 2);
       }},
      {"a3/a1", soundedDrop("puzzle3", "squi", [this](const MovieClipPtr& mc) {
         if (c("puzzle2b") >= 1) show(clipAt(mc, "obj4"), false);
       })},
      {"a3/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "obj3", 3, "puzzle2a", 1);
         viewSteps().armPickupIn(mc, "obj4", 4, "puzzle2b", 2);
       }},
      {"a5/a1", soundedDrop("puzzle5", "deer")},
      {"a7/a1", soundedDrop("puzzle7", "fire")},
      {"a6/v1", [this](auto&, auto&, const MovieClipPtr& mc) {
         // The chest's opening plays once, in hard mode, after the gun's shot.
         if (_Mediummode || c("puzzle40") >= 1) {
           mc->gotoAndStop("a1");
         } else if (c("puzzle17") >= 1) {
           enablefalse();
           mc->play();
         }
       }},
      {"a6/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         enabletrue();
         viewSteps().raise("puzzle40", 1);
         for (const char* part : {"s1", "s2"})
           if (auto clip = clipAt(mc, part)) clip->gotoAndStop(1);
         if (c("puzzle6") >= 1) {
           mc->gotoAndStop("a2");
           return;
         }
         viewSteps().dropStep("a1", 1).arm(mc, "puzzle6");
       }},
      {"a10/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "puz65"), c("puzzle10") < 2);
         if (c("puzzle10") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         solveBar().mountSolveBar(stageClip("panell.n10"));
         LEO();
       }},
      {"a12/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "queen"), c("puzzle12") < 2);
         if (c("puzzle12") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         solveBar().mountSolveBar(stageClip("panell.n12"));
         MSD();
       }},
      {"a12/a3", [this, pin](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "queen"), false);
         pin(mc);
         if (c("puzzle12") >= 3) {
           show(clipAt(mc, "obj17"), false);
           mc->gotoAndStop("a4");
           return;
         }
         viewSteps().armPickupIn(mc, "obj17", 17, "puzzle12", 1, 3);
       }},
      {"a12/a4", [this, pin](auto&, auto&, const MovieClipPtr& mc) {
         pin(mc);
         show(clipAt(mc, "obj17"), false);
         if (c("puzzle12") >= 4) {
           mc->gotoAndStop("a5");
           return;
         }
         show(clipAt(mc, "objtext"), true);
         viewSteps().dropStep("a4", 4).arm(mc, "puzzle12");
       }},
      {"a12/a5", [this, pin](auto&, auto&, const MovieClipPtr& mc) {
         pin(mc);
         show(clipAt(mc, "objtext"), false);
         viewSteps().armPickupIn(mc, "obj23", 23, "puzzle12", 1, 5);
       }},
      {"a23/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, _Mediummode ? "obj26" : "obj27"), false);
         if (c("puzzle23") >= 1) {
           mc->gotoAndStop("a2");
           return;
         }
         viewSteps().dropStep("a1", 1).arm(mc, "puzzle23");
       }},
      {"a23/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         // Medium mode's niche gives the map instead of the chest.
         show(clipAt(mc, "obj26"), false);
         show(clipAt(mc, "obj27"), false);
         viewSteps().armPickupIn(mc, _Mediummode ? "obj27" : "obj26", _Mediummode ? 27 : 26, "puzzle23", 1, 2);
       }},
      {"a24/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle24") >= 1) {
           mc->gotoAndStop("a2");
           return;
         }
         if (auto cover = clipAt(mc, "objtext")) {
           cover->setVisible(c("ipuzzle6") < 1);
           cover->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
         }
         keys = lidKeys();
         for (int k = 1; k <= 4; ++k)
           if (auto key = clipAt(mc, numbered("n", k))) {
             key->gotoAndStop(keys.dial(k));
             key->setButtonMode(true);
             key->addEventListener(EventType::MouseDown, this, "keyclickln24", [this, k](Event&) { keyclickln24(k); });
           }
       }},
      {"a24/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "objtext"), false);
         // The iron rod is put away here once it has no use left: the chest has had an item and,
         // on the cold route, the ice has had the rod. (Taken while the ice still waited for it,
         // the cold route's ice could never be finished.)
         if (c("puzzle6") >= 1 && (!coldRoute() || c("puzzle18") >= 4)) bag().visiblefalse(20);
         viewSteps().armPickupIn(mc, "obj29", 29, "puzzle24", 1, 2);
       }},
      {"iner3/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "KING"), c("ipuzzle3") < 2);
         if (c("ipuzzle3") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         // The casket's hint slide, once read, shows while the dials wait. It is shown here, at
         // the step: the window's own set-up comes before its clips are put out of sight, so a
         // slide shown there was hidden again at every opening.
         show(clipAt(mc, "slide3"), slide[3] >= 1);
         solveBar().mountSolveBar(mc);
         HHH();
       }},
      // Past a solved or skipped board: the board put away and the item behind it offered.
      {"a10/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "puz65"), false);
         viewSteps().armPickupIn(mc, "obj10", 10, "puzzle10", 1, 3);
       }},
      {"iner3/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "KING"), false);
         viewSteps().armPickupIn(mc, "obj6", 6, "ipuzzle3", 1, 3);
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
}

}  // namespace quorlin::level6
