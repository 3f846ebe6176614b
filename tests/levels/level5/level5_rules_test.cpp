// Level 5's rules played on the engine: the start rule and its presets, the progress rates of
// the modes and routes at their bounds, the tools given back, and the tasks' end rule.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

bool bagHolds(const level5::Vgamecontainer5& level, int kind) { return holds(level, kind); }

int bagCount(const level5::Vgamecontainer5& level, int kind) {
  int n = 0;
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) n += level.bag().placedAt(k) && level.bag().slotKind(k) == kind;
  return n;
}

TEST_F(Level5Test, ANewHardGameCompletesItsThreeCountersAndGivesTheLantern) {
  start({});
  EXPECT_TRUE(level->_Hardmode);
  EXPECT_FALSE(level->dynamicgame);
  for (const char* name : {"puzzle47", "puzzle14", "puzzle52"}) {
    EXPECT_EQ(level->counter(name), 1) << name;
    EXPECT_EQ(recordKey(name).toInt(), 1) << name;
  }
  EXPECT_EQ(bagCount(*level, 39), 1);
  EXPECT_EQ(level->counter("puzzle59"), 0);
  EXPECT_EQ(level->HidPuzvar, 0);
}

// Right after the start of a new hard game the record holds its mode, the started game's keys,
// the 34 empty bag entries, the three counters of every start and the lantern; the clock's first
// second follows.
TEST_F(Level5Test, ANewHardGamesRecordHoldsWhatItsStartWrote) {
  start({});
  EXPECT_TRUE(recordKey("_Hardmode").toBoolean());
  EXPECT_FALSE(recordKey("_Mediummode").toBoolean());
  EXPECT_EQ(recordKey("saved").toString(), "saved");
  EXPECT_EQ(recordKey("labelname").toString(), "main1");
  EXPECT_EQ(recordKey("labclose").toInt(), 1);
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) {
    Value entry = recordKey("inven" + std::to_string(k));
    ASSERT_TRUE(entry.isArray()) << k;
    EXPECT_EQ(entry.asArray()->length(), 0u) << k;
  }
  Value bag = recordKey("invFrameHint");
  ASSERT_TRUE(bag.isArray());
  ASSERT_EQ(bag.asArray()->length(), 1u);
  EXPECT_EQ(bag.asArray()->dense[0].toInt(), 39);
  const int before = recordKey("timeCount").toInt();
  g.wait(1000);
  EXPECT_EQ(recordKey("timeCount").toInt(), before + 1);
}

// A record holding only the started game's keys (and its mode, without which the game scene
// starts afresh) resumes in its room with nothing done but the counters of every start, the
// lantern in the bag and no hint paid.
TEST_F(Level5Test, ABareSavedRecordResumesInItsRoomWithOnlyTheStartsCounters) {
  auto record = std::make_shared<Object>();
  record->set("saved", Value("saved"));
  record->set("labelname", Value("main3"));
  record->set("_Hardmode", Value(true));
  level = g.resume<level5::Vgamecontainer5>(5, record, false, 15000);
  ASSERT_TRUE(level);
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main3");
  for (std::string_view name : level5::counters()) EXPECT_EQ(level->counter(name), 0) << name;
  for (std::string_view name : level5::startCounters()) EXPECT_EQ(level->counter(name), 1) << name;
  EXPECT_EQ(bagCount(*level, 39), 1);
  EXPECT_FALSE(level->bag().placedAt(2));
  EXPECT_EQ(level->arrShownHint->length(), 0u);
}

