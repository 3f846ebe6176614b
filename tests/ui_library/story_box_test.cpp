#include "ui_library/story_box.h"

#include <gtest/gtest.h>

#include "level_boxes.h"
#include "ui_fixture.h"

namespace quorlin::testing {
namespace {

// Level 1's pages and a few of its chunks.
StoryData level1Story() {
  StoryData d;
  for (int p = 1; p <= 26; ++p) d.pages.push_back({textKey(p <= 15 ? 5 + p : 103 + p), ""});
  d.pages[3].second = "txt1";
  d.pages[25].second = "txt130";
  d.chunks = {{1, 1, "panel1"}, {2, 4, "panel2"}, {17, 18, "panell1"}, {26, 26, "panell4"}};
  return d;
}

struct StoryBoxTest : UiFixture {
  FakeLevel level;
  std::shared_ptr<MovieClip> gameMc;
  std::unique_ptr<StoryBox> story;

  StoryBoxTest() {
    gameMc = mountLevel(levelBoxesJson(), "gameMc");
    story = std::make_unique<StoryBox>(gameMc, level, level1Story());
    level.texts = {{"txt6", "Page one"}, {"txt7", "Page two"}, {"txt9", "Page four"}, {"txt1", "Speaker"},
                   {"txt121", "Page eighteen"}, {"txt129", "The end of the story, told in more than one line"},
                   {"txt130", "Last speaker"}};
  }
  std::shared_ptr<MovieClip> box() { return gameMc->findAs<MovieClip>("stxt"); }
  std::shared_ptr<TextField> body() { return box()->findAs<TextField>("lang_box.Txtbox1"); }
  void pressOn(std::string_view child) {
    level.log.clear();
    press(*box(), child);
  }
};

TEST_F(StoryBoxTest, OpeningAChunkShowsItsFirstPageWithItsVoiceAndTexts) {
  story->open(4);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 4);
  EXPECT_EQ(frameAt(*box(), "lang_box"), 2);
  EXPECT_EQ(body()->text(), "Page four");
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "Speaker");
  EXPECT_DOUBLE_EQ(body()->y(), kFieldY + 6);
  EXPECT_EQ(level.log, std::vector<std::string>{"voice text4"});
  EXPECT_TRUE(story->listening());
}

TEST_F(StoryBoxTest, APageThatNamesItsVoicePlaysThatLine) {
  StoryData d = level1Story();
  d.pages[1].voice = "txt2";
  story = std::make_unique<StoryBox>(gameMc, level, d);
  story->open(2);
  EXPECT_EQ(level.log, std::vector<std::string>{"voice txt2"});
  pressOn("nextbtn");
  EXPECT_EQ(level.log.back(), "voice text3");
}

TEST_F(StoryBoxTest, NextAndPreviousTurnWithinTheOpenChunkAndKeepItsEnds) {
  story->open(2);  // the chunk of pages 2 to 4
  pressOn("prevbtn");  // its first page stays and its line plays again
  EXPECT_EQ(box()->currentFrame(), 2);
  EXPECT_EQ(level.log, (std::vector<std::string>{"glowsOff", "sound Marrowsnd", "voice text2"}));
  pressOn("nextbtn.caption");  // a press on a button's caption is a press on the button
  EXPECT_EQ(box()->currentFrame(), 3);
  pressOn("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 4);
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "Speaker");
  pressOn("nextbtn");  // the chunk's last page stays: page 5 begins another story
  EXPECT_EQ(box()->currentFrame(), 4);
  EXPECT_EQ(level.log.back(), "voice text4");
  story->open(26);  // the strip's last page, a chunk of its own
  pressOn("prevbtn");
  pressOn("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 26);
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "Last speaker");
}

