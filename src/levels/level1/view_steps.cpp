// Level 1's own steps of its close-up panels and item windows, by name: the view set-ups that do
// more than the tables say, and the steps with a script of their own. The engine's step machine
// runs every other step from the tables.
#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

// Registers the set-ups and own steps by view name, or by view and frame label, for the step
// machine to call. A handler reads the progress counters, then moves its clip to another label,
// starts a scene, arms a pickup or closes the panel. Steps that play a scene share playOnceAfter,
// and those still short of items share waitForItems. Bare names such as a19 and a26 pass the
// step's label on, so that one method can tell its stages apart. The timed steps act later, when
// the view on show may have changed.
void Vgamecontainer1::addViewSteps() {
  const std::pair<const char*, ViewSetup> setups[] = {
      {"a10", [this](auto&, auto&) { globeSetup(); }},
      {"a12", [this](auto&, auto&) {
         // The test leaves a counter already at 2 or more alone. The value 2 stays below the 3
         // that clockRing takes as played, so the clock's scene still plays in this mode.
         if (_Mediummode && c("puzzle12") < 2) record().presetCounter("puzzle12", 2);
       }},
      {"a16", [this](auto&, auto&) { playsoundk("catbreath"); }},
      {"a22", [this](auto&, auto&) {
         if (c("puzzle62") < 1 && !_Mediummode) route().showRoutePrompt();
       }},
  };
  for (const auto& [view, fn] : setups) viewSteps().addViewSetup(view, fn);
  const std::pair<const char*, OwnStep> steps[] = {
      {"a2", [this](auto&, auto&, auto&) { paintingWhole(); }},
      {"a3", [this](auto&, auto&, const MovieClipPtr& mc) { puppyComes(mc); }},
      {"a7", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().raise("puzzle7", 2);
         show(mc->find("clue"), true);
       }},
      {"a35", [](auto&, auto&, const MovieClipPtr& mc) { show(mc->find("clue"), true); }},
      {"a12/a3", [this](auto&, auto&, const MovieClipPtr& mc) { clockRing(mc); }},
      {"a12/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(mc->find("zoom51"), false);
         viewSteps().raise("puzzle12", 3);
         viewSteps().armPickupIn(mc, "obj12", 8, "puzzle12", 1, 4);
       }},
      {"a13", [this](auto&, auto&, const MovieClipPtr& mc) { hatchOpen(mc); }},
      {"a14", [this](auto&, auto&, auto&) {
         show(stageClip("panell"), false);
         roomsPart().updatecheckFun();
       }},
      {"a16", [this](auto&, auto&, auto&) {
         playsoundk("meow");
         closePanelLater("a16", 150);
       }},
      {"a17", [this](auto&, auto&, auto&) {
         // Raised before panel 18 is shown, because step a18/a1 plays its scene only with puzzle17
         // at 1 or more.
         viewSteps().raise("puzzle17", 2);
         later(150, [this] {
           roomsPart().updatecheckFun();
           roomsPart().showPanelFrame(18);
           panelSetup(18);
         });
       }},
      {"a18/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         playOnceAfter(mc, c("puzzle17") >= 1, c("puzzle18") >= 1, "a2");
       }},
      {"a18/a2", [this](auto&, auto&, auto&) {
         viewSteps().raise("puzzle18", 1);
         closePanelLater("a18", 150);
       }},
      {"a19", [this](auto&, const Step& s, auto&) { attemptStep(std::string(s.label)); }},
      {"a22/a1", [this](auto&, auto&, const MovieClipPtr& mc) {
         // startRule sets dynamicgame in medium mode, so there this step leaves the clip standing
         // even when puzzle62 is set.
         playOnceAfter(mc, c("puzzle62") >= 1 && !dynamicgame, c("puzzle22") >= 1, "a2");
       }},
      {"a22/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().raise("puzzle22", 1);
         if (c("puzzle22") >= 2)
           mc->gotoAndStop("a3");
         else
           viewSteps().armPickupIn(mc, "obj22", 10, "puzzle22", 1, 2);
       }},
      {"a25", [this](const View& v, auto&, const MovieClipPtr& mc) { tilesStep(v, mc); }},
      {"a26", [this](auto&, const Step& s, auto&) { piecesStep(std::string(s.label)); }},
      {"iner2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "iobj2", 23, "ipuzzle2", 1, 2);
         viewSteps().armPickupIn(mc, "iobj2a", 24, "ipuzzle2a", 2);
         viewSteps().armPickupIn(mc, "iobj2b", 25, "ipuzzle2b", 3);
         viewSteps().armPickupIn(mc, "iobj2c", 26, "ipuzzle2c", 4);
       }},
      {"iner7", [this](auto&, auto&, const MovieClipPtr& mc) { keyParts(mc); }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
}

