// Level 1's locked targets: a tap on the message area of a step that waits shows that step's
// message, at each value of its counter below the bound, and nothing once the step is done.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct LockedCase {
  const char* view;
  const char* room;
  const char* area;  // the message area, from the overlay `panell`
  const char* counter;
  int value;
  int message;  // 0: no message
};
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.view << " " << c.counter << " " << c.value; }
struct LockedMessage : Level1Test, ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedMessage, ShowsTheStepsMessageOnlyWhileItWaits) {
  const LockedCase& c = GetParam();
  start(c.room, {{c.counter, Value(c.value)}, {"HidPuzvar", Value(2)}});
  const std::string view = c.view;
  if (view.starts_with("iner")) {
    level->viewSteps().openWindow(view);
  } else {
    level->roomsPart().phitfun(std::stoi(view.substr(1)));
  }
  g.wait(2000);
  ASSERT_EQ(at("panell")->currentLabel(), view);
  auto area = at(std::string("panell.") + c.area);
  const bool tappable = area && area->visibleOnStage();
  if (tappable) {
    g.tap(area);
    g.wait(50);
  }
  if (c.message == 0) {
    EXPECT_FALSE(shown("Mtxt")) << "message " << at("Mtxt")->currentFrame();
  } else {
    ASSERT_TRUE(tappable);
    ASSERT_TRUE(shown("Mtxt"));
    EXPECT_EQ(at("Mtxt")->currentFrame(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level1, LockedMessage,
    ::testing::Values(LockedCase{"a19", "main4", "n19.mc19.hit", "puzzle19", 0, 24},
                      LockedCase{"a24", "main5", "n24.mc24.objtext", "puzzle24", 0, 22},
                      LockedCase{"a24", "main5", "n24.mc24.objtext", "puzzle24", 1, 0},
                      LockedCase{"a27", "main5", "n27.mc27.objtext", "puzzle27", 0, 21},
                      LockedCase{"a27", "main5", "n27.mc27.objtext", "puzzle27", 1, 0},
                      LockedCase{"a29", "main6", "n29.mc29.objtext", "puzzle29", 0, 22},
                      LockedCase{"a29", "main6", "n29.mc29.objtext", "puzzle29", 1, 0},
                      LockedCase{"a30", "main6", "n30.mc30.objtext", "puzzle30", 0, 1},
                      LockedCase{"a30", "main6", "n30.mc30.objtext", "puzzle30", 1, 0},
                      LockedCase{"a31", "main6", "n31.mc31.objtext", "puzzle31", 0, 31},
                      LockedCase{"a31", "main6", "n31.mc31.objtext", "puzzle31", 1, 0},
                      LockedCase{"iner1", "main1", "mc.objtext", "ipuzzle1", 0, 13},
                      LockedCase{"iner1", "main1", "mc.objtext", "ipuzzle1", 1, 0},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 1, 29},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 2, 29},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 3, 0},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 0, 2},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 1, 2},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 2, 0},
                      LockedCase{"iner8", "main1", "mc.objtext", "ipuzzle8", 0, 18},
                      LockedCase{"iner8", "main1", "mc.objtext", "ipuzzle8", 1, 0},
                      LockedCase{"iner9", "main1", "mc.objtext", "ipuzzle9", 0, 18},
                      LockedCase{"iner9", "main1", "mc.objtext", "ipuzzle9", 1, 0}),
    [](const auto& info) {
      return std::string(info.param.view) + "_at_" + std::to_string(info.param.value);
    });

}  // namespace
}  // namespace quorlin::testing
