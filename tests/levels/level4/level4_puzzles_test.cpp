// Level 4's mini-games played on the installed level: each resumed from a saved game, reached as
// a player reaches it, played through the stage's input, and checked for what its solve, its skip
// and its exits set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

using Level4Puzzles = Level4Game;

TEST_F(Level4Puzzles, LampBoardStartsOffWithTheLastThreeButtonsDownAndARowResetTestsNothing) {
  start("main2", {{"puzzle6", Value(1)}, {"puzzle7", Value(2)}, {"slide2", Value(1)}});
  openPanel(7);
  EXPECT_TRUE(at("panell.n7.slide2")->visible()) << "the hint read, its slide shows while the board is unsolved";
  const std::string board = "panell.n7.mc7.puzx1";
  EXPECT_EQ(frames(board, "a", 10), std::vector<int>(10, 1));
  EXPECT_EQ(frames(board, "n", 8), (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_FALSE(at("panell.n7.mc7.hit")->visible()) << "the switch was turned: the cover is gone";
  for (int b : {1, 2, 3, 5}) tap(board + ".n" + std::to_string(b), 150);
  EXPECT_EQ(frames(board, "a", 10), (std::vector<int>{2, 1, 1, 2, 1, 2, 2, 1, 1, 1}));
  // A row's reset turns that row off only; the other row and the buttons stay as they were.
  tap(board + ".r1");
  EXPECT_EQ(frames(board, "a", 10), (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 1, 1, 1}));
  EXPECT_EQ(frames(board, "n", 8), (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2}));
  tap(board + ".r2");
  for (int b : {1, 2, 3, 5, 6}) tap(board + ".n" + std::to_string(b), 150);
  EXPECT_EQ(record("puzzle7"), 2);
  tap(board + ".n7", 150);
  EXPECT_EQ(record("puzzle7"), 3);
  EXPECT_FALSE(at("panell.n7.slide2")->visible());
  g.wait(2000);
  EXPECT_EQ(at("panell.n7.mc7")->currentLabel(), "a4");
}

TEST_F(Level4Puzzles, LampBoardStaysCoveredUntilTheSwitchIsTurnedAndStartsAfreshAtEveryOpening) {
  start("main2", {{"puzzle7", Value(2)}});
  openPanel(7);
  EXPECT_TRUE(at("panell.n7.mc7.hit")->visible());
  level->roomsPart().closezoom();
  level->setCounter("puzzle6", 1);
  openPanel(7);
  const std::string board = "panell.n7.mc7.puzx1";
  tap(board + ".n1", 150);
  EXPECT_EQ(at(board + ".a1")->currentFrame(), 2);
  level->roomsPart().closezoom();
  openPanel(7);
  EXPECT_EQ(at(board + ".a1")->currentFrame(), 1);
}

TEST_F(Level4Puzzles, PictureTilesSwapOnlyNeighboursAndTheFifthSwapSolves) {
  startAtTheTiles();
  const std::string row = "panell.n8.mc8.puz2";
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{4, 3, 2, 1}));
  tap(row + ".a1");
  // A chosen tile carries a white glow of blur 20.
  EXPECT_EQ(at(row + ".a1")->filters(), (std::vector<GlowFilter>{{0xFFFFFF, 1, 20, 20, 2, 1, false, false}}));
  tap(row + ".a3", 1200);
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{4, 3, 2, 1})) << "1 and 3 are no neighbours";
  tap(row + ".a2");
  tap(row + ".a2", 1200);
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{4, 3, 2, 1})) << "a tile tapped twice stays";
  EXPECT_TRUE(at(row + ".a2")->filters().empty());
  const std::pair<int, int> swaps[] = {{1, 2}, {2, 3}, {3, 4}, {2, 3}, {1, 2}};
  for (auto [a, b] : swaps) {
    EXPECT_EQ(record("puzzle8"), 2);
    tap(row + ".a" + std::to_string(a));
    tap(row + ".a" + std::to_string(b), 1200);
  }
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{1, 3, 2, 4}));
  g.wait(300);
  EXPECT_EQ(record("puzzle8"), 3);
}