// A game saved in hard mode and continued in medium mode starts over: the record is emptied and
// then holds the new mode first, with the medium start's presets.
TEST_F(Level5Test, AHardGameContinuedInMediumModeStartsOverInMediumMode) {
  ObjectPtr saved = savedRecord({{"labelname", Value("main3")}, {"_Hardmode", Value(true)}, {"task1", Value(1)},
                                 {"puzzle1", Value(2)}, {"procount", Value(20)}});
  level = g.resume<level5::Vgamecontainer5>(5, saved, true, 15000);
  ASSERT_TRUE(level);
  g.wait(100);
  ASSERT_TRUE(g.shell->state().Mediummode);
  EXPECT_TRUE(level->_Mediummode);
  EXPECT_FALSE(level->_Hardmode);
  EXPECT_TRUE(recordKey("_Mediummode").toBoolean());
  EXPECT_FALSE(recordKey("_Hardmode").toBoolean());
  EXPECT_EQ(level->counter("puzzle1"), 0);
  EXPECT_EQ(recordKey("puzzle1").toInt(), 0);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->counter("puzzle13"), 2) << "the medium start's presets";
}

TEST_F(Level5Test, TheTilePicturesChosenTileCarriesThePlatformsGlow) {
  start({});
  EXPECT_EQ(level->tilePicture.rules().layout().mark, (GlowFilter{0xFF0000, 1, 6, 6, 2, 1, false, false}));
}

