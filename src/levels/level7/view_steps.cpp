// Level 7's own steps of its close-up panels and item windows, by name: the steps with a script
// of their own, the slot clips' filled stages that lead on (the route choice of panel a8 among
// them), the waits for the puzzle screens, the panels that hand over to a room object or to
// another panel, and the landing rule that brings out panel a8's next item. The engine's step
// machine runs every other step from the tables. An own step runs at every arrival; one that is
// done goes on to the next label.
#include "level_engine/clip_helpers.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {

namespace {

// Whether the clip stands still on the label's own frame, so that playing it on runs nothing.
bool restsAt(const MovieClipPtr& clip, std::string_view label) {
  return clip && !clip->isPlaying() && clip->currentFrame() == clip->frameOf(label);
}

}  // namespace

void Vgamecontainer7::closeItself() {
  show(stageClip("panell"), false);
  roomsPart().updatecheckFun();
}

void Vgamecontainer7::landingRules() {
  auto panell = stageClip("panell");
  // The fish the room shows by its own rules are armed again with the room's table pick-ups.
  if (panell && !panell->visible()) armFishPickups();
  if (!panell || !panell->visible() || panell->currentLabel() != "a8") return;
  auto mc = roomsPart().panelContent(8);
  if (!mc) return;
  // Each of the route's four items comes out once the one before has landed.
  const std::pair<const char*, const char*> next[] = {{"a3", "puzzle8aa"}, {"a4", "puzzle8bb"}, {"a5", "puzzle8cc"}};
  for (const auto& [label, taken] : next)
    if (restsAt(mc, label) && c(taken) >= 1) mc->play();
}