// As the level movies draw it: one layout clip `lang_box` stands on every page of the box, so
// its second text stays from page to page unless the page sets it.
TEST_F(StoryBoxTest, APageWithoutASpeakerShowsNoneAfterOneThatHasOne) {
  const std::string oneLayout = R"({"symbols":[
    {"class":"LangBox","bounds":[0,0,300,200],"frames":4,"stops":true,"children":[
      {"text":"","name":"Txtbox1","frames":[1,2],"y":100,"width":300,"height":40,"size":20},
      {"text":"","name":"Txtbox2","frames":[1,2],"y":10,"width":300,"height":30,"size":20}]},
    {"class":"Button","bounds":[0,0,60,40],"children":[{"text":"go","name":"caption"}]},
    {"class":"stxt","bounds":[0,0,300,400],"frames":26,"stops":true,"children":[
      {"symbol":"LangBox","name":"lang_box"},{"symbol":"Button","name":"nextbtn","y":300},
      {"symbol":"Button","name":"prevbtn","y":300},{"symbol":"Button","name":"closetextbtn","y":300}]},
    {"class":"gameMc","bounds":[0,0,1280,720],"children":[{"symbol":"stxt","name":"stxt","visible":false}]}]})";
  gameMc = mountLevel(oneLayout, "gameMc");
  story = std::make_unique<StoryBox>(gameMc, level, level1Story());
  story->open(2);
  pressOn("nextbtn");
  pressOn("nextbtn");
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "Speaker");
  pressOn("prevbtn");  // page 3 names no speaker: page 4's is not left standing
  EXPECT_EQ(box()->currentFrame(), 3);
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "");
  story->open(26);
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "Last speaker");
  story->open(17);  // a later story's page after the closing page's speaker
  EXPECT_EQ(textAt(*box(), "lang_box.Txtbox2"), "");
}

TEST_F(StoryBoxTest, PagingButtonsAtTheEndsOfTheOpenChunkAreDimmedAndTheCountSaysWhereThePageIs) {
  struct Case {
    int open;
    int presses;  // next presses (negative: previous presses from the chunk's last page)
    int page;
    bool prevLive, nextLive;
    const char* count;
  };
  const Case cases[] = {
      {2, 0, 2, false, true, "Page 1 of 3"},  {2, 1, 3, true, true, "Page 2 of 3"},
      {2, 2, 4, true, false, "Page 3 of 3"},  {2, 5, 4, true, false, "Page 3 of 3"},
      {2, -5, 2, false, true, "Page 1 of 3"}, {1, 0, 1, false, false, "Page 1 of 1"},
      {3, 0, 3, true, true, "Page 2 of 3"},  // a page inside a chunk opens that chunk
      {9, 0, 9, true, true, "Page 9 of 26"},  // a page of no chunk: the whole box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.open) + " " + std::to_string(c.presses));
    story->open(c.open);
    if (c.presses < 0) {
      for (int k = 0; k < 5; ++k) pressOn("nextbtn");
      for (int k = 0; k > c.presses; --k) pressOn("prevbtn");
    }
    for (int k = 0; k < c.presses; ++k) pressOn("nextbtn");
    EXPECT_EQ(box()->currentFrame(), c.page);
    for (auto [name, live] : {std::pair{"prevbtn", c.prevLive}, {"nextbtn", c.nextLive}}) {
      auto b = box()->find(name);
      EXPECT_TRUE(b->visible()) << name;
      EXPECT_EQ(b->mouseEnabled(), live) << name;
      EXPECT_LT(b->alpha(), live ? 1.01 : 0.5) << name;
      EXPECT_GT(b->alpha(), live ? 0.99 : 0.1) << name;
    }
    EXPECT_EQ(textAt(*box(), "pagetxt"), c.count);
  }
}

