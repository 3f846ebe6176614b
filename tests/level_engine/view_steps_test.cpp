// The view steps part on a bare engine: steps bound at their labels pass or arm by their
// counter's `doneAt`, give input back, run their first action at every arrival; a view of the
// tables set up from the counters with its own steps and set-up; pick-ups at their bound; the
// derived locked targets, the medium presets and `raise`.
#include "level_engine/view_steps.h"

#include <gtest/gtest.h>

#include <optional>

#include "level_engine/rooms_level.h"
#include "level_engine/step_makers.h"

namespace quorlin::testing {
namespace {

using tables::Act;

constexpr std::string_view kWindowLabels[] = {"a1", "q1", "a2", "a3"};

struct ViewStepsPart : ::testing::Test {
  std::vector<tables::View> views{
      // An item window (no room): its step clip is the overlay's window clip `panell.mc`.
      {"iner1",
       "",
       "puzzle1",
       false,
       "window",
       {kWindowLabels, kWindowLabels + 4},
       {tables::step_makers::own("a1"), tables::step_makers::own("a2"), tables::step_makers::own("a3")},
       {{"q1", "lock"}},
       {{"obj1", "key"}, {"objtext", "message"}},
       {}},
      // Panel 2 of main1: its pick-up below the holder, one pick-up step, one drop step.
      {"a2",
       "main1",
       "puzzle2",
       true,
       "panel",
       {kWindowLabels, kWindowLabels + 4},
       {tables::step_makers::pickup("a1", 1, "obj1", 5, 2), tables::step_makers::drop("a2", 2, 6, 40),
        tables::step_makers::click("a3", 3)},
       {},
       {{"obj1", "key"}},
       {},
       {{"zoomUI2", "puzzle2", 4, 1, 3}}}};
  const LockedTarget ownTargets[1] = {{"a9", "puzzle9", 0, 0, 11}};
  const tables::Preset presets[3] = {{"puzzle1", 2, true}, {"puzzle2", 2, false}, {"puzzle3", 1, true}};
  BareEngine<RoomsLevel> bare{kRoomsMovie};
  RoomsLevel& level = *bare.level;
  ViewSteps& steps = level.viewSteps();
  MovieClipPtr mc = level.clip("panell.mc");
  std::vector<std::string> armed;

  ViewStepsPart() {
    level.start({{"puzzle1", 0}, {"puzzle2", 0}, {"puzzle3", 4}},
                tables::LevelTables{{}, views, {}, {}, {}, {}, {}, presets, ownTargets});
  }

