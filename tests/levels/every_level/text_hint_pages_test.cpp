// The text hint box of every level: the pages on which its language box turns to the player's
// language (in english its frame 2), and the pages that keep their art as laid out.
#include <algorithm>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct PagesCase {
  LevelData level;
  std::vector<int> untouched;  // the pages whose language box stays as laid out; every other turns
};

void PrintTo(const PagesCase& c, std::ostream* out) { *out << "level" << c.level.n; }

struct TextHintPages : ::testing::TestWithParam<PagesCase>, EveryLevelGame {};

TEST_P(TextHintPages, TheLanguageBoxTurnsToTheLanguageOnItsLevelsPages) {
  const PagesCase& c = GetParam();
  start(c.level.n, "main1", c.level.storiesRead);
  auto box = level->gameMc->findAs<MovieClip>("mcHintContainer");
  ASSERT_TRUE(box);
  for (int page : {1, 4, 6, 7, 13, 14, 16}) {
    if (page > box->totalFrames()) continue;
    SCOPED_TRACE("page " + std::to_string(page));
    box->gotoAndStop(page);
    auto langBox = box->findAs<MovieClip>("lang_box");
    ASSERT_TRUE(langBox);
    langBox->gotoAndStop(1);
    level->hints().ComeId = 4;
    level->hintId = page;
    level->hintDisplay().showHint();
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), page);
    const bool untouched = std::find(c.untouched.begin(), c.untouched.end(), page) != c.untouched.end();
    EXPECT_EQ(box->findAs<MovieClip>("lang_box")->currentFrame(), untouched ? 1 : 2);
    level->hintDisplay().hideHint();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TextHintPages,
                         ::testing::Values(PagesCase{kEveryLevel[0], {}}, PagesCase{kEveryLevel[1], {}},
                                           PagesCase{kEveryLevel[2], {4, 13, 14, 16}},
                                           PagesCase{kEveryLevel[3], {}}, PagesCase{kEveryLevel[4], {}},
                                           PagesCase{kEveryLevel[5], {}}, PagesCase{kEveryLevel[6], {}}));

}  // namespace
}  // namespace quorlin::testing
