// Level 3's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 3's rooms, each kind of panel and item window, the route question, its three cutscenes,
// its puzzle screens and the puzzle-complete screen, and its level-complete panel, as the
// hard-mode playthrough on the hot route shows them.
TEST(ScreenLayout, EveryLevel3ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level3/hard_hot.play", 37, false, "@level.mcContent.mcContainer.");
}

// Medium mode shows the panels its presets have passed (the cellar's chest, the hall's window,
// the bell frame's tiles) in their later states.
TEST(ScreenLayout, EveryLevel3MediumScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level3/medium.play", 14, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
// its solve bar, as the hint-led games show them after each text hint.
TEST(ScreenLayout, EveryLevel3HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level3/hint_led_hard_hot.play", 8, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
