// Cutscenes as a player leaves them: the press on an intro's skip button is heard.
#include <algorithm>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

// A press on an intro's skip button is answered by the level's click in every level whose intro
// is a cutscene scene with one (levels 4 and 6 tell their intros in their first room).
class CutsceneSkips : public ::testing::TestWithParam<LevelData>, public EveryLevelGame {};

TEST_P(CutsceneSkips, ThePressOnAnIntrosSkipButtonIsHeard) {
  start(GetParam().n, "zoom1", 0);
  if (!level->hasHandler("zoom1Handler") || level->sceneLabel() != "zoom1")
    GTEST_SKIP() << "this level's intro is no cutscene scene of its own";
  MovieClipPtr skip;
  for (const DisplayObjectPtr& child : level->gameMc->children())
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(child); clip && child->name() != "stxt")
      if (auto b = clip->findAs<MovieClip>("skipbtn"); b && b->visible() && clip->visible()) skip = b;
  if (!skip) GTEST_SKIP() << "this intro has no skip button";
  level->enabletrue();
  g.audio.clearLog();
  g.tap(skip);
  const auto& log = g.audio.log();
  EXPECT_NE(std::find(log.begin(), log.end(), "play Marrowsnd plays=1 volume=1"), log.end());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, CutsceneSkips, ::testing::ValuesIn(kEveryLevel));

}  // namespace
}  // namespace quorlin::testing
