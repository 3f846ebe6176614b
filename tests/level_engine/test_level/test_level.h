// A small level on the level engine for the tests: two rooms "main1" and "main2" with music, a
// close-up scene "zoom1" (listed in main2Arr) with its back button, a cutscene "zoom2" without a
// handler, two progress counters, three messages and a story of two pages. Its art is Pellimor_1/movie.json beside this file.
#pragma once

#include <map>
#include <string>

#include "level_engine/vgamecontainer.h"

namespace quorlin::testing {

class TestLevel : public Vgamecontainer {
 public:
  // How often each scene handler of the level ran.
  std::map<std::string, int> entries;
  int menuPresses = 0;
  int storyFollowUps = 0;

 protected:
  void addSceneHandlers() override;
  std::vector<std::pair<std::string, int>> progressCounters() const override {
    return {{"puzzle1", 0}, {"puzzle2", 0}};
  }
  std::vector<std::string> rooms() const override { return {"main1", "main2"}; }
  std::vector<std::string> main2Arr() const override { return {"zoom3", "zoom1"}; }
  bool barFull() const override { return tasvar[2] >= 1; }
  int LastFNo() const override { return 49; }
  void startRule() override;
  void congHandler() override { ++entries["cong"]; }
  void onclickMenu() override { ++menuPresses; }
  // Messages 1 and 2 have texts, message 3 a key the table lacks.
  std::string messageKey(int n) const override { return n >= 1 && n <= 3 ? textKey(20 + n) : ""; }
  // Two story pages in one chunk, which raises puzzle2 when closed.
  StoryData storyData() const override { return {{{"txt31", ""}, {"txt32", ""}}, {{1, 2, "puzzle2"}}}; }
  void storyFollowUp(const StoryChunk&) override { ++storyFollowUps; }
  // Panel "a2" shows message 1 while puzzle1 is 0 and message 2 from 1 to 3; panel "a3" none.
  std::span<const LockedTarget> lockedTargets() const override {
    static const LockedTarget table[] = {{"a2", "puzzle1", 0, 0, 1}, {"a2", "puzzle1", 1, 3, 2}};
    return table;
  }
  // The rooms play "MsoundBg1", the cutscene "zoom2" "MsoundBg1a".
  std::string sceneMusic(std::string_view scene) const override {
    if (scene == "main1" || scene == "main2") return "MsoundBg1";
    return scene == "zoom2" ? "MsoundBg1a" : "";
  }
  std::vector<std::string> cutscenes() const override { return {"zoom2"}; }

 private:
  void room(const std::string& label, int k);
};

}  // namespace quorlin::testing
