// A small level on the level engine for the tests: two rooms "main1" and "main2", a close-up
// scene "zoom1" (listed in main2Arr) with its back button, a scene "zoom2" without a handler,
// and two progress counters. Its art is Pellimor_1/movie.json beside this file.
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

 private:
  void room(const std::string& label, int k);
};

}  // namespace quorlin::testing