TEST_F(Level5Test, ARestartKeepsOneLanternAndARaisedCounter) {
  start({{"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39)}))}, {"puzzle14", Value(2)}});
  EXPECT_EQ(bagCount(*level, 39), 1);
  EXPECT_EQ(level->counter("puzzle14"), 2);
}

TEST_F(Level5Test, MediumPresetsRaiseButNeverLower) {
  start({{"puzzle62", Value(3)}, {"ipuzzle5", Value(6)}, {"puzzle73", Value(1)}, {"puzzle10a", Value(0)}}, true);
  ASSERT_TRUE(level->_Mediummode);
  EXPECT_TRUE(level->dynamicgame);
  EXPECT_TRUE(recordKey("dynamicgame").toBoolean());
  EXPECT_EQ(level->counter("puzzle59"), 1);
  EXPECT_EQ(level->counter("puzzle38"), 1);
  EXPECT_EQ(recordKey("puzzle38").toInt(), 1);
  EXPECT_EQ(level->counter("puzzle9"), 3);
  EXPECT_EQ(level->counter("puzzle13"), 2);
  EXPECT_EQ(level->HidPuzvar, 2);
  EXPECT_EQ(recordKey("HidPuzvar").toInt(), 2);
  EXPECT_EQ(level->counter("puzzle62"), 3);  // above its preset 2
  EXPECT_EQ(level->counter("ipuzzle5"), 6);  // above its preset 5
  EXPECT_EQ(level->counter("puzzle73"), 1);  // the right tile placed by hand stays 1
  EXPECT_EQ(level->counter("puzzle10"), 0);  // the fire not taken yet
}

// Every preset of a medium start, at its value in the level and in the record, and none of
// them in a hard start (where only the three counters of every start are raised).
TEST_F(Level5Test, AFreshMediumStartHoldsEveryPresetAndAHardStartNone) {
  struct Preset {
    const char* counter;
    int value;
  };
  const Preset presets[] = {
      {"puzzle59", 1},  {"puzzle2a", 1},  {"ipuzzle1", 2}, {"puzzle37", 1},  {"puzzle38", 1},  {"puzzle39", 1},
      {"ipuzzle3", 1},  {"ipuzzle4", 1},  {"ipuzzle4a", 1}, {"ipuzzle4b", 1}, {"ipuzzle5", 5},  {"puzzle9", 3},
      {"puzzle8", 1},   {"puzzle8a", 1},  {"puzzle8b", 1}, {"puzzle8c", 1},  {"puzzle12", 1},  {"puzzle13", 2},
      {"HidPuzvar", 2}, {"puzzle73", 2},  {"puzzle16", 1}, {"puzzle61", 1},  {"puzzle62", 2},  {"puzzle63", 1},
      {"puzzle64", 1},  {"puzzle65", 1},  {"puzzle66", 1},
  };
  // A saved medium record with only its mode: every preset comes from the start.
  start({{"labelname", Value("main1")}}, true);
  ASSERT_TRUE(level->_Mediummode);
  EXPECT_TRUE(level->dynamicgame);
  for (const Preset& p : presets) {
    EXPECT_EQ(level->counter(p.counter), p.value) << p.counter;
    EXPECT_EQ(recordKey(p.counter).toInt(), p.value) << p.counter << " saved";
  }
  EXPECT_EQ(level->counter("puzzle10"), 0) << "panel a10 waits for the fire";
  g.releaseShell();
  g.files.put("File1to10.conf", Value(std::make_shared<Object>()));
  start({});
  for (const Preset& p : presets) EXPECT_EQ(level->counter(p.counter), 0) << p.counter;
  EXPECT_FALSE(level->dynamicgame);
}

TEST_F(Level5Test, MediumCompletesPanelA10OnceTheFireIsTaken) {
  start({{"puzzle10a", Value(1)}, {"puzzle73", Value(0)}}, true);
  EXPECT_EQ(level->counter("puzzle10"), 4);
  EXPECT_EQ(level->counter("puzzle73"), 2);
}

// The step is two points below the bound and one from it on; the bound is 76 in medium mode, 73
// on the hard dynamic route and 32 on the hard static route.
TEST_F(Level5Test, ProgressStepsChangeAtTheirBounds) {
  start({{"puzzle1", Value(0)}});
  struct Case {
    bool dynamic;
    int before, after;
  };
  for (const Case& c : {Case{false, 31, 33}, Case{false, 32, 33}, Case{true, 72, 74}, Case{true, 73, 74},
                        Case{true, 31, 33}}) {
    level->dynamicgame = c.dynamic;
    level->procount = c.before;
    level->clock().NProgresscheck();
    EXPECT_EQ(level->procount, c.after) << (c.dynamic ? "dynamic " : "static ") << c.before;
    EXPECT_EQ(recordKey("procount").toInt(), c.after);
  }
  level->_Hardmode = false;
  level->_Mediummode = true;
  for (auto [before, after] : {std::pair{75, 77}, std::pair{76, 77}}) {
    level->procount = before;
    level->clock().NProgresscheck();
    EXPECT_EQ(level->procount, after) << "medium " << before;
  }
}

// A used-up item leaves the bag once its window is finished: the clue (kind 13) only once it was
// read and the balls' window is done as well, the glasses case (11) once both balls are out.
TEST_F(Level5Test, OpenableItemsLeaveOnceTheirWindowsAreDone) {
  start({{"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(13), Value(11)}))},
         {"ipuzzle3", Value(1)}, {"ipuzzle5", Value(4)}, {"ipuzzle4a", Value(1)}});
  level->windows().inerwindowfun();
  EXPECT_TRUE(bagHolds(*level, 13));
  EXPECT_TRUE(bagHolds(*level, 11));
  level->setCounter("ipuzzle5", 5);
  level->setCounter("ipuzzle4b", 1);
  level->windows().inerwindowfun();
  EXPECT_FALSE(bagHolds(*level, 13));
  EXPECT_FALSE(bagHolds(*level, 11));
  EXPECT_TRUE(bagHolds(*level, 39));
}

TEST_F(Level5Test, TheHammerComesBackWhileAUseIsOpen) {
  start({{"puzzle1", Value(2)}, {"puzzle3", Value(1)}, {"puzzle56", Value(1)}, {"ipuzzle4", Value(1)},
         {"puzzle6", Value(5)}});
  level->toolRules();
  EXPECT_TRUE(bagHolds(*level, 2));
  level->setCounter("puzzle6", 6);  // its last use done
  level->toolRules();
  EXPECT_FALSE(bagHolds(*level, 2));
}

// The rope stays while panel a2 still wants it: below 3 on the static route, below 5 on the
// dynamic one.
TEST_F(Level5Test, TheRopeIsKeptToEachRoutesLastUse) {
  start({{"puzzle40", Value(1)}, {"puzzle2", Value(3)}});
  level->toolRules();
  EXPECT_FALSE(bagHolds(*level, 1));
  level->dynamicgame = true;
  level->toolRules();
  EXPECT_TRUE(bagHolds(*level, 1));
  level->setCounter("puzzle2", 5);
  level->toolRules();
  EXPECT_FALSE(bagHolds(*level, 1));
}

// The shell's refresh after its pop-ups writes the legacy hint count as text of two characters
// at least, and nothing in the level-end scene.
TEST_F(Level5Test, TheRefreshWritesTheHintCountAsTwoCharactersOutsideTheLevelEnd) {
  start({});
  for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{7, "07"}, {0, "00"}, {12, "12"}, {100, "100"}}) {
    g.shell->state().TotalHintCount = count;
    level->SupFun();
    EXPECT_EQ(level->menu().totalcount, text) << count;
  }
  g.releaseShell();
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(2)}});
  ASSERT_EQ(level->sceneLabel(), "cong");
  const std::string before = level->menu().totalcount;
  g.shell->state().TotalHintCount = 7;
  level->SupFun();
  EXPECT_EQ(level->menu().totalcount, before);
}

