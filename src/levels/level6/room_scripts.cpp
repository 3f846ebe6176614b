// Level 6's rooms: each room's view from the counters (hotspots, panel views and the cellar's
// ways back), and the room refresh's own part: the route's window counters and the intro and
// task rules of the hall, then the room objects, whose steps are bound to their labels at every
// refresh so that each rests at its first unfinished step.
#include <limits>
#include <memory>
#include <utility>

#include "level_engine/clip_helpers.h"
#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {

namespace {

// As a step's doneAt this is a value no counter is expected to reach, so the step stays unfinished
// and the object rests there once the steps before it are done.
constexpr int kLast = std::numeric_limits<int>::max();

using StepScript = Vgamecontainer::StepScript;

// The empty braces fill the StepScript member that sits between the arm callback and keepsInput;
// no room object here uses it.
StepScript step(std::string label, int doneAt, std::function<void(const MovieClipPtr&, const std::string&)> arm,
                bool keepsInput = false) {
  return {std::move(label), doneAt, std::move(arm), {}, keepsInput};
}

// The sound cues of the room objects.
struct ObjectCue {
  // The object is a clip name on the stage, the label a frame label inside that clip, and the
  // sound a name that soundClasses() also lists.
  std::string_view object, label, sound;
};
constexpr ObjectCue kCues[] = {
    {"stick", "p1", "fix"},    {"stick", "p2", "swoosh"}, {"gun", "p1", "gun"},       {"gun", "f1", "cry"},
    {"gun", "p2", "water"},    {"ice", "p1", "fireL"},    {"ice", "p2", "water"},     {"ice", "p3", "axe"},
    {"ice", "p4", "swoosh"},   {"ice", "p5", "break"},    {"girl", "f1", "eat"},      {"girl", "s1", "laugh"},
    {"girl", "s2", "swoosh"},  {"girl", "p1", "cap1"},    {"girl", "p2", "swoosh"},   {"girl", "p4", "magic"},
    {"home", "p1", "slide1"},  {"stuck", "p1", "fire"},   {"stuck", "p2", "water"},   {"stuck", "p3", "foot"},
    {"mc25", "s1", "fix"},     {"mc25", "s2", "wheelrot"}, {"mc25", "s3", "sound58"}, {"mc25", "s4", "sound58"},
    {"mc25", "s5", "sound58"}, {"mc25", "s6", "sound58"}, {"mc25", "s7", "fall"},     {"mc25", "s8", "sound18"},
    {"mc25", "s9", "sound31"},
};

}  // namespace

// Shows the clip that lies over an object and makes a tap on it say why nothing happens yet. By
// messageText's numbering, message 21 is text 51, the one about thick ice. The listener's key
// carries the message number, so covers with different messages have different keys.
void Vgamecontainer6::objectCover(const MovieClipPtr& object, int message) {
  if (auto c = clipAt(object, "objtext")) {
    c->setVisible(true);
    c->addEventListener(EventType::MouseDown, this, "needobjtext" + std::to_string(message),
                        [this, message](Event&) { texts().MFuntxt(message); });
  }
}

