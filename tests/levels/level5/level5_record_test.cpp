// Level 5's save record: every key the level keeps comes back from a saved game into the field
// of its name, the task states come back each from its own key, and what a restart, a mode
// change and the level end leave in the record.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

// The counters of the panels, item windows, room things, scenes, search, hidden box, story
// chunks and hint slides, each a key of the record under its own name.
constexpr std::string_view kRecordCounters[] = {
    "puzzle1", "puzzle2", "puzzle2a", "puzzle3", "puzzle4", "puzzle5", "puzzle6", "puzzle6a", "puzzle7",
    "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c", "puzzle9", "puzzle10", "puzzle10a", "puzzle11",
    "puzzle12", "puzzle13", "puzzle14", "puzzle15", "puzzle15a", "puzzle15b", "puzzle15c", "puzzle16",
    "ipuzzle1", "ipuzzle2", "ipuzzle3", "ipuzzle4", "ipuzzle4a", "ipuzzle4b", "ipuzzle5", "ipuzzle6",
    "ipuzzle7", "ipuzzle8", "ipuzzle9", "ipuzzle10",
    "puzzle40", "puzzle41", "puzzle36", "puzzle37", "puzzle38", "puzzle39", "puzzle42", "puzzle43",
    "puzzle44", "puzzle45", "puzzle46", "puzzle60", "puzzle60a", "puzzle88", "puzzle13a", "puzzle47",
    "puzzle58a", "puzzle58b", "puzzle59", "puzzle48", "puzzle54", "puzzle49", "puzzle57", "puzzle55",
    "puzzle56",
    "puzzle58", "puzzle37a", "puzzle51", "puzzle52", "puzzle61", "puzzle62", "puzzle63", "puzzle64",
    "puzzle65", "puzzle66", "puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle76",
    "panel1", "panel2", "panel3", "panel4", "panel5", "slide1", "slide2", "slide3", "slide5",
    "HidPuzvar",
};

// Each key saved at its own value (1 to 5 in turn) is the counter's value after the game comes
// back; a stored number with a fraction is cut to its whole part. (`panel6`, whose story page
// ends the level, comes back at 1 and ends it.)
TEST_F(Level5Test, EveryKeptCounterComesBackFromItsOwnKey) {
  std::vector<std::pair<const char*, Value>> keys;
  int i = 0;
  for (std::string_view name : kRecordCounters) keys.emplace_back(name.data(), Value(1 + i++ % 5 + 0.75));
  ObjectPtr record = savedRecord({{"labelname", Value("main3")}, {"task1", Value(1)}, {"_Hardmode", Value(true)}});
  for (const auto& [k, v] : keys) record->set(k, v);
  level = g.resume<level5::Vgamecontainer5>(5, record, false, 15000);
  ASSERT_TRUE(level);
  ASSERT_EQ(level->sceneLabel(), "main3");
  i = 0;
  for (std::string_view name : kRecordCounters) {
    const int got = name.starts_with("slide") ? level->slide[static_cast<std::size_t>(name.back() - '0')] : level->counter(name);
    EXPECT_EQ(got, 1 + i++ % 5) << name;
  }
}

// The task states come back each from its own key; the two tasks level 5 does not have stay 0.
TEST_F(Level5Test, TheTaskStatesComeBackEachFromItsOwnKey) {
  start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(1)}, {"tasvar4", Value(2)},
         {"tasvar5", Value(1)}, {"task1", Value(1)}});
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->tasvar[3], 1);
  EXPECT_EQ(level->task1, 1);
}

// The route, the progress points and the play time come back; the clock counts on from the
// saved seconds.
TEST_F(Level5Test, TheRouteTheProgressAndThePlayTimeComeBack) {
  start({{"dynamicgame", Value(true)}, {"procount", Value(41)}, {"timeCount", Value(321)}, {"puzzle59", Value(1)}});
  EXPECT_TRUE(level->dynamicgame);
  EXPECT_EQ(level->procount, 41);
  EXPECT_GE(level->timeCount, 321);
  EXPECT_LE(level->timeCount, 322);
  g.wait(2000);
  EXPECT_GE(recordKey("timeCount").toInt(), 323);
}

// `collected1` comes back from the record and is kept by the reset that a new game runs.
TEST_F(Level5Test, TheFlagOfTheFifthPickUpComesBackAndSurvivesTheReset) {
  start({{"collected1", Value(true)}});
  EXPECT_TRUE(level->collected1);
  level->record().resets();
  EXPECT_TRUE(level->collected1);
  EXPECT_EQ(level->counter("puzzle1"), 0);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Each scene that records itself is the one a saved game comes back to.
TEST_F(Level5Played, EachRecordedSceneIsWhereTheGameComesBack) {
  for (const char* scene : {"main1", "main2", "main3", "main4", "zoom1", "zoom2", "zoom5", "zoom51"}) {
    SCOPED_TRACE(scene);
    start(scene, {{"puzzle55", Value(1)}});
    EXPECT_EQ(level->recordData()->get("labelname").toString(), scene);
    EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
    g.releaseShell();
  }
}

// A game left on the colour board's complete screen comes back there, and the screen leads on
// to panel a11 as it would have.
TEST_F(Level5Test, AGameLeftOnThePuzzleCompleteScreenComesBackThere) {
  start({{"labelname", Value("zoom58")}, {"puzzle51", Value(1)}});
  EXPECT_EQ(level->sceneLabel(), "zoom58");
  EXPECT_EQ(recordKey("labelname").toString(), "zoom58");
  g.wait(6000);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 2);
}

// The rope taken lands in the bag's first slot: that slot's entry records it as taken, the bag's
// kinds follow in slot order with the lantern moved on, and the rope's counter is written.
TEST_F(Level5Played, ATakenItemIsRecordedInItsSlotsEntryAndTheBagsOrder) {
  start("main1");
  tap("rope", 1000);
  EXPECT_EQ(record("puzzle40"), 1);
  EXPECT_EQ(level->recordData()->get("inven1").toString(), "true,true,1,i1");
  EXPECT_EQ(level->recordData()->get("invFrameHint").toString(), "1,39");
}

}  // namespace
}  // namespace quorlin::testing
