// Level 4's level script `Vgamecontainer4`: six rooms, 39 close-up panels, nine item windows, a
// route question, four tasks and the hint tree, run on the level engine from the tables of
// level4_tables.h. What is written here as code is only what level 4 does differently: its start
// rule (the conditional medium presets, the yes route's presets, the seen ending), its pick-up
// follow-ups (the first cutscene's trigger, tasks 3 and 4), its music and volume, and its
// puzzle screens' outcomes.
#pragma once

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level4/level4_tables.h"

namespace quorlin::level4 {

class Vgamecontainer4 : public Vgamecontainer {
 public:
  // The medium presets that hold at one value only, and the yes route's presets; in memory.
  void levelPresets();
  // The pick-up follow-ups of level 4 after the engine's window rules.
  void landingRules() override;
  // Raises task k (1 to 4) when it is not raised yet and shows its tick page.
  void raiseTask(int k);

 protected:
  void addSceneHandlers() override;
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  tables::LevelTables levelTables() const override { return allTables(); }
  int LastFNo() const override { return kEmptyFrame; }
  bool barFull() const override { return tasvar[4] >= 1; }
  int taskCount() const override { return kTasks; }
  int pageAfterTask(int k) const override { return k == 2 && _Mediummode ? 4 : k + 1; }
  ProgressRate progressRate() const override { return {{3, 47, 2}, {2, 25, 1}}; }
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  std::string walkthroughLink() const override;
  // The rooms (level4_rooms.cpp): their view rules, the hall's pick-up by mode, the study's story
  // opener, the stone room's final task, and the hall's task banner.
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  void roomStep(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  void startRule() override;
  void taskEndRule() override;
  std::vector<std::string> skipVideoRow() const override;
  std::string puzzleRoom() const override;
  RuleText ruleText() const override;
  std::string messageKey(int n) const override;
  StoryData storyData() const override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  std::vector<DropRow> dropTable() const override;
  // The two sockets: window iner7's three tokens and panel a30's four parts.
  std::vector<MultiDrop> multiDrops() const override;
  int bagMessage() const override { return 21; }
  std::span<const HintRules> hintRules() const override { return level4::hintRules(); }
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override { return {{4, "txt55"}}; }
  std::vector<HintSlide> hintSlides() const override;

 private:
  int c(std::string_view name) const { return counter(name); }
};

}  // namespace quorlin::level4
