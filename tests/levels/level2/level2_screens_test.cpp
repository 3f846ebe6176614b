// Level 2's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 2's rooms, panels, item windows, cutscenes, searches and puzzle screens, and its
// level-complete panel, as its hard-mode playthrough shows them.
TEST(ScreenLayout, EveryLevel2ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level2/hard.play", 19, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
// its solve bar, as the hint-led games show them after each text hint.
TEST(ScreenLayout, EveryLevel2HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level2/hint_led_hard.play", 3, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
