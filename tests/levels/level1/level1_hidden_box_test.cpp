// The kitchen's hidden-box finds in their panels: a tap glides the tile onto its marker, where it
// fades out for good; whichever of the six finds comes last unlocks the hidden box.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct FindCase {
  int panel;
  const char* tile;
  const char* counter;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << "a" << c.panel; }
struct PanelFind : Level1Test, ::testing::WithParamInterface<FindCase> {
  // Room main4 with every find but this one done, or (`allOthers` false) with `ipuzzle9` missing.
  void startWithOtherFinds(bool allOthers) {
    const FindCase& c = GetParam();
    start("main4", {{"puzzle15", Value(1)},
                     {"puzzle20", Value(1)},
                     {"puzzle21a", Value(1)},
                     {"ipuzzle3", Value(2)},
                     {"ipuzzle8", Value(2)},
                     {"ipuzzle9", Value(allOthers ? 2 : 0)},
                     {c.counter, Value(0)}});
    g.wait(100);
  }
  std::string tilePath() const { return "panell.n" + std::to_string(GetParam().panel) + "." + GetParam().tile; }
};

TEST_P(PanelFind, TheTileFadesOnItsMarkerAndTheLastFindUnlocksTheBox) {
  const FindCase& c = GetParam();
  startWithOtherFinds(true);
  ASSERT_EQ(level->HidPuzvar, 0);
  openPanel(c.panel);
  g.audio.clearLog();
  tap(tilePath());
  g.wait(1000);
  EXPECT_EQ(level->counter(c.counter), 1);
  EXPECT_DOUBLE_EQ(at(tilePath())->alpha(), 0);
  EXPECT_EQ(played(g, "invent_1"), 1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->HidPuzvar, 2);
}

TEST_P(PanelFind, WithAFindStillMissingTheBoxStaysLocked) {
  const FindCase& c = GetParam();
  startWithOtherFinds(false);
  openPanel(c.panel);
  tap(tilePath());
  g.wait(1000);
  EXPECT_EQ(level->counter(c.counter), 1);
  EXPECT_EQ(level->HidPuzvar, 0);
}

INSTANTIATE_TEST_SUITE_P(Level1, PanelFind,
                         ::testing::Values(FindCase{15, "obj15", "puzzle15"}, FindCase{20, "obj20", "puzzle20"},
                                           FindCase{21, "obj21b", "puzzle21a"}),
                         [](const auto& info) { return "a" + std::to_string(info.param.panel); });

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The six finds timed: the tile glides onto its marker in 0.5 s with input off, and is counted at
// the glide's end. A panel's find sounds when the tile arrives, a window's when it starts; a
// window closes once its tile is found and its item leaves the bag.
struct GlideCase {
  const char* view;
  const char* room;
  RecordKeys keys;  // the find's step reached
  const char* tile;    // from the overlay `panell`
  const char* marker;  // the same
  const char* counter;
  int found;   // the counter once found
  int opener;  // the window's item, 0 for a panel
};
void PrintTo(const GlideCase& c, std::ostream* os) { *os << c.view; }
struct FindGlide : Level1Test, ::testing::WithParamInterface<GlideCase> {};

TEST_P(FindGlide, TheTileGlidesOntoItsMarkerIn500MsAndCountsOnArrival) {
  const GlideCase& c = GetParam();
  RecordKeys keys = c.keys;
  if (c.opener) keys.push_back({"invFrameHint", bagOf({c.opener})});
  start(c.room, keys);
  g.wait(100);
  const std::string view = c.view;
  if (c.opener) {
    level->windows().openItemWindow(1, c.opener);
  } else {
    level->roomsPart().phitfun(std::stoi(view.substr(1)));
  }
  g.wait(500);
  ASSERT_EQ(at("panell")->currentLabel(), view);
  auto tile = at(std::string("panell.") + c.tile);
  auto marker = at(std::string("panell.") + c.marker);
  ASSERT_TRUE(tile && marker);
  const double x = marker->x(), y = marker->y();
  const int before = level->counter(c.counter);
  g.audio.clearLog();
  g.tap(tile);
  g.wait(250);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(level->counter(c.counter), before);
  EXPECT_EQ(played(g, "invent_1"), c.opener ? 1 : 0) << "heard as the glide starts";
  g.wait(300);
  EXPECT_EQ(level->counter(c.counter), c.found);
  EXPECT_EQ(level->recordData()->get(c.counter).toInt(), c.found);
  EXPECT_EQ(played(g, "invent_1"), 1);
  EXPECT_DOUBLE_EQ(tile->x(), x);
  EXPECT_DOUBLE_EQ(tile->y(), y);
  EXPECT_DOUBLE_EQ(tile->alpha(), 0);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(shown("panell"), c.opener == 0) << "a window closes on its find";
  if (c.opener) {
    EXPECT_FALSE(holds(*level, c.opener)) << "the window's item leaves the bag";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level1, FindGlide,
    ::testing::Values(GlideCase{"a15", "main4", {}, "n15.obj15", "n15.i1", "puzzle15", 1, 0},
                      GlideCase{"a20", "main4", {}, "n20.obj20", "n20.i2", "puzzle20", 1, 0},
                      GlideCase{"a21", "main4", {}, "n21.obj21b", "n21.i3", "puzzle21a", 1, 0},
                      GlideCase{"iner3", "main1", {{"ipuzzle3", Value(1)}}, "mc.iobj3", "mc.i4", "ipuzzle3", 2, 40},
                      GlideCase{"iner8", "main1", {{"ipuzzle8", Value(1)}}, "mc.iobj8", "mc.i5", "ipuzzle8", 2, 39},
                      GlideCase{"iner9", "main1", {{"ipuzzle9", Value(1)}}, "mc.iobj9", "mc.i6", "ipuzzle9", 2, 36}),
    [](const auto& info) { return std::string(info.param.view); });

}  // namespace
}  // namespace quorlin::testing
