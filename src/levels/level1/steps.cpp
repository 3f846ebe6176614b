// The step machine of level 1's close-up panels and item windows: a view's set-up binds each of
// its step labels to the step rule and each cue label to its sound; the step rule stops the clip,
// gives input back and either passes a done step (going straight to the next label) or arms the
// step's action. The steps that do more than that are the views' own scripts, at the end.
#include <algorithm>
#include <limits>

#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"

namespace quorlin::level1 {

namespace {

// Accepts null. A container needs both settings, since switching off its own mouse input leaves
// its children active.
void noInput(const DisplayObjectPtr& o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
}

// The panels with a hint slide: slide k shows while the panel's counter is below `openAt`; the
// step after the opening hides it, and a30's lock button stays pressed in.
struct SlidePanel {
  // The fields work together: view is matched against a view label, k picks both the clip slide<k>
  // and the entry in the slide array, and openAt is the counter value from which the slide stays
  // hidden.
  std::string_view view;
  int k;
  int openAt;
  bool lockStaysIn;
};
// For a25 openAt must match the 2 that fun22 stores in puzzle25 when the tiles are solved.
constexpr SlidePanel kSlidePanels[] = {{"a8", 1, 2, false}, {"a11", 2, 2, false}, {"a25", 3, 2, false}, {"a30", 4, 1, true}};

// The pointer refers to the constant table, so a handler may keep it. Null means the panel has no
// slide.
const SlidePanel* slidePanel(std::string_view view) {
  for (const SlidePanel& p : kSlidePanels)
    if (p.view == view) return &p;
  return nullptr;
}

// Gives the first lock row of the view, or null if it has none; the lock step then arms nothing.
const Lock* lockOf(std::string_view view) {
  for (const Lock& l : locks())
    if (l.view == view) return &l;
  return nullptr;
}

}  // namespace

// A view without a room is an item window and uses the shared panell.mc. Otherwise the label's
// number picks the panel, so a12 gives panell.n12.
MovieClipPtr Vgamecontainer1::viewPanel(const View& v) const {
  if (v.room.empty()) return stageClip("panell.mc");
  return stageClip("panell.n" + std::string(v.label.substr(1)));
}

// Null for a view without clip labels, which tells setUpView that there are no steps to bind. For
// a12 the result is panell.n12.mc12; for an item window it is the same clip as the panel.
MovieClipPtr Vgamecontainer1::viewClip(const View& v) const {
  if (v.clipLabels.empty()) return nullptr;
  if (v.room.empty()) return stageClip("panell.mc");
  std::string k(v.label.substr(1));
  return stageClip("panell.n" + k + ".mc" + k);
}

// Works from the outside in: panel and overlay frame first, then the view's own extras, then the
// clip with its steps and sounds. Counter changes made by the extras come before the steps are
// bound, so the steps start from the new values.
void Vgamecontainer1::setUpView(const View& v) {
  auto panel = viewPanel(v);
  auto mc = viewClip(v);
  // In an item window both are one clip, which is rewound and stopped further down.
  if (panel && panel != mc) panel->stop();
  // zoomUI1 is a single shared clip. Adding it to this panel's slot takes it out of the one it was
  // in before.
  if (v.frameOverlay && zoomUI1)
    if (auto slot = clipAt(panel, "zoomUI2")) slot->addChild(zoomUI1);
  // Keeps the slot from catching presses meant for the panel.
  noInput(clipAt(panel, "zoomUI2"));
  // The view's own set-up work.
  const std::string label(v.label);
  const bool medium = _Mediummode;
  // The kind comes from the digit in the label: for a5, '5' - '2' gives 3, and the clip is obj5.
  if (label == "a4" || label == "a5" || label == "a6")
    armPickupIn(panel, "obj" + label.substr(1), label[1] - '2', v.counter, 1);
  const SlidePanel* slider = slidePanel(label);
  if (slider) {
    auto but = stageClip("panell.but");
    // The slide shows only if its slide entry is at least 1, the counter is still below openAt,
    // and the but clip is there and visible.
    show(clipAt(panel, numbered("slide", slider->k)),
         slide[static_cast<std::size_t>(slider->k)] >= 1 && c(v.counter) < slider->openAt && but && but->visible());
  }
  if (label == "a10") globeSetup();
  // In medium mode the panel starts with puzzle12 at 2 or more, so the part below that value is
  // skipped.
  if (label == "a12" && medium && c("puzzle12") < 2) presetCounter("puzzle12", 2);
  if (label == "a15" || label == "a20" || label == "a21") armFind(v);
  if (label == "a21") armPickupIn(panel, "obj21a", 9, "puzzle21", 1);
  if (label == "a16") playsoundk("catbreath");
  // Hard mode only, and only until puzzle62 is set; the first step of a22 waits for that same
  // counter.
  if (label == "a22" && c("puzzle62") < 1 && !medium) showRoutePrompt();
  // A view without a step clip is finished here.
  if (!mc) return;
  mc->gotoAndStop(1);
  mc->stop();
  // What the steps hand out or show comes into view when its step arms it.
  for (const Thing& t : v.inClip) {
    // The rfind calls test for a prefix, so objtext is caught along with obj12 and the like. All
    // of these stay hidden until a step shows them.
    std::string_view n = t.name;
    if (n.rfind("obj", 0) == 0 || n.rfind("iobj", 0) == 0 || n == "tt" || n == "zoom51" || n == "clue")
      show(mc->find(n), false);
  }
  std::vector<StepScript> steps;
  for (const Step& s : v.steps) steps.push_back(stepScript(v, s));
  // The step after the opening has doneAt one above openAt, so 3 for a25 and 2 for a30. It gets an
  // extra action that hides the slide. The panel is held weakly, so the action doesn't keep it
  // alive.
  if (slider)
    for (StepScript& step : steps)
      if (step.doneAt == slider->openAt + 1)
        step.runFirst([held = std::weak_ptr<MovieClip>(panel), slider](const MovieClipPtr& mc) {
          show(clipAt(held.lock(), numbered("slide", slider->k)), false);
          if (auto lockButton = mc->findAs<MovieClip>("lock1"); lockButton && slider->lockStaysIn) lockButton->gotoAndStop(2);
        });
  bindSteps(mc, std::string(v.counter), std::move(steps));
  for (const Cue& cue : v.cues) bindCue(mc, cue.label, std::string(cue.sound));
}

// Turns a table row into a script. Click, drop and pick-up rows use the shared builders, a lock
// row gets its arming here, and an own row is passed on to ownStep.
Vgamecontainer::StepScript Vgamecontainer1::stepScript(const View& v, const Step& s) {
  switch (s.act) {
    case Act::Click:
      return clickStep(std::string(s.label), s.doneAt, std::string(s.sound));
    case Act::Drop:
      return dropStep(std::string(s.label), s.doneAt);
    case Act::Pickup:
      return pickupStep(std::string(s.label), s.doneAt, s.slot, std::string(s.obj), s.kind);
    case Act::Lock: {
      StepScript step{std::string(s.label), s.doneAt, {}, {}, false};
      step.arm = [this, vp = &v, sp = &s](const MovieClipPtr& mc, const std::string& counterName) {
        // The lock row is looked up when the step arms, not when the script is built.
        const Lock* l = lockOf(vp->label);
        if (!l) return;
        if (auto objtext = mc->find("objtext")) {
          // The note that something is missing shows only until the clue counter reaches 1.
          objtext->setVisible(c(l->clue) < 1);
          objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { needobjtext(); });
        }
        // The leading 0 is padding, so that the answer for dial k sits at index k, with dials
        // counted from 1.
        std::vector<int> answer{0};
        answer.insert(answer.end(), l->answer.begin(), l->answer.end());
        // All dials go back to frame 1 at each arming, so a half-entered combination is not kept.
        for (int k = 1; k <= 4; ++k)
          if (auto dial = mc->findAs<MovieClip>(std::string(l->dialPrefix) + std::to_string(k))) dial->gotoAndStop(1);
        auto lockButton = mc->findAs<MovieClip>("lock1");
        if (lockButton) lockButton->gotoAndStop(1);
        openLock({mc, 4, counterName, answer, std::string(l->clue), std::string(sp->label), std::string(l->buttonPrefix),
                  "fix", c(counterName), std::string(l->dialPrefix), lockButton});
      };
      return step;
    }
    // Leaves the switch for the script below. Its doneAt is the largest int, a value no counter
    // reaches in practice, so the step is never passed over as done. Only a1 of a18 sets the last
    // flag.
    case Act::Own:
      break;
  }
  // A step with its own script runs it at every arrival, whatever the counter.
  StepScript step{std::string(s.label), std::numeric_limits<int>::max(), {}, {}, v.label == "a18" && s.label == "a1"};
  // Keeps pointers to the view and step rows, so both must stay in place as long as the step can
  // arm.
  step.arm = [this, vp = &v, sp = &s](const MovieClipPtr&, const std::string&) {
    // Set before ownStep runs: in a12, zoom51 can be seen only at a3 and only until puzzle51 is 1.
    if (vp->label == "a12") show(stageClip("panell.n12.mc12.zoom51"), sp->label == "a3" && c("puzzle51") < 1);
    ownStep(*vp, *sp);
  };
  return step;
}

