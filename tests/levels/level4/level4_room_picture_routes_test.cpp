// Level 4's room pictures over whole games: on every route and in both modes, at every moment a
// room shows with no panel open, each picture stands where its rows put it by the counters as
// they are then, as the play runner's `expect` finds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "levels/every_level/own_playthroughs.h"
#include "level_engine/vgamecontainer.h"
#include "shell/shell.h"

namespace quorlin {
namespace {

// A row of a room: the picture at `path` goes to `label` (or to frame 2 when `label` is empty)
// once `when` holds; with `hides`, it is hidden once `when` holds and shown before.
struct PictureRow {
  const char* room;
  const char* path;
  const char* label;
  std::function<bool(const Vgamecontainer&)> when;
  bool hides = false;
};

std::function<bool(const Vgamecontainer&)> reached(const char* counter, int value) {
  return [counter, value](const Vgamecontainer& l) { return l.counter(counter) >= value; };
}

std::vector<PictureRow> rows() {
  auto stage = [](const char* room, const char* path, const char* label, const char* counter, int value) {
    return PictureRow{room, path, label, reached(counter, value)};
  };
  auto hide = [](const char* room, const char* path, const char* counter, int value) {
    return PictureRow{room, path, "", reached(counter, value), true};
  };
  return {
      stage("main1", "mc1", "a2", "puzzle1", 1),       hide("main1", "mc1.obj4", "puzzle1", 2),
      stage("main1", "mc2", "a2", "puzzle2", 1),       hide("main1", "mc2.obj6", "puzzle2", 2),
      stage("main1", "mc3", "a2", "puzzle3", 1),       stage("main1", "mc4", "", "puzzle4", 1),
      stage("main2", "mc7", "a2", "puzzle7", 1),       stage("main2", "mc7", "a4", "puzzle7", 3),
      hide("main2", "mc7.obj7", "puzzle7", 4),         stage("main2", "mc8", "a2", "puzzle8", 1),
      stage("main2", "mc8", "a4", "puzzle8", 3),       hide("main2", "mc8.obj8", "puzzle8", 4),
      hide("main3", "obj12", "puzzle16", 1),           stage("main3", "mc17", "", "puzzle17", 1),
      stage("main3", "mc18", "a3", "puzzle18", 2),     stage("main3", "mc19", "a2", "puzzle19", 1),
      hide("main3", "mc19.obj13", "puzzle19", 2),      stage("main3", "mc20", "a2", "puzzle20", 1),
      stage("main3", "mc20", "a3", "puzzle20", 2),     stage("main3", "mc20", "a4", "puzzle20", 3),
      hide("main4", "obj17", "puzzle21", 1),           hide("main4", "obj21", "puzzle27", 1),
      stage("main4", "x1", "", "puzzle23", 2),         stage("main4", "x2", "", "puzzle23", 2),
      stage("main5", "mc28", "a2", "puzzle28", 1),     stage("main5", "mc28", "a3", "puzzle28", 2),
      stage("main5", "mc29", "a2", "puzzle29", 1),     stage("main5", "mc32", "a2", "puzzle32a", 1),
      hide("main5", "mc32.obj27", "puzzle32", 2),      hide("main6", "obj31", "puzzle33", 1),
      stage("main6", "mc34", "a2", "puzzle34", 1),     stage("main6", "mc35", "a3", "puzzle35", 2),
      hide("main6", "mc35.obj32", "puzzle35", 3),      hide("main6", "obj33", "puzzle36", 1),
      stage("main6", "mc37", "a2", "puzzle37", 1),     stage("main6", "mc38", "a3", "puzzle38", 2),
  };
}

// The play runner's `expect` of what each picture of `room` should show now ("" when it holds).
std::vector<std::string> expectations(const Vgamecontainer& level, const std::string& room, MovieClip& root) {
  std::vector<std::string> out;
  std::vector<PictureRow> all = rows();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PictureRow& r = all[i];
    if (r.room != room) continue;
    const std::string at = std::string("expect @level.") + r.path + " ";
    if (r.hides) {
      // What a picture holds is drawn only at its open stages.
      if (root.find(r.path)) out.push_back(at + "visible " + (r.when(level) ? "false" : "true"));
      continue;
    }
    // A picture's later rows come after its earlier ones; its first is the one that decides.
    if (i > 0 && std::string(all[i - 1].path) == r.path) continue;
    std::string label = "a1";
    int frame = 1;
    for (std::size_t j = i; j < all.size() && std::string(all[j].path) == r.path; ++j)
      if (all[j].when(level)) {
        label = all[j].label;
        frame = 2;
      }
    out.push_back(at + (*r.label ? "label " + label : "frame " + std::to_string(frame)));
  }
  return out;
}

class Level4RoomPictureRoutes : public ::testing::TestWithParam<Playthrough> {};

TEST_P(Level4RoomPictureRoutes, EveryRoomShowsItsPanelsAsTheirCountersStand) {
  int looked = 0;
  playStepByStep(GetParam(), "level4_pictures", [&](PlayedGame& game, MovieClip& root, const auto& fault) {
    const std::string room = root.currentLabel();
    auto overlay = root.find("panell");
    if (!room.starts_with("main") || (overlay && overlay->visible())) return;
    const Vgamecontainer* level = game.app->shell()->gamecontainer();
    ASSERT_TRUE(level);
    for (const std::string& line : expectations(*level, room, root)) {
      ++looked;
      if (std::string error = game.runner->run(parsePlayScript(line).commands); !error.empty())
        fault(room + ": " + error);
    }
  });
  EXPECT_GT(looked, 0);
}

std::vector<Playthrough> level4Routes() {
  std::vector<Playthrough> out;
  for (const Playthrough& p : playthroughs())
    for (const char* name : {"level4/hard_no.play", "level4/hard_yes.play", "level4/medium.play", "level4/skips.play"})
      if (p.script == name) out.push_back(p);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Level4, Level4RoomPictureRoutes, ::testing::ValuesIn(level4Routes()));

}  // namespace
}  // namespace quorlin
