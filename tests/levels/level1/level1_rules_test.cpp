// Level 1's rules at their bounds, from records a player leaves behind: the torn painting's
// hotspot, the globe's four faces, the hidden box's drawer and the task banner.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct PaintingHotspot : Level1Test, ::testing::WithParamInterface<int> {};

TEST_P(PaintingHotspot, GoesWhenThePaintingIsWholeAndNotBefore) {
  const int puzzle2 = GetParam();
  start("main1", {{"puzzle2", Value(puzzle2)}, {"tasvar1", Value(puzzle2 >= 5 ? 2 : 0)}});
  ASSERT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(shown("mov2"), puzzle2 < 5);
}

INSTANTIATE_TEST_SUITE_P(TornPainting, PaintingHotspot, ::testing::Values(4, 5));

struct Globe : Level1Test {
  void open() {
    tap("mov10");
    ASSERT_EQ(at("panell")->currentLabel(), "a10");
  }
  // Taps the spot of the face on view, then turns the globe one face on.
  void markAndTurn() {
    auto globe = at("panell.n10.mc10.puz.globe");
    tap("panell.n10.mc10.puz.globe.n" + std::to_string(globe->currentFrame()));
    tap("panell.n10.mc10.puz.btn");
    g.wait(100);
  }
};

TEST_F(Globe, GivesItsClueOnlyOnceAllFourFacesAreMarkedInOneVisit) {
  start("main2", {{"puzzle11", Value(1)}});
  open();
  for (int face = 1; face <= 3; ++face) markAndTurn();
  EXPECT_EQ(level->counter("puzzle10c"), 1);
  EXPECT_EQ(level->counter("puzzle10"), 0);
  markAndTurn();
  EXPECT_EQ(level->counter("puzzle10"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle10").toInt(), 1);
}

TEST_F(Globe, AnOpeningForgetsTheFacesMarkedBefore) {
  start("main2", {{"puzzle11", Value(1)}});
  open();
  for (int face = 1; face <= 3; ++face) markAndTurn();
  tap("panell.but");
  open();
  EXPECT_EQ(at("panell.n10.mc10.puz.globe")->currentFrame(), 1);
  for (int face = 1; face <= 3; ++face) tap("panell.n10.mc10.puz.btn");
  markAndTurn();
  EXPECT_EQ(level->counter("puzzle10d"), 1);
  EXPECT_EQ(level->counter("puzzle10"), 0);
}

// The globe names the safe it is the clue of at every opening, until the safe's lock is open.
struct GlobeMessage : Level1Test, ::testing::WithParamInterface<int> {};

TEST_P(GlobeMessage, ShowsMessage14AtOpeningOnlyWhileTheSafeIsLocked) {
  const int puzzle11 = GetParam();
  start("main2", {{"puzzle11", Value(puzzle11)}});
  level->roomsPart().phitfun(10);
  g.wait(50);
  ASSERT_EQ(at("panell")->currentLabel(), "a10");
  EXPECT_EQ(shown("Mtxt"), puzzle11 < 2);
  if (puzzle11 < 2) {
    EXPECT_EQ(at("Mtxt")->currentFrame(), 14);
  }
}

INSTANTIATE_TEST_SUITE_P(Globe, GlobeMessage, ::testing::Values(0, 1, 2));

TEST_F(Globe, TheButtonTurnsItRoundCountingNoTurnFromTheLastFaceBackToTheFirst) {
  start("main2");
  open();
  auto globe = at("panell.n10.mc10.puz.globe");
  auto btn = at("panell.n10.mc10.puz.btn");
  for (int press = 1; press <= 4; ++press) {
    tap("panell.n10.mc10.puz.btn");
    g.wait(50);
    EXPECT_EQ(btn->currentFrame(), 2) << "pressed for 80 ms";
    g.wait(50);
    EXPECT_EQ(btn->currentFrame(), 1);
    EXPECT_EQ(globe->currentFrame(), press % 4 + 1);
  }
  EXPECT_EQ(level->counter("puzzle10e"), 3);
}

TEST_F(Globe, ASpotTappedFlashesItsMarkFor450MsAndCountsOnce) {
  start("main2");
  open();
  auto mark = at("panell.n10.mc10.puz.q1");
  ASSERT_TRUE(mark);
  EXPECT_FALSE(mark->visible());
  tap("panell.n10.mc10.puz.globe.n1");
  EXPECT_TRUE(mark->visible());
  EXPECT_EQ(level->sharedobj.data->get("puzzle10a").toInt(), 1);
  g.wait(400);
  EXPECT_TRUE(mark->visible());
  g.wait(100);
  EXPECT_FALSE(mark->visible());
  tap("panell.n10.mc10.puz.globe.n1");
  g.wait(500);
  EXPECT_EQ(level->counter("puzzle10a"), 1);
  EXPECT_EQ(level->counter("puzzle10"), 0);
}

// Panel a19 opened and the bag button pressed: the hand points at the bag and the drawer slides
// out only while the drawer is filled and its solving tile (the fifth, `puzzle75`) is not in.
struct DrawerCase {
  const char* name;
  int HidPuzvar, puzzle75;
  bool opens;
};
void PrintTo(const DrawerCase& c, std::ostream* os) { *os << c.name; }
struct Drawer : Level1Test, ::testing::WithParamInterface<DrawerCase> {};

TEST_P(Drawer, OpensOnItsPanelOnlyWhileFilledAndItsSolvingTileIsOut) {
  const DrawerCase& c = GetParam();
  start("main4", {{"HidPuzvar", Value(c.HidPuzvar)}, {"puzzle75", Value(c.puzzle75)}});
  openPanel(19);
  EXPECT_EQ(shown("panell.n19.mc19.handmc"), c.opens);
  pressBag();
  EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), c.opens ? 810 : -750);
}

