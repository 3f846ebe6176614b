// Level 5's hint charges as the player pays them: two rows of one panel that point at the same
// item are paid apart, each under its own key, a negative charge id keeping its minus sign; and
// the clamp of the legacy hint count.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

// Panel a10's two hints on item 11 are paid under their own keys, the negative one with its
// minus sign; each paid once stays free.
TEST_F(Level5Played, PanelA10sTwoHintsOnTheTinArePaidApartUnderTheirOwnKeys) {
  start("main3", {{"puzzle55", Value(1)}, {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(11)}))}});
  g.shell->state().dontshow_hintvar2 = true;
  g.shell->state().NewTotalHintCount = 5;
  openPanel(10);
  for (auto [name, value] : {std::pair{"puzzle7", 2}, {"puzzle10", 1}, {"puzzle10a", 1}, {"puzzle38", 1}, {"puzzle1", 2},
                             {"puzzle3", 1}, {"puzzle9", 3}, {"puzzle5", 1}, {"ipuzzle3", 1}})
    level->setCounter(name, value);
  auto ask = [this] {
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(300);
  };
  auto paid = [this] {
    std::vector<std::string> keys;
    for (const Value& k : g.shell->state().ZSarrShownHint_Hard->dense) keys.push_back(k.toString());
    return keys;
  };
  ask();
  EXPECT_EQ(level->drag().invDisNo, 11);
  EXPECT_EQ(paid(), std::vector<std::string>{"5111"});
  level->setCounter("ipuzzle4b", 1);
  ask();
  EXPECT_EQ(level->drag().invDisNo, 11);
  EXPECT_EQ(paid(), (std::vector<std::string>{"5111", "5-565679375"}));
  EXPECT_EQ(g.shell->state().NewTotalHintCount, 3);
  ask();
  EXPECT_EQ(g.shell->state().NewTotalHintCount, 3) << "paid once, shown free";
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The hint box's arming clamps a negative legacy hint count at 0 and leaves the others alone.
TEST_F(Level5Test, TheLegacyHintCountIsClampedAtZeroWhenTheHintBoxIsArmed) {
  start({});
  for (auto [saved, kept] : {std::pair{-3, 0}, {-1, 0}, {0, 0}, {7, 7}}) {
    g.shell->state().TotalHintCount = saved;
    level->hints().hintfuncom();
    EXPECT_EQ(g.shell->state().TotalHintCount, kept) << saved;
  }
}

}  // namespace
}  // namespace quorlin::testing
