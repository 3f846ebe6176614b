// What level 4's lamp board, picture tiles and clue viewers sound as they are played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

// Hides the fixture's own heard(), which gives names without their suffix; here the "_4" stays on,
// so the expected names carry it.
struct Level4PuzzleSounds : Level4Game {
  // The level's effects heard since the last call.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    // A log line "play clicks_4 ..." yields "clicks_4": the name starts at index 5, after "play ",
    // and ends before the next space.
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ") && line.find("_4 ") != std::string::npos) out.push_back(line.substr(5, line.find(' ', 5) - 5));
    // Emptying the log makes each call report only what sounded since the previous one, so a bare
    // call discards earlier sounds.
    g.audio.clearLog();
    return out;
  }
  using Sounds = std::vector<std::string>;
};

TEST_F(Level4PuzzleSounds, LampButtonsClickAndRowResetsSoundAButtonClick) {
  start("main2", {{"puzzle6", Value(1)}, {"puzzle7", Value(2)}});
  openPanel(7);
  const std::string board = "panell.n7.mc7.puzx1";
  // Drops whatever the opening of the panel sounded.
  heard();
  tap(board + ".n1", 150);
  EXPECT_EQ(heard(), Sounds{"clicks_4"});
  // Button 8 starts down and button 1 up; both click alike.
  tap(board + ".n8", 150);
  EXPECT_EQ(heard(), Sounds{"clicks_4"});
  tap(board + ".r1");
  EXPECT_EQ(heard(), Sounds{"buttonclick_4"});
  tap(board + ".r2");
  EXPECT_EQ(heard(), Sounds{"buttonclick_4"});
}

TEST_F(Level4PuzzleSounds, ATileSoundsAButtonClickAndTheSecondTileAClickToo) {
  startAtTheTiles();
  const std::string row = "panell.n8.mc8.puz2";
  heard();
  tap(row + ".a2");
  EXPECT_EQ(heard(), Sounds{"buttonclick_4"});
  tap(row + ".a3", 1200);
  EXPECT_EQ(heard(), (Sounds{"buttonclick_4", "clicks_4"}));
  // The row starts as 4, 3, 2, 1, so swapping its second and third tiles gives 4, 2, 3, 1.
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{4, 2, 3, 1}));
  tap(row + ".a1");
  tap(row + ".a4", 1200);
  EXPECT_EQ(heard(), (Sounds{"buttonclick_4", "buttonclick_4", "clicks_4"})) << "no neighbours: the same sounds, no swap";
  EXPECT_EQ(frames(row, "a", 4), (std::vector<int>{4, 2, 3, 1}));
}

// A clue plays with "Glowd" and marks itself seen once; replaying it keeps its counter at 1.
TEST_F(Level4PuzzleSounds, EachClueGlowsAndIsSeenOnce) {
  for (int k = 9; k <= 12; ++k) {
    start("main2", {{"puzzle8", Value(1)}});
    openPanel(k);
    g.wait(600);
    const std::string clip = "panell.n" + std::to_string(k) + ".mc" + std::to_string(k);
    ASSERT_EQ(at(clip)->currentLabel(), "a1") << k;
    heard();
    // The long wait lets the clue play out and return to "a1" before the checks and the replay.
    tap(clip, 6000);
    EXPECT_EQ(heard(), Sounds{"Glowd_4"}) << k;
    EXPECT_EQ(record("puzzle" + std::to_string(k)), 1) << k;
    EXPECT_EQ(at(clip)->currentLabel(), "a1") << k << ": back at rest";
    tap(clip, 6000);
    EXPECT_EQ(heard(), Sounds{"Glowd_4"}) << k << ": replayed";
    EXPECT_EQ(record("puzzle" + std::to_string(k)), 1) << k;
    // Ends this game so that the next clue starts from a fresh record.
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
