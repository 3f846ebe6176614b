// The solve bar alone, on the bare engine: it answers in its view while the view's counter is
// below the bar's `solvedAt`, and it moves into a puzzle's slot and out again.
#include <gtest/gtest.h>

#include "level_engine/bare_engine.h"

namespace quorlin::testing {
namespace {

constexpr std::string_view kPanelMovie = R"([
  {"class": "Stage", "children": [{"symbol": "Panel", "name": "panell"}]},
  {"class": "Panel", "frames": 2, "labels": {"a5": 1, "a6": 2}, "stops": true,
   "children": [{"symbol": "Holder", "name": "n5"}]},
  {"class": "Holder", "children": [{"symbol": "Box", "name": "solveUI2"}]},
  {"class": "Bar", "children": [{"symbol": "Box", "name": "txt"}]},
  {"class": "Box", "bounds": [0, 0, 10, 10]}
])";

// One bar, in view a5, counted by the search's state, solved at 2.
struct BarLevel : Vgamecontainer {
  std::vector<SolveBar> solveBars() const override { return {{"a5", "HidPuzvar", 3, "", "reset5Handler", 7}}; }
};

struct SolveBarAlone : ::testing::Test {
  BareEngine<BarLevel> f{kPanelMovie};
  int resets = 0;
  void SetUp() override { f.level->addHandler("reset5Handler", [this] { ++resets; }); }
};

TEST_F(SolveBarAlone, TheRestartAndTheSkipAnswerInTheBarsViewOnlyBelowItsSolvedValue) {
  const struct {
    const char* view;
    int state;
    bool answers;
  } cases[] = {{"a5", 0, true}, {"a5", 1, true}, {"a5", 2, false}, {"a6", 0, false}};
  for (const auto& c : cases) {
    f.clip("panell")->gotoAndStop(std::string_view(c.view));
    f.level->HidPuzvar = c.state;
    resets = 0;
    f.level->videoID1 = 0;
    f.level->solveBar().solveBarPress("n2");
    f.level->solveBar().solveBarPress("n3");
    EXPECT_EQ(resets, c.answers ? 1 : 0) << c.view << " " << c.state;
    EXPECT_EQ(f.level->videoID1, c.answers ? 7 : 0) << c.view << " " << c.state;
  }
  // A hidden view is no view.
  f.clip("panell")->gotoAndStop("a5");
  f.level->HidPuzvar = 0;
  f.clip("panell")->setVisible(false);
  resets = 0;
  f.level->solveBar().solveBarPress("n2");
  EXPECT_EQ(resets, 0);
}

TEST_F(SolveBarAlone, TheBarGoesIntoThePuzzlesSlotWithItsTextHiddenAndOutAgain) {
  f.level->solveUI1 = std::make_shared<MovieClip>();
  f.level->solveUI1->attachSymbol(f.movie, f.movie->symbol("Bar"));
  auto holder = f.clip("panell.n5");
  f.level->solveBar().mountSolveBar(holder);
  EXPECT_EQ(f.level->solveUI1->parent(), holder->find("solveUI2").get());
  EXPECT_FALSE(f.level->solveUI1->find("txt")->visible());
  f.level->solveBar().removeSolveBar();
  EXPECT_FALSE(f.level->solveUI1->parent());
  // Without the shared bar nothing is mounted, and nothing breaks.
  f.level->solveUI1 = nullptr;
  f.level->solveBar().mountSolveBar(holder);
  f.level->solveBar().removeSolveBar();
}

}  // namespace
}  // namespace quorlin::testing
