// The shell's screens as drawn: the screens script takes every screen and panel in turn and
// dumps its drawn texts; each must read without overlaps or names, its buttons clear of the edges.
#include "app/screen_check.h"

#ifdef QUORLIN_DESKTOP
namespace quorlin {
namespace {


TEST(ScreenLayout, EveryShellScreenReadsWithoutOverlapsOrNames) {
  if (!useGameFontMetrics()) GTEST_SKIP() << "no font installed";
  screen_check::Rules rules;
  rules.edgeMargin = screen_check::kShellEdgeMargin;
  screen_check::checkScreens("screens/shell_screens.play", 12, rules);
}

}  // namespace
}  // namespace quorlin
#endif
