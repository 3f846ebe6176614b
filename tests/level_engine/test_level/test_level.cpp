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
  addHandler("main3Handler", [this] {
    room("main3", 3);
    for (int k : {1, 2})
      if (auto goal = gameMc->find("goal" + std::to_string(k)))
        goal->addEventListener(EventType::MouseDown, this, "goal", [this, k](Event&) { raiseTask(k); });
    if (task1 < 1) taskappearfun();
  });
  addHandler("zoom51Handler", [this] {
    ++entries["zoom51"];
    recordScene("zoom51");
    if (finishInterruptedCompletion([this] { puzzleDone(); })) return;
    backFrame = "main2";
    zoomID = 20067;
    if (auto butt = gameMc->find("butt"))
      butt->addEventListener(EventType::MouseDown, this, "closezoomfun51", [this](Event&) { closezoomfun51(); });
    startpuzzz(1, "wheels");
    if (auto wheels = gameMc->find("wheels"))
      wheels->addEventListener(EventType::MouseDown, this, "wheels", [this](Event&) {
        if (auto* t = timers()) t->timeout(150, [this] { toScene("zoom58"); });
      });
  });
  addHandler("iner7Handler", [this] { ++entries["iner7"]; });
  addHandler("zoom1Handler", [this] {
    ++entries["zoom1"];
    recordScene("zoom1");
    backFrame = "main1";
    if (mcGamePlayUI) mcGamePlayUI->setVisible(false);
    if (puzzle_design) puzzle_design->setVisible(true);
  });
}

void TestLevel::raiseTask(int k) {
  if (tasvar[static_cast<std::size_t>(k)] >= 1) return;
  tasvar[static_cast<std::size_t>(k)] = 1;
  writeRecord("tasvar" + std::to_string(k), Value(1));
  taskappearfun();
}

void TestLevel::taskEndRule() {
  if (auto* t = timers())
    t->timeout(1200, [this] {
      if (tasvar[2] == 2) toScene("cong");
    });
}

std::vector<std::string> TestLevel::skipVideoRow() const {
  if (_Mediummode) return {"", "https://videos.example/medium1"};
  return {"", "https://videos.example/hard1", "https://videos.example/hard2"};
}

void TestLevel::puzzleDone() {
  showGameHud(true);
  if (counter("puzzle51") < 1) setCounter("puzzle51", 1);
  toScene("main3");
  enabletrue();
}

void TestLevel::skipOutcome() {
  if (sceneLabel() == "zoom51") puzzleDone();
}

Vgamecontainer::RuleText TestLevel::ruleText() const {
  if (sceneLabel() == "zoom51") return {13, "txt5", true};
  return {};
}

void TestLevel::solvedPuzzleExit() {
  if (currentlabel == "zoom51") puzzleDone();
}

void TestLevel::startRule() {
  // Medium mode presets its first step.
  if (_Mediummode) presetCounter("puzzle1", 1);
}

}  // namespace quorlin::testing
