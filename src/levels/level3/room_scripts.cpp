// Level 3's rooms: each room's story opener at its entry, and the room refresh that rebuilds each
// room's view from the counters (the room view's rules in order, then the room's own rules on
// the clips whose look takes more than a rule: the route question's chair, the hanging lamp, the
// yard's gate, and task 2).
#include "level_engine/clip_helpers.h"
#include "levels/level3/vgamecontainer3.h"

namespace quorlin::level3 {

// Each opener is guarded by its chunk's flag, so it repeats on later entries until that flag is
// up. The workshop's closing chunk also waits for puzzle17 to reach 3, which ringBell sets when
// the whole bell order has been rung.
void Vgamecontainer3::roomStep(std::string_view room) {
  StoryBox* story = texts().storyBox();
  if (!story) return;
  if (room == "main2" && c("panel2") < 1) story->open(7);
  if (room == "main3" && c("puzzle17") >= 3 && c("panel6") < 1) story->open(18);
}

void Vgamecontainer3::roomEntered(std::string_view room) {
  if (room == "main1") tasks().introStoryOrTasks("panel1");
}

// Builds the rules without touching a clip. The conditions outlive this call, so they hold their
// loop values by copy and read the counters through `this` when they are run.
std::vector<Vgamecontainer::Shown> Vgamecontainer3::roomView(std::string_view room) const {
  RoomViewRules view;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  const bool hard = !_Mediummode;
  if (room == "main1") {
    view.showIff("main2", at("puzzle1", 1));
    view.hideWhen("mov1", at("puzzle1", 1));
    view.hideWhen("mov2", at("puzzle2", 2));
    view.stageWhen("mc3", "a2", at("puzzle3", 2));
    // At puzzle3 = 3 both stage rules hold, so a3 has to come after a2 to win.
    view.stageWhen("mc3", "a3", at("puzzle3", 3));
    view.hideWhen("mov3", at("puzzle3", 3));
    view.hideWhen("mov4", at("puzzle4", 3));
    // The note only gives the chest's code, so it goes as soon as the lock is solved, one step
    // before the chest itself is done.
    view.hideWhen("mov5", at("puzzle3", 2));
  } else if (room == "main2") {
    // In hard mode the hall offers nothing but the chair until the route question is answered.
    const bool asking = hard && c("puzzle1c") < 1;
    // This loop must come before the hide rules below, which take single hotspots away again.
    // Hotspots 7 and 10 stay hidden here because chairLies and lampStep show them once the chair
    // or the lamp has come down.
    for (int k = 6; k <= 13; ++k) view.showIff(numbered("mov", k), [asking, k] { return !asking && k != 7 && k != 10; });
    view.hideWhen("mov6", at("puzzle6", 3));
    view.hideWhen("mov8", at("puzzle11", 2));
    view.hideWhen("mov9", at("puzzle9", 3));
    view.stageWhen("mc11", "a2", at("puzzle11", 2));
    view.stageWhen("mc11", "a3", at("puzzle11", 3));
    view.hideWhen("mov11", at("puzzle11", 3));
    view.hideWhen("mov12", at("puzzle12", 2));
    view.showIff("main3", [this, asking] { return !asking && c("puzzle12") >= 2; });
    // The crate holds two things, the small book and the pocket knife, so one counter alone
    // doesn't close it.
    view.hideWhen("mov13", [this] { return c("puzzle13") >= 2 && c("puzzle13a") >= 1; });
  } else if (room == "main3") {
    // On the hot route the bell frame waits until the injured man has been treated, puzzle7 at 2;
    // otherwise it is open from the start.
    view.showIff("mov17", [this] { return (!dynamicgame || c("puzzle7") >= 2) && c("puzzle17") < 3; });
    view.hideWhen("mov14", at("puzzle15", 1));
    // The toolbox's lock is its first step, with no opening click before it, so its stages come
    // one count earlier than the chest's.
    view.stageWhen("mc15", "a2", at("puzzle15", 1));
    view.stageWhen("mc15", "a3", at("puzzle15", 2));
    view.hideWhen("mov15", at("puzzle15", 2));
    view.hideWhen("mov16", at("puzzle17", 2));
    // The counter's last letter follows k: for k = 2, 'a' + 1 is 'b', so puzzle17b shows mc17.l2.
    for (int k = 1; k <= 3; ++k)
      view.showIff("mc17.l" + std::to_string(k), at(std::string("puzzle17") + static_cast<char>('a' + k - 1), 1));
  } else if (room == "main4" || room == "main5") {
    cellarAndTowerView(view, room);
    // The shelf panel counts on puzzle19a here: the shelf also goes once that is done.
    if (room == "main4")
      for (const char* clip : {"mc19", "mov19"}) view.hideWhen(clip, at("puzzle19a", 1));
  }
  return view.rules;
}

// Runs again and again for the same room, so each branch sets its clips from the counters instead
// of building on their present look. An unknown room is left alone. Things with labels are stopped
// first, or they would play on through their steps, except those whose name begins with "ani".
void Vgamecontainer3::roomRefresh(std::string_view sceneView) {
  const std::string scene(sceneView);
  const level3::Room* room = level3::room(scene);
  if (!room) return;
  auto at = [this](std::string_view name) { return stageClip(name); };
  for (const RoomThing& t : room->things)
    if (!t.labels.empty() && t.name.substr(0, 3) != "ani")
      if (auto clip = at(t.name)) clip->stop();
  // Pictures of two frames: their second once their panel is done.
  auto secondFrame = [&](std::string_view clip, bool done) {
    // An unfinished picture is sent back to frame 1 rather than left where it stands.
    if (auto c = at(clip)) c->gotoAndStop(done ? 2 : 1);
  };
  const bool hard = !_Mediummode;
  if (scene == "main1") {
    secondFrame("door", c("puzzle1") >= 1);
    secondFrame("mc2", c("puzzle2") >= 2);
  } else if (scene == "main2") {
    secondFrame("mc6", c("puzzle6") >= 2);
    secondFrame("door2", c("puzzle12") >= 2);
    if (hard && c("puzzle1c") < 1) {
      if (auto chair = at("chair")) {
        chair->gotoAndStop("a1");
        chair->setButtonMode(true);
        chair->addEventListener(EventType::Click, this, "chairfun11", [this](Event&) { chairfun11(); });
      }
      // Leaving here keeps the story, the lamp and chairStep waiting for the answer; chairStep
      // would take the chair's click off again.
      return;
    }
    // Only one of the two chunks can open, page 9 on the cold route or page 10 on the hot one;
    // medium mode has neither.
    if (StoryBox* story = texts().storyBox(); story && hard) {
      if (!dynamicgame && c("panel3") < 1) story->open(9);
      if (dynamicgame && c("panel4") < 1) story->open(10);
    }
    // The needle lock only sets its counter, so task 2 is raised from here, unlike task 3, which
    // ringBell raises itself.
    if (c("puzzle12") >= 2) tasks().raiseTask(2);
    lampStep();
    if (hard) chairStep();
  } else if (scene == "main3") {
    const bool hot = dynamicgame && hard;
    // The locked case holds the first-aid bag for the injured man, so it is hidden first and armed
    // only on the hot route.
    show(at("obj17"), false);
    if (hot) viewSteps().armPickupIn(gameMc, "obj17", 17, "puzzle18", 1);
    viewSteps().armPickupIn(gameMc, "obj18", 18, "puzzle19", hot ? 3 : 2);
  } else if (scene == "main5") {
    gateStep();
  }
}

// The counter is tested again because the click stays on the chair until chairStep removes it at a
// later refresh.
void Vgamecontainer3::chairfun11() {
  GlowVisFalseFun();
  if (c("puzzle1c") < 1) route().showRoutePrompt();
}

// Three counters drive the lamp: puzzle9 at 3 means the window is open, puzzle10a that the lamp
// has fallen, and puzzle10 that the pouch is taken. They are tested from the latest stage back, so
// a finished fall isn't played twice.
void Vgamecontainer3::lampStep() {
  auto lamp = stageClip("light11");
  if (!lamp) return;
  show(stageClip("light11.bag11"), c("puzzle10") < 1);
  show(stageClip("mov10"), c("puzzle10a") >= 1 && c("puzzle10") < 1);
  if (c("puzzle10") >= 1) {
    lamp->gotoAndStop("a1");
  } else if (c("puzzle10a") >= 1) {
    lamp->gotoAndStop("a2");
  } else if (c("puzzle9") >= 3) {
    // The window is open: the lamp falls, with the input held until it lies, and its pouch can
    // be reached.
    lamp->addFrameScript("a2", [this] {
      // The clip is looked up again by name, so nothing is held if the room has changed meanwhile.
      if (auto l = stageClip("light11")) l->stop();
      enabletrue();
      show(stageClip("mov10"), c("puzzle10") < 1);
    });
    later(200, [this] {
      // Several refreshes may each queue a fall during the delay. The first to run sets puzzle10a
      // and the others stop here, as does one that finds the player in another room.
      if (sceneLabel() != "main2" || c("puzzle10a") >= 1) return;
      enablefalse();
      setCounter("puzzle10a", 1);
      playsoundk("chainfall");
      if (auto l = stageClip("light11")) l->gotoAndPlay(std::string_view("a1"));
    });
  }
}

// Reached only in hard mode with the route question answered, so the chair's click is no longer
// wanted. On the cold route it just stands; on the hot route puzzle7a and panel4 decide whether it
// lies, falls now or still stands.
void Vgamecontainer3::chairStep() {
  auto chair = stageClip("chair");
  if (!chair) return;
  chair->setButtonMode(false);
  chair->removeEventListener(EventType::Click, this, "chairfun11");
  if (!dynamicgame) {
    chair->gotoAndStop("a1");
    return;
  }
  // The collapse's cues: each sounds and keeps the stage's input off until the chair lies.
  static constexpr std::pair<std::string_view, std::string_view> kCollapseCues[] = {
      {"s1", "woodshake"}, {"s2", "chairdrop"}, {"s3", "bodyfall"}, {"s4", "scream"}};
  for (const auto& [label, sound] : kCollapseCues)
    chair->addFrameScript(label, [this, cue = sound] {
      enablefalse();
      playsoundk(cue);
    });
  // The collapse ends here: input comes back on, and chairLies stops the clip and shows the man's
  // hotspot.
  chair->addFrameScript("a2", [this] {
    enabletrue();
    chairLies();
  });
  chair->addFrameScript("a3", [this] {
    if (auto c = stageClip("chair")) c->stop();
  });
  if (c("puzzle7a") >= 1) {
    chairLies();
  } else if (c("panel4") >= 1) {
    // On the hot route the chair gives way once story chunk 4 is over, and the injured man waits.
    setCounter("puzzle7a", 1);
    // With puzzle7a already at 1, a refresh during the fall goes to chairLies instead of starting
    // it over.
    enablefalse();
    playsoundk("woodswoosh");
    chair->gotoAndPlay(std::string_view("a1"));
  } else {
    chair->gotoAndStop("a1");
  }
}

// Called both at the end of the fall and by later refreshes, so it must give the same result each
// time. The hotspot goes at puzzle7 = 2, after the cloth and the bandage, and chunk 5 opens until
// its flag is up.
void Vgamecontainer3::chairLies() {
  auto chair = stageClip("chair");
  if (!chair) return;
  chair->gotoAndStop(c("puzzle7a") >= 2 ? "a3" : "a2");
  show(stageClip("mov7"), c("puzzle7") < 2);
  if (c("panel5") < 1)
    if (StoryBox* story = texts().storyBox()) story->open(13);
}

void Vgamecontainer3::gateStep() {
  auto gate = stageClip("mc25");
  if (!gate) return;
  // The handler reads puzzle25 when pressed, so one cover serves both missing things: message 4 at
  // 0 and message 10 at 1.
  auto armCover = [this](const MovieClipPtr& clip, const std::string&) {
    if (auto cover = clipAt(clip, "objtext")) {
      cover->setVisible(true);
      cover->addEventListener(EventType::MouseDown, this, "needobjtext2", [this](Event&) {
        if (c("puzzle25") == 0) texts().MFuntxt(4);
        if (c("puzzle25") == 1) texts().MFuntxt(10);
      });
    }
  };
  auto coverOff = [](const MovieClipPtr& clip) { show(clipAt(clip, "objtext"), false); };
  static constexpr std::pair<std::string_view, std::string_view> kGateCues[] = {
      {"s1", "fix"},     {"s2", "wheelrot"}, {"s3", "sound58"}, {"s4", "sound58"}, {"s5", "sound58"},
      {"s6", "sound58"}, {"s7", "fall"},     {"s8", "sound18"}, {"s9", "sound31"}};
  for (const auto& [label, sound] : kGateCues) viewSteps().bindCue(gate, label, std::string(sound));
  // Each of the first two steps raises puzzle25 by one, to 1 and then 2; a3 is the open gate,
  // where the cover comes off.
  viewSteps().bindSteps(
      gate, "puzzle25",
      {{"a1", 1, armCover, {}, false}, {"a2", 2, armCover, {}, false}, {"a3", 0, {}, coverOff, false}});
  // The highest stage is tested first: at 1 the first test fails and the second picks a2. The
  // cover is then set to match, for a gate entered partway.
  gate->gotoAndStop(c("puzzle25") >= 2 ? "a3" : c("puzzle25") >= 1 ? "a2" : "a1");
  if (c("puzzle25") >= 2)
    coverOff(gate);
  else
    armCover(gate, "puzzle25");
}

}  // namespace quorlin::level3