TEST_F(Level4Puzzles, SocketPartsFitOnlyOnTheirOwnPlaceAndAPanelClosedBeforeTheEndStillFinishes) {
  start("main5", {{"puzzle28", Value(2)}, {"puzzle28a", Value(1)}, {"puzzle30", Value(2)}});
  openPanel(30);
  g.wait(100);
  const std::string parts = "panell.n30.mc30.puz4";
  auto drag = [&](int piece, int place) {
    Point p = centre(*at(parts + ".hit" + std::to_string(piece)), *g.stage);
    Point q = centre(*at(parts + ".place" + std::to_string(place)), *g.stage);
    g.stage->pointerDown(p.x, p.y);
    g.stage->pointerMove(q.x, q.y);
    g.wait(50);
    g.stage->pointerUp(q.x, q.y);
    g.wait(50);
  };
  const double homeX = at(parts + ".hit2")->x();
  drag(2, 3);
  EXPECT_TRUE(at(parts + ".hit2")->visible());
  EXPECT_EQ(at(parts + ".hit2")->x(), homeX) << "a part let go elsewhere goes back";
  EXPECT_EQ(at(parts + ".h3")->alpha(), 0);
  for (int k : {2, 4, 1}) drag(k, k);
  EXPECT_EQ(at(parts + ".h2")->alpha(), 1);
  EXPECT_FALSE(at(parts + ".hit2")->visible());
  drag(3, 3);
  level->roomsPart().closezoom();
  EXPECT_EQ(record("puzzle30"), 2) << "saved only 300 ms after the last part";
  g.wait(400);
  EXPECT_EQ(record("puzzle30"), 3);
  // The panel's finish runs all the same: its hotspot goes and the Guard's table opens.
  EXPECT_FALSE(at("mov30")->visible());
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_NE(at("oc2")->currentFrame(), 1);
}

TEST_F(Level4Puzzles, ASocketPartFitsWithOneCornerOverItsPlaceAndADragOverTheHudEndsAtOnce) {
  start("main5", {{"puzzle28", Value(2)}, {"puzzle28a", Value(1)}, {"puzzle30", Value(2)}});
  openPanel(30);
  g.wait(100);
  const std::string parts = "panell.n30.mc30.puz4";
  auto piece = at(parts + ".hit1");
  const Rect place = at(parts + ".h1")->getBounds(g.stage.get());
  const double homeX = piece->x(), homeY = piece->y();
  // Grabbed at its centre and let go with its lower right corner `inside` pixels over the
  // place's upper left corner (a gap where negative).
  auto dropAtCorner = [&](double inside) {
    const Rect box = piece->getBounds(g.stage.get());
    const Point grab = centre(*piece, *g.stage);
    const double x = place.x + inside - box.width / 2, y = place.y + inside - box.height / 2;
    g.stage->pointerDown(grab.x, grab.y);
    g.stage->pointerMove(x, y);
    g.wait(50);
    g.stage->pointerUp(x, y);
    g.wait(50);
  };
  dropAtCorner(-2);
  EXPECT_TRUE(piece->visible()) << "two pixels short of its place";
  EXPECT_EQ(piece->x(), homeX);
  EXPECT_EQ(piece->y(), homeY);
  // Slid across a HUD zone the drag ends there, the part back at its start; the release over
  // its place then finds it at its start and fits nothing.
  const Point grab = centre(*piece, *g.stage);
  const Point zone = centre(*level->mcGamePlayUI->find("hit1"), *g.stage);
  g.stage->pointerDown(grab.x, grab.y);
  g.stage->pointerMove(zone.x, zone.y);
  g.wait(100);
  EXPECT_EQ(piece->x(), homeX);
  const Point over = centre(*at(parts + ".place1"), *g.stage);
  g.stage->pointerMove(over.x, over.y);
  g.wait(50);
  EXPECT_EQ(piece->x(), homeX) << "the drag does not pick up again";
  g.stage->pointerUp(over.x, over.y);
  g.wait(50);
  EXPECT_TRUE(piece->visible());
  dropAtCorner(2);
  EXPECT_FALSE(piece->visible()) << "a corner over its place fits";
  EXPECT_EQ(at(parts + ".h1")->alpha(), 1);
}

