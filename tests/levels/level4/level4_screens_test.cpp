// Level 4's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 4's opening with its route question, its six rooms, each kind of panel (drop and pick-up
// steps, the dial locks, the lamp board, the picture tiles, the socket) and item window, the
// cellar's cutscene, its three puzzle screens and its level-complete panel, as the hard-mode
// playthrough on the no route shows them.
TEST(ScreenLayout, EveryLevel4ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level4/hard_no.play", 29, false, "@level.mcContent.mcContainer.");
}

// Medium mode shows its first room with the task banner, and the rooms and panels its presets
// have passed in their later states.
TEST(ScreenLayout, EveryLevel4MediumScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level4/medium.play", 24, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
// its solve bar, as the hint-led games show them after each text hint.
TEST(ScreenLayout, EveryLevel4HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level4/hint_led_hard_yes.play", 11, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