TEST_F(StoryBoxTest, CloseEndsOnlyTheOpenChunkWhereChunksShareTheirFirstPage) {
  // A story put away on page 4 or told to its end on page 6.
  StoryData d = level1Story();
  d.chunks = {{1, 6, "panel1"}, {1, 4, "panel2"}, {4, 4, "panel9"}};
  story = std::make_unique<StoryBox>(gameMc, level, d);
  story->open(1);
  for (int k = 0; k < 3; ++k) pressOn("nextbtn");
  ASSERT_EQ(box()->currentFrame(), 4);
  EXPECT_TRUE(box()->find("closetextbtn")->visible());
  pressOn("closetextbtn");
  EXPECT_EQ(level.log.back(), "followUp 4");
  EXPECT_EQ(level.log[level.log.size() - 2], "panel2=1");  // not the chunk of page 4 alone
  story->open(1);
  for (int k = 0; k < 9; ++k) pressOn("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 6);
  pressOn("closetextbtn");
  EXPECT_EQ(level.log[level.log.size() - 2], "panel1=1");
}

TEST_F(StoryBoxTest, CloseInsideAChunkOnlyRestartsTheMusic) {
  story->open(2);
  pressOn("closetextbtn");
  EXPECT_EQ(level.log, (std::vector<std::string>{"glowsOff", "stopVoice", "gamesound"}));
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 2);
  EXPECT_TRUE(story->listening());
}

TEST_F(StoryBoxTest, CloseOnTheLastPageSetsTheFlagThenFollowsUpAndStopsListening) {
  story->open(17);
  box()->gotoAndStop(18);
  pressOn("closetextbtn");
  EXPECT_EQ(level.log, (std::vector<std::string>{"glowsOff", "stopVoice", "gamesound", "sound Mclosebtn",
                                                 "glowsOff", "panell1=1", "followUp 18"}));
  EXPECT_FALSE(box()->visible());
  EXPECT_FALSE(story->listening());
  level.log.clear();
  press(*box(), "closetextbtn");
  EXPECT_TRUE(level.log.empty());
}

TEST_F(StoryBoxTest, SkipAppliesTheLevelsRuleAndClosesFromAnyPage) {
  story->open(5);
  pressOn("skipbtn");
  EXPECT_EQ(level.log, (std::vector<std::string>{"glowsOff", "stopVoice", "gamesound", "sound Mclosebtn",
                                                 "glowsOff", "skipRule"}));
  EXPECT_FALSE(box()->visible());
  EXPECT_FALSE(story->listening());
}

TEST_F(StoryBoxTest, WhereSkipsGoByChunkTheSkipEndsAChunkOnlyOnItsListedPages) {
  StoryData d = level1Story();
  d.chunks = {{5, 7, "panel3", {5, 6}}, {18, 18, "panel6"}};
  d.skipsByChunk = true;
  StoryBox byChunk(gameMc, level, d);
  byChunk.open(7);  // the close page is not on the skip list: the box stays open
  pressOn("skipbtn");
  EXPECT_EQ(level.log, (std::vector<std::string>{"glowsOff", "stopVoice", "gamesound", "sound Mclosebtn", "glowsOff"}));
  EXPECT_TRUE(box()->visible());
  EXPECT_TRUE(byChunk.listening());
  box()->gotoAndStop(6);  // the last page of its list ends the chunk, by the skip's own follow-up
  pressOn("skipbtn");
  EXPECT_EQ(level.log.back(), "followUp 7");
  EXPECT_EQ(level.log[level.log.size() - 2], "panel3=1");
  EXPECT_FALSE(box()->visible());
  EXPECT_FALSE(byChunk.listening());
  byChunk.open(18);  // a chunk without a skip list ends only by its close button
  pressOn("skipbtn");
  EXPECT_TRUE(box()->visible());
}