// Each grab sounds "objectdrop" and each fit "buttonclick"; two parts fitted and the panel closed,
// it opens again with every part loose; the fourth fit hides the solution picture at once and
// 300 ms later saves the solve, shields the room and plays the panel on, with no progress step.
TEST_F(Level4Puzzles, SocketPartsSoundTheirGrabAndFitStartAfreshAndTheFourthFinishes300MsLater) {
  start("main5", {{"puzzle28", Value(2)}, {"puzzle28a", Value(1)}, {"puzzle30", Value(2)}, {"slide7", Value(1)},
                  {"procount", Value(10)}});
  const std::string parts = "panell.n30.mc30.puz4";
  auto fit = [&](int k) {
    g.audio.clearLog();
    g.drag(*at(parts + ".hit" + std::to_string(k)), *at(parts + ".h" + std::to_string(k)));
    EXPECT_EQ(heard(), (std::vector<std::string>{"objectdrop", "buttonclick"})) << "part " << k;
    EXPECT_FALSE(at(parts + ".hit" + std::to_string(k))->visible()) << "part " << k;
  };
  openPanel(30);
  g.wait(100);
  ASSERT_TRUE(at("panell.n30.slide7")->visible());
  fit(3);
  fit(1);
  tap("panell.but", 800);
  openPanel(30);
  g.wait(100);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(at(parts + ".hit" + std::to_string(k))->visible()) << "part " << k << " loose again";
    EXPECT_EQ(at(parts + ".h" + std::to_string(k))->alpha(), 0) << "outline " << k;
  }
  for (int k : {4, 2, 1}) fit(k);
  ASSERT_TRUE(at("panell.n30.slide7")->visible());
  fit(3);
  EXPECT_FALSE(at("panell.n30.slide7")->visible());
  g.wait(200);
  EXPECT_EQ(record("puzzle30"), 2);
  EXPECT_EQ(at("panell.n30.mc30")->currentLabel(), "a3");
  g.wait(99);
  EXPECT_EQ(record("puzzle30"), 2) << "a millisecond before the end of the wait";
  g.wait(1);
  EXPECT_EQ(record("puzzle30"), 3) << "300 ms after the fourth fit";
  EXPECT_TRUE(at("ss")->visible());
  // In hard mode the panel closes itself and the Guard's table opens with its light, uncovering
  // the duel's hotspot.
  g.audio.clearLog();
  for (int t = 0; t < 8000 && record("puzzle36a") < 1; t += 100) g.wait(100);
  EXPECT_EQ(record("puzzle36a"), 1);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(at("mov30")->visible());
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Lighg"), sounds.end());
  g.wait(200);
  EXPECT_TRUE(at("oc2.zoom4")->visible());
  EXPECT_FALSE(at("ss")->visible());
  EXPECT_EQ(record("procount"), 10);
}

