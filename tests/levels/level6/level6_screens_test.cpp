// Level 6's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 6's route question, its rooms, each kind of panel and item window, its story, its puzzle
// screens and its level-complete panel, as the hard-mode playthroughs on each route show them.
TEST(ScreenLayout, EveryLevel6ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level6/hard_hot.play", 16, false, "@level.mcContent.mcContainer.");
  checkDumpedScreens("level6/hard_cold.play", 20, false, "@level.mcContent.mcContainer.");
}

// Medium mode shows the panels its presets have passed in their later states.
TEST(ScreenLayout, EveryLevel6MediumScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level6/medium.play", 11, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's solve bar (a10, a12,
// iner3), as the hint-led games show them; the slides once lay over the bar's restart and skip.
TEST(ScreenLayout, EveryLevel6HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level6/hint_led_hard_hot.play", 5, false, "@level.mcContent.mcContainer.");
  checkDumpedScreens("level6/hint_led_hard_cold.play", 4, false, "@level.mcContent.mcContainer.");
  checkDumpedScreens("level6/hint_led_medium.play", 1, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
