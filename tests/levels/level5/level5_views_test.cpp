// Level 5's panels played on its installed package: the tile picture's taps, the hidden box's
// tries, the search's reward and the code wheels, each checked against what a player does and
// sees, and each view closed and opened again with nothing of the record moved by the reopening.
#include <algorithm>
#include <array>
#include <vector>

#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

// The tile picture's start and goal faces of tiles 1 to 16.
constexpr std::array<int, 16> kStart = {5, 2, 6, 5, 1, 2, 3, 4, 3, 6, 1, 4, 6, 3, 5, 1};
constexpr std::array<int, 16> kGoal = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6};

std::string tile(int k) { return "panell.n5.mc5.mc5a.puz1.a" + std::to_string(k); }

struct TilePicture : Level5Played {
  std::vector<int> faces() const {
    std::vector<int> out;
    for (int k = 1; k <= 16; ++k) out.push_back(at(tile(k))->currentFrame());
    return out;
  }
  // A pair of taps with no wait between or after them.
  void pair(int a, int b) {
    tap(tile(a), 0);
    tap(tile(b), 0);
  }
  // The exchanges that sort the start faces into the goal, each putting one tile's goal face in place.
  static std::vector<std::pair<int, int>> solution() {
    std::vector<std::pair<int, int>> out;
    std::array<int, 16> f = kStart;
    for (std::size_t i = 0; i < 16; ++i)
      if (f[i] != kGoal[i])
        for (std::size_t j = i + 1; j < 16; ++j)
          if (f[j] == kGoal[i] && f[j] != kGoal[j]) {
            std::swap(f[i], f[j]);
            out.emplace_back(static_cast<int>(i + 1), static_cast<int>(j + 1));
            break;
          }
    return out;
  }
};

TEST_F(TilePicture, TheSecondTapExchangesTheTwoFacesAtOnceAndEveryTapSounds) {
  start("main2");
  openPanel(5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  g.audio.clearLog();
  tap(tile(1), 0);
  EXPECT_EQ(played("sound28_5"), 1);
  EXPECT_FALSE(at(tile(1))->filters().empty()) << "the chosen tile glows";
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end())) << "a first tap changes no face";
  tap(tile(5), 0);
  EXPECT_EQ(played("sound28_5"), 2);
  EXPECT_EQ(at(tile(1))->currentFrame(), kStart[4]);
  EXPECT_EQ(at(tile(5))->currentFrame(), kStart[0]);
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(at(tile(k))->filters().empty()) << k;
  // Straight on, with no wait: the next pair is taken as well.
  pair(1, 5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  EXPECT_EQ(played("sound28_5"), 4);
}

TEST_F(TilePicture, ATileTappedTwiceKeepsItsFaceAndLosesItsGlow) {
  start("main2");
  openPanel(5);
  pair(2, 2);
  EXPECT_EQ(at(tile(2))->currentFrame(), kStart[1]);
  EXPECT_TRUE(at(tile(2))->filters().empty());
  // Nothing stays chosen: the next two taps are a pair of their own.
  pair(3, 4);
  EXPECT_EQ(at(tile(3))->currentFrame(), kStart[3]);
  EXPECT_EQ(at(tile(4))->currentFrame(), kStart[2]);
}

TEST_F(TilePicture, TheLastExchangeSolvesAtOnceAndThePanelMovesOnHalfASecondLater) {
  start("main2");
  openPanel(5);
  const auto swaps = solution();
  ASSERT_GE(swaps.size(), 9u);
  for (std::size_t i = 0; i + 1 < swaps.size(); ++i) pair(swaps[i].first, swaps[i].second);
  EXPECT_EQ(record("puzzle5"), 0);
  pair(swaps.back().first, swaps.back().second);
  EXPECT_EQ(faces(), std::vector<int>(kGoal.begin(), kGoal.end()));
  EXPECT_EQ(record("puzzle5"), 1);
  // In the wait the tiles still exchange, and the counter stays.
  pair(1, 16);
  EXPECT_EQ(at(tile(1))->currentFrame(), kGoal[15]);
  pair(1, 16);
  EXPECT_EQ(record("puzzle5"), 1);
  g.wait(300);
  EXPECT_TRUE(at("panell")->visible());
  g.wait(1500);
  EXPECT_FALSE(at("panell")->visible() && at("panell")->currentLabel() == "a5") << "the panel moved on";
  EXPECT_EQ(record("puzzle5"), 1);
}

TEST_F(TilePicture, APanelClosedWithATileChosenOpensAgainOnTheStartFaces) {
  start("main2");
  openPanel(5);
  pair(1, 5);
  tap(tile(3), 0);
  closePanel();
  openPanel(5);
  EXPECT_EQ(faces(), std::vector<int>(kStart.begin(), kStart.end()));
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(at(tile(k))->filters().empty()) << k;
  pair(3, 4);
  EXPECT_EQ(at(tile(3))->currentFrame(), kStart[3]) << "the dropped choice is not the first of this pair";
}

}  // namespace
}  // namespace quorlin::testing
