// The engine running a level's tables, on the test level's room "main5": a nested step clip with
// an extra step label and an own step, a further step clip on a counter of its own, a panel with
// no steps, its hint slide, the derived locked targets, the room's pick-ups and toys, the medium
// presets, and the rules a level passes as data (progress rates, the room's last entry step).
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct LevelTables : StartedLevel {
  MovieClipPtr clip(std::string_view path) const { return level->gameMc->findAs<MovieClip>(path); }
  MovieClipPtr steps() const { return clip("panell.n8.mc8.mc8a"); }
  long played(const std::string& sound) const {
    const auto& log = g.audio.log();
    return std::count_if(log.begin(), log.end(),
                         [&sound](const std::string& line) { return line.starts_with("play " + sound + " "); });
  }
  void toMain5() {
    level->toScene("main5");
    g.wait(100);
  }
  // Opens panel k from its hotspot and lets its first step run.
  void open(int k) {
    g.tap(clip("mov" + std::to_string(k)));
    g.wait(100);
  }
  void close() {
    level->roomsPart().closezoom();
    g.wait(100);
  }
};

TEST_F(LevelTables, TheStepsOfANestedStepClipRunOnThatClip) {
  toMain5();
  open(8);
  ASSERT_TRUE(steps());
  EXPECT_EQ(steps()->currentLabel(), "a1");
  g.tap(steps());
  EXPECT_EQ(level->counter("puzzle14"), 1);
  g.wait(200);
  EXPECT_EQ(steps()->currentLabel(), "a2");
  EXPECT_FALSE(steps()->isPlaying());
}

TEST_F(LevelTables, AnExtraStepLabelRunsItsOwnStepAndTheChainGoesOnFromIt) {
  level->setCounter("puzzle14", 2);
  toMain5();
  open(8);
  // Both click steps are done: the chain rests on the own step "c1", the pick-up still hidden.
  EXPECT_EQ(steps()->currentLabel(), "c1");
  EXPECT_GE(level->entries["a8/c1"], 1);
  EXPECT_FALSE(clip("panell.n8.mc8.mc8a.obj5")->visible());
  close();
  level->setCounter("puzzle15", 1);
  open(8);
  EXPECT_EQ(steps()->currentLabel(), "a4");
  auto item = clip("panell.n8.mc8.mc8a.obj5");
  EXPECT_TRUE(item->visible());
  g.tap(item);
  g.wait(1000);
  EXPECT_EQ(level->counter("puzzle14"), 3);
  close();
  open(8);
  EXPECT_FALSE(clip("panell.n8.mc8.mc8a.obj5")->visible());
}

TEST_F(LevelTables, AFurtherStepClipCountsOnItsOwnCounter) {
  level->setCounter("puzzle14", 2);  // the step clip rests on its own step, which takes no tap
  toMain5();
  open(8);
  auto pin = clip("panell.n8.mc8.mc8a.hole.pin");
  ASSERT_TRUE(pin);
  EXPECT_TRUE(pin->visible());
  g.tap(pin);
  g.wait(1000);
  EXPECT_EQ(level->counter("puzzle16"), 1);
  EXPECT_EQ(level->counter("puzzle14"), 2);
  close();
  open(8);
  EXPECT_FALSE(clip("panell.n8.mc8.mc8a.hole.pin")->visible());
}

TEST_F(LevelTables, AStepThatWaitsForAnItemShowsItsMessageOnlyJustBelowTheStep) {
  // The drop step "a2" (done at 2) shows message 2 while the counter stands at 1.
  toMain5();
  auto panell = clip("panell");
  for (auto [value, shown] : {std::pair{0, false}, {1, true}, {2, false}}) {
    SCOPED_TRACE(value);
    clip("Mtxt")->setVisible(false);
    panell->setVisible(true);
    panell->gotoAndStop("a8");
    level->setCounter("puzzle14", value);
    level->texts().needobjtext();
    EXPECT_EQ(clip("Mtxt")->visible(), shown);
    if (shown) {
      EXPECT_EQ(clip("Mtxt")->currentFrame(), 2);
    }
  }
}

