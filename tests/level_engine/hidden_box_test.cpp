// The hidden box on the test level: the drawer's messages, its slides in and out on the panel it
// serves, tiles dragged onto the panel's target, and the solving tile that ends its use.
#include "level_engine/hidden_box.h"

#include <gtest/gtest.h>

#include "level_engine/engine_with_tables.h"
#include "level_engine/clip_helpers.h"
#include "level_engine/item_drag.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

// Drives the drawer through taps and pointer events on a started level, so each test depends on
// the wait times it gives. The fixture shares its short name with the engine's table type, which
// therefore has to be written Vgamecontainer::HiddenBox further down.
struct HiddenBox : StartedLevel {
  MovieClipPtr clip(std::string_view path) const { return level->gameMc->findAs<MovieClip>(path); }
  MovieClipPtr drawer() const { return clip("hiddenbox"); }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  void bag() { g.tap(level->mcGamePlayUI->find("bag")); }
  // Room "main2" with the drawer filled; `onPanel` opens panel a7 there.
  void filled(bool onPanel) {
    g.tap(clip("main2"));
    // Set directly in place of playing the steps that fill the drawer. It has to be set before the
    // bag is tapped, because the tap picks the message or the slide.
    level->HidPuzvar = 2;
    if (onPanel) g.tap(clip("mov7"));
  }
  // Needs a filled drawer, closed, with panel a7 open; on an open drawer the same tap slides it
  // out. A failed ASSERT here returns from this helper only, and the calling test runs on.
  void slideIn() {
    bag();
    g.wait(1600);
    ASSERT_DOUBLE_EQ(drawer()->x(), 810);
  }
  // Drags tile k onto the panel's target and releases it there.
  void place(int k) {
    // Both centres are taken in stage coordinates before the press, since the tile's own centre
    // moves with the drag.
    Point from = centre(*level->drawer().tile(k), *g.stage), to = centre(*clip("panell.n7.mc7.hit"), *g.stage);
    g.stage->pointerDown(from.x, from.y);
    g.stage->pointerMove(to.x, to.y);
    g.stage->pointerUp(to.x, to.y);
  }
  MovieClipPtr animation(int k) const { return clip("panell.n7.mc7.h" + std::to_string(k)); }
};

TEST_F(HiddenBox, AnEmptyDrawerOnlyShowsItsMessageAndHidesEveryTile) {
  g.tap(clip("main2"));
  g.tap(clip("mov7"));
  // The panel is open but HidPuzvar was not set, so being on the right panel is not enough to open
  // the drawer.
  bag();
  EXPECT_TRUE(clip("Mtxt")->visible());
  EXPECT_EQ(clip("Mtxt")->currentFrame(), 1);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(level->drawer().tile(k)->visible());
  EXPECT_EQ(level->mcGamePlayUI->findAs<MovieClip>("bag")->currentFrame(), 2);
  g.wait(2000);
  EXPECT_DOUBLE_EQ(drawer()->x(), -750);
  EXPECT_EQ(level->mcGamePlayUI->findAs<MovieClip>("bag")->currentFrame(), 1);
}

TEST_F(HiddenBox, AFilledDrawerAwayFromItsPanelShowsTheOtherMessageAndStaysClosed) {
  filled(false);
  bag();
  EXPECT_EQ(clip("Mtxt")->currentFrame(), 2);
  g.wait(2000);
  EXPECT_DOUBLE_EQ(drawer()->x(), -750);
}

TEST_F(HiddenBox, OnItsPanelTheDrawerSlidesInWithInputOffAndOutAgain) {
  filled(true);
  EXPECT_TRUE(clip("panell.n7.mc7.handmc")->visible());
  bag();
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(clip("panell.n7.mc7.handmc")->visible());
  // The two waits bracket the slide: after 1400 it is still short of 810, after 1600 in all it has
  // arrived and input is back.
  g.wait(1400);
  EXPECT_LT(drawer()->x(), 810);
  g.wait(200);
  EXPECT_DOUBLE_EQ(drawer()->x(), 810);
  EXPECT_TRUE(inputOn());
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(level->drawer().tile(k)->visible());
  bag();
  EXPECT_FALSE(inputOn());
  g.wait(2100);
  EXPECT_DOUBLE_EQ(drawer()->x(), -750);
  EXPECT_TRUE(inputOn());
}

