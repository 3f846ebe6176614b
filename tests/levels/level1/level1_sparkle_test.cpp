// The level's sparkle marker at level 1's steps that wait for an item: it lies in the step's slot
// `spark`, on view in medium mode and never in hard mode.
#include <string>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct SparkleStep {
  const char* view;  // a panel "a<k>" or an item window "iner<k>"
  const char* room;
  RecordKeys keys;   // what brings the view to its waiting step
  const char* slot;  // the slot from the overlay `panell`
  bool medium;       // played in medium mode, else in hard mode
};
void PrintTo(const SparkleStep& s, std::ostream* os) { *os << s.view; }
struct Sparkle : Level1Test, ::testing::WithParamInterface<SparkleStep> {};

TEST_P(Sparkle, MarksTheWaitingStepInMediumModeOnly) {
  const SparkleStep& s = GetParam();
  const bool medium = s.medium;
  ObjectPtr record = savedRecord({{"labelname", Value(s.room)}, {"_Hardmode", Value(!medium)},
                                  {"_Mediummode", Value(medium)}, {"puzzle38", Value(15)}, {"task1", Value(1)}});
  for (const auto& [k, v] : s.keys) record->set(k, v);
  level = g.resume<level1::Vgamecontainer1>(1, record, medium);
  ASSERT_TRUE(level);
  g.wait(100);
  const std::string view = s.view;
  if (view.starts_with("iner")) {
    level->viewSteps().openWindow(view);
  } else {
    level->roomsPart().phitfun(std::stoi(view.substr(1)));
  }
  g.wait(1000);
  ASSERT_EQ(at("panell")->currentLabel(), view);
  auto slot = at(std::string("panell.") + s.slot);
  ASSERT_TRUE(slot);
  ASSERT_TRUE(level->spark[1]);
  EXPECT_EQ(level->spark[1]->parent(), slot.get());
  EXPECT_EQ(level->spark[1]->visibleOnStage(), medium);
}

const SparkleStep kSparkleSteps[] = {
    {"a2", "main1", {}, "n2.mc2.spark", false},
    {"a2", "main1", {}, "n2.mc2.spark", true},
    {"a9", "main2", {}, "n9.mc9.spark", false},
    {"a9", "main2", {}, "n9.mc9.spark", true},
    {"a13", "main2", {}, "n13.mc13.spark", false},
    {"a13", "main2", {}, "n13.mc13.spark", true},
    {"a14", "main3", {}, "n14.mc14.spark", false},
    {"a14", "main3", {}, "n14.mc14.spark", true},
    {"a17", "main4", {}, "n17.mc17.spark", false},
    {"a17", "main4", {}, "n17.mc17.spark", true},
    {"a23", "main4", {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}}, "n23.mc23.spark", false},
    {"a23", "main4", {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}}, "n23.mc23.spark", true},
    {"a24", "main5", {}, "n24.mc24.spark", false},
    {"a24", "main5", {}, "n24.mc24.spark", true},
    {"a27", "main5", {}, "n27.mc27.spark", false},
    {"a27", "main5", {}, "n27.mc27.spark", true},
    {"a29", "main6", {}, "n29.mc29.spark", false},
    {"a29", "main6", {}, "n29.mc29.spark", true},
    {"a31", "main6", {}, "n31.mc31.spark", false},
    {"a31", "main6", {}, "n31.mc31.spark", true},
    {"iner1", "main1", {}, "mc.spark", false},
    {"iner1", "main1", {}, "mc.spark", true},
    {"iner4", "main1", {{"ipuzzle4", Value(1)}}, "mc.spark", false},
    {"iner4", "main1", {{"ipuzzle4", Value(1)}}, "mc.spark", true},
    // In medium mode windows iner8 and iner9 are used up from the start: nothing waits there.
    {"iner8", "main1", {}, "mc.spark", false},
    {"iner9", "main1", {}, "mc.spark", false},
};

INSTANTIATE_TEST_SUITE_P(Level1, Sparkle, ::testing::ValuesIn(kSparkleSteps), [](const auto& info) {
  return std::string(info.param.view) + (info.param.medium ? "_medium" : "_hard");
});

}  // namespace
}  // namespace quorlin::testing
