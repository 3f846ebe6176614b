// The hand of level 5's panel a16 that points at the bag: shown while the hidden box's drawer can
// be opened there (the drawer shut, the search done, no right piece yet), and at no other time.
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

}  // namespace
}  // namespace quorlin::testing
