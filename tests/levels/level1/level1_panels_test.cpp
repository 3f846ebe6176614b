// Level 1's close-up panels as their steps run them: the hint slides of the code locks, the box
// that falls from panel a17 into a18, the way back from the ring wheel into panel a12, and the
// sliding tiles' solve bar, and the panel frame overlay of the panels that show one.
#include <set>

#include "levels/level1/level1_game.h"
#include "levels/level1/level1_tables.h"

namespace quorlin::testing {
namespace {

// A code lock of level 1: its panel, counter, clue and hint slide, and its dials.
struct SlideCase {
  const char* view;
  const char* room;
  const char* counter;
  int atLock;  // the counter while the lock waits
  const char* clue;
  const char* slide;
  std::vector<int> answer;  // the dials' answer frames, dial 1 first (buttons n1.. turn them)
  const char* dial;         // the prefix of the dials the buttons turn
};
const SlideCase kCodeLocks[] = {{"a8", "main1", "puzzle8", 1, "puzzle7", "slide1", {3, 4, 5, 2}, "a"},
                                {"a11", "main2", "puzzle11", 1, "puzzle10", "slide2", {3, 2, 6, 5}, "a"},
                                {"a30", "main6", "puzzle30", 0, "puzzle35", "slide4", {6, 10, 4, 7}, "n"}};

// A code lock with its hint slide on view, opened in the same visit.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.view; }
struct HintSlide : Level1Test, ::testing::WithParamInterface<SlideCase> {
  std::string panel() const { return std::string("panell.n") + (GetParam().view + 1); }
  std::string clip() const { return panel() + ".mc" + (GetParam().view + 1); }
  void openLock() {
    const SlideCase& c = GetParam();
    openPanel(std::stoi(c.view + 1));
    ASSERT_TRUE(shown(panel() + "." + c.slide));
    for (std::size_t i = 0; i < c.answer.size(); ++i)
      for (int turn = 1; turn < c.answer[i]; ++turn) {
        tap(clip() + ".n" + std::to_string(i + 1));
        g.wait(100);
      }
    tap(clip() + ".lock1");
    g.wait(3000);
    ASSERT_EQ(level->counter(c.counter), c.atLock + 1);
  }
};

TEST_P(HintSlide, GoesWhenTheLockOpensInTheSameVisit) {
  const SlideCase& c = GetParam();
  start(c.room, {{c.counter, Value(c.atLock)}, {c.clue, Value(1)}, {c.slide, Value(1)}});
  openLock();
  EXPECT_FALSE(shown(panel() + "." + c.slide));
  EXPECT_EQ(at(clip() + ".lock1")->currentFrame(), 2);
}

TEST_P(HintSlide, StaysAwayWhenThePanelIsOpenedAgain) {
  const SlideCase& c = GetParam();
  start(c.room, {{c.counter, Value(c.atLock + 1)}, {c.clue, Value(1)}, {c.slide, Value(1)}});
  openPanel(std::stoi(c.view + 1));
  EXPECT_FALSE(shown(panel() + "." + c.slide));
}

INSTANTIATE_TEST_SUITE_P(CodeLocks, HintSlide, ::testing::ValuesIn(kCodeLocks),
                         [](const auto& info) { return std::string(info.param.view); });

TEST_F(Level1Test, AReopenedTrunkShowsItsLockButtonPressedIn) {
  start("main6", {{"puzzle30", Value(1)}, {"puzzle35", Value(1)}});
  openPanel(30);
  EXPECT_EQ(at("panell.n30.mc30")->currentLabel(), "a2");
  EXPECT_EQ(at("panell.n30.mc30.lock1")->currentFrame(), 2);
}

double hintLabelAlpha(const level1::Vgamecontainer1& level) { return level.mcGamePlayUI->find("s_hint")->alpha(); }

TEST_F(Level1Test, TheBoxFromTheShelfShowsPanelA18WithoutThePanelSoundAndRunsItsFall) {
  start("main4", {{"puzzle17", Value(1)}});
  openPanel(17);
  g.audio.clearLog();
  g.wait(200);
  EXPECT_EQ(at("panell")->currentLabel(), "a18");
  EXPECT_TRUE(shown("panell"));
  EXPECT_TRUE(shown("panell.but"));
  EXPECT_EQ(level->roomsPart().str, "18");
  EXPECT_EQ(played(g, "panel"), 0);
  EXPECT_DOUBLE_EQ(hintLabelAlpha(*level), 1);
  g.wait(2000);
  EXPECT_EQ(level->counter("puzzle18"), 1);
  EXPECT_FALSE(shown("panell"));
}

TEST_F(Level1Test, TheWayBackFromTheRingWheelShowsPanelA12WithoutThePanelSoundAndPlaysItOn) {
  // Left while the puzzle-complete screen played: the next entry completes the exit.
  start("zoom51", {{"puzzle12", Value(2)}, {"puzzle75a", Value(1)}});
  g.audio.clearLog();
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(at("panell")->currentLabel(), "a12");
  EXPECT_TRUE(shown("panell.but"));
  EXPECT_EQ(played(g, "panel"), 0);
  EXPECT_DOUBLE_EQ(hintLabelAlpha(*level), 1);
  g.wait(3000);
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_EQ(level->counter("puzzle12"), 3);
}

// The yes answer in the cat's corner turns the open panel into the mouse hole 400 ms later, set up
// at its first step, without the sound of a panel opened from the room.
TEST_F(Level1Test, TheYesAnswerTurnsThePanelIntoTheMouseHoleWithoutThePanelSound) {
  start("main4", {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}});
  openPanel(22);
  ASSERT_TRUE(shown("atxt"));
  g.audio.clearLog();
  tap("atxt.yes");
  g.wait(300);
  EXPECT_EQ(at("panell")->currentLabel(), "a22");
  g.wait(200);
  ASSERT_EQ(at("panell")->currentLabel(), "a23");
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell.n23.mc23")->currentLabel(), "a1");
  EXPECT_EQ(played(g, "panel"), 0);
  EXPECT_TRUE(level->dynamicgame);
}

// The route prompt of panel a22 (`atxt`), left in view: only entering main2 or main4 puts it away.
struct PromptRoom : Level1Test, ::testing::WithParamInterface<const char*> {};

TEST_P(PromptRoom, EntryPutsTheRoutePromptAwayOnlyInMain2AndMain4) {
  const std::string room = GetParam();
  start(room == "main1" ? "main3" : "main1");
  at("atxt")->setVisible(true);
  level->toScene(room);
  ASSERT_EQ(level->sceneLabel(), room);
  EXPECT_EQ(shown("atxt"), room != "main2" && room != "main4");
}

INSTANTIATE_TEST_SUITE_P(Rooms, PromptRoom, ::testing::Values("main1", "main2", "main3", "main4", "main5", "main6"),
                         [](const auto& info) { return std::string(info.param); });

// The sliding tiles' solve bar: its tip, its restart and, once the tiles are solved, nothing.
TEST_F(Level1Test, TheSolveBarGivesItsTipAndRestartOnlyWhileThePuzzleIsUnsolved) {
  start("main5");
  openPanel(25);
  tap("panell.n25.mc25");  // the panel's first step: the tiles come out with the bar
  g.wait(300);
  const std::string bar = "panell.n25.solveUI2.solveUI1.";
  ASSERT_TRUE(at(bar + "n1"));
  tap(bar + "n1");
  ASSERT_TRUE(shown("mcHintContainer"));
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 6);
  at("mcHintContainer")->setVisible(false);
  const int fixes = played(g, "fix_1");
  tap(bar + "n2");
  EXPECT_EQ(played(g, "fix_1"), fixes + 1);
  level->setCounter("puzzle25", 2);
  tap(bar + "n1");
  tap(bar + "n2");
  EXPECT_FALSE(shown("mcHintContainer"));
  EXPECT_EQ(played(g, "fix_1"), fixes + 1);
}

