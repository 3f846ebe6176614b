// Level 4's dial locks of panels 18, 35 and 38 opened again once solved: the panel passes on to
// what the lock gave, and its locked target stays away as the lock's opening left it.
#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

struct OpenLock {
  int panel;
  const char* room;
  const char* clue;  // the counter that lifted the locked target
  const char* counter;
};
void PrintTo(const OpenLock& c, std::ostream* os) { *os << "a" << c.panel; }
struct SolvedLock : Level4Game, ::testing::WithParamInterface<OpenLock> {};

TEST_P(SolvedLock, OpensAgainAtWhatItGaveWithoutItsLockedTarget) {
  const OpenLock& c = GetParam();
  start(c.room, {{c.clue, Value(1)}, {c.counter, Value(2)}});
  openPanel(c.panel);
  g.wait(300);
  const std::string step = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel);
  EXPECT_EQ(at(step)->currentLabel(), "a3");
  auto hit = at(step + ".hit");
  EXPECT_TRUE(!hit || !hit->visible());
}

INSTANTIATE_TEST_SUITE_P(Locks, SolvedLock,
                         ::testing::Values(OpenLock{18, "main3", "puzzle17", "puzzle18"},
                                           OpenLock{35, "main6", "ipuzzle6", "puzzle35"},
                                           OpenLock{38, "main6", "puzzle37", "puzzle38"}),
                         [](const auto& info) { return "a" + std::to_string(info.param.panel); });

}  // namespace
}  // namespace quorlin::testing
