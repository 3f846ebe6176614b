// Level 7's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 7's rooms, each kind of panel and item window, its intro and outro, its puzzle screens
// and its level-complete panel, as the hard-mode playthroughs on each route show them.
TEST(ScreenLayout, EveryLevel7ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level7/hard_first_slot.play", 20, false, "@level.mcContent.mcContainer.");
  checkDumpedScreens("level7/hard_other_slot.play", 20, false, "@level.mcContent.mcContainer.");
}

// Medium mode shows the panels its presets have passed in their later states.
TEST(ScreenLayout, EveryLevel7MediumScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level7/medium.play", 14, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