// The solve bar's skip names its price in skips, and hides it once that skip is paid in the mode
// played: a bar mounted again after the skip shows no price in that mode, and the price in the
// other mode, whose list has not paid it.
TEST_F(Level1Test, TheSolveBarsSkipPriceIsWhatItTakesAndHidesOncePaidInTheModePlayed) {
  start("main5");
  ShellState& shell = g.shell->state();
  const std::string bar = "panell.n25.solveUI2.solveUI1.";
  auto mount = [&] {
    level->setCounter("puzzle25", 0);
    openPanel(25);
    tap("panell.n25.mc25");
    g.wait(300);
  };
  auto price = [&] {
    auto field = level->gameMc->findAs<TextField>(bar + "n3.txt.txt");
    return field ? field->text() : "no price";
  };
  mount();
  ASSERT_TRUE(shown(bar + "n3.txt"));
  EXPECT_EQ(price(), "-2");
  shell.NewTotalSkipCount = 7;
  shell.dontshow_skipvar = true;  // paid without asking
  tap(bar + "n3");
  g.wait(300);
  EXPECT_EQ(shell.NewTotalSkipCount, 5);
  EXPECT_FALSE(shown(bar + "n3.txt"));
  mount();
  EXPECT_FALSE(shown(bar + "n3.txt"));
  shell.Hardmode = false;
  shell.Mediummode = true;
  mount();
  EXPECT_TRUE(shown(bar + "n3.txt"));
  EXPECT_EQ(price(), "-2");
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The panel frame overlay mounted in the panel's slot `zoomUI2` by the panels that show one, and
// by no other.
TEST_F(Level1Test, EachPanelShowsTheFrameOverlayOnlyWhereItHasOne) {
  const std::set<int> framed = {1, 2, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 34};
  for (const tables::View& v : level1::views()) {
    if (v.room.empty()) continue;
    const int k = std::stoi(std::string(v.label.substr(1)));
    SCOPED_TRACE(v.label);
    start(std::string(v.room), {{"HidPuzvar", Value(2)}});
    openPanel(k);
    ASSERT_TRUE(level->zoomUI1);
    auto slot = at("panell.n" + std::to_string(k) + ".zoomUI2");
    EXPECT_EQ(slot && level->zoomUI1->parent() == slot.get(), framed.count(k) == 1);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The three code locks dialled from a saved game with their clue seen (or not).
struct CodeLock : Level1Test, ::testing::WithParamInterface<SlideCase> {
  std::string clip() const { return std::string("panell.n") + (GetParam().view + 1) + ".mc" + (GetParam().view + 1); }
  MovieClipPtr dial(int i) const { return at(clip() + "." + GetParam().dial + std::to_string(i)); }
  void turn(int i, int times) {
    for (int t = 0; t < times; ++t) {
      tap(clip() + ".n" + std::to_string(i));
      g.wait(100);
    }
  }
  void open(int clue) {
    const SlideCase& c = GetParam();
    start(c.room, {{c.counter, Value(c.atLock)}, {c.clue, Value(clue)}, {"puzzle44", Value(1)}});
    openPanel(std::stoi(c.view + 1));
    g.wait(3100);  // a message of the opening gone
  }
  // Every dial on its answer frame but dial 1, which stands `off` frames short of it.
  void dialAll(int off = 0) {
    const SlideCase& c = GetParam();
    for (int i = 1; i <= 4; ++i) turn(i, c.answer[static_cast<std::size_t>(i - 1)] - 1 - (i == 1 ? off : 0));
  }
};

TEST_P(CodeLock, AWrongCodeGivesMessage6AndLeavesTheDialsAndTheLockArmed) {
  const SlideCase& c = GetParam();
  open(1);
  dialAll(1);
  tap(clip() + ".lock1");
  g.wait(50);
  ASSERT_TRUE(shown("Mtxt"));
  EXPECT_EQ(at("Mtxt")->currentFrame(), 6);
  EXPECT_EQ(level->counter(c.counter), c.atLock);
  EXPECT_EQ(dial(1)->currentFrame(), c.answer[0] - 1);
  EXPECT_EQ(dial(4)->currentFrame(), c.answer[3]);
  turn(1, 1);
  tap(clip() + ".lock1");
  g.wait(3000);
  EXPECT_EQ(level->counter(c.counter), c.atLock + 1);
}

TEST_P(CodeLock, TheRightCodeBeforeTheClueIsSeenDoesNothing) {
  const SlideCase& c = GetParam();
  open(0);
  dialAll();
  g.audio.clearLog();
  tap(clip() + ".lock1");
  g.wait(1000);
  EXPECT_FALSE(shown("Mtxt"));
  EXPECT_EQ(level->counter(c.counter), c.atLock);
  EXPECT_EQ(at(clip() + ".lock1")->currentFrame(), 1);
  EXPECT_EQ(played(g, "lock_1"), 0);
}

TEST_P(CodeLock, ADialTurnsOnFromItsLastFrameBackToTheFirstWithAClick) {
  open(1);
  const int frames = dial(2)->totalFrames();
  ASSERT_GE(frames, GetParam().answer[1]);
  g.audio.clearLog();
  turn(2, frames - 1);
  EXPECT_EQ(dial(2)->currentFrame(), frames);
  turn(2, 1);
  EXPECT_EQ(dial(2)->currentFrame(), 1);
  EXPECT_EQ(played(g, "Marrowsnd"), frames);
}

TEST_P(CodeLock, TheDialsStandOnTheirFirstFrameAtEveryOpening) {
  const SlideCase& c = GetParam();
  open(1);
  dialAll(1);
  level->roomsPart().closezoom();
  g.wait(500);
  openPanel(std::stoi(c.view + 1));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(dial(i)->currentFrame(), 1) << "dial " << i;
}

INSTANTIATE_TEST_SUITE_P(Level1, CodeLock, ::testing::ValuesIn(kCodeLocks),
                         [](const auto& info) { return std::string(info.param.view); });

// The dial buttons of the two first locks show their pressed look for 80 ms.
TEST_F(Level1Test, TheDialButtonsOfTheCabinetShowTheirPressedLookFor80Ms) {
  start("main1", {{"puzzle8", Value(1)}, {"puzzle44", Value(1)}});
  openPanel(8);
  auto button = at("panell.n8.mc8.n3");
  EXPECT_EQ(button->currentFrame(), 1);
  tap("panell.n8.mc8.n3");
  g.wait(50);
  EXPECT_EQ(button->currentFrame(), 2);
  g.wait(50);
  EXPECT_EQ(button->currentFrame(), 1);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Medium mode raises the clock's counter to its ring-wheel step in memory only: the panel opens
// resting there, and on to its key once the ring wheel is solved.
struct ClockMedium : Level1Test, ::testing::WithParamInterface<int> {};

TEST_P(ClockMedium, OpensAtTheRingWheelStepOrAtTheKeyOnceSolved) {
  const int puzzle51 = GetParam();
  ObjectPtr record = savedRecord({{"labelname", Value("main2")}, {"_Hardmode", Value(false)},
                                  {"_Mediummode", Value(true)}, {"puzzle38", Value(15)}, {"task1", Value(1)},
                                  {"puzzle51", Value(puzzle51)}});
  level = g.resume<level1::Vgamecontainer1>(1, record, true);
  ASSERT_TRUE(level);
  g.wait(100);
  openPanel(12);
  g.wait(3000);
  EXPECT_EQ(at("panell.n12.mc12")->currentLabel(), puzzle51 ? "a4" : "a3");
  EXPECT_EQ(shown("panell.n12.mc12.zoom51"), puzzle51 == 0);
  EXPECT_EQ(level->recordData()->get("puzzle12").toInt(), puzzle51 ? 3 : 0) << "the preset is not saved";
}

INSTANTIATE_TEST_SUITE_P(Level1, ClockMedium, ::testing::Values(0, 1));

// After the passage into the attic the overlay rests hidden on the hatch's frame, and coming back
// to the study with no panel opened sets that panel up unseen.
TEST_F(Level1Test, TheAtticPassageLeavesTheOverlayHiddenOnTheHatchsFrame) {
  start("main2", {{"puzzle13", Value(1)}});
  openPanel(13);
  tap("panell.n13.mc13.tt");
  g.wait(100);
  ASSERT_EQ(level->sceneLabel(), "main6");
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(at("panell")->currentFrame(), 13);
  level->toScene("main2");
  g.wait(100);
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The torn map of panel a26: pieces placed from a saved game, completed by either route's set.
struct MapCase {
  const char* name;
  std::vector<char> placed;  // the pieces already there ('a' for `puzzle26a`, ...)
  int kind;                  // the piece dropped
  bool completes;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }
struct TornMap : Level1Test, ::testing::WithParamInterface<MapCase> {};

TEST_P(TornMap, ThePieceDroppedCompletesTheMapOnlyWithARoutesWholeSet) {
  const MapCase& c = GetParam();
  RecordKeys keys = {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"invFrameHint", bagOf({c.kind})}};
  std::vector<std::string> names;
  for (char p : c.placed) names.push_back(std::string("puzzle26") + p);
  for (const std::string& n : names) keys.push_back({n.c_str(), Value(1)});
  start("main5", keys);
  openPanel(26);
  g.wait(500);
  ASSERT_EQ(at("panell.n26.mc26")->currentLabel(), "a1");
  const std::string progress = level->progressText();
  g.audio.clearLog();
  g.drag(*level->bag().itemClip(1), *at("panell.n26.mc26"));
  g.wait(100);
  EXPECT_FALSE(holds(*level, c.kind));
  EXPECT_EQ(played(g, "paperattach_1"), 1);
  EXPECT_EQ(level->progressText(), progress) << "a piece adds no progress point";
  g.wait(1000);
  EXPECT_EQ(level->counter("puzzle26"), c.completes ? 2 : 0);
  EXPECT_EQ(level->tasvar[2], c.completes ? 1 : 0);
  EXPECT_EQ(at("panell.n26.mc26")->currentLabel(), c.completes ? "a2" : "a1");
  if (c.completes) {
    // Either set leaves all six of the no route's pieces counted.
    for (const char* p : {"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26e", "puzzle26f"})
      EXPECT_EQ(level->recordData()->get(p).toInt(), 1) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level1, TornMap,
    ::testing::Values(MapCase{"NoRouteSixth", {'a', 'b', 'c', 'd', 'e'}, 10, true},
                      MapCase{"YesRouteFifth", {'a', 'b', 'c', 'd'}, 12, true},
                      MapCase{"YesRouteSetFinishedByAnEarlierPiece", {'a', 'b', 'c', 'g'}, 27, true},
                      MapCase{"OneShortOfTheNoRoutesSet", {'a', 'b', 'c', 'd'}, 11, false},
                      MapCase{"OneShortOfTheYesRoutesSet", {'b', 'c', 'd'}, 12, false},
                      MapCase{"FirstPiece", {}, 47, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Opened with a whole set already counted, the map completes at once, each set counting as both.
struct MapOpened : Level1Test, ::testing::WithParamInterface<std::vector<char>> {};

TEST_P(MapOpened, CompletesAtOnceFromAWholeSet) {
  const std::vector<char>& placed = GetParam();
  RecordKeys keys = {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}};
  std::vector<std::string> names;
  for (char p : placed) names.push_back(std::string("puzzle26") + p);
  for (const std::string& n : names) keys.push_back({n.c_str(), Value(1)});
  start("main5", keys);
  openPanel(26);
  EXPECT_EQ(at("panell.n26.mc26")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle26"), 2);
  for (const char* p : {"puzzle26e", "puzzle26f", "puzzle26g"}) EXPECT_EQ(level->counter(p), 1) << p;
  EXPECT_EQ(level->tasvar[2], 1);
  EXPECT_TRUE(shown("taskcompl"));
}

INSTANTIATE_TEST_SUITE_P(Level1, MapOpened,
                         ::testing::Values(std::vector<char>{'a', 'b', 'c', 'd', 'e', 'f'},
                                           std::vector<char>{'a', 'b', 'c', 'd', 'g'}));

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The route question of the cat's corner: asked at every opening in hard mode until answered.
TEST_F(Level1Test, TheRouteQuestionIsAskedAtEveryOpeningUntilAnswered) {
  start("main4", {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}});
  openPanel(22);
  EXPECT_TRUE(shown("atxt"));
  level->roomsPart().closezoom();
  at("atxt")->setVisible(false);
  g.wait(500);
  openPanel(22);
  ASSERT_TRUE(shown("atxt"));
  EXPECT_EQ(at("panell.n22.mc22")->currentLabel(), "a1");
  EXPECT_TRUE(inputOn());
}

// The no answer starts the cat scene at once with input off, and rests with the first piece
// offered; the room then offers this panel and not the mouse hole.
TEST_F(Level1Test, TheNoAnswerPlaysTheCatSceneAndKeepsTheCatsCorner) {
  start("main4", {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}});
  openPanel(22);
  tap("atxt.no");
  EXPECT_FALSE(shown("atxt"));
  EXPECT_EQ(level->recordData()->get("puzzle62").toInt(), 1);
  ASSERT_TRUE(level->recordData()->get("dynamicgame").isBoolean()) << "saved";
  EXPECT_FALSE(level->recordData()->get("dynamicgame").toBoolean());
  EXPECT_FALSE(inputOn()) << "the cat scene plays";
  EXPECT_TRUE(shown("mov22"));
  EXPECT_FALSE(shown("mov23"));
  g.wait(4000);
  EXPECT_EQ(at("panell.n22.mc22")->currentLabel(), "a2");
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->counter("puzzle22"), 1);
  EXPECT_TRUE(shown("panell.n22.mc22.obj22"));
  level->roomsPart().closezoom();
  openPanel(22);
  EXPECT_FALSE(shown("atxt")) << "asked once";
}

TEST_F(Level1Test, MediumModeNeverAsksTheRouteQuestion) {
  ObjectPtr record = savedRecord({{"labelname", Value("main4")}, {"_Hardmode", Value(false)},
                                  {"_Mediummode", Value(true)}, {"puzzle38", Value(15)}, {"task1", Value(1)},
                                  {"puzzle17", Value(1)}});
  level = g.resume<level1::Vgamecontainer1>(1, record, true);
  ASSERT_TRUE(level);
  g.wait(100);
  openPanel(22);
  EXPECT_FALSE(shown("atxt"));
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Game time passed, in steps of 10 ms, until the level plays `sound` (at most `ms`).
double untilHeard(LevelGame& g, std::string_view sound, double ms = 5000) {
  double t = 0;
  for (; t < ms && played(g, sound) == 0; t += 10) g.wait(10);
  return t;
}

TEST_P(CodeLock, TheLockClacksAndOpensWithItsSound500MsLater) {
  const SlideCase& c = GetParam();
  open(1);
  dialAll();
  g.audio.clearLog();
  tap(clip() + ".lock1");
  EXPECT_EQ(played(g, "lock_1"), 1);
  EXPECT_EQ(at(clip() + ".lock1")->currentFrame(), 2);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(level->recordData()->get(c.counter).toInt(), c.atLock + 1);
  g.wait(480);
  EXPECT_EQ(played(g, "fix_1"), 0);
  g.wait(40);
  EXPECT_EQ(played(g, "fix_1"), 1);
}

// The panels that end by themselves close a moment after their last step (the cat's corner 150 ms,
// the tile lock 400 ms); the shelf's box opens panel a18 instead, which plays by itself and closes
// 150 ms after its own end.
struct SelfClosing {
  const char* name;
  const char* room;
  RecordKeys keys;
  int panel;
  const char* sound;  // heard as the last step is reached; "": the last step is reached at opening
  double delay;
  int other;  // another panel of the room
};
void PrintTo(const SelfClosing& c, std::ostream* os) { *os << c.name; }
struct SelfClosingPanel : Level1Test, ::testing::WithParamInterface<SelfClosing> {};

TEST_P(SelfClosingPanel, ClosesItselfAMomentAfterItsLastStep) {
  const SelfClosing& c = GetParam();
  start(c.room, c.keys);
  g.audio.clearLog();
  level->roomsPart().phitfun(c.panel);
  if (*c.sound) {
    untilHeard(g, c.sound);
    ASSERT_EQ(played(g, c.sound), 1) << c.sound << " never heard";
  }
  g.wait(c.delay - 30);
  EXPECT_TRUE(shown("panell"));
  g.wait(50);
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(inputOn());
}

// Closed by the player before it closes itself, the panel leaves the view opened since alone.
TEST_P(SelfClosingPanel, LeavesAViewOpenedMeanwhileAlone) {
  const SelfClosing& c = GetParam();
  start(c.room, c.keys);
  g.audio.clearLog();
  level->roomsPart().phitfun(c.panel);
  if (*c.sound) untilHeard(g, c.sound);
  ASSERT_TRUE(inputOn()) << "the panel can be closed";
  g.tap(at("panell.but"));
  g.tap(at("mov" + std::to_string(c.other)));
  g.wait(c.delay + 100);
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentLabel(), "a" + std::to_string(c.other));
}

INSTANTIATE_TEST_SUITE_P(Level1, SelfClosingPanel,
                         ::testing::Values(SelfClosing{"CatAsleep", "main4",
                                                       {{"puzzle6", Value(1)}, {"puzzle62", Value(1)},
                                                        {"puzzle16", Value(1)}},
                                                       16, "meow_1", 150, 17},
                                           SelfClosing{"TileLockOpen", "main4",
                                                       {{"HidPuzvar", Value(2)}, {"puzzle75", Value(1)},
                                                        {"puzzle19", Value(1)}},
                                                       19, "", 400, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, TheShelfsBoxOpensPanelA18150MsAfterItsLastStep) {
  start("main4", {{"puzzle17", Value(1)}});
  openPanel(17);
  EXPECT_EQ(at("panell")->currentLabel(), "a17");
  EXPECT_EQ(level->recordData()->get("puzzle17").toInt(), 2);
  g.wait(20);
  EXPECT_EQ(at("panell")->currentLabel(), "a17");
  g.wait(100);
  EXPECT_EQ(at("panell")->currentLabel(), "a18");
  EXPECT_FALSE(inputOn()) << "the box falls by itself";
  for (double t = 0; t < 5000 && level->counter("puzzle18") < 1; t += 10) g.wait(10);
  ASSERT_EQ(level->counter("puzzle18"), 1);
  EXPECT_TRUE(inputOn());
  g.wait(120);
  EXPECT_TRUE(shown("panell"));
  g.wait(50);
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(shown("rat")) << "the room shows its rat";
}

// The painting made whole completes the first task: the panel closes and the tick page shows.
TEST_F(Level1Test, ThePaintingMadeWholeClosesItsPanelAndTicksTheFirstTask) {
  start("main1", {{"puzzle2", Value(4)}, {"invFrameHint", bagOf({26})}});
  openPanel(2);
  g.drag(*level->bag().itemClip(1), *at("panell.n2.mc2"));
  g.audio.clearLog();
  for (double t = 0; t < 5000 && shown("panell"); t += 10) g.wait(10);
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->recordData()->get("tasvar1").toInt(), 1);
  EXPECT_TRUE(shown("taskcompl"));
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 3) << "the tick page";
  EXPECT_EQ(played(g, "tasktick"), 1);
  EXPECT_FALSE(shown("mov2"));
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The sliding-tile picture's hint slide, once earned, shows at every opening until the tiles are
// solved, and never after.
struct PictureSlide : Level1Test, ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PictureSlide, ShowsOnceEarnedUntilTheTilesAreSolved) {
  const auto& [slide3, puzzle25] = GetParam();
  start("main5", {{"slide3", Value(slide3)}, {"puzzle25", Value(puzzle25)}});
  openPanel(25);
  g.wait(500);
  EXPECT_EQ(shown("panell.n25.slide3"), slide3 == 1 && puzzle25 < 2);
}

INSTANTIATE_TEST_SUITE_P(Level1, PictureSlide,
                         ::testing::Values(std::make_tuple(0, 0), std::make_tuple(1, 0), std::make_tuple(1, 1),
                                           std::make_tuple(1, 2), std::make_tuple(1, 3)));

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// A mark of a panel closed before it went is gone when the panel is opened again.
TEST_F(Level1Test, AGlobeMarkOfAClosedPanelIsGoneAtTheNextOpening) {
  start("main2");
  openPanel(10);
  tap("panell.n10.mc10.puz.globe.n1");
  level->roomsPart().closezoom();
  g.wait(500);
  openPanel(10);
  EXPECT_FALSE(shown("panell.n10.mc10.puz.q1"));
}

}  // namespace
}  // namespace quorlin::testing