// Arms the tile that the player moves aside in this view. A view without a find row, or without
// the tile clip, is left alone.
void Vgamecontainer1::armFind(const View& v) {
  const HiddenFind* find = nullptr;
  for (const HiddenFind& f : hiddenFinds())
    if (f.view == v.label) find = &f;
  if (!find) return;
  auto parent = v.room.empty() ? viewClip(v) : viewPanel(v);
  auto tile = clipAt(parent, find->tile);
  if (!tile) return;
  tile->setVisible(true);
  // A tile already found becomes transparent but stays visible, and the handler's own test then
  // ignores presses on it.
  tile->setAlpha(c(find->counter) >= find->found ? 0 : 1);
  const View* vp = &v;
  tile->addEventListener(EventType::MouseDown, this, "woodclick", [this, vp, find](Event&) {
    GlowVisFalseFun();
    // Looks both clips up again at the press, since the panel may have changed since arming.
    auto parent = vp->room.empty() ? viewClip(*vp) : viewPanel(*vp);
    auto tile = clipAt(parent, find->tile);
    auto marker = clipAt(parent, find->marker);
    if (!tile || !marker || c(find->counter) >= find->found) return;
    // Input stays off during the half-second move and comes back when it ends, so a second press
    // can't start another move.
    enablefalse();
    const bool window = vp->room.empty();
    // An item window plays the sound at the start of the move, a panel when the tile arrives.
    if (window) playsoundk("invent");
    Stage* s = stage();
    if (!s) return;
    std::weak_ptr<MovieClip> held = tile;
    s->tweens().to(tile, 0.5, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}},
                   TweenOptions().owner(this).onComplete([this, held, find, window] {
                     if (!window) playsoundk("invent");
                     enabletrue();
                     // Has to come before HiddenBoxCheck, which reads the counters, and before the
                     // window is closed.
                     setCounter(find->counter, find->found);
                     if (auto t = held.lock()) t->setAlpha(0);
                     if (window) {
                       closezoom();
                       // The found item's window row gives the kind to take out of view; rearrange
                       // runs after that.
                       for (const WindowRow& w : windows())
                         if (w.label == find->view) visiblefalse(w.kind);
                       rearrange();
                     }
                     HiddenBoxCheck();
                   }));
  });
}