// Each token of window iner7 and each part of panel a30's socket goes in with "fix" and then its
// own effect on the same channel, which is the one heard.
TEST_F(Level4Puzzles, EachSocketPlaysFixThenItsOwnEffectAsAnItemGoesIn) {
  struct Case {
    const char* room;
    const char* view;
    std::initializer_list<std::pair<const char*, Value>> keys;
    int kind;
    const char* target;
    const char* effect;
  };
  const Case cases[] = {
      {"main6", "iner7", {{"ipuzzle7", Value(1)}}, 32, "panell.mc", "woodclick_4"},
      {"main5", "a30", {{"puzzle28", Value(2)}, {"puzzle28a", Value(1)}, {"puzzle30", Value(1)}}, 22, "panell.n30.mc30", "objectdrop_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    auto list = std::make_shared<Array>();
    list->dense.push_back(Value(c.kind));
    if (std::string_view(c.view) == "iner7") list->dense.push_back(Value(35));
    std::vector<std::pair<const char*, Value>> keys(c.keys);
    keys.emplace_back("invFrameHint", Value(list));
    start(c.room, keys);
    if (std::string_view(c.view) == "iner7")
      level->viewSteps().openWindow("iner7");
    else
      openPanel(30);
    g.wait(1500);
    ASSERT_EQ(at(c.target)->currentLabel(), "a2");
    g.audio.clearLog();
    g.drag(*level->bag().itemClip(1), *at(c.target));
    g.wait(100);
    std::vector<std::string> effects;
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ") && line.find("_4 ") != std::string::npos) effects.push_back(line.substr(5, line.find(' ', 5) - 5));
    EXPECT_EQ(effects, (std::vector<std::string>{"fix_4", c.effect}));
    g.releaseShell();
  }
}

// The token board in the library with its cover lifted: what a tap chooses and lights, at the
// board's corners, edges and beside another token, the sounds of taps, slides and the solve, and
// a fresh board at every opening.
struct TokenBoard : Level4Puzzles {
  const std::string grid = "panell.mc.puz41";
  void open() {
    start("main6", {{"ipuzzle7", Value(2)}, {"ipuzzle7a", Value(1)}, {"ipuzzle7b", Value(1)}, {"ipuzzle7c", Value(1)},
                    {"puzzle39", Value(1)}, {"slide8", Value(1)}, {"procount", Value(10)}, {"invFrameHint", Value::newArray()}});
    openWindow();
  }
  void openWindow() {
    level->viewSteps().openWindow("iner7");
    g.wait(200);
    ASSERT_EQ(at("panell.mc")->currentLabel(), "a3");
  }
  int frame(int cell) const {
    auto clip = at(grid + ".q" + std::to_string(cell));
    return clip ? clip->currentFrame() : 0;
  }
  void tapCell(int cell, double ms = 100) { tap(grid + ".q" + std::to_string(cell), ms); }
  void move(int from, int to) {
    tapCell(from);
    tapCell(to, 700);
    ASSERT_EQ(frame(to) != 4 && frame(from) == 4, true) << from << " to " << to;
  }
  // The cells lit as destinations.
  std::vector<int> lit() const {
    std::vector<int> out;
    for (int c = 1; c <= 64; ++c)
      if (frame(c) == 5) out.push_back(c);
    return out;
  }
  // The cells that show a token, with its frame.
  std::vector<std::pair<int, int>> tokens() const {
    std::vector<std::pair<int, int>> out;
    for (int c = 1; c <= 64; ++c)
      if (frame(c) != 4 && frame(c) != 5) out.push_back({c, frame(c)});
    return out;
  }
};

TEST_F(TokenBoard, StartsWithItsThreeTokensAndLightsOnlyFreeNeighboursWithoutWrapping) {
  open();
  const std::vector<std::pair<int, int>> start = {{13, 2}, {18, 1}, {38, 3}};
  EXPECT_EQ(tokens(), start);
  tapCell(18);
  EXPECT_EQ(lit(), (std::vector<int>{10, 17, 19, 26}));
  tapCell(17, 700);
  tapCell(17);
  EXPECT_EQ(lit(), (std::vector<int>{9, 18, 25})) << "the left edge: no wrap to cell 16";
  tapCell(9, 700);
  tapCell(9);
  tapCell(1, 700);
  tapCell(1);
  EXPECT_EQ(lit(), (std::vector<int>{2, 9})) << "a corner";
  tapCell(1);
  EXPECT_TRUE(lit().empty()) << "the chosen token tapped again clears the choice";
  // Token 2 beside token 3's cell does not light it; the bottom row moves along.
  move(38, 46);
  move(46, 54);
  move(54, 62);
  tapCell(62);
  EXPECT_EQ(lit(), (std::vector<int>{54, 61, 63}));
  tapCell(61, 700);
  move(13, 21);
  move(21, 29);
  move(29, 37);
  move(37, 45);
  move(45, 53);
  tapCell(53);
  EXPECT_EQ(lit(), (std::vector<int>{45, 52, 54})) << "token 3 below on cell 61 is not lit";
}

TEST_F(TokenBoard, AFreeCellTappedFirstChoosesNothingAndEveryTapSoundsAWoodClick) {
  open();
  g.audio.clearLog();
  tapCell(20);
  EXPECT_TRUE(lit().empty());
  tapCell(26);
  EXPECT_TRUE(lit().empty()) << "nothing was chosen: a free cell is no destination";
  tapCell(18);
  EXPECT_EQ(lit().size(), 4u);
  EXPECT_EQ(heard(), (std::vector<std::string>{"woodclick", "woodclick", "woodclick"}));
  g.audio.clearLog();
  tapCell(26, 100);
  EXPECT_EQ(heard(), (std::vector<std::string>{"woodclick", "swap"}));
  // Input is off for the half second the token slides.
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(350);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(100);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_TRUE(lit().empty());
  g.wait(100);
  EXPECT_EQ(frame(26), 1);
  EXPECT_EQ(frame(18), 4);
}

TEST_F(TokenBoard, AChoiceLeftByClosingTheWindowIsGoneAndTheBoardStartsAgain) {
  open();
  move(18, 26);
  tapCell(13);
  tap("panell.closeBtn", 800);
  openWindow();
  const std::vector<std::pair<int, int>> start = {{13, 2}, {18, 1}, {38, 3}};
  EXPECT_EQ(tokens(), start);
  EXPECT_TRUE(lit().empty());
  tapCell(38);
  EXPECT_EQ(lit(), (std::vector<int>{30, 37, 39, 46}));
}

// A token that passed its target does not count; the last move onto the goal completes the window
// at once with "Drawer", without progress points, and hides the note's hotspot and the slide.
TEST_F(TokenBoard, TheGoalCountsOnlyWithEveryTokenOnItsTarget) {
  open();
  ASSERT_TRUE(at("mov39")->visible());
  // The solution picture as the window's text hint, closed in this opening, leaves it.
  at("panell.mc.slide8")->setVisible(true);
  for (auto [a, b] : std::initializer_list<std::pair<int, int>>{{38, 30}, {30, 31}, {31, 32}, {18, 26}, {26, 34}, {13, 21}})
    move(a, b);
  EXPECT_EQ(record("ipuzzle7"), 2);
  g.audio.clearLog();
  tapCell(32);
  tapCell(31, 700);
  EXPECT_EQ(record("ipuzzle7"), 3);
  const std::vector<std::string> sounds = heard();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Drawer"), sounds.end());
  EXPECT_FALSE(at("mov39")->visible());
  EXPECT_FALSE(at("panell.mc.slide8")->visible());
  g.wait(2000);
  EXPECT_EQ(at("panell.mc")->currentLabel(), "a4");
  EXPECT_EQ(record("procount"), 10);
}

TEST_F(Level4Puzzles, TokenBoardSolvesInFiveMovesOverAnyRoomAndAWrongTapOnlyClearsTheChoice) {
  start("main5", {{"ipuzzle7", Value(2)},
                  {"ipuzzle7a", Value(1)},
                  {"ipuzzle7b", Value(1)},
                  {"ipuzzle7c", Value(1)},
                  {"puzzle39", Value(1)},
                  {"invFrameHint", Value::newArray()}});
  level->viewSteps().openWindow("iner7");
  g.wait(200);
  const std::string grid = "panell.mc.puz41";
  ASSERT_EQ(at("panell.mc")->currentLabel(), "a3");
  tap(grid + ".q18");
  EXPECT_EQ(at(grid + ".q26")->currentFrame(), 5);
  tap(grid + ".q13");
  EXPECT_EQ(at(grid + ".q26")->currentFrame(), 4) << "a second tap on another token clears the choice";
  EXPECT_EQ(at(grid + ".q13")->currentFrame(), 2);
  const std::pair<int, int> moves[] = {{18, 26}, {26, 34}, {13, 21}, {38, 30}, {30, 31}};
  for (auto [a, b] : moves) {
    EXPECT_EQ(record("ipuzzle7"), 2);
    tap(grid + ".q" + std::to_string(a));
    tap(grid + ".q" + std::to_string(b), 700);
  }
  EXPECT_EQ(record("ipuzzle7"), 3);
}

TEST_F(Level4Puzzles, SliderSkipOpensThePowerBoxOnItsWaitingStepAndItsExitButtonLeadsToTheCellar) {
  start("zoom51");
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(level->videoID1, 1);
  EXPECT_EQ(level->puzzleHud().zoomID, 20067);
  tap("butt", 700);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(record("puzzle51"), 0);
  level->toScene("zoom51");
  level->puzzleHud().funskip1Puzzle(true);
  EXPECT_EQ(record("puzzle51"), 2);
  EXPECT_EQ(record("puzzle40"), 1);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(at("panell")->currentLabel(), "a20");
  g.wait(3000);
  EXPECT_EQ(record("puzzle40"), 2) << "the power box plays on to its last step";
}

// A node puzzle's moves played from its start. Its last slide ends 500 ms after the tap,
// the goal is tested `testMs` later and the solve counted `solvedMs` after
// that; the checks fall 25 ms either side of that moment. Once tested, `movable`
// (a node linked to the empty one) takes no tap.
void playNodePuzzle(Level4Puzzles& t, const char* scene, const char* nodes, const std::vector<int>& moves,
                    double testMs, double solvedMs, int movable, const char* counter) {
  t.start(scene);
  auto node = [&](int k) { return std::string(nodes) + std::to_string(k); };
  for (std::size_t i = 0; i + 1 < moves.size(); ++i) t.tap(node(moves[i]), 1300);
  constexpr double kSlideEnd = 500;
  t.tap(node(moves.back()), kSlideEnd + testMs + 30);
  const int before = t.at(node(movable))->currentFrame();
  t.tap(node(movable), 0);
  EXPECT_EQ(t.at(node(movable))->currentFrame(), before);
  t.g.wait(solvedMs - 30 - 25);
  EXPECT_EQ(t.record(counter), 0);
  t.g.wait(50);
  EXPECT_EQ(t.record(counter), 1);
  EXPECT_EQ(t.level->sceneLabel(), "zoom58");
}

TEST_F(Level4Puzzles, TheSliderCountsItsSolve600And150MsAfterItsLastSlide) {
  playNodePuzzle(*this, "zoom51", "puzv.a", {8, 13, 12, 7, 10, 5, 4, 9, 17, 15, 1, 3, 11, 8, 10, 9, 17, 1, 9}, 600, 150,
                 1, "puzzle51");
}

TEST_F(Level4Puzzles, TheHubCountsItsSolve100And160MsAfterItsLastSlide) {
  playNodePuzzle(*this, "zoom52", "puz42.q", {4, 12, 11, 3, 1, 8, 16, 17, 9, 1, 5, 13, 14, 15, 16, 8, 1}, 100, 160, 2,
                 "puzzle52");
}

// The two node screens entered: their start layouts, the room behind them closed and the game HUD
// hidden; a node that cannot move only clicks, one that can clicks and slides with input off for
// its half second; the puzzle HUD's back button returns to the room.
TEST_F(Level4Puzzles, EachNodeScreenStartsAtItsLayoutAndSlidesOnlyAlongItsLinks) {
  struct Screen {
    const char* scene;
    const char* puzzle;
    const char* node;
    std::vector<int> start;
    int stuck, moves, empty;
    const char* back;
  };
  const Screen screens[] = {
      {"zoom51", "puzv", "a", {2, 1, 2, 1, 2, 1, 2, 1, 3, 2, 1, 2, 1, 2, 1, 2, 1}, 2, 17, 9, "main3"},
      {"zoom52", "puz42", "q", {3, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1}, 13, 4, 1, "main4"},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.scene);
    start("main2");
    level->toScene(s.scene);
    g.wait(300);
    const std::string nodes = std::string(s.puzzle) + "." + s.node;
    EXPECT_EQ(level->recordData()->get("labelname").toString(), s.scene);
    EXPECT_EQ(frames(s.puzzle, s.node, 17), s.start);
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_FALSE(level->mcGamePlayUI->visible());
    g.audio.clearLog();
    tap(nodes + std::to_string(s.stuck), 700);
    EXPECT_EQ(frames(s.puzzle, s.node, 17), s.start);
    EXPECT_EQ(heard(), (std::vector<std::string>{"clicks"}));
    g.audio.clearLog();
    tap(nodes + std::to_string(s.moves), 0);
    EXPECT_EQ(heard(), (std::vector<std::string>{"clicks"}));
    g.wait(400);
    EXPECT_FALSE(level->gameMc->mouseChildren()) << "input is off while the piece slides";
    g.wait(300);
    EXPECT_TRUE(level->gameMc->mouseChildren());
    std::vector<int> moved = s.start;
    std::swap(moved[static_cast<std::size_t>(s.moves - 1)], moved[static_cast<std::size_t>(s.empty - 1)]);
    EXPECT_EQ(frames(s.puzzle, s.node, 17), moved);
    // The puzzle HUD's reset sets the start layout up again on the same screen.
    g.tap(level->puzzle_design->find("resetbtn"));
    g.wait(700);
    EXPECT_EQ(level->sceneLabel(), s.scene);
    EXPECT_EQ(frames(s.puzzle, s.node, 17), s.start);
    g.tap(level->puzzle_design->find("downbtn"));
    g.wait(700);
    EXPECT_EQ(level->sceneLabel(), s.back);
    g.releaseShell();
  }
}

