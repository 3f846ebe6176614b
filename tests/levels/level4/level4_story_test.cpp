// Level 4's story chunks ended by their close button on their last page or their skip button on
// an earlier one: each sets its own flag, saved, and runs its own follow-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level4_game.h"
#include "levels/level4/level4_tables.h"
#include "ui_library/story_box.h"

namespace quorlin::testing {
namespace {

using Level4Story = Level4Game;

// A row opens a chunk at page first and ends it with button on page; the two are equal where the
// end comes on the opening page. The flag is a record key expected to read 1 afterwards.
struct ChunkEnd {
  int first, page;
  const char* button;
  const char* flag;
  const char* scene;  // the scene the end leads to
};

TEST_F(Level4Story, EachChunkEndedSetsItsFlagAndRunsItsFollowUp) {
  // Chunks of several pages are ended both by skip on an earlier page and by close on the last
  // one, as with pages 1 to 3. Only the chunk at page 5 leads out of main6.
  const ChunkEnd cases[] = {
      {1, 1, "skipbtn", "panel1", "main6"},       {1, 2, "skipbtn", "panel1", "main6"},
      {1, 3, "closetextbtn", "panel1", "main6"},  {4, 4, "closetextbtn", "panel2", "main6"},
      {4, 4, "skipbtn", "panel2", "main6"},       {5, 5, "closetextbtn", "panel3", "main2"},
      {5, 5, "skipbtn", "panel3", "main2"},       {6, 7, "skipbtn", "panel4", "main6"},
      {6, 8, "closetextbtn", "panel4", "main6"},  {9, 9, "closetextbtn", "panel5", "main6"},
      {9, 9, "skipbtn", "panel5", "main6"},       {10, 10, "closetextbtn", "panel6", "main6"},
      {11, 11, "skipbtn", "panel7", "main6"},     {11, 21, "skipbtn", "panel7", "main6"},
      {11, 22, "closetextbtn", "panel7", "main6"},
  };
  for (const ChunkEnd& c : cases) {
    const std::string what = std::string(c.button) + " on page " + std::to_string(c.page);
    // A flag saved as 0 here and read as 1 below must have been raised during this row.
    start("main6", {{"panel1", Value(0)}, {"panel2", Value(0)}, {"panel3", Value(0)}, {"panel4", Value(0)}, {"panel5", Value(0)},
                    {"panel6", Value(0)}, {"task1", Value(0)}});
    g.wait(3000);
    level->texts().storyBox()->open(c.first);
    g.wait(100);
    // One tap for each page between first and page: the row {11, 22} taps eleven times, while {4,
    // 4} taps none.
    for (int p = c.first; p < c.page; ++p) tap("stxt.nextbtn", 300);
    ASSERT_EQ(at("stxt")->currentFrame(), c.page) << what;
    tap(std::string("stxt.") + c.button, 300);
    EXPECT_EQ(record(c.flag), 1) << what;
    EXPECT_EQ(level->sceneLabel(), c.scene) << what;
    // The box is open again here, but on page 6, the first page of the chunk whose flag is panel4,
    // saved as 0 above.
    if (std::string(c.scene) == "main2") {
      EXPECT_TRUE(at("stxt")->visible()) << what << ": the hall opens its own story";
      EXPECT_EQ(at("stxt")->currentFrame(), 6) << what;
    } else {
      EXPECT_FALSE(at("stxt")->visible()) << what;
    }
    // Only page 9's close shows the task list.
    if (c.page == 9) {
      EXPECT_EQ(at("taskcompl")->visible(), std::string(c.button) == "closetextbtn") << what;
    }
    // The next row starts a game of its own, so this one's shell is released first.
    g.releaseShell();
  }
}

// Each page of the cutscenes' chunks shows its own body and speaker and is heard with its own
// voice line.
TEST_F(Level4Story, EachCutscenePageShowsItsTextsAndSpeaksItsVoice) {
  // Both body and speaker are text numbers for englishText, while voice is the exact name looked
  // up in heard().
  struct Page {
    int page, body, speaker;
    const char* voice;
  };
  const Page pages[] = {{1, 6, 1, "text1"},    {2, 7, 2, "text2"},    {3, 8, 4, "text3"},    {4, 10, 2, "text4"},
                        {5, 12, 11, "text5a"}, {9, 16, 2, "text9"},   {10, 18, 61, "text10"}, {11, 19, 2, "text11"},
                        {12, 21, 20, "text12"}, {13, 22, 5, "text13"}, {14, 24, 23, "text14"}, {15, 25, 4, "text15"},
                        {16, 27, 26, "text16"}, {17, 28, 20, "text17"}, {18, 64, 20, "text18"}, {19, 30, 1, "text19"},
                        {20, 62, 61, "text20"}, {21, 29, 26, "text21"}, {22, 63, 2, "text22"}};
  start("main6");
  g.wait(3000);
  for (const Page& p : pages) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    g.audio.clearLog();
    // Each page is opened directly, even one from the middle of a chunk, so no page depends on a
    // walk through the earlier ones. The log was emptied just before, which keeps the previous
    // page's voice out of the check.
    level->texts().storyBox()->open(p.page);
    g.wait(100);
    ASSERT_EQ(at("stxt")->currentFrame(), p.page);
    auto body = at("stxt.lang_box")->findAs<TextField>("Txtbox1");
    auto speaker = at("stxt.lang_box")->findAs<TextField>("Txtbox2");
    ASSERT_TRUE(body && speaker);
    EXPECT_EQ(body->text(), level4::englishText(p.body));
    EXPECT_EQ(speaker->text(), level4::englishText(p.speaker));
    // Other sounds may be heard as well; the page's voice only has to be among them.
    const std::vector<std::string> sounds = heard();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), p.voice), sounds.end());
  }
}

}  // namespace
}  // namespace quorlin::testing