// The answer picks one of two routes, and the clips mov22 and mov23 are switched so that only the
// chosen one shows.
void Vgamecontainer1::routeChosen(bool yes) {
  if (yes) {
    show(stageClip("mov22"), false);
    show(stageClip("mov23"), true);
    if (auto* t = timers())
      t->timeout(400, [this] {
        updatecheckFun();
        // Tested when the timer fires, because the player may have left a22 during the 400 ms.
        if (CFrameLabel() == "a22") phitfun(23);
      });
    return;
  }
  // Off a22 there is no scene to start, but the check and the two clips are still updated.
  if (CFrameLabel() == "a22")
    if (auto mc = stageClip("panell.n22.mc22")) {
      // The cat scene starts at once.
      enablefalse();
      mc->play();
    }
  updatecheckFun();
  show(stageClip("mov22"), true);
  show(stageClip("mov23"), false);
}

// Picks the script by view label, and by step label where a view has more than one. It runs at
// each arrival, so the branches test the counters themselves to tell a first visit from a repeat.
void Vgamecontainer1::ownStep(const View& v, const Step& s) {
  auto mc = viewClip(v);
  const std::string label(v.label);
  const std::string step(s.label);
  // Without timers the delayed work is dropped.
  auto later = [this](double ms, std::function<void()> fn) {
    if (auto* t = timers()) t->timeout(ms, std::move(fn));
  };
  auto closeSelf = [this] { show(stageClip("panell"), false); };
  if (label == "a2") {  // a6: the painting is whole, the panel closes and task 1 is done
    closeSelf();
    updatecheckFun();
    if (c("puzzle2") >= 5) raiseTask(1);
  } else if (label == "a3") {  // a3: the puppy comes
    show(mc->find("objtext"), c("puzzle2") < 5);
    if (auto objtext = mc->find("objtext"))
      objtext->addEventListener(EventType::MouseDown, this, "needobjtext2", [this](Event&) {
        // Tested again at the press, since puzzle2 may have changed after the handler was added.
        if (c("puzzle2") < 5) MFuntxt(12);
      });
    // Happens only once, while puzzle45 is 0. The room's clips behind the panel are set by hand to
    // a3 and a7, the labels roomRefresh would choose for these counters.
    if (c("puzzle2") >= 5 && c("puzzle3") >= 2 && c("puzzle45") < 1) {
      if (auto mc3 = stageClip("mc3")) mc3->gotoAndStop("a3");
      if (auto mc2 = stageClip("mc2")) mc2->gotoAndStop("a7");
      puppyStep(1);
      closeOverlay();
    }
    // Reads puzzle45 after the block above has run, so a change made there counts at once.
    if (c("puzzle45") >= 1) {
      raise("puzzle3", 3);
      mc->gotoAndStop("a4");
    }
  } else if (label == "a7" || label == "a35") {
    if (label == "a7") raise("puzzle7", 2);
    show(mc->find("clue"), true);
  } else if (label == "a12" && step == "a3") {
    // While puzzle51 is 0 the clip rests at a3. After that it plays on with input off, or jumps to
    // a4 if puzzle12 is already 3.
    if (c("puzzle51") >= 1) {
      if (c("puzzle12") >= 3) {
        mc->gotoAndStop("a4");
      } else {
        enablefalse();
        mc->play();
      }
    }
  } else if (label == "a12") {  // a4
    raise("puzzle12", 3);
    // Armed after the raise because armPickupIn reads the counter: 3 is below the limit of 4, so
    // obj12 shows, and at 4 it is gone.
    armPickupIn(mc, "obj12", 8, "puzzle12", 1, 4);
  } else if (label == "a13") {
    // Hard mode offers the way to main6 through tt. Medium mode hands out iobj7 instead, and its
    // counter puzzle13a is what removes mov13 from main2.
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
      armPickupIn(mc, "iobj7", 30, "puzzle13a", 1);
    }
  } else if (label == "a14") {
    closeSelf();
    updatecheckFun();
  } else if (label == "a16") {
    playsoundk("meow");
    later(150, [this] {
      updatecheckFun();
      show(stageClip("panell"), false);
    });
  } else if (label == "a17") {
    raise("puzzle17", 2);
    later(150, [this] {
      updatecheckFun();
      // The frame must be shown first, as panelSetup looks for the clips of panel 18 on the stage.
      showPanelFrame(18);
      panelSetup(18);
    });
  } else if (label == "a18" && step == "a1") {
    // Until puzzle17 is 1 the clip simply rests here. Then it plays once with input off, and is
    // skipped when puzzle18 is set.
    if (c("puzzle17") >= 1) {
      if (c("puzzle18") >= 1) {
        mc->gotoAndStop("a2");
      } else {
        enablefalse();
        mc->play();
      }
    }
  } else if (label == "a18") {
    raise("puzzle18", 1);
    later(150, [this] {
      updatecheckFun();
      show(stageClip("panell"), false);
    });
  } else if (label == "a19") {
    attemptStep(step);
  } else if (label == "a22") {
    if (step == "a1") {
      // With the route not yet chosen, or dynamicgame on, the clip stays at a1.
      if (c("puzzle62") >= 1 && !dynamicgame) {
        if (c("puzzle22") >= 1) {
          mc->gotoAndStop("a2");
        } else {
          enablefalse();
          mc->play();
        }
      }
    } else {  // a2
      raise("puzzle22", 1);
      // From 2 on the item has been taken and the step moves on to a3; at 1 the pick-up is still
      // open.
      if (c("puzzle22") >= 2)
        mc->gotoAndStop("a3");
      else
        armPickupIn(mc, "obj22", 10, "puzzle22", 1, 2);
    }
  } else if (label == "a25") {
    // Solved tiles go straight to a3. Otherwise the board is started and the solve bar placed
    // under it.
    if (c("puzzle25") >= 2) {
      mc->gotoAndStop("a3");
    } else {
      fun22();
      if (auto slot = clipAt(viewPanel(v), "solveUI2"); slot && solveUI1) {
        slot->addChild(solveUI1);
        show(solveUI1->find("txt"), false);
        // The bar is the shell's cached clip and outlives the level: its press reaches this
        // level only while the level is alive.
        std::weak_ptr<DisplayObject> alive = self();
        solveUI1->addEventListener(EventType::MouseDown, this, "solvefun", [this, alive](Event& e) {
          if (alive.expired()) return;
          // A target that isn't a display object gives null, and solvefun then receives an empty
          // name.
          auto* pressed = dynamic_cast<DisplayObject*>(e.target);
          solvefun(pressed ? pressed->name() : "");
        });
      }
    }
  } else if (label == "a26") {
    piecesStep(step);
  } else if (label == "iner2") {
    // The four items have counters and slots of their own, so they can be taken in any order.
    armPickupIn(mc, "iobj2", 23, "ipuzzle2", 1, 2);
    armPickupIn(mc, "iobj2a", 24, "ipuzzle2a", 2);
    armPickupIn(mc, "iobj2b", 25, "ipuzzle2b", 3);
    armPickupIn(mc, "iobj2c", 26, "ipuzzle2c", 4);
  } else if (label == "iner3" || label == "iner8" || label == "iner9") {
    armFind(v);
  } else if (label == "iner7") {
    // Clips s1 to s6 pair with ipuzzle7a to ipuzzle7f; k = 4 gives s4 and ipuzzle7d.
    for (int k = 1; k <= 6; ++k)
      show(mc->find("s" + std::to_string(k)), c("ipuzzle7" + std::string(1, static_cast<char>('a' + k - 1))) >= 1);
    bool all = true;
    for (char p = 'a'; p <= 'f'; ++p) all = all && c(std::string("ipuzzle7") + p) >= 1;
    // Stored before the next test, so the visit that finds all six pieces laid moves on to a2 at
    // once.
    if (all && c("ipuzzle7") < 1) setCounter("ipuzzle7", 1);
    if (c("ipuzzle7") >= 1) {
      mc->gotoAndStop("a2");
    } else {
      if (auto slot = mc->findAs<MovieClip>("spark"); slot && spark[1]) slot->addChild(spark[1]);
      if (auto objtext = mc->find("objtext"))
        objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { needobjtext(); });
    }
  }
}

