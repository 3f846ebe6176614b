// The games-service notice at rest where it slides in (as when sign-in finishes just after a
// level was entered) hides no text of any of level 1's rooms: the room's name, the captions of
// its things and the HUD.
#include <gmock/gmock.h>

#include "levels/level1/level1_game.h"
#include "shell/texts_under.h"

namespace quorlin::testing {
namespace {

struct Level1Notice : Level1Test, ::testing::WithParamInterface<const char*> {};

TEST_P(Level1Notice, AtRestItHidesNoTextOfTheRoom) {
  start(GetParam());
  g.wait(100);
  ASSERT_EQ(level->sceneLabel(), GetParam());
  auto notice = g.shell->find("RS_POP");
  ASSERT_TRUE(notice);
  notice->setY(80);
  const auto under = textsUnder(*g.stage, *notice, *g.stage);
  EXPECT_THAT(under.hidden, ::testing::IsEmpty());
  EXPECT_GT(under.looked, 5);
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1Notice, ::testing::Values("main1", "main2", "main3", "main4", "main5", "main6"));

}  // namespace
}  // namespace quorlin::testing
