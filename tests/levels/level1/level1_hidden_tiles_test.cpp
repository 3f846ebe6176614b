// Level 1's hidden box from the finds that fill it to the tiles tried in panel a19, and the broken
// key of window iner7 that is whole only with all six of its parts.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// The six hidden-box finds: where each tile lies, its counter and the value it has once found.
struct TileFind {
  const char* view;  // a close-up panel "a<k>" or an item window "iner<k>"
  const char* tile;  // the tile's path from the overlay `panell`
  const char* counter;
  int found;
};
void PrintTo(const TileFind& f, std::ostream* os) { *os << f.view; }

const TileFind kFinds[] = {
    {"a15", "n15.obj15", "puzzle15", 1},  {"a20", "n20.obj20", "puzzle20", 1},   {"a21", "n21.obj21b", "puzzle21a", 1},
    {"iner3", "mc.iobj3", "ipuzzle3", 2}, {"iner8", "mc.iobj8", "ipuzzle8", 2}, {"iner9", "mc.iobj9", "ipuzzle9", 2},
};

struct HiddenTiles : Level1Test, ::testing::WithParamInterface<TileFind> {
  // Room main4 with every find made but this one, whose counter is `value`.
  void startWith(int value) {
    std::vector<std::pair<const char*, Value>> keys;
    for (const TileFind& f : kFinds)
      keys.emplace_back(f.counter, Value(f.counter == GetParam().counter ? value : f.found));
    start("main4", keys);
  }
  void openFind() {
    const std::string view = GetParam().view;
    if (view[0] == 'a') {
      openPanel(std::stoi(view.substr(1)));
    } else {
      level->viewSteps().openWindow(view);
      g.wait(100);
    }
  }
  MovieClipPtr tile() const { return at(std::string("panell.") + GetParam().tile); }
};

// One find short (its counter one below found), the box stays shut and a19's hotspot away.
TEST_P(HiddenTiles, TheBoxStaysShutWhileOneFindIsMissing) {
  startWith(GetParam().found - 1);
  EXPECT_EQ(level->HidPuzvar, 0);
  EXPECT_FALSE(shown("mov19"));
}

// Whichever find comes last opens the box at once, with no room entry after it.
TEST_P(HiddenTiles, TheLastFindOpensTheBox) {
  startWith(GetParam().found - 1);
  openFind();
  ASSERT_TRUE(tile());
  EXPECT_DOUBLE_EQ(tile()->alpha(), 1);
  g.tap(tile());
  g.wait(700);
  EXPECT_EQ(level->counter(GetParam().counter), GetParam().found);
  EXPECT_EQ(level->HidPuzvar, 2);
  EXPECT_EQ(g.shell->state().record(1)->get("HidPuzvar").toInt(), 2);
}

// Panel a21 opens again while its wire is still there: the tile found in it stays away, and a tap
// on its empty spot moves nothing.
TEST_F(Level1Test, TheSinkCupboardOpenedAgainShowsItsWireButNotItsFoundTile) {
  start("main4", {{"puzzle21a", Value(1)}});
  openPanel(21);
  EXPECT_TRUE(shown("panell.n21.obj21a"));
  auto tile = at("panell.n21.obj21b");
  ASSERT_TRUE(tile);
  EXPECT_DOUBLE_EQ(tile->alpha(), 0);
  const double x = tile->x();
  g.tap(tile);
  g.wait(700);
  EXPECT_DOUBLE_EQ(tile->x(), x);
  EXPECT_TRUE(inputOn());
}

TEST_F(Level1Test, AllSixFindsOpenTheBoxOnEnteringTheKitchen) {
  start("main4", {{"puzzle15", Value(1)}, {"puzzle20", Value(1)}, {"puzzle21a", Value(1)}, {"ipuzzle3", Value(2)},
                  {"ipuzzle8", Value(2)}, {"ipuzzle9", Value(2)}});
  EXPECT_EQ(level->HidPuzvar, 2);
  EXPECT_TRUE(shown("mov19"));
}

INSTANTIATE_TEST_SUITE_P(Finds, HiddenTiles, ::testing::ValuesIn(kFinds),
                         [](const auto& info) { return std::string(info.param.view); });

// A wrong tile tried in panel a19: its fail note, and the tile used up for good.
struct WrongTile {
  int k;
  int failFrame;  // the fail panel's frame for this tile
  const char* cue;  // the effect its attempt plays
};
void PrintTo(const WrongTile& t, std::ostream* os) { *os << "tile " << t.k; }
struct TriedTile : Level1Test, ::testing::WithParamInterface<WrongTile> {
  void SetUp() override {
    start("main4", {{"HidPuzvar", Value(2)}});
    openPanel(19);
    pressBag();
    ASSERT_DOUBLE_EQ(at("hiddenbox")->x(), 810);
  }
  std::string tileCounter() const { return "puzzle7" + std::to_string(GetParam().k); }
  std::string attempt(int k) const { return "panell.n19.mc19.h" + std::to_string(k); }
};