// The slider's four one-way links, played: 17 into the empty 9, then 1 into 17; with 1 empty
// neither 15 nor 17 moves, 14 does; with 14 empty, 1 does not.
TEST_F(Level4Puzzles, TheSlidersOneWayLinksHoldInPlay) {
  start("zoom51");
  auto empty = [&] {
    const std::vector<int> f = frames("puzv", "a", 17);
    return static_cast<int>(std::find(f.begin(), f.end(), 3) - f.begin()) + 1;
  };
  const std::pair<int, int> taps[] = {{17, 17}, {1, 1}, {15, 1}, {17, 1}, {14, 14}, {1, 14}};
  for (auto [node, emptyAfter] : taps) {
    tap("puzv.a" + std::to_string(node), 700);
    EXPECT_EQ(empty(), emptyAfter) << "after a tap on node " << node;
  }
}

TEST_F(Level4Puzzles, HubResetButtonRestoresTheStartOnTheSameScreenAndRingNodesNeverEnterTheHub) {
  start("zoom52");
  const std::string hub = "puz42";
  const std::vector<int> startLayout = frames(hub, "q", 17);
  tap(hub + ".q4", 700);
  EXPECT_NE(frames(hub, "q", 17), startLayout);
  tap(hub + ".reset_btn", 100);
  EXPECT_EQ(frames(hub, "q", 17), startLayout);
  tap(hub + ".q10", 700);
  EXPECT_EQ(frames(hub, "q", 17), startLayout) << "a ring node never moves straight into the hub";
}

