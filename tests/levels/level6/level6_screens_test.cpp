// Level 6's three puzzle screens as a player meets them: what each entry sets up (record, back
// room, HUD, ids, close exit), the hexagons' start angles, turns with their glow, sounds and held
// input, the tiles' choice and swap with theirs, and the pause before a solved screen passes on.
#include <string>
#include <vector>

#include "level6_played.h"

namespace quorlin::testing {
namespace {

struct Level6Screens : Level6Played {
  void enter(const char* screen) {
    begin(screen, {{"tasvar1", Value(2)}, {"procount", Value(5)}});
    ASSERT_EQ(level->sceneLabel(), screen);
  }
  MovieClipPtr hex(int k) const { return at("puzz1.a" + std::to_string(k)); }
  MovieClipPtr tile(int k) const { return at("puzz.a" + std::to_string(k)); }
  void press(const MovieClipPtr& clip) {
    g.audio.clearLog();
    g.tap(clip);
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  bool onTop(int t) const {
    const auto& board = *tile(t)->parent();
    for (int other = 1; other <= 9; ++other)
      if (other != t && board.getChildIndex(*tile(other)) > board.getChildIndex(*tile(t))) return false;
    return true;
  }
};

TEST_F(Level6Screens, EachEntryRecordsItselfAndSetsUpItsHudIdsAndExit) {
  struct Case {
    const char* screen;
    const char* backRoom;
    int skipId;
    int hintId;
    int hintPage;
    const char* closeExit;
  };
  for (const Case& c : {Case{"zoom51", "main1", 1, 20067, 13, "main1"}, Case{"zoom52", "main2", 2, 20068, 15, "main2"}}) {
    SCOPED_TRACE(c.screen);
    enter(c.screen);
    EXPECT_EQ(level->recordData()->get("labelname").toString(), c.screen);
    EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
    EXPECT_EQ(level->backFrame, c.backRoom);
    EXPECT_EQ(level->videoID1, c.skipId);
    EXPECT_EQ(level->puzzleHud().zoomID, c.hintId);
    EXPECT_TRUE(level->puzzle_design->visible());
    EXPECT_FALSE(level->mcGamePlayUI->visible());
    EXPECT_FALSE(at("mcContent")->visible());
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_FALSE(at("Mtxt")->visible());
    // The puzzle HUD's hint: the screen's own text page, paid once under its own key.
    g.shell->state().dontshow_hintvar2 = true;
    const int hints = g.shell->state().NewTotalHintCount;
    g.tap(level->puzzle_design->find("hint_btn"));
    g.wait(600);
    ASSERT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), c.hintPage);
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - 1);
    bool paid = false;
    for (const Value& v : g.shell->state().ZSarrShownHint_Hard->dense) paid = paid || v.toString() == "6" + std::to_string(c.hintId);
    EXPECT_TRUE(paid);
    g.tap(at("mcHintContainer")->find("but"));
    g.wait(300);
    g.tap(at("butt"));
    g.wait(500);
    EXPECT_EQ(level->sceneLabel(), c.closeExit);
    g.releaseShell();
  }
}

TEST_F(Level6Screens, TheHexagonsStartAtTheirAnglesWithEveryLightOff) {
  const int start[] = {180, 120, 120, 180, -120, -120, -120, -60, -60, -60, -120, -120};
  enter("zoom51");
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(k);
    // A rotation of -120 and of 240 is one angle.
    EXPECT_EQ((static_cast<int>(hex(k)->rotation()) - start[k - 1] + 720) % 360, 0);
    EXPECT_EQ(hex(k)->currentFrame(), 1);
  }
  for (int b = 1; b <= 13; ++b) EXPECT_EQ(at("puzz1.b" + std::to_string(b))->currentFrame(), 1) << "b" << b;
}

// Piece 2 turns 4 and 5 with it: a red inner glow on each while they turn together in 0.8 s
// with input held; the turn's end clears the glows and gives input back.
TEST_F(Level6Screens, AHexagonTurnsItsGroupGlowingWhileInputIsHeld) {
  enter("zoom51");
  const double before[] = {hex(2)->rotation(), hex(4)->rotation(), hex(5)->rotation(), hex(3)->rotation()};
  press(hex(2));
  EXPECT_EQ(played("swoosh_6"), 1);
  EXPECT_FALSE(inputOn());
  for (int k : {2, 4, 5}) {
    ASSERT_EQ(hex(k)->filters().size(), 1u) << k;
    EXPECT_EQ(hex(k)->filters()[0].color, 0xFF0000u);
    EXPECT_TRUE(hex(k)->filters()[0].inner);
    EXPECT_EQ(hex(k)->filters()[0].blurX, 10);
  }
  EXPECT_TRUE(hex(3)->filters().empty());
  g.wait(700);
  EXPECT_FALSE(inputOn()) << "still turning at 0.7 s";
  g.wait(200);
  EXPECT_TRUE(inputOn());
  const int turned[] = {2, 4, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ((static_cast<int>(hex(turned[i])->rotation() - before[i]) + 720) % 360, 60) << turned[i];
    EXPECT_TRUE(hex(turned[i])->filters().empty());
  }
  EXPECT_EQ(hex(3)->rotation(), before[3]);
  EXPECT_EQ(played("effect_6"), 0) << "no piece locked";
}

