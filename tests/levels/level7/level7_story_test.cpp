// Level 7's messages and story pages as a player meets them: the message box's timing when two
// messages meet, the route story that main1 opens once panel a8 has taken the second route, the
// intro's close, and a close or a page turn inside the outro, each with the sounds it plays.
#include <string>
#include <vector>

#include "levels/level7/level7_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// Holds what the story tests below share: taps on the story box "stxt", reads of its text fields,
// and a replay of the audio log. The box's frame is its page number, and on the pages checked here
// page n speaks "txtn_7" and shows body text n + 5: page 3 plays "txt3_7" and shows "txt8".
struct Level7Story : ::testing::Test, Level7Game {
  MovieClipPtr box() const { return level->gameMc->findAs<MovieClip>("stxt"); }
  void tapBox(const char* button) {
    // The button is looked up inside the box by name, and the 100 ms let the tap take effect
    // before the caller checks anything.
    g.tap(level->stageClip(std::string("stxt.") + button));
    g.wait(100);
  }
  // Whether `name` is sounding now: started and not stopped or ended since.
  bool sounding(const std::string& name) const {
    // Replays the log from its last clear, so a sound begun before clearLog() reads as not
    // sounding until a new "play" line names it.
    bool on = false;
    for (const std::string& line : g.audio.log()) {
      // This line names no single sound, so it has to act before the name filter below passes over
      // it.
      if (line == "stop all") on = false;
      const size_t space = line.find(' ');
      const std::string verb = line.substr(0, space);
      const std::string rest = line.substr(space + 1);
      if (rest.substr(0, rest.find(' ')) != name) continue;
      // Only "play" turns the sound on; "volume" keeps whatever state it had, and any other verb
      // ends it. So play, volume, stop gives on, on, off, while a lone volume line stays off.
      on = verb == "play" || (on && verb == "volume");
    }
    return on;
  }
  std::string field(const char* name) const {
    auto f = box()->findAs<TextField>(std::string("lang_box.") + name);
    // A missing field gives "(none)", which keeps it apart from a field that is there but empty.
    return f ? f->text() : "(none)";
  }
};

// Its close and its skip end it alike.
TEST_F(Level7Story, TheRouteStoryOpensInMain1AndEndsInASilentRefreshedRoom) {
  for (const char* button : {"closetextbtn", "skipbtn"}) {
    SCOPED_TRACE(button);
    // Cleared before the start, so the voice found below belongs to this pass and not to the other
    // button's.
    g.audio.clearLog();
    start(7, "main1", 1, {{"puzzle38", Value(1)}, {"puzzle100", Value(1)}, {"puzzle8", Value(2)}});
    ASSERT_TRUE(box()->visible());
    EXPECT_EQ(box()->currentFrame(), 12);
    EXPECT_EQ(field("Txtbox1"), level->levelText("txt17"));
    EXPECT_EQ(field("Txtbox2"), level->levelText("txt1"));
    EXPECT_TRUE(playedSound("txt12_7"));
    g.audio.clearLog();
    tapBox(button);
    EXPECT_EQ(level->counter("panel12"), 1);
    // The end of the story must reach the saved record as well as the live counter, or a resumed
    // game would not know of it.
    EXPECT_EQ(level->recordData()->get("panel12").toInt(), 1);
    EXPECT_FALSE(box()->visible());
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_TRUE(playedSound("Mclosebtn"));
    EXPECT_FALSE(sounding("txt12_7"));
    EXPECT_FALSE(sounding("MsoundBg1")) << "the music stays silent until its next start";
    // Read once, the route story never opens again.
    level->gameMc->gotoAndStop("main2");
    // Leaves the room and enters it again, since entering main1 is what opened the story; panel12
    // at 1 now keeps it shut.
    g.wait(100);
    level->gameMc->gotoAndStop("main1");
    g.wait(100);
    EXPECT_FALSE(box()->visible());
    g.releaseShell();
  }
}