// Step a1 shows the laid pieces and checks whether the map is whole. Any other step ends the
// puzzle with puzzle26 at 2 and task 2 raised.
void Vgamecontainer1::piecesStep(const std::string& step) {
  auto mc = stageClip("panell.n26.mc26");
  if (!mc) return;
  if (step == "a1") {
    for (int k = 1; k <= 7; ++k)
      show(mc->find("r" + std::to_string(k)), c(std::string("puzzle26") + static_cast<char>('a' + k - 1)) >= 1);
    auto all = [this](std::initializer_list<const char*> names) {
      return std::all_of(names.begin(), names.end(), [this](const char* n) { return c(n) >= 1; });
    };
    if (c("puzzle26") < 1) {
      // Pieces a to d are needed either way, together with g alone or with both e and f. The set
      // that wasn't used is then marked as laid too, so all seven counters end at 1 or more.
      if (all({"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26g"})) {
        setCounter("puzzle26e", 1);
        setCounter("puzzle26f", 1);
        setCounter("puzzle26", 1);
      } else if (all({"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26e", "puzzle26f"})) {
        setCounter("puzzle26g", 1);
        setCounter("puzzle26", 1);
      }
    }
    // Read again after the check, so a map completed just now goes on to a2 without arming the a1
    // handlers.
    if (c("puzzle26") >= 1) {
      mc->gotoAndStop("a2");
      return;
    }
    if (auto slot = mc->findAs<MovieClip>("spark"); slot && spark[1]) slot->addChild(spark[1]);
    if (auto objtext = mc->find("objtext"))
      objtext->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { needobjtext(); });
    return;
  }
  setCounter("puzzle26", 2);
  raiseTask(2);
}

}  // namespace quorlin::level1