// Needs a clip that is not null. When not ready, the clip stays where it is; when already played,
// it jumps to the end and input is left alone. Only the playing case turns input off, and nothing
// here turns it on again, so that falls to whatever runs later.
void Vgamecontainer1::playOnceAfter(const MovieClipPtr& mc, bool ready, bool played, std::string_view end) {
  if (!ready) return;
  if (played) {
    mc->gotoAndStop(end);
  } else {
    enablefalse();
    mc->play();
  }
}

// Takes the label by value and moves it into the closure, so the text is still there when the
// timer fires.
void Vgamecontainer1::closePanelLater(std::string label, double ms) {
  // Closed by the player meanwhile, and perhaps another view opened: the room was refreshed as
  // the panel closed, and the view on show now is not this panel's to close.
  later(ms, [this, label = std::move(label)] {
    if (windows().CFrameLabel() != label) return;
    roomsPart().updatecheckFun();
    show(stageClip("panell"), false);
  });
}

void Vgamecontainer1::paintingWhole() {
  // a6: the painting is whole, the panel closes and task 1 is done.
  show(stageClip("panell"), false);
  roomsPart().updatecheckFun();
  // The same goal as in taskGoals: puzzle2 at 5 completes task 1. Below that the step only closes
  // the panel and refreshes the room.
  if (c("puzzle2") >= 5) tasks().raiseTask(1);
}

void Vgamecontainer1::puppyComes(const MovieClipPtr& mc) {
  show(mc->find("objtext"), c("puzzle2") < 5);
  if (auto objtext = mc->find("objtext"))
    objtext->addEventListener(EventType::MouseDown, this, "needobjtext2", [this](Event&) {
      // Tested again at the press, since puzzle2 may have risen after the listener was added.
      if (c("puzzle2") < 5) texts().MFuntxt(12);
    });
  // The puppy's walk starts in the room and not in the panel: with puzzle2 at 5, puzzle3 at 2 and
  // puzzle45 at 0 the room clips are set and the overlay closes. With puzzle45 at 1 this block is
  // skipped and the panel goes straight to a4.
  if (c("puzzle2") >= 5 && c("puzzle3") >= 2 && c("puzzle45") < 1) {
    if (auto mc3 = stageClip("mc3")) mc3->gotoAndStop("a3");
    if (auto mc2 = stageClip("mc2")) mc2->gotoAndStop("a7");
    puppyStep(1);
    roomsPart().closeOverlay();
  }
  if (c("puzzle45") >= 1) {
    viewSteps().raise("puzzle3", 3);
    mc->gotoAndStop("a4");
  }
}

void Vgamecontainer1::clockRing(const MovieClipPtr& mc) {
  show(mc->find("zoom51"), c("puzzle51") < 1);
  // The scene waits for the ring wheel to be solved. Step a12/a4 raises puzzle12 to 3, so a later
  // visit jumps to a4 instead of playing it again.
  playOnceAfter(mc, c("puzzle51") >= 1, c("puzzle12") >= 3, "a4");
}

void Vgamecontainer1::hatchOpen(const MovieClipPtr& mc) {
  // The mode decides what the hatch is for: outside medium mode it is a way into main6 and the
  // item is hidden; in medium mode the way is hidden and the item can be picked up.
  if (!_Mediummode) {
    show(mc->find("iobj7"), false);
    if (auto tt = mc->find("tt")) {
      tt->setVisible(true);
      tt->addEventListener(EventType::MouseDown, this, "mainfun", [this](Event&) {
        GlowVisFalseFun();
        toScene("main6");
      });
    }
  } else {
    show(mc->find("tt"), false);
    viewSteps().armPickupIn(mc, "iobj7", 30, "puzzle13a", 1);
  }
}