TEST_F(HiddenBox, AWrongTilePlaysItsAnimationAndIsUsedUp) {
  filled(true);
  slideIn();
  // Kept before the drag, because the used tile is both hidden and put back at its starting x.
  Point home{level->drawer().tile(2)->x(), level->drawer().tile(2)->y()};
  place(2);
  // Placing has two stages: the release saves 1 in the shared record with input off, and after the
  // wait the counter is 2 and input is on.
  EXPECT_EQ(level->sharedobj.data->get("puzzle72").toInt(), 1);
  EXPECT_FALSE(level->drawer().tile(2)->visible());
  EXPECT_EQ(level->drawer().tile(2)->x(), home.x);
  EXPECT_TRUE(animation(2)->visible());
  EXPECT_TRUE(animation(2)->isPlaying());
  for (int k : {1, 3, 4, 5, 6}) EXPECT_FALSE(animation(k)->visible());
  EXPECT_FALSE(inputOn());
  g.wait(200);
  EXPECT_EQ(level->counter("puzzle72"), 2);
  EXPECT_TRUE(inputOn());
  // Closed and opened again, the drawer no longer shows the used tile.
  bag();
  // The slide out must finish first, as slideIn expects a closed drawer.
  g.wait(2100);
  slideIn();
  EXPECT_FALSE(level->drawer().tile(2)->visible());
  EXPECT_TRUE(level->drawer().tile(1)->visible());
}

TEST_F(HiddenBox, ATileReleasedAwayFromTheTargetGoesHome) {
  filled(true);
  slideIn();
  auto t = level->drawer().tile(1);
  Point home{t->x(), t->y()};
  Point from = centre(*t, *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(from.x - 300, from.y - 200);
  g.stage->pointerUp(from.x - 300, from.y - 200);
  EXPECT_EQ(t->x(), home.x);
  EXPECT_EQ(t->y(), home.y);
  EXPECT_EQ(level->counter("puzzle71"), 0);
  EXPECT_TRUE(t->filters().empty());
}

TEST_F(HiddenBox, TheSolvingTileHidesTheBoxAndTheDrawerNeverOpensAgain) {
  filled(true);
  slideIn();
  place(5);
  EXPECT_FALSE(clip("panell.n7.mc7.box")->visible());
  // Long enough for the counter to be set and the drawer to return to -750 with no tap on the bag.
  g.wait(2300);
  EXPECT_EQ(level->counter("puzzle19"), 1);
  EXPECT_DOUBLE_EQ(drawer()->x(), -750);
  bag();
  g.wait(2000);
  EXPECT_DOUBLE_EQ(drawer()->x(), -750);
}

// The drawer alone, on a bare engine: its panel a7 shown, the target `hit` and the animations
// `h1` to `h6` in the panel's content, and the six tiles in the drawer.
struct BareDrawer : ::testing::Test {
  MoviePtr movie = movieFrom(R"({"symbols":[
    {"class":"Tile","bounds":[0,0,40,40]},
    {"class":"Anim","bounds":[0,0,40,40],"frames":4,"labels":{"a1":1,"a2":3}},
    {"class":"Panel","bounds":[0,0,400,300],"frames":8,"labels":{"a7":7}}]})");
  // Members are built in the order declared, so the level must stand before the drag, the drawer
  // and the clips that use it.
  std::shared_ptr<EngineWithTables> level = engineWithTables({"puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle76"});
  ItemDrag drag{*level};
  HiddenBoxDrawer drawer{*level, drag};
  MovieClipPtr box = placeClip(level->gameMc, movie, "Tile", "hiddenbox", -750, 0);
  MovieClipPtr parts;

  void SetUp() override {
    // The label and path here must match the clips built below: panel a7 and its content at
    // panell.n7.mc7.
    level->box = Vgamecontainer::HiddenBox{"a7", "panell.n7.mc7", "", 5, 1, 2, "", true};
    auto panell = placeClip(level->gameMc, movie, "Panel", "panell");
    panell->gotoAndStop("a7");
    auto holder = std::make_shared<MovieClip>();
    holder->setName("n7");
    panell->addChild(holder);
    parts = placeClip(holder, movie, "Tile", "mc7");
    placeClip(parts, movie, "Tile", "hit", 300, 200);
    for (int k = 1; k <= 6; ++k) placeClip(parts, movie, "Anim", numbered("h", k))->setVisible(false);
    // With the box at 0, tile positions and target positions share one origin, so the tests can
    // compare them directly.
    box->setX(0);
    // Tile k starts at x = 50 * k, so tile 2 has its home at 100.
    for (int k = 1; k <= 6; ++k) placeClip(box, movie, "Tile", numbered("i", k), 50 * k, 0);
  }
};

