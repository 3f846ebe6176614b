// The story box of every level, as a player pages it: each story opened on its first page turns
// only within its own pages, and paged to the end and closed it ends that story alone, whatever
// other stories the strip of pages holds before or after it.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "levels/every_level/every_level_game.h"
#include "ui_library/story_box.h"

namespace quorlin::testing {
namespace {

// A level resumed in its first room with its opening stories read, every story flag then put
// back to 0, so that any story can be opened and its close seen.
struct StoryGame : EveryLevelGame {
  StoryData story;
  void resume(const LevelData& data) {
    start(data.n, "main1", data.storiesRead);
    if (level->sceneLabel() != "main1") {  // level 3 plays its intro's cutscenes first
      level->setCounter("puzzle38", 1);
      level->setCounter("puzzle39", 1);
      level->toScene("main1");
      g.wait(500);
    }
    ASSERT_EQ(level->sceneLabel(), "main1");
    story = level->storyData();
    for (const StoryChunk& chunk : story.chunks) level->setCounter(chunk.flag, 0);
  }
  MovieClipPtr box() const { return level->gameMc->findAs<MovieClip>("stxt"); }
  bool live(const char* button) const {
    auto b = box()->find(button);
    return b && b->visible() && b->mouseEnabled();
  }
  std::map<std::string, int> flags() const {
    std::map<std::string, int> f;
    for (const StoryChunk& chunk : story.chunks) f[chunk.flag] = level->counter(chunk.flag);
    return f;
  }
};

// The story whose close ends the level, by level.
std::string endingStory(int level) {
  static const char* const flags[] = {"", "panell4", "", "panel6", "", "", "", "panel11"};
  return flags[level];
}

class StoryChunks : public ::testing::TestWithParam<LevelData> {};

TEST_P(StoryChunks, EachStoryPagedToItsEndAndClosedEndsThatStoryAlone) {
  const LevelData& data = GetParam();
  std::set<int> openers;
  {
    StoryGame game;
    game.resume(data);
    ASSERT_FALSE(game.story.chunks.empty());
    for (const StoryChunk& chunk : game.story.chunks) openers.insert(chunk.first);
  }
  for (int first : openers) {
    SCOPED_TRACE("story from page " + std::to_string(first));
    StoryGame game;
    game.resume(data);
    // The chunk that ends last of those that begin here is the one paging to the end reaches.
    const StoryChunk* whole = nullptr;
    for (const StoryChunk& chunk : game.story.chunks)
      if (chunk.first == first && (!whole || chunk.last > whole->last)) whole = &chunk;
    game.level->texts().storyBox()->open(first);
    game.g.wait(100);
    ASSERT_TRUE(game.box()->visible());
    EXPECT_FALSE(game.live("prevbtn"));  // the story's first page: nothing to go back to
    const std::map<std::string, int> before = game.flags();
    // Next page until it stops, as many presses as the whole strip has pages.
    for (std::size_t k = 0; k < game.story.pages.size() && game.live("nextbtn"); ++k) {
      game.g.tap(game.box()->find("nextbtn"));
      game.g.wait(100);
    }
    const int pages = whole->last - first + 1;
    EXPECT_EQ(game.box()->currentFrame(), whole->last);
    EXPECT_EQ(game.box()->findAs<TextField>("pagetxt")->text(),
              "Page " + std::to_string(pages) + " of " + std::to_string(pages));
    ASSERT_TRUE(game.box()->find("closetextbtn")->visible());
    game.g.tap(game.box()->find("closetextbtn"));
    // A story that ends the level clears the level's record with it.
    if (game.level->sceneLabel() == "cong") {
      EXPECT_EQ(whole->flag, endingStory(data.n)) << "the level ended";
      continue;
    }
    EXPECT_EQ(game.level->counter(whole->flag), 1);
    for (const auto& [flag, value] : before) {
      if (flag == whole->flag) continue;
      EXPECT_EQ(game.level->counter(flag), value) << flag << " changed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, StoryChunks, ::testing::ValuesIn(kEveryLevel));

// The moments the issue of a story left open most plainly: level 1's intro paged from its first
// page as far as it goes and closed goes on with the intro, not to the level's end; level 4's
// first story closed at its end marks that story read and not the last one.
TEST(StoryChunksPlayed, PagingLevelOnesIntroToItsEndAndClosingGoesOnWithTheIntro) {
  EveryLevelGame game;
  game.start(1, "zoom1", 0);
  Vgamecontainer* level = game.level;
  game.g.wait(20000);
  auto box = level->gameMc->findAs<MovieClip>("stxt");
  ASSERT_TRUE(box->visible());
  ASSERT_EQ(box->currentFrame(), 1);
  for (int k = 0; k < 25; ++k) {
    auto next = box->find("nextbtn");
    if (next->mouseEnabled()) game.g.tap(next);
    game.g.wait(200);
  }
  EXPECT_EQ(box->currentFrame(), 1);
  game.g.tap(box->find("closetextbtn"));
  game.g.wait(500);
  EXPECT_EQ(level->counter("panel1"), 1);
  EXPECT_EQ(level->counter("puzzle38"), 2);
  EXPECT_EQ(level->counter("panell4"), 0);
  EXPECT_NE(level->sceneLabel(), "cong");
}

}  // namespace
}  // namespace quorlin::testing