// The story's own skip ends it as its close does (the cutscene's skip is another button).
TEST_F(Level7Story, ClosingOrSkippingTheIntroStoryEntersTheHubWithTheFirstTaskBanner) {
  for (const char* button : {"closetextbtn", "skipbtn"}) {
    SCOPED_TRACE(button);
    // The save names main1, yet with the intro not done the level stands in zoom1 on page 1.
    // Closing the page leads back to main1.
    start(7, "main1", 0, {{"task1", Value(0)}});
    ASSERT_EQ(level->sceneLabel(), "zoom1");
    ASSERT_EQ(box()->currentFrame(), 1);
    EXPECT_EQ(field("Txtbox1"), level->levelText("txt6"));
    EXPECT_EQ(field("Txtbox2"), "") << "narration names no speaker";
    EXPECT_EQ(box()->findAs<MovieClip>("lang_box")->currentFrame(), 2) << "english layout";
    g.audio.clearLog();
    tapBox(button);
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_EQ(level->counter("panel1"), 1);
    EXPECT_FALSE(box()->visible());
    EXPECT_TRUE(playedSound("Mclosebtn"));
    g.wait(500);
    EXPECT_TRUE(level->stageClip("taskcompl")->visible());
    g.releaseShell();
  }
}

struct Level7OutroPages : Level7Story {
  // Starts each outro test on page 2, so the page numbers below count from there: one "nextbtn"
  // gives 3, three give 5.
  void SetUp() override {
    start(7, "zoom2", 1, {{"puzzle38", Value(1)}, {"puzzle37", Value(1)}, {"tasvar3", Value(2)}});
    g.wait(500);
    ASSERT_TRUE(box()->visible());
    ASSERT_EQ(box()->currentFrame(), 2);
  }
};