TEST_F(StoryBoxTest, CloseAndSkipShowOnlyOnThePagesWhereTheyAct) {
  // Paging into a chunk's last page brings its close button, and out of it takes it away.
  story->open(3);
  pressOn("nextbtn");
  EXPECT_TRUE(box()->find("closetextbtn")->visible());
  pressOn("prevbtn");
  EXPECT_FALSE(box()->find("closetextbtn")->visible());
  // Hidden paging buttons (a voice line still playing) keep close and skip hidden too.
  box()->find("nextbtn")->setVisible(false);
  story->open(4);
  EXPECT_FALSE(box()->find("closetextbtn")->visible());
  EXPECT_FALSE(box()->find("skipbtn")->visible());
  box()->find("nextbtn")->setVisible(true);
  StoryData d = level1Story();
  d.chunks = {{5, 7, "panel3", {5, 6}}, {18, 18, "panel6"}};
  d.skipsByChunk = true;
  StoryBox byChunk(gameMc, level, d);
  struct Case {
    StoryBox* story;
    int page;
    bool close, skip;
  };
  const Case cases[] = {
      {story.get(), 2, false, true},  {story.get(), 3, false, true}, {story.get(), 4, true, true},
      {story.get(), 1, true, true},   {&byChunk, 5, false, true},    {&byChunk, 6, false, true},
      {&byChunk, 7, true, false},     {&byChunk, 18, true, false},
  };
  for (const Case& c : cases) {
    c.story->open(c.page);
    const bool chunked = c.story == &byChunk;
    EXPECT_EQ(box()->find("closetextbtn")->visible(), c.close) << c.page << (chunked ? " by chunk" : "");
    EXPECT_EQ(box()->find("skipbtn")->visible(), c.skip) << c.page << (chunked ? " by chunk" : "");
  }
}

TEST_F(StoryBoxTest, ResetPutsTheBoxOnPageOneHiddenWithTheSkipLabelInTheLanguage) {
  level.language = "korean";
  story->open(9);
  story->reset();
  EXPECT_EQ(box()->currentFrame(), 1);
  EXPECT_FALSE(box()->visible());
  EXPECT_TRUE(story->listening());
  EXPECT_EQ(box()->findAs<MovieClip>("skipbtn.txt")->currentFrameLabel(), "korean");
  level.language = "hebrew";
  pressOn("lang_box");  // any other child: only the marks and the skip label
  EXPECT_EQ(level.log, std::vector<std::string>{"glowsOff"});
  EXPECT_EQ(box()->findAs<MovieClip>("skipbtn.txt")->currentFrameLabel(), "hebrew");
}

TEST_F(StoryBoxTest, ArabicAndHebrewShowTheDrawnPageAndStillPlayTheVoice) {
  for (const char* language : {"arabic", "hebrew"}) {
    level.language = language;
    level.log.clear();
    story->open(1);
    EXPECT_EQ(frameAt(*box(), "lang_box"), language == std::string("arabic") ? 3 : 4);
    EXPECT_FALSE(box()->find("lang_box.Txtbox1"));
    EXPECT_EQ(level.log, std::vector<std::string>{"voice text1"});
  }
}

TEST_F(StoryBoxTest, APageWithoutTextOrBeyondTheDataFillsNothingAmiss) {
  level.texts.clear();
  story->open(3);
  EXPECT_EQ(body()->text(), "");
  auto shortStory = StoryBox(gameMc, level, StoryData{{{"txt6", ""}}, {}});
  box()->gotoAndStop(20);
  shortStory.stxtLanguagecontrol();
  EXPECT_EQ(level.log.back(), "voice text20");
  EXPECT_EQ(body()->text(), "");
}

TEST_F(StoryBoxTest, FailPanelFillsItsFrameLeftAnchoredAndCentred) {
  level.texts["txt68"] = "Wrong tile";
  auto panel = gameMc->findAs<MovieClip>("failpanel");
  panel->setVisible(true);
  panel->gotoAndStop(3);
  auto keyOf = [](int frame) { return frame >= 1 && frame <= 5 ? textKey(65 + frame) : std::string(); };
  FailLanguagecontrol(*gameMc, level, keyOf);
  auto field = panel->findAs<TextField>("lang_box.Txtbox1");
  EXPECT_EQ(field->text(), "Wrong tile");
  EXPECT_EQ(field->autoSize(), AutoSize::Left);
  EXPECT_DOUBLE_EQ(field->y(), kFieldY + 6);
  level.language = "hebrew";
  panel->gotoAndStop(4);
  FailLanguagecontrol(*gameMc, level, keyOf);
  EXPECT_EQ(frameAt(*panel, "lang_box"), 4);
}

}  // namespace
}  // namespace quorlin::testing
