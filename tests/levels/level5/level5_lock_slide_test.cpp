// The hint slide of level 5's wheel lock (panel a13): once earned it shows at the panel's opening
// while the lock is shut, and no more once the lock is open.
#include <gtest/gtest.h>

#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

struct Level5LockSlide : Level5Played {};

TEST_F(Level5LockSlide, ShowsOnlyWhileTheLockIsShut) {
  for (int lock : {1, 2}) {
    SCOPED_TRACE(lock == 1 ? "shut" : "open");
    start("main4", {{"puzzle12", Value(1)}, {"puzzle13", Value(lock)}, {"slide3", Value(1)}});
    openPanel(13);
    EXPECT_EQ(at("panell.n13.sld3")->visible(), lock == 1);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
