// Level 6's sound cues: each cue label of a close-up panel's or item window's animation clip
// plays its level sound on the effect channel when the animation reaches it, and the cues of
// panel a6 and the label e1 of panel a21 hold input while their animation runs.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

// The level effects started since the log was cleared: how many were `sound` ("" none), how many
// others.
std::pair<int, int> cueSounds(const LevelGame& g, std::string_view sound) {
  int played = 0, others = 0;
  for (const std::string& line : g.audio.log()) {
    if (line.rfind("play ", 0) != 0 || line.find("_6 ") == std::string::npos) continue;
    (!sound.empty() && line.rfind("play " + std::string(sound) + "_6 ", 0) == 0 ? played : others) += 1;
  }
  return {played, others};
}

struct Cue {
  int panel;
  const char* label;
  const char* sound;  // "" for a cue that only holds input
  bool blocks = false;
  bool hot = false;   // a panel of the hot route
};

constexpr Cue kCues[] = {
    {2, "p1", "metal1"},   {2, "p2", "metal2"},   {3, "p1", "jump"},         {4, "p1", "keyunlock"},
    {4, "p2", "dooropen"}, {5, "f1", "deer", false, true}, {5, "f2", "wrap", false, true},
    {5, "p1", "fix", false, true},  {5, "p2", "cap", false, true},  {5, "p4", "foot", false, true},
    {5, "p7", "hand", false, true}, {6, "x1", "", true},  {6, "m1", "", true},    {6, "x2", "melt", true},
    {6, "p1", "axe", true}, {6, "p2", "break", true}, {7, "p1", "fire"},        {8, "p1", "metal1", false, true},
    {9, "p1", "slide1"},   {10, "p1", "metal2"},  {11, "p1", "screw"},        {12, "s1", "mlock"},
    {12, "p1", "dooropen"}, {12, "p5", "dooropen"}, {21, "s1", "ham"},        {21, "s2", "ham"},
    {21, "s3", "ham"},     {21, "e1", "", true},  {22, "s1", "wheelrot"},     {22, "s2", "rottt"},
    {23, "s1", "fix"},     {23, "s2", "sound36"}, {24, "s1", "sttelslide"},
};

struct Level6PanelCues : ::testing::TestWithParam<Cue>, EveryLevelGame {};
struct Level6PanelCuesAtOpening : ::testing::Test, EveryLevelGame {};

TEST_P(Level6PanelCues, TheCueLabelPlaysItsSound) {
  const Cue& c = GetParam();
  const int k = c.panel;
  const char* room = k <= 7 ? "main1" : k <= 9 ? "main2" : k <= 12 ? "main3" : k <= 23 ? "main4" : "main5";
  start(6, room, 2,
        {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(c.hot ? 1 : 0)}, {"puzzle40", Value(1)},
         {"tasvar1", Value(2)}});
  level->roomsPart().phitfun(k);
  g.wait(3000);
  ASSERT_EQ(level->stageClip("panell")->currentLabel(), "a" + std::to_string(k));
  const std::string n = std::to_string(k);
  auto clip = level->stageClip("panell.n" + n + ".mc" + n + ".mc" + n + "a");
  ASSERT_TRUE(clip);
  ASSERT_GT(clip->frameOf(c.label), 0) << "the animation carries the cue " << c.label;
  level->enabletrue();
  g.audio.clearLog();
  clip->gotoAndStop(c.label);
  const auto [played, others] = cueSounds(g, c.sound);
  EXPECT_EQ(played, *c.sound ? 1 : 0);
  EXPECT_EQ(others, 0) << "no other sound at the cue";
  EXPECT_EQ(level->gameMc->mouseChildren(), !c.blocks);
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6PanelCues, ::testing::ValuesIn(kCues), [](const auto& info) {
  return "A" + std::to_string(info.param.panel) + info.param.label;
});

