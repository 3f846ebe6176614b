// Level 6's first task as the freed man's last step raises it: raised once and announced anew by
// each later arrival of the man at his last step until the task is acknowledged, and never after.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level6Tasks : ::testing::Test, EveryLevelGame {
  // Level 6 resumed in the hall with its stories read, the man freed and his story told.
  void SetUp() override {
    start(6, "main1", 2);
    level->setCounter("puzzle1c", 1);
    level->setCounter("puzzle21", 1);
    level->setCounter("ipuzzle9", 1);
  }
  // The man's room entered: he stands at his last step at once.
  void enterMain3(int tasvar1) {
    level->tasvar[1] = tasvar1;
    g.audio.clearLog();
    level->gameMc->gotoAndStop("main3");
    g.wait(100);
  }
  bool tickPlayed() const {
    for (const std::string& call : g.audio.log())
      if (call.find("tasktick") != std::string::npos) return true;
    return false;
  }
};

TEST_F(Level6Tasks, TheMansLastStepAnnouncesTheFirstTaskUntilItIsAcknowledged) {
  struct Case {
    int before;
    bool announced;
    int after;
  };
  // Open: raised. Raised and left unacknowledged (a game closed on the tick page): announced
  // again, and its stage answers it. Acknowledged: nothing.
  for (const Case& k : {Case{0, true, 2}, Case{1, true, 2}, Case{2, false, 2}}) {
    SCOPED_TRACE("tasvar1 " + std::to_string(k.before));
    enterMain3(k.before);
    EXPECT_EQ(tickPlayed(), k.announced);
    g.wait(4000);
    EXPECT_EQ(level->tasvar[1], k.after);
    EXPECT_EQ(level->sharedobj.data->get("tasvar1").toInt(), k.after);
    level->gameMc->gotoAndStop("main1");
    g.wait(3000);
  }
}

}  // namespace
}  // namespace quorlin::testing