TEST_F(Level7OutroPages, PageTurnsPlayTheArrowAndCutTheVoiceForTheNextPagesOwn) {
  g.audio.clearLog();
  tapBox("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 3);
  // The whole list is compared, so order counts and one more sound would fail: first the arrow,
  // then the new page's voice.
  EXPECT_EQ(played(), (std::vector<std::string>{"Marrowsnd", "txt3_7"}));
  EXPECT_FALSE(sounding("txt2_7"));
  EXPECT_EQ(field("Txtbox1"), level->levelText("txt8"));
  tapBox("nextbtn");
  tapBox("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 5);
  EXPECT_EQ(field("Txtbox1"), level->levelText("txt10"));
  EXPECT_EQ(field("Txtbox2"), level->levelText("txt4"));
  g.audio.clearLog();
  tapBox("prevbtn");
  EXPECT_EQ(box()->currentFrame(), 4);
  EXPECT_EQ(played(), (std::vector<std::string>{"Marrowsnd", "txt4_7"}));
  // Page 5 named a speaker, page 4 has none: turning back must empty the field, not leave the old
  // name standing.
  EXPECT_EQ(field("Txtbox2"), "");
}

TEST_F(Level7OutroPages, WithVoicesOffThePagesShowTheirTextsInTheLanguagesLayout) {
  // Switched off after the start, so the setting has to be heeded at the page turn itself.
  g.shell->state().voicesound = false;
  g.audio.clearLog();
  tapBox("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 3);
  EXPECT_EQ(field("Txtbox1"), level->levelText("txt8"));
  EXPECT_FALSE(playedSound("txt3_7"));
  EXPECT_EQ(box()->findAs<MovieClip>("lang_box")->currentFrame(), 2) << "english layout";
}

// Arabic and hebrew pages carry their texts drawn: no field is written, the voices play.
TEST_F(Level7OutroPages, InArabicOrHebrewThePagesAreDrawnAndStillVoiced) {
  const std::pair<const char*, int> languages[] = {{"arabic", 3}, {"hebrew", 4}};
  // Runs on across both languages, as the level is not restarted: arabic is checked on page 3,
  // hebrew on page 4.
  int page = 2;
  for (auto [language, frame] : languages) {
    SCOPED_TRACE(language);
    // The language is held by the shell's state and by the level, and both are set before the page
    // turns.
    g.shell->state().Language = language;
    level->Language = language;
    // Empties what the english page wrote, so any text found after the turn was written by that
    // turn.
    if (auto body = box()->findAs<TextField>("lang_box.Txtbox1")) body->setText("");
    g.audio.clearLog();
    tapBox("nextbtn");
    ++page;
    EXPECT_EQ(box()->currentFrame(), page);
    EXPECT_EQ(box()->findAs<MovieClip>("lang_box")->currentFrame(), frame);
    const std::string body = field("Txtbox1");
    EXPECT_TRUE(body.empty() || body == "(none)") << body;
    EXPECT_TRUE(playedSound("txt" + std::to_string(page) + "_7"));
  }
}

TEST_F(Level7OutroPages, AClosePressedInsideTheStoryOnlyRestartsTheMusic) {
  tapBox("nextbtn");
  tapBox("nextbtn");
  ASSERT_EQ(box()->currentFrame(), 4);
  g.audio.clearLog();
  level->stageClip("stxt.closetextbtn")->setVisible(true);  // the art offers it on the last page
  tapBox("closetextbtn");
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 4);
  // The outro is not counted as read, and the scene and page stay as they were.
  EXPECT_EQ(level->counter("panel11"), 0);
  EXPECT_EQ(level->sceneLabel(), "zoom2");
  // The log was cleared before the tap, so this holds only if the close itself started the music.
  EXPECT_TRUE(sounding("MsoundBg1"));
  EXPECT_FALSE(playedSound("Mclosebtn"));
}

TEST_F(Level7OutroPages, ClosingTheLastPageEndsTheLevelInSilence) {
  while (box()->currentFrame() < 11) tapBox("nextbtn");
  // Nine turns have led from page 2 to page 11; clearing here leaves just the sounds of the close
  // in the log.
  g.audio.clearLog();
  tapBox("closetextbtn");
  EXPECT_EQ(level->sceneLabel(), "cong");
  EXPECT_TRUE(playedSound("Mclosebtn"));
  EXPECT_FALSE(sounding("MsoundBg1"));
  EXPECT_FALSE(sounding("txt11_7"));
}

TEST_F(Level7Story, TwoMessagesShareTheBoxAndHideWithTheFirst) {
  start(7, "main5", 1, {{"puzzle38", Value(1)}, {"puzzle34", Value(1)}, {"puzzle31", Value(1)}});
  auto message = level->gameMc->findAs<MovieClip>("Mtxt");
  auto text = message->findAs<TextField>("lang_box.Txtbox1");
  level->texts().MFuntxt(20);
  ASSERT_TRUE(message->visible());
  EXPECT_EQ(message->currentFrame(), 20);
  EXPECT_EQ(text->text(), level->levelText("txt58"));
  EXPECT_EQ(message->findAs<MovieClip>("lang_box")->currentFrame(), 2) << "english layout";
  // Taken once the first message has been placed, to compare with the second's position.
  const double y = text->y();
  g.wait(1000);
  level->texts().MFuntxt(21);
  EXPECT_EQ(message->currentFrame(), 21);
  EXPECT_EQ(text->text(), level->levelText("txt59"));
  EXPECT_EQ(text->y(), y) << "the second message stands where the first was put";
  // Brings the clock to 2990 ms after the first message and 1990 ms after the second. The next 20
  // ms pass the first one's 3 s mark, so the second is seen for only about 2 s.
  g.wait(1990);
  EXPECT_TRUE(message->visible());
  g.wait(20);
  EXPECT_FALSE(message->visible()) << "the first message's hide hides the box";
}

}  // namespace
}  // namespace quorlin::testing
