/*
 * Drives nextPauseState through a table of state, event and shell frame, then checks the two frame
 * predicates for deactivation.
 */
#include "shell/lifecycle_state.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

using S = PauseState;
using E = LifecycleEvent;

TEST(LifecycleState, Table) {
  struct Case {
    S from;
    E event;
    int frame;
    S to;
  };
  // Deactivating while running ends the app up to frame 3 and covers it from frame 4. Activate
  // never lifts a cover or a pause, only Continue does, and Ended stays ended even then.
  const Case cases[] = {
      {S::Running, E::Deactivate, 1, S::Ended},    {S::Running, E::Deactivate, 2, S::Ended},
      {S::Running, E::Deactivate, 3, S::Ended},    {S::Running, E::Deactivate, 4, S::Covered},
      {S::Running, E::Deactivate, 13, S::Covered}, {S::Covered, E::Activate, 13, S::Covered},
      {S::Covered, E::Continue, 13, S::Running},   {S::Running, E::PauseButton, 13, S::Paused},
      {S::Paused, E::Deactivate, 13, S::Covered},  {S::Paused, E::Continue, 13, S::Running},
      {S::Paused, E::Activate, 13, S::Paused},     {S::Covered, E::Deactivate, 10, S::Covered},
      {S::Ended, E::Continue, 13, S::Ended},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nextPauseState(c.from, c.event, c.frame), c.to)
        << static_cast<int>(c.from) << " " << static_cast<int>(c.event) << " frame " << c.frame;
}

// Both predicates hold on frame 3, yet the table expects Ended there: ending wins over covering.
TEST(LifecycleState, FrameThreeCoversAndEnds) {
  EXPECT_TRUE(deactivationCovers(3));
  EXPECT_TRUE(deactivationEndsApp(3));
  EXPECT_FALSE(deactivationCovers(2));
  EXPECT_FALSE(deactivationEndsApp(4));
}

}  // namespace
}  // namespace quorlin
