// Level 5's screens as drawn, checked as the shell's are (tests/app/screen_check.h).
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {

using screen_check::checkDumpedScreens;

// Level 5's rooms, each kind of panel and item window, the route question, the story pages, the
// search with its reward, the hidden box's drawer and fail note, the colour board with its
// puzzle-complete screen and the level-complete panel, as the hard-mode playthrough on the static
// route shows them.
TEST(ScreenLayout, EveryLevel5ScreenReadsWithoutOverlaps) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level5/hard_yes.play", 21, false, "@level.mcContent.mcContainer.");
}

// A closed paid text hint leaves its hint slide in view beside the puzzle's own controls and
// its solve bar, as the hint-led games show them after each text hint.
TEST(ScreenLayout, EveryLevel5HintSlideReadsBesideItsPuzzle) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  checkDumpedScreens("level5/hint_led_hard_yes.play", 5, false, "@level.mcContent.mcContainer.");
}

}  // namespace
}  // namespace quorlin
#endif