// Piece 1 locks on its third turn with "effect"; from then on every turn's end sounds it, and
// a press on the locked piece only sounds "swoosh".
TEST_F(Level6Screens, ALockedHexagonSoundsEveryLaterTurnsEndAndOnlySwooshesWhenPressed) {
  enter("zoom51");
  for (int i = 0; i < 3; ++i) {
    press(hex(1));
    g.wait(1000);
  }
  EXPECT_EQ(played("effect_6"), 1);
  EXPECT_EQ(at("puzz1.b9")->currentFrame(), 2);
  press(hex(3));
  g.wait(1000);
  EXPECT_EQ(played("effect_6"), 1) << "piece 1 still locked";
  press(hex(1));
  EXPECT_EQ(played("swoosh_6"), 1);
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(hex(1)->filters().empty());
  EXPECT_TRUE(hex(12)->filters().empty());
}

TEST_F(Level6Screens, TheSolvedHexagonsPassOnOnce100MsLater) {
  enter("zoom51");
  for (auto [piece, times] : {std::pair{1, 3}, {2, 4}, {3, 4}, {10, 1}, {7, 2}, {9, 1}})
    for (int i = 0; i < times; ++i) {
      press(hex(piece));
      g.wait(850);  // the turn takes 800 ms
    }
  EXPECT_EQ(record("puzzle51"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom51") << "passes on 100 ms after the last turn";
  const double angle = hex(4)->rotation();
  press(hex(4));
  EXPECT_EQ(played("swoosh_6"), 0) << "the pieces no longer answer";
  EXPECT_EQ(hex(4)->rotation(), angle);
  g.wait(200);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

TEST_F(Level6Screens, TheTilesStartAtTheirPicturesAndAChosenTileIsLetGoByAnotherPress) {
  const int start[] = {5, 8, 9, 3, 1, 2, 4, 7, 6};
  enter("zoom52");
  for (int t = 1; t <= 9; ++t) EXPECT_EQ(tile(t)->currentFrame(), start[t - 1]) << t;
  press(tile(5));
  EXPECT_EQ(played("click_6"), 1);
  ASSERT_EQ(tile(5)->filters().size(), 1u);
  EXPECT_EQ(tile(5)->filters()[0].color, 0x0000FFu);
  EXPECT_FALSE(tile(5)->filters()[0].inner);
  EXPECT_EQ(tile(5)->filters()[0].blurX, 20);
  press(tile(5));
  EXPECT_EQ(played("click_6"), 1);
  EXPECT_EQ(played("swoosh_6"), 0);
  EXPECT_TRUE(tile(5)->filters().empty());
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(tile(5)->currentFrame(), 1);
  // The choice let go, the next press chooses anew.
  press(tile(4));
  EXPECT_EQ(tile(4)->filters().size(), 1u);
}

// Tiles 4 and 7 move to each other's places in 0.5 s with "swoosh", then go home with their
// pictures exchanged; input comes back 200 ms after the moves.
TEST_F(Level6Screens, ASwapMovesTheTilesThenExchangesTheirPictures) {
  enter("zoom52");
  const double y4 = tile(4)->y(), y7 = tile(7)->y();
  press(tile(4));
  EXPECT_TRUE(onTop(4)) << "drawn above the other tiles";
  press(tile(7));
  EXPECT_TRUE(onTop(7));
  EXPECT_EQ(played("click_6"), 1);
  EXPECT_EQ(played("swoosh_6"), 1);
  EXPECT_FALSE(inputOn());
  g.wait(250);
  EXPECT_GT(tile(4)->y(), y4) << "under way";
  EXPECT_LT(tile(4)->y(), y7);
  g.wait(300);
  EXPECT_EQ(tile(4)->y(), y4);
  EXPECT_EQ(tile(7)->y(), y7);
  EXPECT_EQ(tile(4)->currentFrame(), 4);
  EXPECT_EQ(tile(7)->currentFrame(), 3);
  EXPECT_TRUE(tile(4)->filters().empty());
  EXPECT_FALSE(inputOn()) << "held for 200 ms after the moves";
  g.wait(250);
  EXPECT_TRUE(inputOn());
}

// The puzzle HUD's reset enters the screen again: the pieces and tiles back at their start.
TEST_F(Level6Screens, ResetSetsEachScreenBackToItsStart) {
  enter("zoom51");
  const double angle = hex(1)->rotation();
  press(hex(1));
  g.wait(900);
  ASSERT_NE(hex(1)->rotation(), angle);
  g.tap(level->puzzle_design->find("resetbtn"));
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(hex(1)->rotation(), angle);
  g.releaseShell();
  enter("zoom52");
  press(tile(4));
  press(tile(7));
  g.wait(1000);
  ASSERT_EQ(tile(4)->currentFrame(), 4);
  g.tap(level->puzzle_design->find("resetbtn"));
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(tile(4)->currentFrame(), 3);
  EXPECT_EQ(tile(7)->currentFrame(), 4);
}

}  // namespace
}  // namespace quorlin::testing
