// Level 2's stories skipped: the skip button shows on the pages where a story may be skipped and
// on no other, and a skip on the last of them ends the story as its close would.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level2/level2_game.h"

#include "ui_library/story_box.h"

namespace quorlin::testing {
namespace {

struct Skippable {
  int first, last;
  std::set<int> skipOn;
  const char* flag;
};
void PrintTo(const Skippable& s, std::ostream* os) { *os << "story from page " << s.first; }

const Skippable kSkippable[] = {
    {1, 3, {1, 2}, "panel1"},
    {5, 7, {5, 6}, "panel3"},
    {8, 9, {8}, "panel4"},
    {10, 17, {10, 11, 12, 13, 14, 15, 16}, "panel5"},
    {20, 22, {20, 21}, "panel7"},
    {26, 28, {26, 27}, "panell1"},
};

struct Level2StorySkips : Level2Game, ::testing::WithParamInterface<Skippable> {
  MovieClipPtr box() const { return at("stxt"); }
  bool live(const char* button) const {
    auto b = box()->find(button);
    return b && b->visible() && b->mouseEnabled();
  }
  void open(const Skippable& s) {
    start("main1", {{s.flag, Value(0)}});
    level->texts().storyBox()->open(s.first);
    g.wait(100);
    ASSERT_TRUE(box()->visible());
  }
  void next() {
    g.tap(box()->find("nextbtn"));
    g.wait(100);
  }
};

TEST_P(Level2StorySkips, TheSkipButtonShowsOnItsPagesAndTheLastOfThemEndsTheStory) {
  const Skippable& s = GetParam();
  open(s);
  for (int p = s.first; p <= s.last; ++p) {
    ASSERT_EQ(box()->currentFrame(), p);
    EXPECT_EQ(live("skipbtn"), s.skipOn.count(p) == 1) << "page " << p;
    if (p < s.last) next();
  }
  g.releaseShell();
  open(s);
  while (box()->currentFrame() < *s.skipOn.rbegin()) next();
  g.tap(box()->find("skipbtn"));
  g.wait(500);
  EXPECT_EQ(level->bbj->get(s.flag).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2StorySkips, ::testing::ValuesIn(kSkippable),
                         [](const auto& info) { return "from_page_" + std::to_string(info.param.first); });

}  // namespace
}  // namespace quorlin::testing
