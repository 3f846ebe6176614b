// Level 5's rooms: the room view of each room from the counters, the opening story and the
// first task at the hall's entry, and the room objects with their stages. A room object's
// stages are scripts on its labels, bound again at every refresh; the refresh then runs the
// stage the object shows, so that leaving and entering a room rebuilds the same picture.
#include "level_engine/clip_helpers.h"
#include "levels/level5/vgamecontainer5.h"

namespace quorlin::level5 {

namespace {

// The room objects stopped at each refresh before the rules run.
const std::map<std::string_view, std::vector<std::string_view>> kStopped = {
    {"main1", {"door", "stool", "girl", "ani1", "mc1", "mc2", "redwheel"}},
    {"main2", {"mc3", "mc5", "mc6", "cat", "tree", "ani2", "girl"}},
    {"main3", {"mc7", "mc8", "mc9", "mc10", "mc11", "stool2"}},
    {"main4", {"mc12", "mc13", "mc14", "mc15", "lamp", "teddy"}},
};

}  // namespace

// Only the hall has something to do on entry. A new game opens story 1 first; once panel1 is set,
// a later entry brings up the first task if task1 is still below 1. The two never come together.
void Vgamecontainer5::roomEntered(std::string_view room) {
  if (room != "main1") return;
  if (c("panel1") < 1) {
    if (StoryBox* story = texts().storyBox()) story->open(1);
  } else if (task1 < 1) {
    tasks().taskappearfun();
  }
}

std::vector<Vgamecontainer::Shown> Vgamecontainer5::roomView(std::string_view room) const {
  RoomViewRules view;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  // The rules run after this function has returned, so the names and values are captured by copy.
  // The counters themselves are read when a rule is tested, not here.
  auto both = [this](std::string a, int va, std::string b, int vb) {
    return [this, a, va, b, vb] { return c(a) >= va && c(b) >= vb; };
  };
  const bool dynamic = dynamicgame;
  if (room == "main1") {
    if (!dynamic) {
      // Outside a dynamic game mc2 is there from the start and redwheel never is. In a dynamic
      // game puzzle88 decides, and the two rules below are exact opposites, so one of the pair
      // shows and the other does not.
      view.showIff("mc2", [] { return true; });
      view.showIff("redwheel", [] { return false; });
      view.hideWhen("hit", both("puzzle13a", 1, "puzzle60", 3));
    }
    view.showIff("main2", at("puzzle59", 1));
    if (dynamic) {
      view.showIff("mc2", at("puzzle88", 1));
      view.showIff("redwheel", roomsPart().below("puzzle88", 1));
    }
    view.stageWhen("mc1", "a2", at("puzzle1", 1));
    view.hideWhen("mc1.hammer", at("puzzle1", 2));
    view.hideWhen("mov1", at("puzzle1", 2));
  } else if (room == "main2") {
    view.showIff("mov4", at("puzzle48", 1));
    view.stageWhen("mc3", "a2", at("puzzle3", 1));
    view.hideWhen("mc3", at("puzzle3", 1));
    view.hideWhen("mov3", at("puzzle3", 1));
    view.hideWhen("mov4", at("puzzle4", 2));
    view.stageWhen("mc5", "a2", at("puzzle5", 1));
    view.hideWhen("mov5", at("puzzle5", 1));
  } else if (room == "main3") {
    view.stageWhen("mc7", "a2", at("puzzle7", 1));
    view.hideWhen("mc7.bot", at("puzzle7", 2));
    view.stageWhen("mc8", "a2", at("puzzle8", 1));
    // The drawer's three things each have a counter of their own, as they can be taken in any
    // order. The marker mov8 goes only when all three are gone: with puzzle8a and puzzle8c at 1
    // and puzzle8b at 0, it stays for the third ball.
    view.hideWhen("mc8.spoon", at("puzzle8a", 1));
    view.hideWhen("mc8.b3", at("puzzle8b", 1));
    view.hideWhen("mc8.b4", at("puzzle8c", 1));
    view.hideWhen("mov8", [this] { return c("puzzle8a") >= 1 && c("puzzle8b") >= 1 && c("puzzle8c") >= 1; });
    view.stageWhen("mc9", "a2", at("puzzle9", 1));
    view.stageWhen("mc9", "a3", at("puzzle9", 2));
    view.hideWhen("mc9.redfan", at("puzzle9", 3));
    view.hideWhen("mov9", at("puzzle9", 3));
    // The conditions of one object's stages overlap: with puzzle10 at 3 the tests for a2, a3 and
    // a4 all hold. The rules are therefore listed from the lowest stage to the highest, and a new
    // one belongs in its place by value.
    view.stageWhen("mc10", "a2", at("puzzle10", 1));
    view.hideWhen("mc10.fire", at("puzzle10a", 1));
    view.stageWhen("mc10", "a3", at("puzzle10", 2));
    view.stageWhen("mc10", "a4", at("puzzle10", 3));
    // The sink gives two things, counted apart: the matches by puzzle10a and the gum by puzzle10
    // reaching 4. Both must be taken before the marker goes.
    for (const char* clip : {"mc10.gum", "mov10"}) view.hideWhen(clip, both("puzzle10", 4, "puzzle10a", 1));
    view.stageWhen("mc11", "a2", at("puzzle11", 1));
    view.stageWhen("mc11", "a3", at("puzzle11", 2));
    view.stageWhen("mc11", "a4", at("puzzle11", 3));
    // This marker follows the counter of the item window iner6 and not that of its own panel, so a
    // solved scale alone does not remove it.
    view.hideWhen("mov11", at("ipuzzle6", 2));
    view.hideWhen("hit", at("puzzle55", 1));
    view.showIff("box", roomsPart().below("puzzle36", 1));
    // The cupboard can be reached only once stool2 has been moved, which sets puzzle55, and it has
    // nothing left once puzzle7 is 2. The same test stands in roomRefresh, so both must change
    // together.
    view.showIff("mov7", [this] { return c("puzzle55") >= 1 && c("puzzle7") < 2; });
  } else if (room == "main4") {
    view.hideWhen("mov12", both("puzzle12", 1, "puzzle13", 2));
    view.stageWhen("mc13", "a2", at("puzzle13", 1));
    view.stageWhen("mc13", "a3", at("puzzle13", 2));
    view.showIff("mc13.zoom5", roomsPart().below(std::string(kSearchState), 2));
    view.hideWhen("mov13", at(std::string(kSearchState), 2));
    view.hideWhen("mov13", both("puzzle16", 2, "puzzle56", 1));
    view.stageWhen("mc14", "a2", at("puzzle14", 1));
    view.hideWhen("mc14.bird", at("puzzle14", 2));
    view.hideWhen("mov14", at("puzzle14", 2));
    view.stageWhen("mc15", "a2", at("puzzle15", 1));
    view.hideWhen("mc15.paint", at("puzzle15a", 1));
    view.hideWhen("mc15.rambam", at("puzzle15b", 1));
    view.hideWhen("mc15.brush", at("puzzle15c", 1));
    view.hideWhen("mov15", [this] { return c("puzzle15a") >= 1 && c("puzzle15b") >= 1 && c("puzzle15c") >= 1; });
  }
  return view.rules;
}

void Vgamecontainer5::roomRefresh(std::string_view sceneView) {
  const std::string scene(sceneView);
  if (drawer().drawerOut()) drawer().slideDrawerIn();
  // Scenes without an entry, such as the puzzle screens, leave here: they have no room objects to
  // bind.
  auto stopped = kStopped.find(scene);
  if (stopped == kStopped.end()) return;
  // The stopped clips come first, but the room view has already put them on their stages.
  for (std::string_view name : stopped->second)
    if (auto clip = stageClip(name)) clip->stop();
  // The message's condition sits inside the passed function and is tested at the press, so a task
  // done after the refresh silences the message without binding anything again.
  auto targetMessage = [this](const char* hit, std::function<void()> fn) {
    if (auto target = stageClip(hit)) target->addEventListener(EventType::MouseDown, this, "needobjtext", [fn](Event&) { fn(); });
  };
  if (scene == "main1") {
    targetMessage("hit", [this] {
      if (c("puzzle13a") < 1) texts().MFuntxt(33);
    });
    if (dynamicgame) {
      viewSteps().raise("puzzle2a", 1);
      viewSteps().raise("ipuzzle1", 2);
    }
    bindHallObjects();
    // This comes after bindHallObjects, so the jump finds the stage scripts in place. In a dynamic
    // game mc2 starts at a4 and takes the route a4, p2, a5.
    if (dynamicgame)
      if (auto mc2 = stageClip("mc2")) mc2->gotoAndStop("a4");
  } else if (scene == "main2") {
    bindGardenObjects();
  } else if (scene == "main3") {
    targetMessage("hit", [this] {
      if (c("puzzle55") < 1 && (c("puzzle36") < 1 || c("puzzle7") < 1)) texts().MFuntxt(3);
    });
    if (dynamicgame) {
      if (c("puzzle10a") >= 1) viewSteps().raise("puzzle10", 4);
      // In a dynamic game these counters are raised before bindKitchenObjects, so that the stages
      // bound there read the raised values.
      for (const char* name : {"puzzle37", "puzzle38", "puzzle39", "ipuzzle3", "ipuzzle4", "ipuzzle4a", "ipuzzle4b",
                               "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c"})
        viewSteps().raise(name, 1);
      // The counters with several values are taken through each value in turn, 1 to 5 here and 1
      // to 3 for puzzle9, and are not sent straight to the last.
      for (int v = 1; v <= 5; ++v) viewSteps().raise("ipuzzle5", v);
      for (int v = 1; v <= 3; ++v) viewSteps().raise("puzzle9", v);
    }
    // The box is armed here for a return to the room. When the stool is moved during the visit
    // there is no refresh, so stage a2 of stool2 arms it with the same arguments; a change to one
    // is needed in the other.
    if (c("puzzle55") >= 1) viewSteps().armPickupIn(gameMc, "box", 10, "puzzle36", 2);
    bindKitchenObjects();
    show(stageClip("mov7"), c("puzzle55") >= 1 && c("puzzle7") < 2);
  } else if (scene == "main4") {
    bindWorkshopObjects();
    show(stageClip("mov16"), c("puzzle56") >= 1 && c("puzzle16") < 2);
  }
}

// Binds a script to each stage's label, then the sound cues, then runs the stage the clip shows
// now, because a script runs on arrival and the clip is already there. A clip that is not in the
// room is passed over, so callers need not test for it.
void Vgamecontainer5::bindStages(std::string_view name, std::vector<RoomStage> stages, std::vector<tables::Cue> cues) {
  auto clip = stageClip(name);
  if (!clip) return;
  MovieClip* raw = clip.get();
  for (const RoomStage& s : stages)
    clip->addFrameScript(s.label, [raw, fn = s.arrive] {
      // The stages take a shared clip, so it is recovered here from the plain pointer; a clip on
      // its way out gives none and the stage is left alone.
      auto self = std::dynamic_pointer_cast<MovieClip>(raw->self());
      if (!self) return;
      self->stop();
      fn(self);
    });
  for (const tables::Cue& cue : cues) viewSteps().bindCue(clip, cue.label, std::string(cue.sound));
  // The stage the clip shows now is arrived at.
  const std::string now = clip->currentLabel();
  for (const RoomStage& s : stages)
    if (s.label == now) {
      clip->stop();
      s.arrive(clip);
      return;
    }
}

// A press on the object's part `part`, armed once: `fn` runs when pressed.
void Vgamecontainer5::onPress(const MovieClipPtr& clip, std::string_view part, std::string_view name,
                              std::function<void()> fn) {
  // A part missing from the clip is passed over, so a stage may ask for a press on a part that is
  // not there without harm.
  if (auto p = clipAt(clip, part)) {
    p->setButtonMode(true);
    p->addEventListener(EventType::MouseDown, this, name, [fn = std::move(fn)](Event&) { fn(); });
  }
}

// Plays the object on from `label` with input off, after its level sound.
void Vgamecontainer5::playOn(const MovieClipPtr& clip, std::string_view label, std::string_view sound) {
  // Input stays off until the clip reaches a stage that calls enabletrue. An object played from
  // here needs such a stage after the label, or the player is left without input.
  if (!sound.empty()) playsoundk(sound);
  GlowVisFalseFun();
  enablefalse();
  clip->gotoAndPlay(label);
}

// The common first stage of an object that is pressed once: done already, it goes to a2; otherwise
// a press on t1 plays it there. With stool2, puzzle55 goes from 0 to 1 at the press, the clip
// plays from a1 to a2, and a2 turns input on and shows mov7.
void Vgamecontainer5::firstStage(const MovieClipPtr& m, std::string_view name, std::string counter,
                                 std::function<bool()> may, std::string_view sound) {
  if (c(counter) >= 1) {
    m->gotoAndStop("a2");
    return;
  }
  // The listener sits on a part inside this clip, so it holds the clip weakly; a shared hold would
  // keep the clip alive through its own child.
  std::weak_ptr<MovieClip> held = m;
  onPress(m, "t1", name, [this, held, counter, may, sound = std::string(sound)] {
    auto w = held.lock();
    // The listener stays after the first press, so the counter is tested again here and a second
    // press does nothing. An empty condition means the press is free, as with redwheel; the door
    // passes one that wants puzzle60 at 3.
    if (!w || c(counter) >= 1 || (may && !may())) return;
    // The counter is set before the clip plays. If the room is left halfway through, the next
    // refresh finds the object done and goes straight to a2.
    setCounter(counter, 1);
    playOn(w, "a1", sound);
  });
}

// The girl's walk is driven by the story counters panel1 and panel2, while puzzle58a and puzzle58b
// record that each part of it was finished. With panel1 at 1 and puzzle58a at 0 she walks from a1;
// arriving at a2 sets puzzle58a, and she waits there until panel2 is set, then walks to a3. On a
// later refresh the recorded parts are jumped over without playing. A stage may be called with no
// girl in the room, and then nothing happens.
void Vgamecontainer5::girlStage(const MovieClipPtr& girl, std::string_view stage) {
  if (!girl) return;
  girl->stop();
  if (stage == "a1") {
    if (c("puzzle58a") >= 1) {
      girl->gotoAndStop("a2");
    } else if (c("panel1") >= 1) {
      enablefalse();
      girl->gotoAndPlay("a1");
    }
  } else if (stage == "p1") {
    // The girl hands her item over on her way and walks on.
    bag().visibletrue(40);
    girl->play();
  } else if (stage == "a2") {
    enabletrue();
    // This stage can also be called from girlfun2 while she stands elsewhere, so the label is
    // tested before the walk is recorded as finished.
    if (c("panel1") >= 1 && c("puzzle58a") < 1 && girl->currentLabel() == "a2") setCounter("puzzle58a", 1);
    if (task1 < 1 && c("puzzle58a") >= 1 && c("panel1") >= 1) tasks().taskappearfun();
    if (c("puzzle58b") >= 1) {
      girl->gotoAndStop("a3");
    } else if (c("panel2") >= 1) {
      // Input was turned on at the top of this stage and goes off again for the second walk; stage
      // a3 gives it back.
      enablefalse();
      girl->gotoAndPlay("a2");
    }
  } else if (stage == "a3") {
    enabletrue();
    if (c("panel2") >= 1 && c("puzzle58b") < 1 && girl->currentLabel() == "a3") setCounter("puzzle58b", 1);
    bag().visibletrue(40);
    if (c("puzzle58b") >= 1) tasks().raiseTask(3);
  }
}

// Both functions run a stage's rule on the girl as she stands, without moving her to that label
// first. They are how a change of the story counters sets her walking with no room refresh.
void Vgamecontainer5::girlfun1() { girlStage(stageClip("girl"), "a1"); }
void Vgamecontainer5::girlfun2() { girlStage(stageClip("girl"), "a2"); }

std::vector<Vgamecontainer5::RoomStage> Vgamecontainer5::girlStages(bool hall) {
  std::vector<RoomStage> out;
  for (const char* s : {"a1", "p1", "a2", "a3"}) {
    // The hall's girl alone has the stop p1. The view is needed for the comparison, as two plain
    // character pointers would be compared by address.
    if (!hall && std::string_view(s) == "p1") continue;
    out.push_back({s, [this, s](const MovieClipPtr& g) { girlStage(g, s); }});
  }
  return out;
}

void Vgamecontainer5::bindHallObjects() {
  bindStages("girl", girlStages(true), {{"s1", "sound42"}});
  bindStages("stool", {{"a1", [](const MovieClipPtr& m) { m->gotoAndStop("a2"); }},
                       {"a2", [this](const MovieClipPtr&) {
                          enabletrue();
                          show(stageClip("mov2"), true);
                        }}},
             {{"s1", "sound25"}});
  if (c("puzzle47") < 1)
    if (auto stool = stageClip("stool")) stool->gotoAndStop("a1");
  bindStages("redwheel",
             {{"a1", [this](const MovieClipPtr& m) { firstStage(m, "t1clcickfun123", "puzzle88", {}, "sound39"); }},
              {"a2", [this](const MovieClipPtr& m) {
                 // The press on the wheel turned input off, so it is given back first. The wheel
                 // then makes way for mc2, the same picture the room view builds from puzzle88 on
                 // the next entry.
                 enabletrue();
                 m->setVisible(false);
                 show(stageClip("mc2"), true);
                 if (auto mc2 = stageClip("mc2")) mc2->gotoAndStop("a4");
               }}});
  bindMc2();
  bindStages("door", {{"a1", [this](const MovieClipPtr& m) {
                         enabletrue();
                         // The door opens only once puzzle60 has reached 3. Before that the press
                         // on it does nothing, and the message comes from the room's target hit.
                         firstStage(m, "t1clcickfun1", "puzzle13a", [this] { return c("puzzle60") >= 3; }, "sound27");
                       }},
                      {"a2", [this](const MovieClipPtr&) {
                         enabletrue();
                         tasks().raiseTask(1);
                       }}},
             {{"s1", "sound27"}});
}

void Vgamecontainer5::bindMc2() {
  // One press for the three handles t1, t2 and t3. The condition is called without a test for an
  // empty one, so each caller must pass it. The counter moves first and the clip plays afterwards,
  // so an interrupted turn is kept as done.
  auto press = [this](const MovieClipPtr& m, const char* part, const char* name, std::function<bool()> may, int value,
                      const char* from, bool hidesPanel) {
    std::weak_ptr<MovieClip> held = m;
    onPress(m, part, name, [this, held, may, value, from, hidesPanel] {
      auto w = held.lock();
      if (!w || !may()) return;
      setCounter("puzzle60", value);
      clock().NProgresscheck();
      playOn(w, from, "sound46");
      if (hidesPanel) show(stageClip("mov2"), false);
    });
  };
  // The stages pass the clip on as far as puzzle2 and puzzle60 allow, so a refresh walks it to the
  // right place. With puzzle2 at 4 and puzzle60 at 3 it goes a1, p1, a2, p3, p4, a3 without a
  // press. With puzzle2 at 1 and puzzle60 at 0 it stops at p1 and waits for t1. The dynamic route
  // is a4, p2, a5 and ends with puzzle60 at 4.
  bindStages(
      "mc2",
      {{"a1", [this](const MovieClipPtr& m) {
          enabletrue();
          // A dynamic game has no first press to make: with the counter at 1, stage p1 passes
          // straight on to a2.
          if (dynamicgame && c("puzzle60") < 1) setCounter("puzzle60", 1);
          if (c("puzzle2") >= 1) m->gotoAndStop("p1");
        }},
       {"p1", [this, press](const MovieClipPtr& m) {
          enabletrue();
          if (c("puzzle60") >= 1 && c("puzzle2") >= 1) {
            m->gotoAndStop("a2");
            return;
          }
          press(m, "t1", "drfun", [this] { return c("puzzle2") >= 1 && c("puzzle60") < 1; }, 1, "p1", false);
        }},
       {"a2", [this](const MovieClipPtr& m) {
          enabletrue();
          if (dynamicgame) {
            viewSteps().raise("puzzle60a", 1);
            viewSteps().raise("puzzle60", 2);
          }
          viewSteps().armPickupIn(m, "fan", 3, "puzzle60a", 6);
          if (c("puzzle2") >= 2) m->gotoAndStop("p3");
        }},
       {"p3", [this](const MovieClipPtr& m) {
          enabletrue();
          if (c("puzzle2") >= 3) m->gotoAndStop("p4");
        }},
       {"p4", [this, press](const MovieClipPtr& m) {
          enabletrue();
          if (c("puzzle60") >= 2) {
            m->gotoAndStop("a3");
            return;
          }
          // The second press also wants puzzle60a, the counter of the fan picked up at stage a2,
          // so the clip cannot be turned on while the fan is still in it.
          press(m, "t2", "drfuny",
                [this] { return c("puzzle60a") >= 1 && c("puzzle2") >= 2 && c("puzzle60") < 2; }, 2, "p4", true);
        }},
       {"a3", [this](const MovieClipPtr&) {
          enabletrue();
          // The press set 2; the 3 comes only when the clip has arrived here. It is the value the
          // door waits for, so the door cannot be opened while mc2 is still moving.
          if (!dynamicgame && c("puzzle60") < 3) {
            setCounter("puzzle60", 3);
            show(stageClip("hit"), false);
          }
        }},
       {"a4", [this](const MovieClipPtr& m) {
          enabletrue();
          if (c("puzzle2") >= 5) m->gotoAndStop("p2");
        }},
       {"p2", [this, press](const MovieClipPtr& m) {
          enabletrue();
          if (c("puzzle60") >= 4) {
            m->gotoAndStop("a5");
            return;
          }
          press(m, "t3", "drfunyx", [this] { return c("puzzle60") < 4 && dynamicgame && c("puzzle2") >= 5; }, 4, "p2",
                true);
        }},
       {"a5", [this](const MovieClipPtr&) {
          enabletrue();
          show(stageClip("mov2"), false);
          show(stageClip("hit"), false);
        }}},
      {{"s1", "sound39"}, {"s2", "sound43"}, {"s3", "sound39"}, {"s4", "sound39"}, {"s5", "sound39"}});
}

void Vgamecontainer5::bindGardenObjects() {
  bindStages("cat", {{"a1", [this](const MovieClipPtr& m) {
                        if (c("puzzle48") >= 1) {
                          m->gotoAndStop("a2");
                          return;
                        }
                        // The condition is tested again at the press, because the listener
                        // outlives the change of puzzle48.
                        onPress(m, "hit", "needobjtext4", [this] {
                          if (c("puzzle48") >= 1) return;
                          playsoundk("sound49");
                          texts().MFuntxt(7);
                        });
                      }},
                     {"a2", [this](const MovieClipPtr&) {
                        enabletrue();
                        // Without puzzle48 the marker stays as it is and the task is not raised,
                        // even if the clip is at this label.
                        if (c("puzzle48") < 1) return;
                        show(stageClip("mov4"), c("puzzle4") < 2);
                        tasks().raiseTask(2);
                      }}},
             {{"s1", "sound12"}, {"s2", "sound41"}});
  bindStages("tree", {{"a1", [this](const MovieClipPtr& m) { treeStage(m, "a1"); }},
                      {"a2", [this](const MovieClipPtr& m) { treeStage(m, "a2"); }}},
             {{"s1", "sound36"}});
  bindStages("mc5", {{"a1", [this](const MovieClipPtr& m) {
                        if (c("puzzle57") >= 1) {
                          m->gotoAndStop("a2");
                        } else if (c("puzzle5") >= 1) {
                          enablefalse();
                          m->gotoAndPlay("a1");
                        }
                      }},
                     {"a2", [this](const MovieClipPtr& m) {
                        // Only the first arrival counts. With puzzle57 already at 1 input was
                        // never turned off, so there is nothing to give back.
                        if (c("puzzle5") >= 1 && c("puzzle57") < 1 && m->currentLabel() == "a2") {
                          enabletrue();
                          setCounter("puzzle57", 1);
                        }
                      }}},
             {{"s1", "sound27"}});
  bindStages("girl", girlStages(false), {{"s2", "sound43"}});
  bindStages("mc6", {{"a1", [this](const MovieClipPtr& m) { mc6Stage(m, "a1"); }},
                     {"a2", [this](const MovieClipPtr& m) { mc6Stage(m, "a2"); }}},
             {{"s1", "sound37"}});
}

// The same choice as stage a1 of mc5, for the moment panel a5 closes: the room is not refreshed
// then, so the step a5/a2 calls this to start the animation. Elsewhere than in the garden the clip
// is missing and nothing happens.
void Vgamecontainer5::mc5fun1() {
  if (auto m = stageClip("mc5")) {
    m->stop();
    if (c("puzzle57") >= 1) {
      m->gotoAndStop("a2");
    } else if (c("puzzle5") >= 1) {
      enablefalse();
      m->gotoAndPlay("a1");
    }
  }
}

void Vgamecontainer5::mc6fun1() { mc6Stage(stageClip("mc6"), "a1"); }

void Vgamecontainer5::mc6Stage(const MovieClipPtr& m, std::string_view stage) {
  if (!m) return;
  m->stop();
  if (stage == "a1") {
    if (c("puzzle54") >= 1) {
      m->gotoAndStop("a2");
    } else if (c("puzzle6") >= 6 && c("puzzle3") >= 1) {
      enablefalse();
      m->gotoAndPlay("a1");
    }
    return;
  }
  // Input is given back before the tree is tried, since treeStage may turn it off again for its
  // own animation; the other way round the player could act while the tree moves.
  enabletrue();
  if (c("puzzle6") >= 6 && c("puzzle54") < 1 && m->currentLabel() == "a2") {
    setCounter("puzzle54", 1);
    // The end of mc6 starts the tree at once. Setting puzzle54 first matters, because it is the
    // very counter that lets treeStage play.
    treeStage(stageClip("tree"), "a1");
  }
}

void Vgamecontainer5::treeStage(const MovieClipPtr& m, std::string_view stage) {
  if (!m) return;
  m->stop();
  if (stage == "a1") {
    if (c("puzzle49") >= 1) {
      m->gotoAndStop("a2");
    } else if (c("puzzle54") >= 1) {
      enablefalse();
      m->gotoAndPlay("a1");
    }
    return;
  }
  // The label and the counter are both tested, so the end of the animation is counted once and not
  // when the stage is reached by a jump later.
  if (c("puzzle54") >= 1 && c("puzzle49") < 1 && m->currentLabel() == "a2") {
    enabletrue();
    setCounter("puzzle49", 1);
  }
  // This stands outside the test above, so a player who left before reading story 6 gets it again
  // on return, until panel2 is set.
  if (c("panel2") < 1 && c("puzzle49") >= 1)
    if (StoryBox* story = texts().storyBox()) story->open(6);
}

void Vgamecontainer5::bindKitchenObjects() {
  bindStages("stool2", {{"a1", [this](const MovieClipPtr& m) { firstStage(m, "t1clcickfun12", "puzzle55", {}, "sound27"); }},
                        {"a2", [this](const MovieClipPtr&) {
                           enabletrue();
                           if (c("puzzle7") < 2) show(stageClip("mov7"), true);
                           show(stageClip("hit"), false);
                           // The box becomes available during this visit, so it is armed here and
                           // not left to the next refresh; a box already taken is not armed.
                           if (c("puzzle36") < 1) viewSteps().armPickupIn(gameMc, "box", 10, "puzzle36", 2);
                         }}},
             {{"s1", "sound44"}});
}

void Vgamecontainer5::bindWorkshopObjects() {
  bindStages("lamp", {{"a1", [this](const MovieClipPtr& m) {
                         hammerRule();
                         if (c("puzzle56") >= 1) {
                           m->gotoAndStop("a2");
                           return;
                         }
                         // The message is for a lamp still waiting for its part, so the press
                         // tests puzzle56 again and stays silent once it is done.
                         onPress(m, "hit", "needobjtext3", [this] {
                           if (c("puzzle56") < 1) texts().MFuntxt(25);
                         });
                       }},
                      {"a2", [this](const MovieClipPtr& m) {
                         enabletrue();
                         if (c("puzzle16") >= 2) show(clipAt(m, "gem"), false);
                         // The marker needs both counters to go: with puzzle56 at 1 and puzzle16
                         // at 1 it still shows, since the slot of panel a16 is not finished.
                         show(stageClip("mov16"), !(c("puzzle16") >= 2 && c("puzzle56") >= 1));
                       }}},
             {{"s1", "sound6"}});
}

}  // namespace quorlin::level5
