// What level 4's four dial locks sound: at every press, at a lock-button tap on a wrong
// combination, and at the opening tap and the 300 ms after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4LockSounds = Level4Game;
using Sounds = std::vector<std::string>;

Sounds heardSince(LevelGame& g) {
  Sounds out;
  for (const std::string& line : g.audio.log()) {
    const std::size_t end = line.find("_4 ");
    if (line.starts_with("play ") && end != std::string::npos) out.push_back(line.substr(5, end - 5));
  }
  g.audio.clearLog();
  return out;
}

struct LockCase {
  const char* room;
  int panel;
  RecordKeys keys;
  const char* host;
  const char* pressed;  // the prefix of what a tap steps a dial by
  std::vector<int> answer;
  bool lockButton;
  const char* pressSound;
  Sounds wrongTap;  // at a lock-button tap on the start frames
  Sounds openTap;   // at the tap that opens
  const char* after;  // heard within the 300 ms that follow, "" none
};

TEST_F(Level4LockSounds, EachLockSoundsItsPressesAndItsOpening) {
  const LockCase cases[] = {
      {"main1", 5, {{"puzzle3", Value(2)}}, "panell.n5.mc5", "n", {1, 3, 2, 1}, true, "buttonclick", {"buttonclick"},
       {"buttonclick", "buttonclick"}, "Wooden"},
      {"main3", 18, {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}}, "panell.n18.mc18.leo", "n", {2, 3, 6, 7}, true,
       "buttonclick", {}, {"buttonclick"}, ""},
      {"main6", 38, {{"puzzle37", Value(1)}, {"puzzle38", Value(1)}}, "panell.n38.mc38.master", "a", {3, 4, 5, 2}, true,
       "buttonclick", {}, {"buttonclick"}, "Drawer"},
      {"main6", 35, {{"ipuzzle6", Value(1)}, {"puzzle35", Value(1)}}, "panell.n35.mc35.Hey", "n", {5, 1}, false, "clicks", {},
       {"clicks"}, ""},
  };
  for (const LockCase& c : cases) {
    start(c.room, c.keys);
    openPanel(c.panel);
    g.wait(1500);
    const std::string host = c.host;
    heardSince(g);
    if (c.lockButton) {
      tap(host + ".lock1", 50);
      EXPECT_EQ(heardSince(g), c.wrongTap) << "panel " << c.panel << ": a wrong combination";
    }
    // Every press sounds the lock's press sound first; the press that opens a lock without a lock
    // button sounds its opening after it.
    Sounds opened;
    const int dials = static_cast<int>(c.answer.size());
    for (int i = 1; i <= dials; ++i) {
      const std::string dial = host + ".a" + std::to_string(i);
      for (int n = 0; n < 20 && at(dial)->currentFrame() != c.answer[static_cast<std::size_t>(i - 1)]; ++n) {
        tap(host + "." + c.pressed + std::to_string(i), 50);
        opened = heardSince(g);
        ASSERT_FALSE(opened.empty()) << "panel " << c.panel << " dial " << i;
        EXPECT_EQ(opened.front(), c.pressSound) << "panel " << c.panel << " dial " << i;
        g.wait(100);
      }
    }
    if (c.lockButton) {
      tap(host + ".lock1", 50);
      opened = heardSince(g);
    }
    opened.resize(std::min(opened.size(), c.openTap.size()));
    EXPECT_EQ(opened, c.openTap) << "panel " << c.panel << ": the opening";
    g.wait(400);
    const Sounds after = heardSince(g);
    if (*c.after) {
      EXPECT_NE(std::find(after.begin(), after.end(), c.after), after.end()) << "panel " << c.panel;
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