  // A step that writes down its arming and its passing as done.
  ViewSteps::StepScript noted(std::string label, int doneAt, bool keepsInput = false) {
    ViewSteps::StepScript s{label, doneAt, {}, {}, keepsInput};
    s.arm = [this, label](const MovieClipPtr&, const std::string& counter) { armed.push_back(label + " " + counter); };
    s.done = [this, label](const MovieClipPtr&) { armed.push_back(label + " done"); };
    return s;
  }
  void bindThree() { steps.bindSteps(mc, "puzzle1", {noted("a1", 1), noted("a2", 2), noted("a3", 3)}); }
};

// Each step rests while its counter is below its `doneAt` and passes at exactly it; past the
// last step the clip rests on it and runs its `done`.
TEST_F(ViewStepsPart, AClipComesToRestAtTheFirstStepItsCounterHasNotReached) {
  struct Case {
    int value;
    const char* rests;
    std::vector<std::string> ran;
  };
  const Case cases[] = {{0, "a1", {"a1 puzzle1"}},
                        {1, "a2", {"a2 puzzle1"}},
                        {2, "a3", {"a3 puzzle1"}},
                        {3, "a3", {"a3 done"}},
                        {9, "a3", {"a3 done"}}};
  bindThree();
  for (const Case& c : cases) {
    armed.clear();
    mc->gotoAndStop(1);
    level.setCounter("puzzle1", c.value);
    mc->gotoAndPlay("a1");
    EXPECT_EQ(mc->currentLabel(), c.rests) << c.value;
    EXPECT_FALSE(mc->isPlaying()) << c.value;
    EXPECT_EQ(armed, c.ran) << c.value;
  }
}

TEST_F(ViewStepsPart, AStepGivesInputBackUnlessItKeepsInput) {
  steps.bindSteps(mc, "puzzle1", {noted("a1", 1, true), noted("a2", 1)});
  level.enablefalse();
  mc->gotoAndStop("a1");
  EXPECT_FALSE(level.gameMc->mouseChildren());
  mc->gotoAndStop("a2");
  EXPECT_TRUE(level.gameMc->mouseChildren());
}

TEST_F(ViewStepsPart, AFirstActionRunsAtEveryArrivalBeforeTheArmingOrTheDone) {
  ViewSteps::StepScript last = noted("a2", 1);
  last.runFirst([this](const MovieClipPtr&) { armed.push_back("first"); });
  steps.bindSteps(mc, "puzzle1", {noted("a1", 1), last});
  mc->gotoAndStop("a2");
  level.setCounter("puzzle1", 1);
  mc->gotoAndStop(1);
  mc->gotoAndStop("a2");
  EXPECT_EQ(armed, (std::vector<std::string>{"first", "a2 puzzle1", "first", "a2 done"}));
}

// The view's own set-up runs before its steps are bound; a "view/step" handler takes its step
// from the view-wide one, and an own step runs at every arrival, whatever its counter.
TEST_F(ViewStepsPart, AWindowsOwnStepsAndSetUpRunFromTheTables) {
  std::vector<std::string> ran;
  steps.addViewSetup("iner1", [&](const tables::View& v, const MovieClipPtr& holder) {
    ran.push_back("setup " + std::string(v.label) + (holder == mc ? " in its window" : ""));
  });
  steps.addOwnStep("iner1", [&](const tables::View&, const tables::Step& s, const MovieClipPtr&) {
    ran.push_back("view-wide " + std::string(s.label));
  });
  steps.addOwnStep("iner1/a2", [&](const tables::View&, const tables::Step& s, const MovieClipPtr&) {
    ran.push_back("own " + std::string(s.label));
  });
  mc->gotoAndStop(4);
  level.setCounter("puzzle1", 50);
  steps.setUpView(*steps.viewOf("iner1"));
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_FALSE(level.clip("panell.mc.obj1")->visible()) << "a pick-up clip starts hidden";
  EXPECT_TRUE(level.clip("panell.mc.objtext")->visible()) << "the message area does not";
  for (const char* label : {"a1", "a2", "a3"}) mc->gotoAndStop(label);
  EXPECT_EQ(ran, (std::vector<std::string>{"setup iner1 in its window", "view-wide a1", "own a2", "view-wide a3"}));
}

TEST_F(ViewStepsPart, APanelViewIsItsHolderAndStepClipAndArmsItsPickupsTillTaken) {
  const tables::View& panel = *steps.viewOf("a2");
  EXPECT_EQ(steps.viewHolder(panel), level.clip("panell.n2"));
  EXPECT_EQ(steps.viewStepClip(panel), level.clip("panell.n2.mc2"));
  EXPECT_EQ(steps.viewOf("a7"), nullptr);
  auto item = level.clip("panell.n2.zoomUI2");
  for (auto [value, shown] : {std::pair{0, true}, {2, true}, {3, false}, {4, false}}) {
    level.setCounter("puzzle2", value);
    steps.setUpView(panel);
    EXPECT_EQ(item->visible(), shown) << value;  // armed while below its `doneAt` of 3
  }
}

TEST_F(ViewStepsPart, APickupStepShowsItsItemWhileWaitingAndHidesItOnceTaken) {
  const tables::View& panel = *steps.viewOf("a2");
  auto content = level.clip("panell.n2.mc2");
  steps.setUpView(panel);
  content->gotoAndStop("a1");
  EXPECT_TRUE(level.clip("panell.n2.mc2.obj1")->visible());
  level.setCounter("puzzle2", 3);
  steps.setUpView(panel);
  content->gotoAndStop("a1");
  EXPECT_EQ(content->currentLabel(), "a3") << "passed on to the last step";
  EXPECT_FALSE(level.clip("panell.n2.mc2.obj1")->visible());
}

TEST_F(ViewStepsPart, ArmPickupInShowsTheItemOnlyBelowItsDoneValue) {
  for (auto [value, shown] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
    level.setCounter("puzzle1", value);
    steps.armPickupIn(mc, "obj1", 3, "puzzle1", 1, 2);
    EXPECT_EQ(level.clip("panell.mc.obj1")->visible(), shown) << value;
  }
  steps.armPickupIn(mc, "nothing", 3, "puzzle1", 1, 2);  // an absent child is passed over
}

// The tables' own lines come first; a drop or lock step with a message gives the line of the
// counter one below its `doneAt`; a click step gives none.
TEST_F(ViewStepsPart, TheLockedTargetsAreTheTablesOwnThenTheStepsWithAMessage) {
  const auto targets = steps.lockedTargets();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].panel, "a9");
  EXPECT_EQ(targets[1].panel, "a2");
  EXPECT_EQ(targets[1].counter, "puzzle2");
  EXPECT_EQ(targets[1].from, 1);
  EXPECT_EQ(targets[1].to, 1);
  EXPECT_EQ(targets[1].message, 40);
  EXPECT_EQ(steps.lockedTargets().data(), targets.data()) << "derived once";
}

TEST_F(ViewStepsPart, TheMediumPresetsRaiseTheirCountersAndFileOnlyTheSavedOnes) {
  steps.applyMediumPresets();
  EXPECT_EQ(level.counter("puzzle1"), 2);
  EXPECT_EQ(bare.recorded("puzzle1").toInt(), 2);
  EXPECT_EQ(level.counter("puzzle2"), 2);
  EXPECT_TRUE(bare.recorded("puzzle2").isUndefined());
  EXPECT_EQ(level.counter("puzzle3"), 4) << "never lowered";
  EXPECT_TRUE(bare.recorded("puzzle3").isUndefined());
}

TEST_F(ViewStepsPart, RaiseSetsACounterOnlyWhenItIsLower) {
  struct Case {
    int from, to, after;
    bool filed;
  };
  for (const Case c : {Case{0, 2, 2, true}, Case{2, 2, 2, false}, Case{3, 2, 3, false}}) {
    BareEngine<RoomsLevel> fresh{kRoomsMovie};
    fresh.level->start({{"puzzle1", c.from}});
    fresh.level->viewSteps().raise("puzzle1", c.to);
    EXPECT_EQ(fresh.level->counter("puzzle1"), c.after) << c.from;
    EXPECT_EQ(!fresh.recorded("puzzle1").isUndefined(), c.filed) << c.from;
  }
}

}  // namespace
}  // namespace quorlin::testing
