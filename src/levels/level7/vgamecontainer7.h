// Level 7's level script `Vgamecontainer7`: five rooms, 34 close-up panels, six item windows, the
// intro and outro, three puzzle screens and the sliding tiles of panel a30, run on the level
// engine from the tables of level7_tables.h. Level 7 carries no push board. What is written here
// is its rules: the start (intro, the items held from the start, an outro still owed), the tasks'
// end, the story chunks' follow-ups, the drop rows with their own follow-ups, the puzzle frame's
// skips and exits, and the hint tree. Its rooms, panels and puzzle screens are its scenes, which
// bind to these rules through the engine's room, panel and puzzle hooks.
#pragma once

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

class Vgamecontainer7 : public Vgamecontainer {
 public:
  // A puzzle screen's hand-over: its room entered, then its panel opened over it and played on
  // from the puzzle's result by the panel's set-up.
  void puzzleExit(const PuzzleFrame& screen);

 protected:
  std::vector<std::pair<std::string, int>> progressCounters() const override;
  tables::LevelTables levelTables() const override;
  int LastFNo() const override { return kEmptyFrame; }
  std::vector<std::string> main2Arr() const override;
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  // Medium: 2 points while below 75, then 1; hard: 1.
  ProgressRate progressRate() const override { return {{2, 75, 1}, {1, 0, 1}}; }
  bool barFull() const override { return tasvar[3] >= 1; }
  const VideoLinks* levelVideos() const override { return &videos(); }
  std::string walkthroughLink() const override;
  std::string introScene() const override { return counter("puzzle38") < 1 ? "zoom1" : ""; }
  void startRule() override;
  int taskCount() const override { return 3; }
  bool keepsBanner() const override { return tasvar[3] >= 1; }
  void taskEndRule() override;
  void skipOutcome() override;
  std::string puzzleRoom() const override;
  RuleText ruleText() const override;
  void solvedPuzzleExit(std::string_view puzzle) override;
  PuzzleCompleteForm puzzleCompleteForm() const override;
  std::string messageKey(int n) const override;
  StoryData storyData() const override;
  void storyFollowUp(const StoryChunk& chunk) override;
  std::string sceneMusic(std::string_view) const override { return std::string(kMusic); }
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  std::vector<DropRow> dropTable() const override;
  std::vector<SlotDrop> slotDrops() const override;
  std::vector<Stackable> stackables() const override;
  std::vector<int> noGlowKinds() const override { return {}; }
  int countTextKind() const override { return 0; }
  int bagMessage() const override { return 21; }
  std::span<const HintRules> hintRules() const override { return level7::hintRules(); }
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override { return {{6, "txt51"}}; }

 private:
  // Kind 7 serves panels a1 and a2: given back after the first, used up once both have it.
  void sharedKindRule();
  void later(double ms, std::function<void()> fn);
};

}  // namespace quorlin::level7
