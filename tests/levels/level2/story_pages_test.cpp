// Level 2's story pages: each page's voice, body and speaker, its chunks with their skip and close
// pages and flags, and what ending each chunk starts, as a player pages, skips and closes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level2/level2_game.h"
#include "levels/level2/level2_tables.h"
#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

// Entry p - 1 holds page p, so page 4 must give body 7 and speaker 4. The body numbers are not
// continuous: page 22 uses 30 and page 23 goes on at 61.
TEST(Level2StoryTables, EachPageHasItsBodyAndSpeaker) {
  // page p: body txt<n>, speaker txt<m>
  const int body[] = {1,  3,  5,  7,  8,  10, 11, 13, 15, 16, 18, 20, 21, 22, 23,
                      24, 25, 26, 27, 28, 29, 30, 61, 62, 63, 64, 65, 66, 67, 68};
  const int speaker[] = {2,  4,  6,  4,  9,  2, 12, 14, 2,  17, 19, 17, 12, 17, 2,
                         17, 6,  17, 17, 12, 17, 2, 6,  14, 9,  17, 6,  17, 19, 6};
  // The loop runs to kStoryPages and not to the arrays' length, so a page added to the level needs
  // an entry in both lists, which hold 30 each.
  for (int p = 1; p <= level2::kStoryPages; ++p) {
    EXPECT_EQ(level2::storyBody(p), body[p - 1]) << "page " << p;
    EXPECT_EQ(level2::storySpeaker(p), speaker[p - 1]) << "page " << p;
  }
}

TEST(Level2StoryTables, TheChunksWithTheirSkipPagesAndFlags) {
  struct Want {
    int first, last;
    std::vector<int> skipOn;
    const char* flag;
  };
  // A chunk can be skipped on each of its pages but the last, so one-page chunks have an empty
  // list. Page 19 belongs to no chunk. From page 25 on the flags are spelled with a second letter
  // l, not the digit 1, and have to be matched that way.
  const Want want[] = {{1, 3, {1, 2}, "panel1"},      {4, 4, {}, "panel2"},
                       {5, 7, {5, 6}, "panel3"},      {8, 9, {8}, "panel4"},
                       {10, 17, {10, 11, 12, 13, 14, 15, 16}, "panel5"},
                       {18, 18, {}, "panel6"},        {20, 22, {20, 21}, "panel7"},
                       {23, 23, {}, "panel8"},        {24, 24, {}, "panel9"},
                       {25, 25, {}, "panell0"},       {26, 28, {26, 27}, "panell1"},
                       {29, 29, {}, "panell2"},       {30, 30, {}, "panell3"}};
  auto chunks = level2::storyChunks();
  // This has to stop the test on a mismatch, because the loop below runs over chunks and reads
  // want at the same index.
  ASSERT_EQ(chunks.size(), std::size(want));
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    SCOPED_TRACE(want[k].flag);
    EXPECT_EQ(chunks[k].first, want[k].first);
    EXPECT_EQ(chunks[k].last, want[k].last);
    EXPECT_EQ(chunks[k].skipOn, want[k].skipOn);
    EXPECT_EQ(chunks[k].flag, want[k].flag);
  }
}

struct Level2Story : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  MovieClipPtr box() const { return at("stxt"); }
  std::string field(const char* name) const {
    auto f = box()->findAs<TextField>(std::string("lang_box.") + name);
    if (!f) f = box()->findAs<TextField>(name);
    return f ? f->text() : "<none>";
  }
  // Opens the chunk that starts on `first` and turns to `page`.
  void openAt(int first, int page) {
    // Only the first page is opened directly; the rest are reached as a player would, so
    // openAt(20, 22) taps next twice. The ASSERT at the end leaves this helper only, and the
    // calling test runs on after a failure.
    level->texts().storyBox()->open(first);
    g.wait(100);
    for (int p = first; p < page; ++p) tap("stxt.nextbtn");
    ASSERT_EQ(box()->currentFrame(), page);
  }
};

