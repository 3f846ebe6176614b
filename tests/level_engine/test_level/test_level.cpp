#include "level_engine/test_level/test_level.h"

#include "level_engine/level_classes.h"

namespace quorlin::testing {

namespace {

const LevelClassRegistration<TestLevel> kRegistration("Vgamecontainer1");

}  // namespace

void TestLevel::room(const std::string& label, int k) {
  ++entries[label];
  recordScene(label);
  labclose = k;
  writeRecord("labclose", Value(k));
  if (StoryBox* story = storyBox()) story->reset();
  gamesound();
  if (mcGamePlayUI) mcGamePlayUI->setVisible(true);
  if (puzzle_design) puzzle_design->setVisible(false);
}

void TestLevel::addSceneHandlers() {
  addHandler("main1Handler", [this] { room("main1", 1); });
  addHandler("main2Handler", [this] { room("main2", 2); });
  addHandler("zoom1Handler", [this] {
    ++entries["zoom1"];
    recordScene("zoom1");
    backFrame = "main1";
    if (mcGamePlayUI) mcGamePlayUI->setVisible(false);
    if (puzzle_design) puzzle_design->setVisible(true);
  });
}

void TestLevel::startRule() {
  // Medium mode presets its first step.
  if (_Mediummode) presetCounter("puzzle1", 1);
}

}  // namespace quorlin::testing