// A panel opened at its first step: the step's own effect where it has one, none elsewhere; the
// close stops the effect still sounding.
TEST_F(Level6PanelCuesAtOpening, EachFirstStepSoundsOnlyWhereItHasAnEffect) {
  const std::pair<int, const char*> cases[] = {{3, "squi"}, {5, "deer"}, {7, "fire"}, {4, ""}, {11, ""}, {21, ""}};
  for (const auto& [k, sound] : cases) {
    SCOPED_TRACE(k);
    const char* room = k <= 7 ? "main1" : k <= 12 ? "main3" : "main4";
    start(6, room, 2, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(k == 5 ? 1 : 0)},
                       {"tasvar1", Value(2)}});
    g.audio.clearLog();
    level->roomsPart().phitfun(k);
    for (int t = 0; t < 60 && !cueSounds(g, sound).first; ++t) g.wait(50);
    ASSERT_EQ(level->stageClip("panell")->currentLabel(), "a" + std::to_string(k));
    if (*sound) {
      // Closed while its step's effect still sounds: the close stops it.
      const std::string effect = std::string(sound) + "_6";
      g.tap(level->stageClip("panell.but"));
      g.wait(100);
      int stops = 0, ends = 0;
      for (const std::string& line : g.audio.log()) {
        stops += line == "stop " + effect;
        ends += line == "end " + effect;
      }
      EXPECT_EQ(ends, 0);
      EXPECT_EQ(stops, 1) << "the close stops the effect";
    }
    const auto [played, others] = cueSounds(g, sound);
    EXPECT_EQ(played, *sound ? 1 : 0);
    EXPECT_EQ(others, 0) << "the opening plays no other level effect";
    g.releaseShell();
  }
}

// Panel a22's wheel turns with its own sound.
TEST_F(Level6PanelCuesAtOpening, PanelA22sWheelTurnsWithItsSound) {
  start(6, "main4", 2, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"tasvar1", Value(2)}});
  level->roomsPart().phitfun(22);
  g.wait(3000);
  auto clip = level->stageClip("panell.n22.mc22.mc22a");
  ASSERT_TRUE(clip);
  g.audio.clearLog();
  g.tap(clip);
  g.wait(50);
  EXPECT_EQ(level->recordData()->get("puzzle22").toInt(), 1);
  EXPECT_EQ(cueSounds(g, "sound59").first, 1);
}

struct WindowCue {
  int window;
  const char* label;
  const char* sound;
};

constexpr WindowCue kWindowCues[] = {{1, "p1", "cloth"},     {2, "p1", "fix"},   {2, "s1", "swoosh"}, {2, "s2", "mag"},
                                     {3, "p1", "case"},      {4, "p1", "keyunlock"}, {4, "p2", "metal1"},
                                     {5, "p1", "fix"},       {6, "p1", "fix"},   {6, "p2", "glow"},   {7, "p1", "fix"},
                                     {7, "p2", "glow"}};

struct Level6WindowCues : ::testing::TestWithParam<WindowCue>, EveryLevelGame {};

TEST_P(Level6WindowCues, TheCueLabelPlaysItsSound) {
  const WindowCue& c = GetParam();
  start(6, "main2", 2, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"tasvar1", Value(2)}});
  const std::string window = "iner" + std::to_string(c.window);
  level->viewSteps().openWindow(window);
  g.wait(2000);
  ASSERT_EQ(level->stageClip("panell")->currentLabel(), window);
  auto clip = level->stageClip("panell.mc");
  ASSERT_TRUE(clip);
  ASSERT_GT(clip->frameOf(c.label), 0) << "the window's animation carries the cue " << c.label;
  g.audio.clearLog();
  clip->gotoAndStop(c.label);
  const auto [played, others] = cueSounds(g, c.sound);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(others, 0) << "no other sound at the cue";
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6WindowCues, ::testing::ValuesIn(kWindowCues), [](const auto& info) {
  return "Iner" + std::to_string(info.param.window) + info.param.label;
});

}  // namespace
}  // namespace quorlin::testing