TEST_F(Level5Test, AnAcknowledgedLastTaskEndsTheLevelAtOnce) {
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(2)}});
  EXPECT_EQ(level->sceneLabel(), "cong");
}

// A game left between the last task's tick page and its acknowledgement shows the tick page
// again on resume, and its acknowledgement ends the level.
TEST_F(Level5Test, APendingLastTaskIsAcknowledgedOnResume) {
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(1)}});
  EXPECT_NE(level->sceneLabel(), "cong");
  g.wait(2100);  // the tick page's hand-over to the shell
  EXPECT_EQ(level->tasvar[3], 2);
  EXPECT_NE(level->sceneLabel(), "cong");
  g.wait(1000);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

// The banner's task page follows the last task raised: with the cat's task done before the door's
// it shows task 3's page, and with every task raised it stays where it was.
TEST_F(Level5Test, TheBannersTaskPageFollowsTheLastTaskRaised) {
  start({{"tasvar2", Value(2)}});
  auto page = level->gameMc->findAs<MovieClip>("taskcompl.txt");
  ASSERT_TRUE(page);
  level->tasks().taskappearfun();
  EXPECT_EQ(page->currentFrame(), 3);
  struct Case {
    int t1, t2, t3, page;
  } cases[] = {{0, 0, 0, 1}, {2, 0, 0, 2}, {2, 2, 0, 3}};
  for (const Case& c : cases) {
    level->tasvar[1] = c.t1;
    level->tasvar[2] = c.t2;
    level->tasvar[3] = c.t3;
    level->tasks().taskappearfun();
    EXPECT_EQ(page->currentFrame(), c.page) << c.t1 << c.t2 << c.t3;
  }
  page->gotoAndStop(2);
  level->tasvar[3] = 2;
  level->tasks().taskappearfun();
  EXPECT_EQ(page->currentFrame(), 2) << "every task raised: the page stays";
}

// Each tick page hands its moment to the shell: with tasks 2 and 3 raised close together, the
// first answer takes task 2 only, leaving the banner down and input off, and the second takes
// task 3 and ends the level.
TEST_F(Level5Test, TasksTwoAndThreeRaisedTogetherAreAnsweredOneAfterTheOther) {
  start({{"tasvar1", Value(2)}});
  level->tasks().raiseTask(2);
  level->tasks().raiseTask(3);
  g.wait(2100);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->tasvar[3], 2);
  g.wait(1000);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