// Collects rules from the counters and moves no clip itself. Several rules may name the same clip:
// mov1 has two hide rules, one for the medium hot route and one for a puzzle1 that has reached 1.
std::vector<Vgamecontainer::Shown> Vgamecontainer6::roomView(std::string_view room) const {
  RoomViewRules view;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  // Whether the route question is settled. A puzzle100 of 0 reads as the cold route, so the hall's
  // rules test this flag too; otherwise mov5 would already be hidden before a route was chosen.
  const bool answered = c("puzzle1c") >= 1;
  const bool hot = c("puzzle100") >= 1;
  if (room == "main1") {
    // The two flags are copied as they stand now, while _Mediummode is read through this when the
    // rule is evaluated.
    view.hideWhen("mov1", [=, this] { return hot && answered && _Mediummode; });
    view.hideWhen("mov5", [=] { return !hot && answered; });
    view.showIff("mov6", [this] { return c("puzzle17") >= 1 && c("puzzle6") < 2; });
    view.stageWhen("mc1", "a2", at("puzzle1", 1));
    view.hideWhen("mov1", at("puzzle1", 1));
    view.stageWhen("mc2", "a2", at("puzzle2", 2));
    view.hideWhen("mov2", at("puzzle2", 3));
    view.stageWhen("mc3", "a2", at("puzzle3", 1));
    view.hideWhen("mc3.key", at("puzzle2a", 1));
    // The bullet needs two counters: puzzle2b at 1 does not hide it while puzzle3 is still 0. The
    // hotspot mov3 waits for both puzzle2a and puzzle2b, so the drawer stays reachable until each
    // has been raised.
    view.hideWhen("mc3.bullet1", [this] { return c("puzzle2b") >= 1 && c("puzzle3") >= 1; });
    view.hideWhen("mov3", [this] { return c("puzzle2a") >= 1 && c("puzzle2b") >= 1; });
    view.stageWhen("mc4", "a2", at("puzzle4", 1));
    view.hideWhen("mov4", at("puzzle4", 1));
    // The label number runs one ahead of the counter: puzzle5 at 1 gives a2, at 2 gives a3 and at
    // 3 gives a4. At 3 the hotspot goes as well.
    for (int k = 1; k <= 3; ++k) view.stageWhen("mc5", numbered("a", k + 1), at("puzzle5", k));
    view.hideWhen("mov5", at("puzzle5", 3));
    view.hideWhen("mov7", at("puzzle7", 2));
  } else if (room == "main2") {
    view.hideWhen("mov8", [=] { return !hot; });
    view.showIff("girl", at("puzzle21", 1));
    view.stageWhen("mc8", "a2", at("puzzle8", 1));
    for (const char* clip : {"mc8.obj7", "mov8"}) view.hideWhen(clip, at("puzzle8", 2));
    view.stageWhen("mc9", "a2", at("puzzle9", 1));
    for (const char* clip : {"mc9.kk", "mov9"}) view.hideWhen(clip, at("puzzle9", 2));
  } else if (room == "main3") {
    view.stageWhen("mc10", "a2", at("puzzle10", 2));
    view.hideWhen("mov10", at("puzzle10", 3));
    view.stageWhen("mc11", "a2", at("puzzle11", 2));
    view.hideWhen("mov11", at("puzzle11", 2));
    // The rules for mc12 stand in rising order, and more than one can hold: with puzzle12 at 4 the
    // conditions for a3, a4 and a5 are all true. Keep that order when adding a stage.
    view.stageWhen("mc12", "a3", at("puzzle12", 2));
    view.hideWhen("mc12.obj17", at("puzzle12", 3));
    view.stageWhen("mc12", "a4", at("puzzle12", 3));
    view.stageWhen("mc12", "a5", at("puzzle12", 4));
    view.hideWhen("mc12.obj23", at("puzzle12", 5));
    // The pin has its own counter, outside the puzzle12 sequence. The hotspot therefore has to
    // wait for puzzle12a as well as for puzzle12 at 5, or the pin could be left behind a closed
    // board.
    view.hideWhen("mc12.obj16", at("puzzle12a", 1));
    view.hideWhen("mov12", [this] { return c("puzzle12a") >= 1 && c("puzzle12") >= 5; });
  } else {
    cellarAndTowerView(view, room);
  }
  return view.rules;
}