TEST_F(Level4Puzzles, AGameLeftOnTheCompleteScreenOfTheHubRunsTheExitOnItsNextStart) {
  start("zoom58", {{"puzzle52", Value(1)}, {"puzzle23", Value(1)}});
  g.wait(4000);
  EXPECT_EQ(record("puzzle52"), 2);
  EXPECT_EQ(record("puzzle23"), 2);
  EXPECT_EQ(level->sceneLabel(), "main4");
}

// The duel's misses and finds in each round, as its life bars count them.
struct Duel : Level4Puzzles {
  void pair(int a, int b) {
    tap("zm2.piece.piece1.i" + std::to_string(a));
    tap("zm2.piece.piece1.i" + std::to_string(b), 400);
  }
  int man() const { return at("zm2.manlife")->currentFrame(); }
  int lion() const { return at("zm2.lionlife")->currentFrame(); }
  int round() const { return at("zm2.sym")->currentFrame(); }
  void toRound(int r) {
    for (int k = 1; k <= 6 * (r - 1); k += 2) pair(k, k + 1);
    ASSERT_EQ(round(), r);
  }
};

TEST_F(Duel, EachRoundCountsItsMissesAndFindsAsItsRulesSay) {
  struct Case {
    int round;
    int a, b;
    int manOn;   // frames the player's bar moves on
    int lionOn;  // frames the lion's bar moves on
    int roundAfter;
  };
  const Case cases[] = {
      {1, 1, 3, 1, 0, 1},   {1, 4, 4, 1, 0, 1},   {1, 2, 1, 0, 1, 1},   {2, 1, 2, 1, 0, 2},
      {2, 9, 9, 1, 0, 2},   {2, 12, 11, 0, 1, 2}, {3, 13, 13, 0, 0, 3}, {3, 16, 1, 0, 0, 3},
      {3, 17, 17, 1, 0, 3}, {3, 18, 2, 1, 0, 3},  {3, 17, 18, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("round " + std::to_string(c.round) + ": " + std::to_string(c.a) + " and " + std::to_string(c.b));
    start("zoom4");
    toRound(c.round);
    const int man0 = man(), lion0 = lion();
    g.audio.clearLog();
    pair(c.a, c.b);
    EXPECT_EQ(heard(), (std::vector<std::string>{"buttonclick", "buttonclick"}));
    EXPECT_EQ(man() - man0, c.manOn);
    EXPECT_EQ(lion() - lion0, c.lionOn);
    EXPECT_EQ(round(), c.roundAfter);
    g.releaseShell();
  }
}

TEST_F(Duel, APairFoundAgainCountsAgainWithoutAdvancingTheRound) {
  start("zoom4");
  pair(1, 2);
  EXPECT_FALSE(at("zm2.sym.s1")->visible());
  const int once = lion();
  pair(2, 1);
  EXPECT_EQ(lion(), once + 1);
  EXPECT_FALSE(at("zm2.sym.s1")->visible());
  EXPECT_EQ(round(), 1);
  pair(3, 4);
  pair(5, 6);
  EXPECT_EQ(round(), 2);
}

TEST_F(Duel, AFoundPairTakesEffect300MsLaterWithInputOffMeanwhile) {
  start("zoom4");
  tap("zm2.piece.piece1.i3");
  tap("zm2.piece.piece1.i4", 0);
  g.wait(250);
  EXPECT_TRUE(at("zm2.sym.s2")->visible());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(100);
  EXPECT_FALSE(at("zm2.sym.s2")->visible());
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

TEST_F(Duel, TheNinthCountedMissEndsTheDuelInRoundThreeAndTheRestartIsRoundOne) {
  start("zoom4");
  for (int miss = 1; miss <= 4; ++miss) pair(1, 3);
  toRound(3);
  for (int miss = 5; miss <= 8; ++miss) pair(17, 1);
  pair(14, 2);
  EXPECT_FALSE(at("zm2.reset")->visible()) << "a miss from piece 14 costs nothing";
  pair(18, 3);
  EXPECT_TRUE(at("zm2.reset")->visible());
  EXPECT_EQ(round(), 1);
  EXPECT_EQ(lion(), 1);
  EXPECT_TRUE(at("zm2.sym.s1")->visible());
  tap("zm2.reset.rsst");
  EXPECT_EQ(man(), 1);
  pair(1, 2);
  EXPECT_FALSE(at("zm2.sym.s1")->visible());
}

TEST_F(Level4Puzzles, DuelWonCountsNoProgressStepAndOpensThePrizeCase) {
  start("zoom4", {{"procount", Value(10)}});
  ASSERT_EQ(level->sceneLabel(), "zoom4");
  for (int k = 1; k <= 18; k += 2) {
    tap("zm2.piece.piece1.i" + std::to_string(k));
    tap("zm2.piece.piece1.i" + std::to_string(k + 1), 400);
  }
  EXPECT_EQ(record("puzzle32a"), 1);
  EXPECT_EQ(record("procount"), 10);
  EXPECT_EQ(level->sceneLabel(), "main5");
  EXPECT_EQ(at("panell")->currentLabel(), "a32");
  // Its animation played, the prize case offers its card and closes with its button.
  g.wait(4000);
  EXPECT_EQ(record("puzzle32"), 1);
  EXPECT_TRUE(at("panell.n32.mc32.obj27")->visible());
  tap("panell.but", 800);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(level->sceneLabel(), "main5");
  EXPECT_TRUE(at("mov32")->visible());
}

TEST_F(Level4Puzzles, DuelSkipCountsOneProgressStep) {
  start("zoom4", {{"procount", Value(10)}});
  level->puzzleHud().funskip1Puzzle(true);
  EXPECT_EQ(record("puzzle32a"), 1);
  EXPECT_GT(record("procount"), 10);
  EXPECT_EQ(level->sceneLabel(), "main5");
  EXPECT_EQ(at("panell")->currentLabel(), "a32");
}

TEST_F(Level4Puzzles, TheDuelKeepsTheHudFromTapsUntilItsLeaveButtonReturnsToTheWorkshop) {
  start("zoom4");
  EXPECT_FALSE(at("gamebtn")->mouseChildren());
  EXPECT_EQ(level->videoID1, 5);
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "zoom4");
  EXPECT_FALSE(at("taskcompl")->visible());
  EXPECT_FALSE(at("panell")->visible());
  tap("zm2.downbtn", 700);
  EXPECT_EQ(level->sceneLabel(), "main5");
  EXPECT_TRUE(at("gamebtn")->mouseChildren());
  EXPECT_EQ(record("puzzle32a"), 0);
}

TEST_F(Level4Puzzles, NineCountedMissesShowTheRestartPanelWhichStartsRoundOneAgain) {
  start("zoom4");
  for (int miss = 1; miss <= 9; ++miss) {
    EXPECT_FALSE(at("zm2.reset")->visible()) << "before miss " << miss;
    tap("zm2.piece.piece1.i1");
    tap("zm2.piece.piece1.i3");
  }
  EXPECT_TRUE(at("zm2.reset")->visible());
  EXPECT_EQ(at("zm2.manlife")->currentFrame(), 1);
  tap("zm2.reset.rsst");
  EXPECT_FALSE(at("zm2.reset")->visible());
  tap("zm2.piece.piece1.i1");
  tap("zm2.piece.piece1.i2", 400);
  EXPECT_FALSE(at("zm2.sym.s1")->visible());
}

// The glow that marks what is chosen or sliding, in each puzzle's own colour and size: the duel's
// chosen piece and found slot, the slider's and the hub's sliding node; a miss clears the duel's.
TEST_F(Level4Puzzles, EachPuzzleMarksWhatIsChosenOrSlidingWithItsOwnGlow) {
  auto glowOf = [&](std::string_view path) -> std::vector<GlowFilter> { return at(path)->filters(); };
  const GlowFilter yellow{0xFFFF00, 1, 20, 20};
  start("zoom4");
  tap("zm2.piece.piece1.i1");
  ASSERT_EQ(glowOf("zm2.piece.piece1.i1").size(), 1u);
  EXPECT_EQ(glowOf("zm2.piece.piece1.i1")[0].color, yellow.color);
  EXPECT_EQ(glowOf("zm2.piece.piece1.i1")[0].blurX, 20);
  EXPECT_EQ(glowOf("zm2.piece.piece1.i1")[0].blurY, 20);
  tap("zm2.piece.piece1.i5", 400);
  EXPECT_TRUE(glowOf("zm2.piece.piece1.i1").empty()) << "a miss clears every glow";
  tap("zm2.piece.piece1.i3");
  tap("zm2.piece.piece1.i4", 400);
  ASSERT_EQ(glowOf("zm2.sym.b2").size(), 1u);
  EXPECT_EQ(glowOf("zm2.sym.b2")[0].color, yellow.color);
  EXPECT_TRUE(glowOf("zm2.piece.piece1.i3").empty());
  g.releaseShell();

  struct Slide {
    const char* scene;
    const char* node;
    std::uint32_t color;
    bool inner;
  };
  for (const Slide& s : {Slide{"zoom51", "puzv.a17", 0x0000CC, false}, Slide{"zoom52", "puz42.q4", 0xFFFFFF, true}}) {
    SCOPED_TRACE(s.scene);
    start(s.scene);
    tap(s.node, 200);
    ASSERT_EQ(glowOf(s.node).size(), 1u);
    EXPECT_EQ(glowOf(s.node)[0].color, s.color);
    EXPECT_EQ(glowOf(s.node)[0].inner, s.inner);
    EXPECT_EQ(glowOf(s.node)[0].blurX, 20);
    g.wait(600);
    EXPECT_TRUE(glowOf(s.node).empty()) << "the glow goes with the slide's end";
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
