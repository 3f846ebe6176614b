// Level 5's hint slides, one case per view with a puzzle: closing the view's own text hint with
// the box's close button sounds the close button, marks the view's slide flag for good and shows
// its slide; the slide shows again at each opening while the puzzle is unsolved and never once it
// is solved. The other text hints, and the legacy hint count's clamp, leave the slides alone.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

struct SlideCase {
  const char* name;
  const char* room;
  int view;  // panel a<view>; 0: item window iner6
  int page;  // its text hint's page
  int flag;  // slide<flag>
  const char* clip;
  const char* counter;
  int unsolved, solved;
  std::vector<std::pair<std::string, Value>> keys;
};

struct HintSlide : Level5Played, ::testing::WithParamInterface<SlideCase> {
  void startAt(int counterValue, int flagValue) {
    const SlideCase& c = GetParam();
    auto keys = c.keys;
    keys.emplace_back(c.counter, Value(counterValue));
    keys.emplace_back("slide" + std::to_string(c.flag), Value(flagValue));
    start(c.room, keys);
  }
  void open() {
    const SlideCase& c = GetParam();
    if (c.view) {
      openPanel(c.view);
    } else {
      level->windows().openItemWindow(2, 10);
      g.wait(1000);
      ASSERT_EQ(at("panell")->currentLabel(), "iner6");
    }
  }
  void showText(int page) {
    level->hints().ComeId = 4;
    level->hintId = page;
    level->hintDisplay().showHint();
  }
  void close() {
    if (GetParam().view)
      closePanel();
    else
      tap("panell.closeBtn", 1000);
  }
  bool slideShown() const {
    auto s = at(GetParam().clip);
    return s && s->visible();
  }
};

TEST_P(HintSlide, ClosingTheViewsTextHintLeavesItsSlideWhileThePuzzleIsUnsolved) {
  const SlideCase& c = GetParam();
  const std::string flag = "slide" + std::to_string(c.flag);
  startAt(c.unsolved, 0);
  open();
  EXPECT_FALSE(slideShown());
  // Another view's page closed here marks nothing.
  showText(c.page == 14 ? 1 : 14);
  tap("mcHintContainer.but");
  EXPECT_EQ(record(flag), 0);
  EXPECT_FALSE(slideShown());
  showText(c.page);
  g.audio.clearLog();
  tap("mcHintContainer.but");
  EXPECT_EQ(played("Mclosebtn"), 1);
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_EQ(level->slide[static_cast<std::size_t>(c.flag)], 1);
  EXPECT_EQ(record(flag), 1);
  EXPECT_TRUE(slideShown());
  close();
  open();
  EXPECT_TRUE(slideShown()) << "shown again at the next opening";
  g.releaseShell();

  // Solved: the flag stays, the slide shows no more.
  startAt(c.solved, 1);
  if (c.view && !at("mov" + std::to_string(c.view))->visible()) return;  // the solved panel opens no more
  open();
  EXPECT_FALSE(slideShown());
  EXPECT_EQ(record(flag), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Level5, HintSlide,
    ::testing::Values(
        SlideCase{"PanelA5", "main2", 5, 1, 1, "panell.n5.sld1", "puzzle5", 0, 1, {}},
        SlideCase{"PanelA11", "main3", 11, 2, 2, "panell.n11.sld2", "puzzle11", 2, 3,
                  {{"puzzle51", Value(2)}, {"puzzle55", Value(1)}}},
        SlideCase{"PanelA13", "main4", 13, 3, 3, "panell.n13.sld3", "puzzle13", 1, 2, {{"puzzle12", Value(1)}}},
        SlideCase{"WindowIner6", "main3", 0, 4, 5, "panell.mc.slide5", "ipuzzle6", 1, 2,
                  {{"puzzle11", Value(3)}, {"invFrameHint", bagOf({39, 10})}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The wooden box's window at its wheels, with its hint slide earned: the carved code, the stuck
// wheels' note (before the scale is solved), the slide and the four wheels each stand clear of
// the others, so that none hides another's words. The carved code once lay over the note and
// over the slide's first word.
TEST_F(Level5Played, TheWheelBoxsCodeNoteSlideAndWheelsStandApart) {
  for (int scale : {2, 3}) {
    SCOPED_TRACE(scale);
    start("main3", {{"puzzle11", Value(scale)}, {"ipuzzle6", Value(1)}, {"slide5", Value(1)},
                    {"invFrameHint", bagOf({39, 10})}});
    level->windows().openItemWindow(2, 10);
    g.wait(1000);
    ASSERT_EQ(at("panell")->currentLabel(), "iner6");
    ASSERT_EQ(at("panell.mc")->currentLabel(), "a2");
    std::vector<std::pair<std::string, Rect>> shown;
    for (const char* name : {"clue", "hit", "slide5", "n1", "n2", "n3", "n4"})
      if (auto o = level->stageClip(std::string("panell.mc.") + name); o && o->visible())
        shown.emplace_back(name, o->getBounds(g.stage.get()));
    EXPECT_EQ(shown.size(), scale < 3 ? 7u : 6u) << "the note shows only while the scale is unsolved";
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i].second.intersects(shown[j].second)) << shown[i].first << " and " << shown[j].first;
    g.releaseShell();
  }
}

// The colour board's text hint closed there marks no slide.
TEST_F(Level5Played, TheColourBoardsTextHintMarksNoSlide) {
  start("main3", {{"puzzle55", Value(1)}, {"puzzle51", Value(0)}});
  openPanel(11);
  tap("panell.n11.mc11.mc11a.zoom51", 1000);
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  level->hints().ComeId = 4;
  level->hintId = 14;
  level->hintDisplay().showHint();
  tap("mcHintContainer.but");
  for (int k : {1, 2, 3, 5}) EXPECT_EQ(record("slide" + std::to_string(k)), 0) << k;
}

}  // namespace
}  // namespace quorlin::testing
