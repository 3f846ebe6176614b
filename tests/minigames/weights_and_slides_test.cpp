// The rules of the balance scale and the colour sliding board on their own: what a pan takes,
// when a weighing balances, and where a pushed piece comes to rest.
#include <gtest/gtest.h>

#include "minigames/balance_scale.h"
#include "minigames/colour_slide.h"

namespace quorlin {
namespace {

// The tests name a weight by its 1-based place in these lists: left weights 1 to 4 are worth 2, 5,
// 9 and 6, right weights 1 to 4 are worth 1, 2, 3 and 4. Left 3 thus needs right 2, 3 and 4, as 2
// + 3 + 4 = 9.
BalanceScaleLayout scale() {
  return {"g1", {2, 5, 9, 6}, {1, 2, 3, 4}, {148.05, 161.3, 193.9, 180}, {132.95, 142.3, 177.3, 160.65},
          {30, 30, 20, 30}, 126.45};
}

using Weighing = BalanceScaleRules::Weighing;

TEST(BalanceScale, AWeighingBalancesExactlyAtTheLeftWeightsValue) {
  struct Case {
    int left;
    std::vector<int> right;
    Weighing result;
  };
  // Lighter and Heavier describe the right pan: left 4 is worth 6, so right 1, 2 and 4 make 7 and
  // read Heavier.
  const Case cases[] = {
      {1, {2}, Weighing::Balanced},          {1, {1}, Weighing::Lighter},      {1, {3}, Weighing::Heavier},
      {2, {1, 4}, Weighing::Balanced},       {2, {2, 3}, Weighing::Balanced},  {2, {1, 3}, Weighing::Lighter},
      {3, {2, 3, 4}, Weighing::Balanced},    {3, {1, 3, 4}, Weighing::Lighter}, {3, {1, 2, 3, 4}, Weighing::Heavier},
      {4, {1, 2, 3}, Weighing::Balanced},    {4, {2, 4}, Weighing::Balanced},  {4, {1, 2, 4}, Weighing::Heavier},
  };
  for (const Case& c : cases) {
    BalanceScaleRules rules(scale());
    ASSERT_TRUE(rules.dropLeft(c.left));
    Weighing last = Weighing::NoLeft;
    for (int k : c.right) {
      ASSERT_TRUE(rules.dropRight(k));
      // Weighing after every drop means a running sum must not meet the left value before a case's
      // last weight, since a balance empties the pans. Left 3 against 1, 2, 3, 4 runs 1, 3, 6, 10
      // and skips 9.
      last = rules.weigh();
    }
    EXPECT_EQ(last, c.result) << "left " << c.left;
    EXPECT_EQ(rules.used(c.left), c.result == Weighing::Balanced);
  }
}

TEST(BalanceScale, RightWeightsFirstBalanceAtTheLeftWeightsDrop) {
  BalanceScaleRules rules(scale());
  rules.dropRight(3);
  EXPECT_EQ(rules.weigh(), Weighing::NoLeft);
  rules.dropRight(2);
  // The sum is already 5, but with no left weight there is nothing to compare it with.
  EXPECT_EQ(rules.weigh(), Weighing::NoLeft);
  ASSERT_TRUE(rules.dropLeft(2));
  EXPECT_EQ(rules.weigh(), Weighing::Balanced);
  EXPECT_EQ(rules.inLeft(), 0);
  EXPECT_EQ(rules.rightSum(), 0);
  EXPECT_EQ(rules.balancedCount(), 1);
}

TEST(BalanceScale, APanRefusesASecondLeftWeightAUsedOneAndARightWeightTwice) {
  BalanceScaleRules rules(scale());
  ASSERT_TRUE(rules.dropLeft(1));
  EXPECT_FALSE(rules.dropLeft(2));
  ASSERT_TRUE(rules.dropRight(2));
  EXPECT_FALSE(rules.dropRight(2));
  ASSERT_EQ(rules.weigh(), Weighing::Balanced);
  // The balance has emptied the pan, so this refusal comes from weight 1 being used up, while
  // weight 2 is now accepted.
  EXPECT_FALSE(rules.dropLeft(1));
  EXPECT_TRUE(rules.dropLeft(2));
}

TEST(BalanceScale, RetryEmptiesTheRightPanAndSendsTheLeftWeightBackButKeepsTheCount) {
  BalanceScaleRules rules(scale());
  rules.dropLeft(1);
  rules.dropRight(2);
  rules.weigh();
  rules.dropLeft(3);
  rules.dropRight(1);
  // Right weight 2 took part in the first balance and is available again; without it the sum would
  // be 8 against 9, not 10.
  rules.dropRight(2);
  rules.dropRight(3);
  rules.dropRight(4);
  ASSERT_EQ(rules.weigh(), Weighing::Heavier);
  rules.retry();
  EXPECT_EQ(rules.inLeft(), 0);
  EXPECT_EQ(rules.rightSum(), 0);
  EXPECT_EQ(rules.balancedCount(), 1);
  EXPECT_TRUE(rules.used(1));
  EXPECT_FALSE(rules.used(3));
  EXPECT_TRUE(rules.dropLeft(3));
}

TEST(BalanceScale, SolvedAtTheFourthBalanceInAnyOrderAndNotTheThird) {
  BalanceScaleRules rules(scale());
  const std::pair<int, std::vector<int>> weighings[] = {{3, {2, 3, 4}}, {1, {2}}, {4, {1, 2, 3}}, {2, {1, 4}}};
  int n = 0;
  for (const auto& [left, right] : weighings) {
    // Checked before each weighing, so the last pass shows that three balances are not enough.
    EXPECT_FALSE(rules.solved()) << n;
    rules.dropLeft(left);
    for (int k : right) rules.dropRight(k);
    ASSERT_EQ(rules.weigh(), Weighing::Balanced);
    ++n;
  }
  EXPECT_TRUE(rules.solved());
  // Unlike retry, a restart also gives back the left weights already balanced.
  rules.restart();
  EXPECT_FALSE(rules.solved());
  EXPECT_FALSE(rules.used(3));
}

// A board of one row of four cells and a cell below the third: 1 2 3 4 / _ _ 5 _.
ColourSlideLayout row() {
  // Places are row and column, followed by the starting and the goal colours in cell order. A 0 is
  // an empty cell in the start and no requirement in the goal.
  return {"b", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 2}}, {1, 0, 0, 2, 0}, {0, 0, 1, 2, 0}};
}