// Runs the room's own part in a fixed order: stop the labelled clips, settle the hall's route and
// intro, bind the object steps, then bind the sounds. A scene name that is not in the room table
// gets the hint label's alpha and nothing more.
void Vgamecontainer6::roomRefresh(std::string_view sceneView) {
  roomsPart().hintLabelAlpha(1);
  const std::string scene(sceneView);
  const tables::Room* room = tables::findRoom(level6::rooms(), scene);
  if (!room) return;
  // Clips with labels are halted before their steps are bound, so none runs on past the label it
  // should rest at. "gift" and "cool" are left out and keep playing.
  for (const tables::RoomThing& t : room->things)
    if (!t.labels.empty() && t.name != "gift" && t.name != "cool")
      if (auto clip = stageClip(t.name)) clip->stop();
  if (scene == "main1") {
    // The route plays one of the two windows that take the lever; the other counts as used.
    if (c("puzzle1c") >= 1) record().presetCounter(c("puzzle100") >= 1 ? "ipuzzle7" : "ipuzzle6", 2);
    // Until ipuzzle5a reaches 1 the hall hands over to "zoom1". The return matters: without it the
    // task sheet and the object steps would be started in a scene that is being left.
    if (c("ipuzzle5a") < 1) {
      toScene("zoom1");
      return;
    }
    // Input goes off before the task sheet appears, but the refresh carries on, so the stick and
    // the gun are bound behind it.
    if (task1 < 1) {
      enablefalse();
      tasks().taskappearfun();
    }
    stickStep();
    gunStep();
  } else if (scene == "main2") {
    iceStep();
    girlStep();
    homeStep();
  } else if (scene == "main3") {
    stuckStep();
  } else if (scene == "main5") {
    clockStep();
  }
  // The whole table is tried in every room; a cue whose object is not on the stage is skipped.
  for (const ObjectCue& cue : kCues)
    if (auto clip = stageClip(cue.object)) viewSteps().bindCue(clip, cue.label, std::string(cue.sound));
}

// The stick has two steps on puzzle16. At a2 it gives up two items that are counted apart, the box
// in puzzle4a and the fuse in puzzle4b, so taking one leaves the other in place.
void Vgamecontainer6::stickStep() {
  auto stick = stageClip("stick");
  if (!stick) return;
  if (auto hit = clipAt(stick, "hit"))
    hit->addEventListener(EventType::MouseDown, this, "stickhit", [this](Event&) { texts().MFuntxt(3); });
  // Both items start hidden, and step a2 brings back what is still due.
  for (const char* obj : {"obj12", "obj13"}) show(clipAt(stick, obj), false);
  viewSteps().bindSteps(
      stick, "puzzle16",
      {step("a1", 1, {}, true), step("a2", kLast, [this](const MovieClipPtr& clip, const std::string&) {
         viewSteps().armPickupIn(clip, "obj12", 12, "puzzle4a", 1);
         // The fuse is shown from the start, but only the cold route's ice lets it go.
         show(clipAt(clip, "obj13"), c("puzzle4b") < 1);
         // Tested when the step is armed, not when the fuse is tapped. The ice stands in another
         // room, so its progress to 2 takes effect when the hall is next refreshed and this step
         // armed again.
         if (coldRoute() && c("puzzle18") >= 2) viewSteps().armPickupIn(clip, "obj13", 13, "puzzle4b", 2);
       })});
}

void Vgamecontainer6::gunStep() {
  auto gun = stageClip("gun");
  if (!gun) return;
  viewSteps().bindSteps(gun, "puzzle17",
                        {step(
                             "a1", 1,
                             [this](const MovieClipPtr& clip, const std::string&) {
                               if (auto cover = clipAt(clip, "objtext"))
                                 cover->addEventListener(EventType::MouseDown, this, "needobjtext25", [this](Event&) {
                                   texts().MFuntxt(17);
                                   playsoundk("cloud");
                                 });
                             },
                             true),
                         step("a2", kLast, [this](const MovieClipPtr& clip, const std::string&) {
                           show(clipAt(clip, "objtext"), false);
                           // In hard mode the chest opens by itself until its opening has been seen.
                           if (!_Mediummode && c("puzzle40") < 1 && sceneLabel() == "main1") {
                             // Overlay frame 6 is panel a6, the frozen chest. The frame is put up
                             // first so that the set-up works on that panel's clips.
                             roomsPart().showPanelFrame(6);
                             panelSetup(6);
                           }
                           // Repeats half of roomView's rule for mov6. The other half, puzzle17 at
                           // 1 or more, already holds once a2 is the resting step, and the hotspot
                           // must appear without waiting for another room view.
                           show(stageClip("mov6"), c("puzzle6") < 2);
                         })});
}