// Goes through the chunks in one running level, opening each over the one before without closing
// it. The voice is checked on pages reached by a turn, not on the page a chunk opens with.
TEST_F(Level2Story, EveryPageOfEveryChunkShowsItsTextsAndSpeaksItsVoice) {
  start("main1");
  for (const level2::Chunk& c : level2::storyChunks()) {
    if (c.first == 30) continue;  // nothing opens page 30
    level->texts().storyBox()->open(c.first);
    g.wait(100);
    for (int p = c.first; p <= c.last; ++p) {
      SCOPED_TRACE("page " + std::to_string(p));
      if (p > c.first) {
        // Empties the list of sounds heard so far, so that the next call returns just what this
        // page turn played.
        sounds();
        tap("stxt.nextbtn");
        const auto heard = sounds();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "Marrowsnd"), heard.end());
        // The voice is numbered by page and not by body text: page 2 speaks "text2_2" while its
        // body is number 3.
        EXPECT_NE(std::find(heard.begin(), heard.end(), "text" + std::to_string(p) + "_2"), heard.end());
      }
      ASSERT_EQ(box()->currentFrame(), p);
      EXPECT_EQ(at("stxt.lang_box")->currentFrame(), 2) << "the english layout";
      EXPECT_EQ(field("Txtbox1"), level2::englishText(level2::storyBody(p)));
      // field() gives back only the text, so the field itself is looked up again, in the same
      // order, to read its layout settings.
      auto body = box()->findAs<TextField>("lang_box.Txtbox1");
      if (!body) body = box()->findAs<TextField>("Txtbox1");
      ASSERT_TRUE(body);
      EXPECT_EQ(body->autoSize(), AutoSize::Center) << "centred on its middle";
      EXPECT_TRUE(body->wordWrap() && body->multiline());
      EXPECT_EQ(field("Txtbox2"), level2::englishText(level2::storySpeaker(p)));
    }
    // The loop above ended on the chunk's last page, so one step back from 10 to 17 lands on 16. A
    // one-page chunk has nothing to go back to.
    if (c.last > c.first) {
      tap("stxt.prevbtn");
      EXPECT_EQ(box()->currentFrame(), c.last - 1);
    }
  }
}

TEST_F(Level2Story, SkippingTheFiguresLongStoryOnItsFirstPageEndsIt) {
  start("main1");
  level->texts().storyBox()->open(10);
  g.wait(100);
  sounds();
  tap("stxt.skipbtn", 100);  // page 10 is on the figure's skip list
  const auto heard = sounds();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Mclosebtn"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "MsoundBg1"), heard.end()) << "the room's music again";
  EXPECT_EQ(record("panel5"), 1);
  EXPECT_FALSE(box()->visible());
}

TEST_F(Level2Story, SkippingOrClosingTheFirstChunkRaisesTheTaskBanner) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped on page 2" : "closed on page 3");
    // Both records start at 0, so a 1 read later was set by this run's ending and banner.
    start("main1", {{"panel1", Value(0)}, {"task1", Value(0)}});
    openAt(1, skip ? 2 : 3);
    sounds();
    tap(skip ? "stxt.skipbtn" : "stxt.closetextbtn", 500);
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Mclosebtn"), heard.end());
    EXPECT_EQ(record("panel1"), 1);
    EXPECT_FALSE(box()->visible());
    EXPECT_TRUE(shown("taskcompl"));
    g.wait(1500);  // the banner's first slide down
    EXPECT_EQ(record("task1"), 1) << "the task list was shown";
    g.releaseShell();
  }
}

TEST_F(Level2Story, TheCellarStoryGoesToTheCutsceneEitherWay) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped" : "closed");
    start("main3", {{"tasvar1", Value(2)}, {"puzzle29a", Value(1)}});
    // The keys above do not name panel7, so its value after the start is confirmed first. It is
    // then put back to 0, which leaves the chunk's ending to set the 1 expected below.
    ASSERT_EQ(record("panel7"), 1);
    level->setCounter("panel7", 0);
    openAt(20, skip ? 21 : 22);
    tap(skip ? "stxt.skipbtn" : "stxt.closetextbtn", 300);
    EXPECT_EQ(record("panel7"), 1);
    EXPECT_EQ(level->sceneLabel(), "zoom2");
    g.releaseShell();
  }
}

TEST_F(Level2Story, TheCellarsSecondStoryOpensTheBarrelPanelEitherWay) {
  for (bool skip : {true, false}) {
    SCOPED_TRACE(skip ? "skipped on page 26" : "closed on page 28");
    start("main3", {{"tasvar1", Value(2)}, {"puzzle29a", Value(2)}, {"puzzle8", Value(2)}});
    level->setCounter("panell1", 0);
    // With page 26 as both first and target page no turn is made: the skip is pressed on the
    // opening page, the close on the last one.
    openAt(26, skip ? 26 : 28);
    tap(skip ? "stxt.skipbtn" : "stxt.closetextbtn", 500);
    EXPECT_EQ(record("panell1"), 1);
    EXPECT_FALSE(box()->visible());
    ASSERT_TRUE(shown("panell"));
    // "panell" is the panel's clip on the stage, while "panell1" above is a record key; the two
    // names are unrelated lookups.
    EXPECT_EQ(at("panell")->currentLabel(), "a9");
    EXPECT_TRUE(shown("panell.n9")) << "the panel is set up";
    g.releaseShell();
  }
}

TEST_F(Level2Story, SingleChunksSetTheirFlagOnClose) {
  struct Case {
    int page;
    const char* flag;
  };
  // Both chunks have one page and no skip list, so the close button is the ending tested.
  for (const Case& c : {Case{29, "panell2"}, Case{23, "panel8"}}) {
    SCOPED_TRACE(c.flag);
    start("main2", {{"puzzle8a", Value(1)}, {"panel5", Value(1)}, {"tasvar1", Value(2)}});
    level->setCounter(c.flag, 0);
    openAt(c.page, c.page);
    tap("stxt.closetextbtn", 300);
    EXPECT_EQ(record(c.flag), 1);
    EXPECT_FALSE(box()->visible());
    g.releaseShell();
  }
}