void Vgamecontainer7::addViewSteps() {
  viewSteps().addViewSetup("a20", [this](auto&, auto&) { viewSteps().raise("puzzle20", 1); });
  // A wait for a puzzle screen: its entrance shows while the screen is unsolved; once solved
  // the step plays on (or, when the panel's counter already passed it, jumps on).
  auto waitForScreen = [this](const MovieClipPtr& mc, const char* screen, const char* solvedBy, const char* counter,
                              int passedAt, const char* next) {
    show(clipAt(mc, screen), c(solvedBy) < 1);
    if (c(solvedBy) < 1) return;
    if (c(counter) >= passedAt) {
      mc->gotoAndStop(next);
      return;
    }
    enablefalse();
    mc->play();
  };
  // The twin pillar panels: the first item placed leads to the other panel, the second starts
  // the pillars.
  auto twin = [this](int other) {
    if (c(numbered("puzzle", other)) < 1) {
      roomsPart().showPanelFrame(other);
      panelSetup(other);
    } else if (c("puzzle25") >= 1 && c("puzzle26") >= 1 && c("puzzle74") < 1) {
      show(stageClip("panell"), false);
      pillerfun1();
    }
  };
  auto waiting = [this](const MovieClipPtr& mc, const char* label, int doneAt, const char* counter) {
    viewSteps().dropStep(label, doneAt).arm(mc, counter);
  };
  const std::pair<const char*, OwnStep> steps[] = {
      {"a4/a2", [this](auto&, auto&, auto&) {
         playsoundk("wdoor");
         bag().visiblefalse(1);
         tasks().raiseTask(1);
         later(200, [this] { closeItself(); });
       }},
      // Panel a8: the token slots, then (route 1) four items one after another.
      {"a8/a2", [this, waiting](auto&, auto&, const MovieClipPtr& clip) {
         const std::string name = clip->name();
         if (name == "mc8") {
           if (c("puzzle8") >= 2)
             clip->gotoAndStop("a3");
           else
             waiting(clip, "a2", 2, "puzzle8");
         } else if (name == "t1") {
           if (c("puzzle8a") < 1 || c("puzzle8") >= 2) return;
           enablefalse();
           setCounter("puzzle8", 2);
           writeWalkthroughLink();
           if (auto mc = roomsPart().panelContent(8)) mc->gotoAndStop("a3");
         } else {
           // The other route: the box and its tokens go, and the chest closes for good. The
           // token's drop turned input off and the chest never reaches a further step, so input
           // comes back here (else the route's story page could not be closed).
           for (int kind : {5, 10, 11, 12, 13}) bag().visiblefalse(kind);
           setCounter("puzzle100", 1);
           enabletrue();
           closeItself();
         }
       }},
      {"a12/a1", [this, waiting](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle16a") < 1) {
           waiting(mc, "a1", 1, "puzzle12");
           return;
         }
         viewSteps().raise("puzzle12", 1);
         mc->gotoAndStop("a2");
       }},
      {"a14/a2", [waitForScreen](auto&, auto&, const MovieClipPtr& mc) {
         waitForScreen(mc, "zoom51", "puzzle51", "puzzle14", 2, "a3");
       }},
      {"a14/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom51"), false);
         viewSteps().raise("puzzle14", 2);
         viewSteps().armPickupIn(mc, "oc14", 22, "puzzle14", 1, 3);
       }},
      {"a15/a2", [this](auto&, auto&, auto&) { later(500, [this] { closeItself(); }); }},
      {"a16/a2", [this](auto&, auto&, const MovieClipPtr& clip) {
         if (clip->name() == "p1") {
           auto mc = roomsPart().panelContent(16);
           if (c("puzzle16a") < 1 || c("puzzle16") >= 1 || !restsAt(mc, "a1")) return;
           enablefalse();
           setCounter("puzzle16", 1);
           mc->play();
         } else if (c("puzzle12") < 1) {
           // The fed bird leaves the cabinet open: panel a12 opens over the room.
           roomsPart().showPanelFrame(12);
           panelSetup(12);
         }
       }},
      {"a17/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "oc17", 22, "puzzle17", 1, 2);
         viewSteps().armPickupIn(mc, "oc17a", 22, "puzzle17a", 2, 1);
       }},
      {"a18/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "oc18", 24, "puzzle18", 1, 2);
         viewSteps().armPickupIn(mc, "oc18a", 27, "puzzle18a", 2, 1);
       }},
      {"a19/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "oc19", 28, "puzzle19", 1, 2);
         viewSteps().armPickupIn(mc, "oc19a", 29, "puzzle19a", 2, 1);
       }},
      {"a22/a3", [waitForScreen](auto&, auto&, const MovieClipPtr& mc) {
         waitForScreen(mc, "zoom53", "puzzle53", "puzzle22", 3, "a4");
       }},
      {"a22/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom53"), false);
         viewSteps().raise("puzzle22", 3);
         viewSteps().armPickupIn(mc, "oc22", 30, "puzzle22", 1, 4);
       }},
      // Panel a23: the four hoist parts in any order; the last one to settle starts the step.
      {"a23/a2", [this, waiting](auto&, auto&, const MovieClipPtr& clip) {
         if (clip->name() == "mc23") {
           if (c("puzzle23") >= 2)
             clip->gotoAndStop("a3");
           else
             waiting(clip, "a2", 2, "puzzle23");
           return;
         }
         for (const char* flag : {"puzzle23a", "puzzle23b", "puzzle23c", "puzzle23d"})
           if (c(flag) < 1) return;
         auto mc = roomsPart().panelContent(23);
         if (c("puzzle23") >= 2 || !restsAt(mc, "a2")) return;
         enablefalse();
         setCounter("puzzle23", 2);
         mc->play();
       }},
      {"a25/a2", [twin](auto&, auto&, auto&) { twin(26); }},
      {"a26/a2", [twin](auto&, auto&, auto&) { twin(25); }},
      {"a27/a2", [waitForScreen](auto&, auto&, const MovieClipPtr& mc) {
         waitForScreen(mc, "zoom52", "puzzle52", "puzzle27", 2, "a3");
       }},
      {"a27/a3", [this, waiting](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "zoom52"), false);
         viewSteps().raise("puzzle27", 2);
         if (c("puzzle27") >= 3)
           mc->gotoAndStop("a4");
         else
           waiting(mc, "a3", 3, "puzzle27");
       }},
      {"a27/a4", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle27") >= 3 && c("puzzle99") < 1) {
           show(stageClip("panell"), false);
           roomsPart().updatecheckFun();
           girlfun1();
         }
         if (c("puzzle27") >= 4) {
           mc->gotoAndStop("a5");
         } else if (c("puzzle25") >= 1 && c("puzzle26") >= 1) {
           clickSteps().Click_Movefun(mc, mc, "puzzle27", "a4", "", c("puzzle27"));
         } else if (auto hit = clipAt(mc, "hit")) {
           hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
         }
       }},
      {"a27/a5", [this](auto&, auto&, auto&) {
         if (c("puzzle27") < 4 || c("puzzle99") >= 2) return;
         show(stageClip("panell"), false);
         girlfun2();
       }},
      {"a28/a4", [this](auto&, auto&, auto&) {
         if (c("puzzle28") >= 3) tasks().raiseTask(3);
       }},
      // Panel a30: the sliding tiles under the solve bar, then the bolt they free.
      {"a30/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         if (c("puzzle30") >= 2) {
           mc->gotoAndStop("a3");
           return;
         }
         auto holder = roomsPart().panelClip(30);
         solveBar().mountSolveBar(holder);
         show(clipAt(mc, "puz1"), true);
         std::weak_ptr<MovieClip> held = mc;
         board.start(clipAt(mc, "puz1"), [this, held] {
           solveBar().removeSolveBar();
           setCounter("puzzle30", 2);
           if (auto m = held.lock()) m->gotoAndPlay("a2");
         });
       }},
      {"a30/a3", [this](auto&, auto&, const MovieClipPtr& mc) {
         show(clipAt(mc, "puz1"), false);
         viewSteps().armPickupIn(mc, "oc30", 40, "puzzle30", 1, 3);
       }},
      // Panel a31: the two bolt holes, then the wall of the lamp room moves.
      {"a31/a1", [waiting](auto&, auto&, const MovieClipPtr& mc) { waiting(mc, "a1", 1, "puzzle31"); }},
      {"a31/a2", [this](auto&, auto&, const MovieClipPtr& clip) {
         if (clip->name() == "mc31") {
           bag().visiblefalse(40);
           later(500, [this] {
             // The panel closes itself without the room's refresh: the room shows both bolts
             // now, as its refresh shows them at the next entry.
             show(stageClip("panell"), false);
             show(stageClip("r1"), true);
             show(stageClip("r2"), true);
             wallfun1();
           });
           return;
         }
         auto mc = roomsPart().panelContent(31);
         if (c("puzzle31a") < 1 || c("puzzle31b") < 1 || !restsAt(mc, "a1")) return;
         enablefalse();
         viewSteps().raise("puzzle31", 1);
         mc->play();
       }},
      {"a34/a3", [this](auto&, auto&, auto&) {
         // Closed by itself, the finished plate takes its hotspot away with it, as the room's
         // refresh does at the next entry.
         show(stageClip("panell"), false);
         show(stageClip("mov34"), false);
         wallfun2();
       }},
      // The item windows with more than one item.
      {"iner2/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "oc2", 10, "ipuzzle2", 1, 2);
         viewSteps().armPickupIn(mc, "oc2a", 11, "ipuzzle2a", 2, 1);
         viewSteps().armPickupIn(mc, "oc2b", 12, "ipuzzle2b", 3, 1);
         viewSteps().armPickupIn(mc, "oc2c", 13, "ipuzzle2c", 4, 1);
       }},
      {"iner3/a2", [this](auto&, auto&, const MovieClipPtr& mc) {
         viewSteps().armPickupIn(mc, "oc3", 8, "ipuzzle3", 1, 2);
         viewSteps().armPickupIn(mc, "oc3a", 9, "ipuzzle3a", 2, 1);
       }},
  };
  for (const auto& [name, fn] : steps) viewSteps().addOwnStep(name, fn);
  // Panel a8's items on the first route, one a step: each waits until taken, then the chest
  // passes to the next; the first step takes the box's tokens away.
  struct ChestItem {
    const char *step, *obj;
    int kind;
    const char *taken, *next;
  };
  static constexpr ChestItem kChest[] = {{"a8/a3", "oc8", 3, "puzzle8aa", "a4"},
                                         {"a8/a4", "oc8a", 4, "puzzle8bb", "a5"},
                                         {"a8/a5", "oc8b", 8, "puzzle8cc", "a6"},
                                         {"a8/a6", "oc8c", 9, "puzzle8dd", ""}};
  for (const ChestItem& item : kChest)
    viewSteps().addOwnStep(item.step, [this, &item](auto&, auto&, const MovieClipPtr& mc) {
      if (item.kind == 3)
        for (int kind : {10, 11, 12, 13, 5}) bag().visiblefalse(kind);
      if (c(item.taken) >= 1 && *item.next) {
        show(clipAt(mc, item.obj), false);
        mc->gotoAndStop(item.next);
        return;
      }
      viewSteps().armPickupIn(mc, item.obj, item.kind, item.taken, 1);
    });
}

}  // namespace quorlin::level7
