/*
 * Builds a small level for the engine tests and registers it under four level numbers. Static
 * tables describe its rooms, panels, toys and presets, while the overrides add what the tables
 * don't express: room steps, scene handlers, a lock, a tile panel and the puzzle's exit. Progress
 * passes between these parts through named counters and `HidPuzvar`: a step raises one, and a
 * later room entry, panel set-up or hint reads it. Work that follows a delay goes through
 * `timers()` and is skipped when that returns null.
 */
#include "level_engine/test_level/test_level.h"

#include <algorithm>
#include <memory>
#include <string>

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace quorlin::testing {

namespace {

// The form of the puzzle-complete screen that the levels of this number have.
PuzzleCompleteForm formOfLevel(int n) {
  // Levels 0 and 1 take the default form, 2 and 3 the kept clip, and from 4 on the counter form,
  // which ties `puzzle51` to scene "zoom51". So of the registered numbers, 4 and 8 share one form.
  if (n <= 1) return {};
  if (n <= 3) return PuzzleCompleteForm::kept();
  return PuzzleCompleteForm::byCounter({{"puzzle51", "zoom51"}});
}

// The test level serves as level 1, as level 2 (the form of levels 2 and 3), as level 4 (the
// form of levels 4 to 7) and as level 8, the first beyond the installed ones.
[[maybe_unused]] const bool kRegistered = [] {
  // Registration happens while statics are initialised, before main() runs. The factory captures
  // `n` by value because the loop variable is gone when a level is finally made.
  for (int n : {1, 2, 4, 8})
    registerLevelClass("Vgamecontainer" + std::to_string(n), [n] {
      auto level = std::make_shared<TestLevel>();
      level->form = formOfLevel(n);
      return level;
    });
  // The value itself is unused; it only gives the constant an initialiser whose evaluation does
  // the registering.
  return true;
}();

using tables::Act;

// Room "main1" owns the overlay frames 2 and 3 (panels "a2" and "a3"), "main2" frames 6 and 7 (the
// lock panel "a4" behind the hotspot `mov6`, and the hidden box's panel), "main5" frames 8 and 9.
// Only the first two have names.
const tables::Room kRooms[] = {
    {"main1", 1, "Lighthouse keeper's summer cottage", 2, 3, {}},
    {"main2", 2, "The hall", 6, 7, {}},
    {"main3", 3, "", 1, 0, {}},
    {"main4", 4, "", 1, 0, {}},
    {"main5", 5, "", 8, 9, {}, {{"gemB", "puzzle13", 5, 5}}},
};

// The rows sit in a function-local static, built on the first call, so the returned reference
// stays valid for the rest of the run.
const std::vector<tables::View>& views() {
  static const std::vector<tables::View> v = {
      {"a8", "main5", "puzzle14", false, "", {"a1", "a2", "c1", "a4"},
       {{"a1", 1, Act::Click, 0, 0, {}, 1, "fix"}, {"a2", 2, Act::Drop, 3, 2}, {"c1", 0, Act::Own},
        {"a4", 3, Act::Pickup, 5, 0, "obj5"}},
       {}, {{"obj5", ""}, {"hole", ""}, {"pin", ""}}, {}, {}, "mc8.mc8a",
       {{"hole", "puzzle16", {"a1", "a2"}, {{"a1", 1, Act::Pickup, 7, 0, "pin", 2}}}}},
      {"a9", "main5", "puzzle17", false, "", {}, {}, {}, {}, {{"obj9", ""}, {"slide2", ""}},
       {{"obj9", "puzzle17", 6, 1, 2}}},
  };
  return v;
}

const tables::WindowRow kWindows[] = {{2, "iner1", "ipuzzle1", 1, {}, 2}};
const tables::SlideRow kSlideRows[] = {{"a9", 2, 1}};
const tables::Toy kToys[] = {{"main5", "toyA", "", {{"s1", "fixx"}}, true},
                             {"main5", "toyB", "lock", {}, false, true}};
const tables::Preset kPresets[] = {{"puzzle1", 1}, {"puzzle20", 2}, {"puzzle23", 1, true}};
// Panel "a2" shows message 1 while puzzle1 is 0 and message 2 from 1 to 3; panel "a3" none.
const LockedTarget kLockedTargets[] = {{"a2", "puzzle1", 0, 0, 1}, {"a2", "puzzle1", 1, 3, 2}};

}  // namespace

// The tables are matched by position, so an empty brace must stay wherever this level has no rows
// of that type.
tables::LevelTables TestLevel::levelTables() const {
  return {kRooms, views(), {}, kWindows, {}, kSlideRows, kToys, kPresets, kLockedTargets};
}

// Within a branch the leaves stand in play order, and a condition tells when its leaf is finished.
// With `puzzle3` at 1 and `puzzle4` at 0 in "main1", the first leaf is done and the item leaf with
// id 101 is the hint. An empty condition is never finished, so such a leaf belongs last.
std::vector<Vgamecontainer::HintBranch> TestLevel::hintTree() const {
  // Makes a test that reads the counter when it is called, not when the tree is built. It keeps
  // only the `name` pointer, which is fine for the string literals passed here, and `this`, so the
  // tree must not outlive the level.
  auto at = [this](const char* name) { return [this, name] { return counter(name) >= 1; }; };
  return {{"main1",
           {{at("puzzle3"), HintLeaf::hotspot(1, "main1")},
            {at("puzzle4"), HintLeaf::item(1, 101, 9)},
            {at("ipuzzle1"), HintLeaf::item(2, 102)},
            {{}, HintLeaf::back()}}},
          {"main2", {{at("puzzle8"), HintLeaf::pointer(3)}}},
          {"a4", {{{}, HintLeaf::text(4, 801)}}},
          {"iner1", {{{}, HintLeaf::hotspot(2, "main2")}}},
          {"zoom51", {{{}, HintLeaf::text(14, 20067)}}}};
}

void TestLevel::roomStep(std::string_view label) {
  ++entries[std::string(label)];
  if (label == "main1") {
    viewSteps().armPickupIn(gameMc, "key1", 1, "puzzle3", 6);
    viewSteps().armPickupIn(gameMc, "pouch", 2, "puzzle5", 7);
    if (auto chest = gameMc->findAs<MovieClip>("chest")) {
      chest->gotoAndStop(counter("puzzle4") >= 1 ? "a2" : "a1");
      chest->addFrameScript("a2", [this] { enabletrue(); });
    }
  } else if (label == "main2") {
    viewSteps().armPickupIn(gameMc, "coinA", 4, "puzzle9", 6);
    viewSteps().armPickupIn(gameMc, "coinB", 4, "puzzle10", 7);
    clueSteps();
    // An open lock raises `HidPuzvar` to 2, which tilePanel() needs before it shows the hand. The
    // upper test keeps a re-entry from lowering a later state or writing the record again.
    if (counter("puzzle8") >= 1 && HidPuzvar < 2) {
      HidPuzvar = 2;
      record().writeRecord("HidPuzvar", Value(2));
    }
  } else if (label == "main3") {
    for (int k : {1, 2})
      if (auto goal = gameMc->find("goal" + std::to_string(k)))
        goal->addEventListener(EventType::MouseDown, this, "goal", [this, k](Event&) {
          // The goal's counter goes up before the task is raised, so taskGoals() already counts it
          // as reached. For `k` = 2 this is "puzzle22", the second entry there.
          setCounter(numbered("puzzle2", k), 1);
          tasks().raiseTask(k);
        });
    // `task1` turns 1 once the banner has been seen, so later entries leave the banner alone.
    if (task1 < 1) tasks().taskappearfun();
    if (auto bell = gameMc->findAs<MovieClip>("bell")) {
      bell->gotoAndStop(1);
      // Its first step leaves input to the task banner.
      StepScript ring = viewSteps().clickStep("a1", 1, "lock");
      ring.keepsInput = true;
      viewSteps().bindSteps(bell, "puzzle11", {ring, {"a2", 2, {}, {}, false}});
      viewSteps().bindCue(bell, "s1", "fixx");
    }
  }
}

// The level's own set-up for panels 2, 6 and 7 comes first, then the engine's set-up runs for
// every panel, even when the route question has just been asked.
void TestLevel::panelSetup(int k) {
  if (k == 2 && counter("puzzle62") < 1 && !_Mediummode) route().showRoutePrompt();
  if (k == 6) lockPanel();
  if (k == 7) tilePanel();
  Vgamecontainer::panelSetup(k);
}

void TestLevel::routeChosen(bool yes) {
  if (!yes) {
    roomsPart().updatecheckFun();
    return;
  }
  if (auto* t = timers())
    t->timeout(400, [this] {
      // The check runs while `str` still names the old panel. Then `str`, the clip's frame and the
      // set-up all move to panel 3 together, so that they agree on which panel is open.
      roomsPart().updatecheckFun();
      roomsPart().str = "3";
      if (auto panell = gameMc->findAs<MovieClip>("panell")) panell->gotoAndStop("a3");
      panelSetup(3);
    });
}

void TestLevel::tilePanel() {
  auto parts = gameMc->findAs<MovieClip>("panell.n7.mc7");
  if (!parts) return;
  if (auto hand = parts->find("handmc"))
    hand->setVisible(HidPuzvar >= 2 && counter(HiddenBoxDrawer::tileCounter(5)) < 1 && gameMc->find("hiddenbox")->x() <= 0);
  for (int k = 1; k <= 6; ++k) {
    auto animation = parts->findAs<MovieClip>("h" + std::to_string(k));
    if (!animation) continue;
    animation->gotoAndStop(1);
    // A tile shows only while its counter is 0, so a wrong tile, set to 2 below, stays hidden when
    // the panel is set up again.
    animation->setVisible(counter(HiddenBoxDrawer::tileCounter(k)) < 1);
    // The script is held by the clip itself, so it captures a raw pointer; a shared one would form
    // a cycle and keep the clip alive for good.
    animation->addFrameScript("end", [this, k, raw = animation.get()] {
      raw->stop();
      enabletrue();
      if (k == 5) {
        setCounter("puzzle19", 1);
        // The local `drawer` hides the method of the same name, hence `this->drawer()` in the
        // completion callback. The box has to finish sliding to x = -750 before hiddenboxstop() is
        // called.
        if (auto drawer = gameMc->findAs<MovieClip>("hiddenbox"))
          parentContainer->stage().tweens().to(drawer, 2, {{TweenProperty::X, -750}},
                                               TweenOptions().owner(this).onComplete([this] { this->drawer().hiddenboxstop(); }));
      } else {
        setCounter(HiddenBoxDrawer::tileCounter(k), 2);
      }
    });
  }
}

void TestLevel::addSceneHandlers() {
  addHandler("iner1Handler", [this] {
    auto content = gameMc->findAs<MovieClip>("panell.mc");
    auto gem = content ? content->findAs<MovieClip>("gem") : nullptr;
    if (!gem) return;
    content->gotoAndStop(1);
    gem->setVisible(counter("ipuzzle1") < 1);
    // The pick-up is armed only while the gem is untaken, under the same test that makes it
    // visible.
    if (counter("ipuzzle1") < 1) pickups().object_takenfun(1, gem, 3, "ipuzzle1", counter("ipuzzle1"));
  });
  addHandler("zoom51Handler", [this] {
    ++entries["zoom51"];
    record().recordScene("zoom51");
    // When an interrupted completion is finished here, puzzleDone() is its follow-up and the
    // handler stops, so the puzzle isn't started and its wheels aren't armed.
    if (puzzleHud().finishInterruptedCompletion([this] { puzzleDone(); })) return;
    backFrame = "main2";
    // The same id as the "zoom51" text leaf in hintTree(); change both together.
    puzzleHud().zoomID = 20067;
    if (auto butt = gameMc->find("butt"))
      butt->addEventListener(EventType::MouseDown, this, "closezoomfun51",
                             [this](Event&) { puzzleHud().closezoomfun51(); });
    puzzleHud().startpuzzz(1, "wheels");
    if (auto wheels = gameMc->find("wheels"))
      wheels->addEventListener(EventType::MouseDown, this, "wheels", [this](Event&) {
        // In the counter form the screen tells the solved puzzle by its counter at 1.
        if (form.endStep == PuzzleCompleteForm::EndStep::ByCounter && counter("puzzle51") < 1)
          setCounter("puzzle51", 1);
        // In the other forms `puzzle51` is still unraised at this point, and puzzleDone() raises
        // it later.
        if (auto* t = timers()) t->timeout(150, [this] { toScene("zoom58"); });
      });
  });
  addHandler("iner7Handler", [this] { ++entries["iner7"]; });
  // The key joins the view and the step frame, matching the `Act::Own` row of "a8". While
  // `puzzle15` is 0 the clip is left where it stands.
  viewSteps().addOwnStep("a8/c1", [this](auto&, auto&, const MovieClipPtr& clip) {
    ++entries["a8/c1"];
    if (counter("puzzle15") >= 1) clip->gotoAndStop("a4");
  });
  addHandler("zoom1Handler", [this] {
    ++entries["zoom1"];
    record().recordScene("zoom1");
    backFrame = "main1";
    if (mcGamePlayUI) mcGamePlayUI->setVisible(false);
    if (puzzle_design) puzzle_design->setVisible(true);
  });
}

// The last step waits for a dropped item; the "clue" row of dropTable() accepts kind 4 at frame
// "a3" and names `puzzle2` as its counter.
void TestLevel::clueSteps() {
  auto clue = gameMc->findAs<MovieClip>("clue");
  if (!clue) return;
  clue->gotoAndStop(1);
  viewSteps().bindSteps(
      clue, "puzzle7",
      {viewSteps().clickStep("a1", 1, ""), viewSteps().clickStep("a2", 2, ""), viewSteps().dropStep("a3", 3)});
}

void TestLevel::lockPanel() {
  auto mc2 = gameMc->findAs<MovieClip>("panell.n4.mc4");
  if (!mc2) return;
  // Attached before either path below can bring the clip to "a2", so that input is given back
  // there whether the lock was open already or is opened now.
  mc2->addFrameScript("a2", [this] { enabletrue(); });
  if (counter("puzzle8") >= 1) {
    mc2->gotoAndStop("a2");
    return;
  }
  // Entry 0 of the answer is a filler that lets dial k use index k: dials 1, 2 and 3 must show 2,
  // 3 and 4.
  clickSteps().openLock(CodeLock{mc2, 3, "puzzle8", {0, 2, 3, 4}, "puzzle7", "a2", "n", "fix", counter("puzzle8"), "a",
            mc2->findAs<MovieClip>("lock1")});
}

void TestLevel::taskEndRule() {
  if (auto* t = timers())
    t->timeout(1200, [this] {
      // The task state is read when the 1200 ms are over, not when the rule is called. With task 2
      // at 0 or 1 nothing happens; at 2, acknowledged, the level ends.
      if (tasvar[2] == 2) toScene("cong");
    });
}

const VideoLinks* TestLevel::levelVideos() const {
  // Static, so the returned pointer stays valid after the call.
  static const VideoLinks links{"", "", "", {"", "https://videos.example/hard1", "https://videos.example/hard2"},
                                {"", "https://videos.example/medium1"}};
  return &links;
}

void TestLevel::puzzleDone() {
  puzzleHud().showGameHud(true);
  // Raised before the scene change because roomView() shows the door of "main3" only with
  // `puzzle51` at 1 or more. The test skips a counter the wheels have already raised.
  if (counter("puzzle51") < 1) setCounter("puzzle51", 1);
  toScene("main3");
  enabletrue();
}

void TestLevel::skipOutcome() {
  if (sceneLabel() == "zoom51") puzzleDone();
}

RuleText TestLevel::ruleText() const {
  if (sceneLabel() == "zoom51") return {13, "txt5", true};
  return {};
}

void TestLevel::solvedPuzzleExit(std::string_view puzzle) {
  // Goes by the name passed in, since a solved puzzle has already moved on to scene "zoom58";
  // skipOutcome() can check the scene label because a skip happens on the puzzle itself.
  if (puzzle == "zoom51") puzzleDone();
}

}  // namespace quorlin::testing
