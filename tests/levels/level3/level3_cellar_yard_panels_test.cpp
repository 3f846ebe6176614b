// Level 3's panels of the cellar and the yard as they play: the frame clip in every panel, the
// medium-only sparkle on the drop targets, the steps' sounds and cues with the stage held while
// they play, the silent covers, and the yard lid's four dials: their start at every opening,
// each press's 245 ms, the wrap from the last frame, the answer with no progress step, and the
// slide and cover the lid shows.
#include <string>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct Level3CellarYard : Level3Game {
  static RecordKeys chosen(RecordKeys more = {}) {
    more.insert(more.begin(), {"puzzle1c", Value(1)});
    return more;
  }
  void closePanel() {
    g.tap(level->gameMc->find("panell.but"));
    g.wait(800);
  }
  int dial(int k) const { return at("panell.n24.mc24.mc24a.n" + std::to_string(k))->currentFrame(); }
  void pressDial(int k) {
    g.tap(at("panell.n24.mc24.mc24a.n" + std::to_string(k)));
    g.wait(300);
  }
};

// Every panel of the cellar and the yard carries the shared frame clip.
TEST_F(Level3CellarYard, EveryPanelCarriesTheFrameClip) {
  for (int k : {19, 20, 21, 22, 23, 24}) {
    SCOPED_TRACE(k);
    start(k == 24 ? "main5" : "main4", chosen());
    openPanel(k);
    const std::string holder = "panell.n" + std::to_string(k) + ".zoomUI2";
    ASSERT_TRUE(at(holder));
    EXPECT_EQ(at(holder)->numChildren(), 1);
    g.releaseShell();
  }
}

// The drop targets' sparkle shows in medium mode only.
TEST_F(Level3CellarYard, TheTargetsSparkleOnlyInMediumMode) {
  for (bool medium : {false, true})
    for (int k : {21, 23}) {
      SCOPED_TRACE(std::to_string(k) + (medium ? " medium" : " hard"));
      start("main4", chosen(), medium);
      openPanel(k);
      auto spark = level->spark[1];
      ASSERT_TRUE(spark);
      EXPECT_EQ(spark->visible() && spark->parent() != nullptr, medium);
      g.releaseShell();
    }
}

