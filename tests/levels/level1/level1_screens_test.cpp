// Level 1's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 1's rooms, panels, item windows and puzzle screens, as its hard-mode playthrough shows them.
TEST(ScreenLayout, EveryLevel1ScreenReadsWithoutOverlapsOrNames) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level1/hard_yes.play", 15, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
// its solve bar, as the hint-led games show them after each text hint.
TEST(ScreenLayout, EveryLevel1HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level1/hint_led_hard_yes.play", 6, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