TEST_F(LevelTables, APanelWithoutStepsArmsItsPickUpAndHintSlideFromTheCounters) {
  struct Case {
    int slideFlag, counter;
    bool item, slideShown;
  };
  // The pick-up waits while `puzzle17` is below 2; the slide shows while it is below 1.
  for (const Case& c : {Case{0, 0, true, false}, Case{1, 0, true, true}, Case{1, 1, true, false},
                        Case{1, 2, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.slideFlag << " " << c.counter);
    level->slide[2] = c.slideFlag;
    level->setCounter("puzzle17", c.counter);
    toMain5();
    open(9);
    EXPECT_EQ(clip("panell.n9.obj9")->visible(), c.item);
    EXPECT_EQ(clip("panell.n9.slide2")->visible(), c.slideShown);
    close();
  }
}

TEST_F(LevelTables, TheRoomsPickUpIsArmedUntilTaken) {
  toMain5();
  auto gem = clip("gemB");
  EXPECT_TRUE(gem->visible());
  g.tap(gem);
  g.wait(1000);
  EXPECT_EQ(level->counter("puzzle13"), 1);
  level->toScene("main1");
  toMain5();
  EXPECT_FALSE(clip("gemB")->visible());
}

TEST_F(LevelTables, TheRoomViewsRulesApplyInOrderEachFromItsBound) {
  struct Case {
    int counter;
    int frame;
    bool progressShown, hotspotShown;
  };
  for (const Case& c : {Case{0, 1, true, true}, Case{1, 2, true, true}, Case{2, 3, true, false},
                        Case{3, 3, false, false}}) {
    SCOPED_TRACE(c.counter);
    level->setCounter("puzzle24", c.counter);
    toMain5();
    EXPECT_EQ(clip("mc5")->currentFrame(), c.frame);
    EXPECT_EQ(clip("mc5")->visible(), c.progressShown);
    EXPECT_EQ(clip("mov9")->visible(), c.hotspotShown);
    level->toScene("main1");
  }
}

TEST_F(LevelTables, AToyPlaysOnceAPressAndRewindsOrKeepsItsEndPicture) {
  toMain5();
  g.audio.clearLog();
  auto rewinding = clip("toyA");
  g.tap(rewinding);
  g.wait(300);
  EXPECT_EQ(played("door_1"), 1);  // its cue "fixx" plays the effect "door"
  EXPECT_EQ(rewinding->currentFrame(), 1);
  EXPECT_FALSE(rewinding->isPlaying());
  auto keeping = clip("toyB");
  g.tap(keeping);
  EXPECT_EQ(played("lock_1"), 1);
  g.wait(300);
  EXPECT_EQ(keeping->currentFrame(), keeping->totalFrames());
  g.tap(keeping);  // not at rest on its first frame: nothing
  g.wait(300);
  EXPECT_EQ(played("lock_1"), 1);
  EXPECT_EQ(keeping->currentFrame(), keeping->totalFrames());
}

TEST_F(LevelTables, ProgressStepsSwitchRateExactlyAtTheirBound) {
  level->rates = {{3, 89, 1}, {2, 85, 1}};
  struct Case {
    bool medium;
    int from, to;
  };
  for (const Case& c : {Case{true, 88, 91}, Case{true, 89, 90}, Case{false, 84, 86}, Case{false, 85, 86}}) {
    SCOPED_TRACE(::testing::Message() << c.medium << " " << c.from);
    level->_Mediummode = c.medium;
    level->procount = c.from;
    level->clock().NProgresscheck();
    EXPECT_EQ(level->procount, c.to);
  }
}

TEST_F(LevelTables, TheStartEntersTheIntroSceneInPlaceOfTheResumeScene) {
  level->currentlabel = "main2";
  level->intro = "zoom1";
  level->startgame();
  EXPECT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_EQ(level->entries["zoom1"], 1);
  EXPECT_EQ(level->entries["main2"], 0);
}

TEST_F(LevelTables, TheRoomsLastEntryStepSeesTheRoomRefreshed) {
  level->setCounter("puzzle51", 1);
  level->toScene("main3");
  ASSERT_FALSE(level->entered.empty());
  EXPECT_EQ(level->entered.back(), (std::pair<std::string, bool>{"main3", true}));
}

TEST_F(LevelTables, AWindowOpenedByItsLabelIsSetUp) {
  level->viewSteps().openWindow("iner1", "a2");
  auto panell = clip("panell");
  EXPECT_TRUE(panell->visible());
  EXPECT_EQ(panell->currentLabel(), "iner1");
  EXPECT_TRUE(clip("panell.mc.gem")->visible());  // the window's set-up armed its pick-up
}

TEST_F(LevelTables, TheMusicAndTheHintLabelFollowTheScene) {
  struct Case {
    const char* scene;
    bool overlay;
    double volume, hintAlpha;
  };
  auto hint = level->mcGamePlayUI->find("s_hint");
  ASSERT_TRUE(hint);
  for (const Case& c : {Case{"main1", false, 1, 1}, Case{"zoom2", false, 0.5, 1}, Case{"zoom1", false, 0.3, 0.5},
                        Case{"main1", true, 0.3, 0.5}}) {
    SCOPED_TRACE(::testing::Message() << c.scene << " " << c.overlay);
    level->toScene(c.scene);
    clip("panell")->setVisible(c.overlay);
    level->sounds().soundcontrolfun();
    EXPECT_DOUBLE_EQ(level->sounds().mySoundVolume, c.volume);
    EXPECT_DOUBLE_EQ(hint->alpha(), c.hintAlpha);
  }
}

// A level record of medium mode, resumed: the level the save latched in medium mode.
struct MediumPresets : ::testing::Test {
  LevelGame g;
  TestLevel* start(ObjectPtr record) {
    g.putRecord(std::move(record));
    g.boot();
    g.shell->state().Defaultmode = true;
    g.shell->state().chap1num = 1;
    return g.startLevel();
  }
};

TEST_F(MediumPresets, PresetsApplyAtTheStartInMemoryOrSaved) {
  TestLevel* level = start(savedRecord({{"labelname", Value("main2")}, {"_Mediummode", Value(true)}}));
  ASSERT_TRUE(level);

  EXPECT_EQ(level->counter("puzzle1"), 1);
  EXPECT_EQ(level->counter("puzzle20"), 2);
  EXPECT_EQ(level->counter("puzzle23"), 1);
  EXPECT_TRUE(level->sharedobj.data->get("puzzle20").isUndefined());  // in memory only
  EXPECT_EQ(level->sharedobj.data->get("puzzle23").toInt(), 1);
}

TEST_F(MediumPresets, APresetNeverLowersACounterThePlayerRaised) {
  TestLevel* level = start(savedRecord({{"labelname", Value("main2")}, {"_Mediummode", Value(true)},
                                        {"puzzle20", Value(5)}, {"puzzle23", Value(3)}}));
  ASSERT_TRUE(level);
  EXPECT_EQ(level->counter("puzzle20"), 5);
  EXPECT_EQ(level->counter("puzzle23"), 3);
  EXPECT_EQ(level->sharedobj.data->get("puzzle23").toInt(), 3);
}

}  // namespace
}  // namespace quorlin::testing