// puzzle18 walks the ice through five steps, alternating blows and pickups. At 0 it rests at a1,
// at 1 at a2, at 2 at a3 where the pouch can be taken, at 3 at a4, and from 4 on at a5 with the
// metal case.
void Vgamecontainer6::iceStep() {
  auto ice = stageClip("ice");
  if (!ice) return;
  for (const char* obj : {"obj21", "obj22"}) show(clipAt(ice, obj), false);
  auto cover = [this](int message) {
    // Returns a step callback that holds its own copy of the message number, so it stays valid
    // after iceStep has returned.
    return [this, message](const MovieClipPtr& clip, const std::string&) { objectCover(clip, message); };
  };
  const bool cold = coldRoute();
  viewSteps().bindSteps(
      ice, "puzzle18",
      {step(
           "a1", 1,
           [cold, cover](const MovieClipPtr& clip, const std::string& counter) {
             // On the hot route the ice takes nothing and says nothing.
             show(clipAt(clip, "objtext"), cold);
             // cover(21) builds the callback and the second pair of brackets runs it at once,
             // since the route test has already been made here.
             if (cold) cover(21)(clip, counter);
           },
           true),
       step("a2", 2, cover(22)),
       step("a3", 3,
            [this](const MovieClipPtr& clip, const std::string&) {
              // The cover goes before the pickup is armed, so that it no longer answers taps meant
              // for the item.
              show(clipAt(clip, "objtext"), false);
              viewSteps().armPickupIn(clip, "obj21", 21, "puzzle18", 1, 3);
            }),
       step("a4", 4, cover(22)), step("a5", kLast, [this](const MovieClipPtr& clip, const std::string&) {
         show(clipAt(clip, "objtext"), false);
         viewSteps().armPickupIn(clip, "obj22", 22, "puzzle18", 1, 5);
       })});
}

void Vgamecontainer6::girlStep() {
  auto girl = stageClip("girl");
  if (!girl) return;
  auto cover = [this](int message) {
    return [this, message](const MovieClipPtr& clip, const std::string&) { objectCover(clip, message); };
  };
  viewSteps().bindSteps(girl, "puzzle19",
                        {step("a1", 1, cover(19), true), step("a2", 2, cover(20)),
                         step("a3", kLast, [this](const MovieClipPtr& clip, const std::string&) {
                           show(clipAt(clip, "objtext"), false);
                           // The refresh binds the girl before the house. When she reaches a3
                           // during a visit, the house is already resting at a1 with its frozen
                           // door message, so its first step is run again to let it open.
                           if (auto home = stageClip("home")) homeFirst(home);
                         })});
}

// Called from the house's own first step and from the girl's last one, so it decides from the
// counters alone: puzzle20 at 1 or more means already open, puzzle19 at 2 or more plays the
// opening, and anything less leaves a cover that answers with message 18.
void Vgamecontainer6::homeFirst(const MovieClipPtr& home) {
  if (c("puzzle20") >= 1) return;
  if (c("puzzle19") >= 2) {
    show(clipAt(home, "objtext"), false);
    enablefalse();
    home->play();
    return;
  }
  if (auto cover = clipAt(home, "objtext"))
    cover->addEventListener(EventType::MouseDown, this, "needobjtext26", [this](Event&) {
      // Checked again at the tap, because this listener can outlive the girl's cold state.
      if (c("puzzle19") < 2) texts().MFuntxt(18);
    });
}