INSTANTIATE_TEST_SUITE_P(HiddenBox, Drawer,
                         ::testing::Values(DrawerCase{"Filled", 2, 0, true}, DrawerCase{"SolvingTileIn", 2, 1, false},
                                           DrawerCase{"NotFilled", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Panel a19 open with the filled drawer slid out beside it.
struct OpenDrawer : Level1Test {
  void SetUp() override {
    start("main4", {{"HidPuzvar", Value(2)}});
    openPanel(19);
    pressBag();
    ASSERT_DOUBLE_EQ(at("hiddenbox")->x(), 810);
  }
};

TEST_F(OpenDrawer, TheLastTileInTheLockSlidesTheDrawerInForGood) {
  g.audio.clearLog();
  drag("hiddenbox.i5", "panell.n19.mc19.hit");
  EXPECT_EQ(level->counter("puzzle75"), 1);
  EXPECT_FALSE(shown("panell.n19.mc19.box"));
  EXPECT_TRUE(shown("panell.n19.mc19.h5"));
  EXPECT_FALSE(shown("panell.n19.mc19.h1"));
  // The tile's animation, then the drawer's slide in over 2 s.
  g.wait(3000);
  EXPECT_EQ(level->counter("puzzle19"), 1);
  EXPECT_EQ(played(g, "stick_1"), 1);
  EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), -750);
  EXPECT_FALSE(shown("panell"));
  pressBag();
  EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), -750);
}

TEST_F(OpenDrawer, ClosingThePanelSlidesItInAndNothingMore) {
  tap("panell.but");
  // The room refresh slides the drawer in, with no press of the bag button and input left on.
  EXPECT_EQ(level->mcGamePlayUI->findAs<MovieClip>("bag")->currentFrame(), 1);
  EXPECT_TRUE(inputOn());
  g.wait(2100);
  EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), -750);
}

// Level 1 resumed: the task banner comes back by itself only on the first room entry (task 1's
// text) and while a task waits for its answer (its tick page), never for a task answered.
struct BannerCase {
  const char* name;
  const char* room;
  int task1, puzzle2, tasvar1, puzzle26, tasvar2;
  int page;  // the banner's page on view; 0: no banner
  int tasvar1After, tasvar2After;
};
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }
struct Banner : Level1Test, ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banner, ShowsAgainOnlyWhileItsTaskIsPending) {
  const BannerCase& c = GetParam();
  start(c.room, {{"task1", Value(c.task1)}, {"puzzle2", Value(c.puzzle2)}, {"tasvar1", Value(c.tasvar1)},
                 {"puzzle26", Value(c.puzzle26)}, {"tasvar2", Value(c.tasvar2)}});
  ASSERT_EQ(level->sceneLabel(), c.room);
  EXPECT_EQ(shown("taskcompl"), c.page != 0);
  if (c.page != 0) {
    EXPECT_EQ(at("taskcompl.txt")->currentFrame(), c.page);
  }
  g.wait(2100);
  EXPECT_EQ(level->tasvar[1], c.tasvar1After);
  EXPECT_EQ(level->tasvar[2], c.tasvar2After);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, Banner,
    ::testing::Values(BannerCase{"FirstEntry", "main1", 0, 0, 0, 0, 0, 1, 0, 0},
                      BannerCase{"SeenBefore", "main1", 1, 0, 0, 0, 0, 0, 0, 0},
                      BannerCase{"Task1Pending", "main1", 1, 5, 1, 0, 0, 3, 2, 0},
                      BannerCase{"Task1ReachedNotRaised", "main1", 1, 5, 0, 0, 0, 3, 2, 0},
                      BannerCase{"Task1Answered", "main1", 1, 5, 2, 0, 0, 0, 2, 0},
                      BannerCase{"Task2Pending", "main5", 1, 5, 2, 2, 1, 3, 2, 2},
                      BannerCase{"Task2Answered", "main5", 1, 5, 2, 1, 0, 0, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, TheLastTaskAnsweredOnResumeOpensTheClosingStoryAndTheLevelEnds) {
  start("main5", {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle26", Value(2)}, {"tasvar2", Value(1)}});
  g.wait(2100 + 1500 + 100);
  EXPECT_EQ(level->tasvar[2], 2);
  ASSERT_TRUE(shown("stxt"));
  g.tap(level->gameMc->find("stxt.closetextbtn"));
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

}  // namespace
}  // namespace quorlin::testing