// One answer with tasks 1 and 2 raised takes both and shows task 3's page; the second answer
// then finds nothing to take.
TEST_F(Level5Test, OneAnswerTakesTasksOneAndTwoTogether) {
  start({{"labelname", Value("main2")}});
  level->tasks().raiseTask(1);
  level->tasks().raiseTask(2);
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(recordKey("tasvar1").toInt(), 2);
  EXPECT_EQ(recordKey("tasvar2").toInt(), 2);
  EXPECT_EQ(level->gameMc->findAs<MovieClip>("taskcompl.txt")->currentFrame(), 3);
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[3], 0);
  g.wait(4000);
  EXPECT_TRUE(level->gameMc->mouseChildren()) << "the banner lifted and input came back";
}

// With tasks 2 and 3 raised, an answer takes task 2 alone; the banner stays down with input off
// until the next answer takes task 3 and ends the level.
TEST_F(Level5Test, AnAnswerWithTasksTwoAndThreeRaisedTakesTaskTwoAlone) {
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(1)}, {"tasvar3", Value(1)}});
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->tasvar[3], 1);
  g.wait(1500);
  EXPECT_NE(level->sceneLabel(), "cong");
  EXPECT_FALSE(level->gameMc->mouseChildren());
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[3], 2);
  g.wait(1100);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

TEST_F(Level5Test, TheLastTaskRaisedKeepsTheBannerAndFillsTheBar) {
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"procount", Value(10)}});
  level->tasks().raiseTask(3);
  EXPECT_EQ(recordKey("tasvar3").toInt(), 1);
  auto bar = level->mcGamePlayUI->findAs<MovieClip>("progressbar");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->currentFrame(), bar->totalFrames());
}

// The tree is read at the hand-over; the first request of a new game glows the rope's hotspot
// in main1, charged under its own number.
TEST_F(Level5Test, TheHintTreeIsReadAtHandOverAndAnswersInTheRoom) {
  start({});
  level->hints().HintCountFun1();
  EXPECT_EQ(level->hints().ComeId, 2);
  EXPECT_EQ(level->HID, 40);
  EXPECT_EQ(level->puzzleHud().zoomID, 40);
  EXPECT_EQ(level->hints().backGoLabel, "main1");
}

// The walkthrough link follows the mode and, in hard mode, the route; the puzzle videos are the
// same in both modes.
struct VideoProbe : level5::Vgamecontainer5 {
  using Vgamecontainer5::skipVideoRow;
  using Vgamecontainer5::walkthroughLink;
};

TEST(Level5Videos, TheWalkthroughFollowsModeAndRouteAndThePuzzleVideosBothModes) {
  VideoProbe level;
  level._Hardmode = true;
  level.dynamicgame = true;
  EXPECT_EQ(level.walkthroughLink(), "https://quorlin.example/videos/level5/hard-dynamic");
  level.dynamicgame = false;
  EXPECT_EQ(level.walkthroughLink(), "https://quorlin.example/videos/level5/hard-static");
  const std::vector<std::string> hardRow = level.skipVideoRow();
  ASSERT_EQ(hardRow.size(), 5u);
  EXPECT_EQ(hardRow[1], "https://quorlin.example/videos/level5/colours");
  EXPECT_EQ(hardRow[2], "https://quorlin.example/videos/level5/paths");
  level._Hardmode = false;
  level._Mediummode = true;
  EXPECT_EQ(level.walkthroughLink(), "https://quorlin.example/videos/level5/medium");
  EXPECT_EQ(level.skipVideoRow(), hardRow);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The sparkle markers on a step's target show in medium mode only.
TEST_F(Level5Test, TheSparklesShowOnlyInMediumMode) {
  for (bool medium : {false, true}) {
    start({{"panel1", Value(1)}}, medium);
    for (std::size_t k : {1u, 2u}) {
      ASSERT_TRUE(level->spark[k]) << k;
      EXPECT_EQ(level->spark[k]->visible(), medium) << k << " " << medium;
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