// The hammer holds the stage from its first cue to its pick-up and strikes three times; the
// wheel is turned by a tap on the whole clip, with its two cues; the hook is fixed with its two.
TEST_F(Level3CellarYard, EachStepSoundsItsCuesAndGivesTheStageBackAtItsPickUp) {
  struct Case {
    int panel;
    bool drop;  // a drop of `kind`, else a tap on the step clip
    int kind;
    std::vector<std::pair<const char*, long>> sounds;
    const char* pickUp;
  };
  const Case cases[] = {
      {21, true, 23, {{"ham_3", 3}}, "obj24"},
      {22, false, 0, {{"sound59_3", 1}, {"wheelrot_3", 1}, {"rottt_3", 1}}, "obj25"},
      {23, true, 29, {{"fix_3", 1}, {"sound36_3", 1}}, "obj26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    const std::string k = std::to_string(c.panel);
    start("main4", chosen({{"puzzle17c", Value(1)}, {"invFrameHint", bag({c.kind ? c.kind : 24})}}));
    openPanel(c.panel);
    const std::string clip = "panell.n" + k + ".mc" + k + ".mc" + k + "a";
    const int progress = record("procount");
    g.audio.clearLog();
    if (c.drop)
      dragFromBag(1, clip);
    else
      g.tap(at(clip));
    EXPECT_EQ(record("puzzle" + k), 1);
    EXPECT_GT(record("procount"), progress);
    g.wait(100);
    EXPECT_FALSE(level->gameMc->mouseChildren()) << "while the step plays";
    g.wait(4000);
    EXPECT_EQ(at(clip)->currentLabel(), "a2");
    EXPECT_TRUE(level->gameMc->mouseChildren()) << "at the pick-up";
    EXPECT_TRUE(at(clip + "." + c.pickUp)->visible());
    for (const auto& [sound, times] : c.sounds) EXPECT_EQ(played(sound), times) << sound;
    g.releaseShell();
  }
}

// A tap on the cover of the hooks' and the lid's panels shows no message.
TEST_F(Level3CellarYard, TheCoversShowNothing) {
  for (int k : {21, 23, 24}) {
    SCOPED_TRACE(k);
    start(k == 24 ? "main5" : "main4", chosen());
    openPanel(k);
    const std::string n = std::to_string(k);
    const std::string cover = "panell.n" + n + ".mc" + n + ".mc" + n + "a.objtext";
    ASSERT_TRUE(at(cover));
    if (at(cover)->visible()) g.tap(at(cover));
    g.wait(200);
    EXPECT_FALSE(at("Mtxt")->visible());
    g.releaseShell();
  }
}

// The lid's dials start on 3, 1, 2, 3 at every opening; a press holds the stage for 245 ms with
// the dial glowing, then moves it one frame on, its last frame back to its first.
TEST_F(Level3CellarYard, TheLidsDialsStartAgainAtEveryOpeningAndTurnOneFramePerPress) {
  start("main5", chosen({{"ipuzzle6", Value(1)}}));
  openPanel(24);
  EXPECT_EQ((std::vector<int>{dial(1), dial(2), dial(3), dial(4)}), (std::vector<int>{3, 1, 2, 3}));
  auto n2 = at("panell.n24.mc24.mc24a.n2");
  g.audio.clearLog();
  g.tap(n2);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  ASSERT_EQ(n2->filters().size(), 1u);
  EXPECT_EQ(n2->filters()[0].color, 0xFFFF00u);
  EXPECT_EQ(n2->filters()[0].alpha, 1);
  EXPECT_EQ(n2->filters()[0].blurX, 15);
  EXPECT_EQ(n2->filters()[0].blurY, 15);
  EXPECT_EQ(played("sound59_3"), 1);
  g.wait(240);
  EXPECT_EQ(n2->currentFrame(), 1) << "before 245 ms";
  g.wait(10);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_TRUE(n2->filters().empty());
  EXPECT_EQ(n2->currentFrame(), 2);
  // Dial 1 on its last frame goes back to its first.
  const int last = at("panell.n24.mc24.mc24a.n1")->totalFrames();
  for (int f = dial(1); f < last; ++f) pressDial(1);
  EXPECT_EQ(dial(1), last);
  pressDial(1);
  EXPECT_EQ(dial(1), 1);
  closePanel();
  openPanel(24);
  EXPECT_EQ((std::vector<int>{dial(1), dial(2), dial(3), dial(4)}), (std::vector<int>{3, 1, 2, 3}));
  EXPECT_EQ(record("puzzle24"), 0);
}

// The answer 2, 3, 1, 2 opens the lid at the press that makes it, whichever dial that moves,
// with no progress step; a text hint showing is put away, and the lid's cue slides its note off.
TEST_F(Level3CellarYard, TheLidOpensAtTheAnswerWithNoProgressStep) {
  start("main5", chosen({{"ipuzzle6", Value(1)}, {"slide3", Value(1)}}));
  openPanel(24);
  ASSERT_TRUE(at("panell.n24.slide3"));
  EXPECT_TRUE(at("panell.n24.slide3")->visible()) << "the note of the toolbox's lock, read";
  const int progress = record("procount");
  pressDial(1);  // 1
  pressDial(1);  // 2
  pressDial(2);  // 2
  pressDial(2);  // 3
  pressDial(3);  // 3
  pressDial(3);  // 1
  pressDial(4);  // 1
  EXPECT_EQ(record("puzzle24"), 0) << "one dial short";
  g.audio.clearLog();
  g.tap(at("panell.n24.mc24.mc24a.n4"));  // 2, checked 245 ms later
  at("mcHintContainer")->setVisible(true);
  at("mcHintContainer")->gotoAndStop(3);
  g.wait(300);
  EXPECT_EQ(record("puzzle24"), 1);
  EXPECT_FALSE(at("mcHintContainer")->visible());
  g.wait(4000);
  EXPECT_EQ(at("panell.n24.mc24.mc24a")->currentLabel(), "a2");
  EXPECT_EQ(played("sttelslide_3"), 1);
  EXPECT_FALSE(at("panell.n24.slide3")->visible());
  EXPECT_EQ(record("procount"), progress);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

// The lid's cover lies over it on the hot route until the first-aid bag is opened, and not at
// all on the cold route, which never opens that bag; its note shows once the toolbox's hint was
// read, while the lid is shut.
TEST_F(Level3CellarYard, TheLidsCoverAndNoteFollowTheirCounters) {
  struct Case {
    RecordKeys keys;
    bool cover, note;
  };
  const Value hot(true);
  const Case cases[] = {
      {{{"dynamicgame", hot}}, true, false},
      {{{"dynamicgame", hot}, {"ipuzzle6", Value(1)}}, false, false},
      {{}, false, false},
      {{{"dynamicgame", hot}, {"slide3", Value(1)}}, true, true},
      {{{"slide3", Value(1)}, {"ipuzzle6", Value(2)}, {"puzzle24", Value(1)}}, false, false},
  };
  for (const Case& c : cases) {
    start("main5", chosen(c.keys));
    openPanel(24);
    auto cover = at("panell.n24.mc24.mc24a.objtext"), note = at("panell.n24.slide3");
    ASSERT_TRUE(note);
    EXPECT_EQ(cover && cover->visible(), c.cover);
    EXPECT_EQ(note->visible(), c.note);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
