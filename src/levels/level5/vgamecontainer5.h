// Level 5's level script `Vgamecontainer5`: four rooms, sixteen close-up panels, ten item
// windows, three tasks and the hint tree, run on the level engine from the tables of
// level5_tables.h. What is written here is level 5's rules beyond the tables: the start rule
// with its presets, the progress rates of its two routes, the task end rule, the music and its
// volumes, the drop rows with their sounds and conditions, the re-usable tools and the puzzle
// frame's data. The scenes (rooms, panels, puzzles, cutscenes, the search, the hidden box) are
// not written yet; the story's follow-ups call the girl's stages, which belong to them.
#pragma once

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

class Vgamecontainer5 : public Vgamecontainer {
 public:
  // The girl's first and second stages, which follow the story chunks (room objects).
  void girlfun1();
  void girlfun2();
  // The re-usable tools: the hammer (kind 2), then the rope (kind 1), given back while one of
  // their uses is open and taken away once none is.
  void toolRules();

 protected:
  std::vector<std::pair<std::string, int>> progressCounters() const override;
  tables::LevelTables levelTables() const override { return allTables(); }
  int LastFNo() const override { return kEmptyFrame; }
  ProgressRate progressRate() const override;
  bool barFull() const override { return tasvar[level5::kTasks] >= 1; }
  bool closeKeepsCounter() const override { return true; }
  std::vector<int> noGlowKinds() const override { return {17, 19}; }
  std::string walkthroughLink() const override;
  void startRule() override;
  int taskCount() const override { return level5::kTasks; }
  // While the last task is raised the banner stays down; its acknowledgement ends the level.
  bool keepsBanner() const override { return tasvar[level5::kTasks] >= 1; }
  void taskEndRule() override;
  std::vector<std::string> skipVideoRow() const override;
  std::string puzzleRoom() const override;
  RuleText ruleText() const override;
  std::string messageKey(int n) const override;
  StoryData storyData() const override;
  void storyFollowUp(const StoryChunk& chunk) override;
  void storySkipped(const StoryChunk& chunk) override;
  std::string sceneMusic(std::string_view scene) const override { return std::string(sceneMusicOf(scene)); }
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  std::vector<DropRow> dropTable() const override;
  void landingRules() override { toolRules(); }
  std::span<const HintRules> hintRules() const override { return level5::hintRules(); }
  std::map<int, std::string> hintTexts() const override;
  std::vector<HintSlide> hintSlides() const override;

 private:
  bool holds(int kind) const;
  // Gives `kind` back while `open`, else takes it out of the bag.
  void keepWhile(int kind, bool open);
  void raiseTo(std::string_view name, int value);
  int c(std::string_view name) const { return counter(name); }
};

}  // namespace quorlin::level5