TEST_F(Level2Story, WithVoicesOffPagingSpeaksNothingAndTheMusicPlaysOn) {
  start("main1");
  g.shell->state().voicesound = false;
  level->texts().storyBox()->open(5);
  g.wait(100);
  sounds();
  tap("stxt.nextbtn");
  const auto heard = sounds();
  // Only voices are ruled out, by the "text" their names begin with; other sounds of the turn may
  // be in the list, and an empty list passes too.
  for (const std::string& s : heard) EXPECT_FALSE(s.starts_with("text")) << s;
  EXPECT_EQ(field("Txtbox1"), level2::englishText(level2::storyBody(6)));
  EXPECT_TRUE(level->sounds().mySoundChanel && level->sounds().mySoundChanel->playing()) << "the music";
}

TEST_F(Level2Story, DrawnLanguagesFillNoTextField) {
  // The second value is the frame lang_box must stand on. French, on frame 1, still fills its text
  // field; frames 3 and 4 must not.
  for (const auto& [language, layout] : {std::pair{"arabic", 3}, std::pair{"hebrew", 4}, std::pair{"french", 1}}) {
    SCOPED_TRACE(language);
    start("main1");
    // The level and the shell's state each hold a language, so both are changed, and before the
    // box opens on its page.
    level->Language = language;
    g.shell->state().Language = language;
    level->texts().storyBox()->open(5);
    g.wait(100);
    EXPECT_EQ(at("stxt.lang_box")->currentFrame(), layout);
    if (layout == 1) {
      EXPECT_FALSE(field("Txtbox1").empty());
    } else {
      // A missing field and an empty one are equally good here, since either way no text is
      // written.
      const std::string body = field("Txtbox1");
      EXPECT_TRUE(body == "<none>" || body.empty()) << body;
    }
    g.releaseShell();
  }
}

// The workshop's figure with the lock open: its story page 18 opens when it rests at "a2", and
// closing the page plays the figure on from there.
TEST_F(Level2Story, TheFiguresSecondStoryPlaysItOn) {
  start("main2", {{"puzzle8a", Value(1)}, {"panel5", Value(1)}, {"puzzle8", Value(2)}, {"tasvar1", Value(2)}});
  // Waits in steps of 100 ms for at most 5000 ms and stops once the box shows; the ASSERT after it
  // tells an opening from a timeout.
  for (int t = 0; t < 5000 && !box()->visible(); t += 100) g.wait(100);
  ASSERT_TRUE(box()->visible());
  ASSERT_EQ(box()->currentFrame(), 18);
  ASSERT_EQ(at("mc8")->currentLabel(), "a2");
  tap("stxt.closetextbtn", 100);
  EXPECT_EQ(record("panel6"), 1);
  EXPECT_FALSE(box()->visible());
  // Either sign will do, because the clip may already have reached a later label and stopped there
  // by the time it is read.
  EXPECT_TRUE(at("mc8")->isPlaying() || at("mc8")->currentLabel() != "a2") << "plays on from a2";
}

// The chunks that a panel's step opens, closed there: the step clip goes on as the story says.
TEST_F(Level2Story, ClosingAPanelsStoryMovesItsStepClipOn) {
  struct Case {
    int panel;
    const char* flag;
    RecordKeys keys;
    int page;
    const char* after;  // the step clip's label once closed; "" it plays on
  };
  // With puzzle1 at 2, for example, panel 1 opens page 4, and closing that page must leave the
  // step clip at "a3".
  const Case cases[] = {{1, "panel2", {{"puzzle1", Value(2)}}, 4, "a3"},
                        {2, "panell0", {{"puzzle2", Value(3)}}, 25, "a4"},
                        {3, "panel9", {{"puzzle3", Value(1)}}, 24, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    RecordKeys keys = everyStoryRead();
    for (const auto& k : c.keys) keys.push_back(k);
    // Added last, after the list of read stories, so that the story under test is the one left
    // unread.
    keys.emplace_back(c.flag, Value(0));
    start("main1", keys);
    level->roomsPart().phitfun(c.panel);  // as its hotspot opens it (a done panel's has gone)
    g.wait(500);
    ASSERT_TRUE(box()->visible());
    ASSERT_EQ(box()->currentFrame(), c.page);
    const std::string k = std::to_string(c.panel);
    // For panel 2 this path is "panell.n2.mc2.mc2a".
    auto step = at("panell.n" + k + ".mc" + k + ".mc" + k + "a");
    ASSERT_TRUE(step);
    // Taken before the close, as the case with no fixed label can only be judged against where the
    // clip stood.
    const std::string before = step->currentLabel();
    tap("stxt.closetextbtn", 100);
    EXPECT_EQ(record(c.flag), 1);
    EXPECT_FALSE(box()->visible());
    if (*c.after) {
      EXPECT_EQ(step->currentLabel(), c.after);
    } else {
      EXPECT_TRUE(step->isPlaying() || step->currentLabel() != before) << "plays on from " << before;
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