TEST(ColourSlide, NeighboursFollowThePlacesAndEndAtTheGridsEdge) {
  ColourSlideRules rules(row());
  using D = ColourSlideRules::Direction;
  EXPECT_EQ(rules.neighbour(1, D::Right), 2);
  EXPECT_EQ(rules.neighbour(1, D::Left), 0);
  // 0 stands for no neighbour, whether the place is off the grid or a gap in the layout, as below
  // cell 1.
  EXPECT_EQ(rules.neighbour(1, D::Down), 0);
  EXPECT_EQ(rules.neighbour(3, D::Down), 5);
  EXPECT_EQ(rules.neighbour(5, D::Up), 3);
  EXPECT_EQ(rules.neighbour(5, D::Left), 0);
  EXPECT_EQ(rules.neighbour(4, D::Up), 0);
}

TEST(ColourSlide, APieceSlidesUntilTheNextCellIsTakenOrMissing) {
  ColourSlideRules rules(row());
  using D = ColourSlideRules::Direction;
  EXPECT_EQ(rules.slide(1, D::Right), 3);  // stops in front of the piece on 4
  EXPECT_EQ(rules.colour(3), 1);
  EXPECT_EQ(rules.colour(1), 0);
  EXPECT_EQ(rules.slide(4, D::Right), 4);  // at the edge: no move
  EXPECT_EQ(rules.slide(3, D::Down), 5);
  EXPECT_EQ(rules.slide(5, D::Down), 5);
  // Cell 1 has been empty since the first slide, so only the lack of a piece on cell 2 can refuse
  // this step.
  EXPECT_FALSE(rules.step(2, D::Left));  // an empty cell has no piece to move
}

TEST(ColourSlide, SolvedOnlyWithEveryGoalCellAtItsColour) {
  ColourSlideRules rules(row());
  using D = ColourSlideRules::Direction;
  // Cell 4 starts at its goal colour 2, but cell 3 still lacks colour 1.
  EXPECT_FALSE(rules.solved());
  rules.slide(1, D::Right);
  EXPECT_TRUE(rules.solved());  // cells without a goal may hold anything
  // Moving the piece off its goal cell undoes the solution: solved follows the current board and
  // does not stay set.
  rules.slide(3, D::Down);
  EXPECT_FALSE(rules.solved());
  rules.reset();
  EXPECT_EQ(rules.colour(1), 1);
}

}  // namespace
}  // namespace quorlin
