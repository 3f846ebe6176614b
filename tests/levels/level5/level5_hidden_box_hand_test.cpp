// The hidden box's drawer at level 5's panel a16: the hand that points at the bag shows while the
// drawer can be opened there (the drawer shut, the search done, no right piece yet) and at no
// other time, and the right piece's try shuts the drawer again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

struct HandCase {
  const char* name;
  std::vector<std::pair<std::string, Value>> keys;
  bool shown;
};

struct Level5HiddenBoxHand : Level5Played {};

TEST_F(Level5HiddenBoxHand, ShowsOnlyWhileTheDrawerCanOpen) {
  const HandCase cases[] = {
      {"search done", {{"HidPuzvar", Value(2)}}, true},
      {"search begun", {{"HidPuzvar", Value(1)}}, false},
      {"right piece placed", {{"HidPuzvar", Value(2)}, {"puzzle73", Value(1)}}, false},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, Value>> keys = {{"puzzle56", Value(1)}};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    start("main4", keys);
    openPanel(16);
    EXPECT_EQ(at("panell.n16.handmc")->visible(), c.shown);
    g.releaseShell();
  }
  // The drawer pulled open by the bag's button: the hand has done its work.
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  openPanel(16);
  g.tap(level->mcGamePlayUI->find("bag"));
  g.wait(2200);
  EXPECT_FALSE(at("panell.n16.handmc")->visible());
}

// The right piece's try ends with the drawer sliding shut again, out of the panel's way.
TEST_F(Level5HiddenBoxHand, TheRightPiecesTryShutsTheDrawer) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  openPanel(16);
  g.tap(level->mcGamePlayUI->find("bag"));
  g.wait(2200);
  ASSERT_EQ(at("hiddenbox")->x(), 810);
  drag("hiddenbox.i3", "panell.n16.mc16.mc16a.hit", 0);
  ASSERT_EQ(record("puzzle73"), 1);
  g.wait(6000);
  EXPECT_EQ(at("hiddenbox")->x(), -750);
}

}  // namespace
}  // namespace quorlin::testing