TEST_P(TriedTile, FailsOnceAndIsUsedUp) {
  const int k = GetParam().k;
  g.audio.clearLog();
  drag("hiddenbox.i" + std::to_string(k), "panell.n19.mc19.hit");
  EXPECT_EQ(level->counter(tileCounter()), 1);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(shown(attempt(j)), j == k) << "attempt " << j << " while it plays";
  g.wait(1500);  // the attempt plays to its end
  EXPECT_EQ(played(g, GetParam().cue + std::string("_1")), 1);
  EXPECT_EQ(level->counter(tileCounter()), 2);
  EXPECT_EQ(g.shell->state().record(1)->get(tileCounter()).toInt(), 2);
  ASSERT_TRUE(shown("failpanel"));
  EXPECT_EQ(at("failpanel")->currentFrame(), GetParam().failFrame);
  g.wait(2600);
  EXPECT_FALSE(shown("failpanel"));
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(shown(attempt(j)), j != k) << "attempt " << j;
  EXPECT_TRUE(inputOn());
  // Opened again: no note, the attempt away and the tile gone from the drawer.
  tap("panell.but");
  g.wait(2100);
  openPanel(19);
  g.wait(3000);
  EXPECT_FALSE(shown("failpanel"));
  EXPECT_FALSE(shown(attempt(k)));
  EXPECT_EQ(level->counter(tileCounter()), 2);
  pressBag();
  EXPECT_FALSE(level->drawer().tile(k)->visible());
  EXPECT_TRUE(level->drawer().tile(5)->visible());
}

// Input is on again under the fail note, so a second wrong tile can be tried before the note goes:
// when it goes, the attempts shown again are those of the tiles still in the drawer and tile 5's,
// not the one of the tile tried meanwhile.
TEST_P(TriedTile, ATileTriedUnderTheFailNoteIsNotShownAgainWithTheOthers) {
  const int k = GetParam().k, other = k == 1 ? 2 : 1;
  drag("hiddenbox.i" + std::to_string(k), "panell.n19.mc19.hit");
  for (int ms = 0; ms < 1000 && !shown("failpanel"); ms += 10) g.wait(10);
  ASSERT_TRUE(shown("failpanel"));
  g.wait(2350);
  drag("hiddenbox.i" + std::to_string(other), "panell.n19.mc19.hit");
  ASSERT_EQ(level->counter("puzzle7" + std::to_string(other)), 1);
  g.wait(100);  // the first note ends while the second attempt (a quarter second) plays
  ASSERT_FALSE(shown("failpanel"));
  ASSERT_EQ(level->counter("puzzle7" + std::to_string(other)), 1);
  for (int j = 1; j <= 6; ++j)
    EXPECT_EQ(shown(attempt(j)), j != k && j != other) << "attempt " << j;
}

INSTANTIATE_TEST_SUITE_P(HiddenBox, TriedTile,
                         ::testing::Values(WrongTile{1, 1, "gun"}, WrongTile{2, 2, "hook"}, WrongTile{3, 3, "hook"},
                                           WrongTile{4, 4, "hook"}, WrongTile{6, 5, "rope"}),
                         [](const auto& info) { return "Tile" + std::to_string(info.param.k); });

// The broken key of window iner7: each part's mark shows once it is placed; the key is whole
// (`ipuzzle7` 1, the window on to its glue step) only when all six are.
struct KeyParts : Level1Test, ::testing::WithParamInterface<char> {};  // the part missing, or 0

TEST_P(KeyParts, TheKeyIsWholeOnlyWithAllSixParts) {
  const char missing = GetParam();
  std::vector<std::pair<const char*, Value>> keys;
  for (const char* part : {"ipuzzle7a", "ipuzzle7b", "ipuzzle7c", "ipuzzle7d", "ipuzzle7e", "ipuzzle7f"})
    keys.emplace_back(part, Value(part[8] == missing ? 0 : 1));
  start("main6", keys);
  level->viewSteps().openWindow("iner7");
  g.wait(100);
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(shown("panell.mc.s" + std::to_string(k)), missing != 'a' + k - 1) << "mark " << k;
  EXPECT_EQ(level->counter("ipuzzle7"), missing ? 0 : 1);
  EXPECT_EQ(at("panell.mc")->currentLabel(), missing ? "a1" : "a2");
}

INSTANTIATE_TEST_SUITE_P(Window, KeyParts, ::testing::Values('a', 'b', 'c', 'd', 'e', 'f', 0),
                         [](const auto& info) {
                           return info.param ? std::string("Without_") + info.param : std::string("AllSix");
                         });

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Tile 5 opens the tile lock whatever was tried before it.
TEST_F(Level1Test, TheFifthTileOpensTheLockAfterWrongTiles) {
  start("main4", {{"HidPuzvar", Value(2)}, {"puzzle71", Value(2)}, {"puzzle76", Value(2)}});
  openPanel(19);
  EXPECT_FALSE(shown("panell.n19.mc19.h1"));
  EXPECT_FALSE(shown("panell.n19.mc19.h6"));
  EXPECT_TRUE(shown("panell.n19.mc19.h5"));
  pressBag();
  EXPECT_FALSE(level->drawer().tile(1)->visible());
  drag("hiddenbox.i5", "panell.n19.mc19.hit");
  g.wait(3000);
  EXPECT_EQ(level->counter("puzzle19"), 1);
  EXPECT_FALSE(shown("panell"));
}

}  // namespace
}  // namespace quorlin::testing
