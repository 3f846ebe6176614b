// The loft's push board: its way in, a way through it played by its buttons, and what a solve and
// a skip lead to (the board's prize window in the garden shed), with no puzzle-complete screen.
#include <map>
#include <queue>

#include "levels/level2/level2_game.h"
#include "minigames/board_rules.h"

namespace quorlin::testing {
namespace {

// The fewest pushes from the board's start to its goal, by the board's own rules.
std::vector<int> wayThrough() {
  const board::Layout layout = board::standardLayout();
  std::map<board::Cells, std::pair<board::Cells, int>> from;
  std::queue<board::Cells> next;
  next.push(layout.start);
  from[layout.start] = {layout.start, 0};
  while (!next.empty()) {
    const board::Cells cells = next.front();
    next.pop();
    if (board::solved(cells, layout)) {
      std::vector<int> way;
      for (board::Cells c = cells; c != layout.start; c = from[c].first) way.insert(way.begin(), from[c].second);
      return way;
    }
    for (int b = board::Up; b <= board::Left; ++b) {
      const board::Cells after = board::turn(board::push(cells, b));
      if (from.emplace(after, std::make_pair(cells, b)).second) next.push(after);
    }
  }
  return {};
}

struct PushBoardScreen : Level2Game {
  void enter() {
    start("main5", {{"puzzle15", Value(4)}});
    ASSERT_TRUE(shown("zoom53"));
    tap("zoom53");
    ASSERT_EQ(level->sceneLabel(), "zoom53");
  }
  void expectPrizeWindow() {
    EXPECT_GE(level->counter("ipuzzle7"), 3);
    EXPECT_EQ(level->sceneLabel(), "main4");
    g.wait(400);
    EXPECT_TRUE(shown("panell"));
    EXPECT_EQ(at("panell")->currentLabel(), "iner7");
  }
};

TEST_F(PushBoardScreen, TheLoftLeadsInAndItsCloseAndBackLeadToTheShedAndTheLoft) {
  enter();
  g.tap(level->stageClip("butt"));
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main4");
  level->toScene("main5");
  g.wait(100);
  tap("zoom53");
  g.tap(level->puzzle_design->find("downbtn"));
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main5");
}

TEST_F(PushBoardScreen, ASolveOpensThePrizeWindowInTheShedWithoutThePuzzleCompleteScreen) {
  const std::vector<int> way = wayThrough();
  ASSERT_FALSE(way.empty());
  enter();
  const int points = level->procount;
  for (int b : way) {
    ASSERT_EQ(level->sceneLabel(), "zoom53");
    tap("puz59.n" + std::to_string(b), 1000);
  }
  EXPECT_GT(level->procount, points);
  expectPrizeWindow();
  // The window plays on to its prize: the lodge key.
  g.wait(3000);
  g.tap(level->stageClip("panell.mc.obj27"));
  g.wait(1500);
  EXPECT_EQ(level->counter("ipuzzle7"), 5);
}

TEST_F(PushBoardScreen, AGrantedSkipLeadsToThePrizeWindowToo) {
  enter();
  g.shell->state().NewTotalSkipCount = 20;
  g.shell->state().dontshow_skipvar = true;
  g.tap(level->puzzle_design->find("skipbtn"));
  g.wait(300);
  expectPrizeWindow();
}

}  // namespace
}  // namespace quorlin::testing