void Vgamecontainer1::tilesStep(const View& v, const MovieClipPtr& mc) {
  if (c("puzzle25") >= 2) {
    mc->gotoAndStop("a3");
    return;
  }
  // The tiles are laid out before the solve bar is mounted on the view. A solved panel has already
  // returned above, so it gets neither.
  fun22();
  solveBar().mountSolveBar(viewSteps().viewHolder(v));
}

void Vgamecontainer1::keyParts(const MovieClipPtr& mc) {
  // Part number and counter letter run together: k = 1 goes with ipuzzle7a, k = 3 with ipuzzle7c
  // and k = 6 with ipuzzle7f.
  for (int k = 1; k <= 6; ++k)
    show(mc->find(numbered("s", k)), c("ipuzzle7" + std::string(1, static_cast<char>('a' + k - 1))) >= 1);
  bool all = true;
  for (char p = 'a'; p <= 'f'; ++p) all = all && c(std::string("ipuzzle7") + p) >= 1;
  // Set only from below 1, so that a higher value is not put back to 1 on a later visit.
  if (all && c("ipuzzle7") < 1) setCounter("ipuzzle7", 1);
  if (c("ipuzzle7") >= 1) {
    mc->gotoAndStop("a2");
    return;
  }
  waitForItems(mc);
}

void Vgamecontainer1::waitForItems(const MovieClipPtr& mc) {
  // Slot and sparkle are both optional; if either is missing the step still gets its text
  // listener.
  if (auto slot = mc->findAs<MovieClip>("spark"); slot && spark[1]) slot->addChild(spark[1]);
  if (auto objtext = mc->find("objtext"))
    objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
}

// A yes swaps the two room clips at once but moves the panel on only after 400 ms, and only if a22
// is still open then. A no starts the cat's scene at once with input off, and sets the clips after
// the room refresh, so that these settings come last.
void Vgamecontainer1::routeChosen(bool yes) {
  if (yes) {
    show(stageClip("mov22"), false);
    show(stageClip("mov23"), true);
    if (auto* t = timers())
      t->timeout(400, [this] {
        roomsPart().updatecheckFun();
        // The open panel turns into the mouse hole: the overlay moves on and sets it up.
        if (windows().CFrameLabel() == "a22") {
          roomsPart().showPanelFrame(23);
          roomsPart().moviefun();
        }
      });
    return;
  }
  if (windows().CFrameLabel() == "a22")
    if (auto mc = stageClip("panell.n22.mc22")) {
      // The cat scene starts at once.
      enablefalse();
      mc->play();
    }
  roomsPart().updatecheckFun();
  show(stageClip("mov22"), true);
  show(stageClip("mov23"), false);
}

void Vgamecontainer1::piecesStep(const std::string& step) {
  auto mc = stageClip("panell.n26.mc26");
  if (!mc) return;
  if (step == "a1") {
    for (int k = 1; k <= 7; ++k)
      show(mc->find("r" + std::to_string(k)), c(std::string("puzzle26") + static_cast<char>('a' + k - 1)) >= 1);
    auto all = [this](std::initializer_list<const char*> names) {
      return std::all_of(names.begin(), names.end(), [this](const char* n) { return c(n) >= 1; });
    };
    // Two sets complete the map: a to d with g, or a to f. Whichever is found, the counters of the
    // other set's pieces are filled in, so all seven stand at 1 or more; having a to d and g, for
    // example, also sets e and f.
    if (c("puzzle26") < 1) {
      if (all({"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26g"})) {
        setCounter("puzzle26e", 1);
        setCounter("puzzle26f", 1);
        setCounter("puzzle26", 1);
      } else if (all({"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26e", "puzzle26f"})) {
        setCounter("puzzle26g", 1);
        setCounter("puzzle26", 1);
      }
    }
    // Reached in the same call that set puzzle26 above, so the last piece moves the clip on to a2
    // without another visit.
    if (c("puzzle26") >= 1) {
      mc->gotoAndStop("a2");
      return;
    }
    waitForItems(mc);
    return;
  }
  // A label other than a1 ends up here: puzzle26 at 2 is the goal that taskGoals gives for task 2.
  setCounter("puzzle26", 2);
  tasks().raiseTask(2);
}

}  // namespace quorlin::level1