// Closed means x at or below 0 and out means x at or above 0, so neither is simply the negation of
// the other.
TEST_F(BareDrawer, TheDrawerAtXZeroIsBothInAndOut) {
  struct Case {
    double x;
    bool closed, out;
  } cases[] = {{-750, true, false}, {-1, true, false}, {0, true, true}, {1, false, true}, {810, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    box->setX(c.x);
    EXPECT_EQ(drawer.drawerClosed(), c.closed);
    EXPECT_EQ(drawer.drawerOut(), c.out);
  }
  level->gameMc->removeChild(*box);
  EXPECT_TRUE(drawer.drawerClosed());  // no drawer: nothing to slide in
  EXPECT_FALSE(drawer.drawerOut());
}

TEST_F(BareDrawer, ATileReleasedOnTheTargetIsPlacedOnceAndPlaysItsAnimation) {
  auto tile = drawer.tile(2);
  ASSERT_TRUE(tile);
  // numberpuzi takes hold of the tile and numberpuziup releases it; the position set between the
  // two calls stands for the drag.
  drawer.numberpuzi(2);
  tile->setPosition(0, 0);  // away from the target
  drawer.numberpuziup();
  EXPECT_EQ(level->counter("puzzle72"), 0);
  EXPECT_TRUE(tile->visible());
  EXPECT_EQ(tile->x(), 100);  // back home
  drawer.numberpuzi(2);
  // The 40 by 40 tile now spans 290 to 330 across and 190 to 230 down, overlapping the target,
  // which starts at 300, 200.
  tile->setPosition(290, 190);
  drawer.numberpuziup();
  EXPECT_EQ(level->counter("puzzle72"), 1);
  EXPECT_FALSE(tile->visible());
  EXPECT_EQ(tile->x(), 100);
  auto h2 = clipAt(parts, "h2");
  EXPECT_TRUE(h2->visible());
  EXPECT_TRUE(h2->isPlaying());
  EXPECT_FALSE(clipAt(parts, "h1")->visible());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  // Placed, it does not count again.
  level->setCounter("puzzle72", 2);
  // The tile is hidden by now, but the direct call still reaches it; the counter must stay at 2
  // and not fall back to 1.
  drawer.numberpuzi(2);
  tile->setPosition(290, 190);
  drawer.numberpuziup();
  EXPECT_EQ(level->counter("puzzle72"), 2);
}

TEST_F(BareDrawer, AwayFromItsPanelATileIsNeverPlaced) {
  // Only the panel's visibility changes: the target keeps its place and the tile is released over
  // it, so the refusal comes from the hidden panel.
  level->gameMc->findAs<MovieClip>("panell")->setVisible(false);
  drawer.numberpuzi(1);
  drawer.tile(1)->setPosition(290, 190);
  drawer.numberpuziup();
  EXPECT_EQ(level->counter("puzzle71"), 0);
  EXPECT_TRUE(drawer.tile(1)->visible());
}

}  // namespace
}  // namespace quorlin::testing