void Vgamecontainer6::homeStep() {
  auto home = stageClip("home");
  if (!home) return;
  show(clipAt(home, "obj26"), false);
  viewSteps().bindSteps(home, "puzzle20",
                        {step(
                             "a1", 1, [this](const MovieClipPtr& clip, const std::string&) { homeFirst(clip); }, true),
                         step("a2", kLast, [this](const MovieClipPtr& clip, const std::string&) {
                           show(clipAt(clip, "objtext"), false);
                           // Records the opening as soon as a2 is reached. A later refresh then
                           // starts past a1, and homeFirst returns early instead of playing the
                           // opening again.
                           viewSteps().raise("puzzle20", 1);
                           viewSteps().armPickupIn(clip, "obj26", 26, "puzzle20", 1, 2);
                         })});
}

void Vgamecontainer6::stuckStep() {
  auto stuck = stageClip("stuck");
  if (!stuck) return;
  stuck->setButtonMode(true);
  stuck->addEventListener(EventType::MouseDown, this, "stuckfun", [this](Event&) { texts().MFuntxt(11); });
  // A refresh while the man rests at his story step binds it again without running it: the story
  // put away on page 4 or 5 stays away, and one ended on page 6 lets him play on at the next
  // entry of the room. An entry starts him at a1, whose step brings him here.
  auto rebound = std::make_shared<bool>(stuck->currentLabel() == "rk");
  // Both rk and a2 end at kLast, so the counter alone leads no further than rk. The man gets to a2
  // through stuckfun1rk, either by a direct jump or by playing on from p3.
  viewSteps().bindSteps(stuck, "puzzle21",
                        {step("a1", 1, {}, true),
                         step(
                             "rk", kLast,
                             [this, rebound](const MovieClipPtr& clip, const std::string&) {
                               // Clears the flag as it reads it, so one call at most is swallowed.
                               // The flag is held by a shared pointer because copies of the
                               // callback must see the same value.
                               if (std::exchange(*rebound, false)) return;
                               stuckfun1rk(clip);
                             },
                             true),
                         step("a2", kLast, [this](const MovieClipPtr&, const std::string&) {
                           // Marks the freeing as played. With panel1 also set, stuckfun1rk then
                           // jumps straight to a2 at the next entry instead of replaying it.
                           setCounter("ipuzzle9", 1);
                           if (c("puzzle21") >= 1) announceTask(1);
                         })});
}

// Chooses by two counters. With panel1 at 0 the story opens at page 1; with panel1 at 1 and
// ipuzzle9 at 0 the freeing plays from p3; with both at 1 the man is set at a2. The first test
// must ask for both, or the freeing would be skipped.
void Vgamecontainer6::stuckfun1rk(const MovieClipPtr& stuck) {
  StoryBox* story = texts().storyBox();
  if (c("panel1") >= 1 && c("ipuzzle9") >= 1) {
    stuck->gotoAndStop("a2");
  } else if (c("panel1") < 1) {
    // The story pages need taps, so input has to be on while they are read; the freeing below
    // turns it off again.
    enabletrue();
    if (story) story->open(1);
  } else {
    // The story is over: the man is freed.
    show(stageClip("stxt"), false);
    enablefalse();
    stuck->gotoAndPlay("p3");
  }
}

// Both steps share one cover, whose message is picked at the moment of the tap, so it follows
// puzzle25 without being bound anew.
void Vgamecontainer6::clockStep() {
  auto clock = stageClip("mc25");
  if (!clock) return;
  auto cover = [this](const MovieClipPtr& clip, const std::string&) {
    if (auto c = clipAt(clip, "objtext"))
      c->addEventListener(EventType::MouseDown, this, "needobjtext2", [this](Event&) {
        // At 0 this gives message 4, at 1 message 10, and from 2 on the tap says nothing. The call
        // is counter() and not c() because the local clip pointer named c hides the method here.
        if (counter("puzzle25") < 1)
          texts().MFuntxt(4);
        else if (counter("puzzle25") == 1)
          texts().MFuntxt(10);
      });
  };
  viewSteps().bindSteps(clock, "puzzle25", {step("a1", 1, cover, true), step("a2", kLast, cover)});
}

}  // namespace quorlin::level6
