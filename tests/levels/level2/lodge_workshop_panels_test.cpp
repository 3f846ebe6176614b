// Level 2's close-up panels of the lodge (a1 to a3) and the workshop (a4 to a8), opened from their
// hotspots at a state: the step the panel's chain of jumps rests on, what the step shows (its
// pick-ups, the search hotspot, the lock's cover, the hint slide) and the story it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct LodgeLook {
  const char* clip;  // below the panel's step clip, or from the overlay when it starts with "panell"
  bool visible;
};

struct LodgePanel {
  const char* name;
  int panel;
  std::vector<std::pair<const char*, Value>> keys;
  const char* step;  // the step clip's label once the panel is set up
  std::vector<LodgeLook> looks;
  int page = 0;  // the story page opened, 0 for none
  bool medium = false;
};
void PrintTo(const LodgePanel& s, std::ostream* os) { *os << s.name; }

// The fixture's record has the intro seen and chunks 1, 7, 11 and 12 closed; the lodge's other
// stories are closed here unless a row opens one.
const std::vector<std::pair<const char*, Value>> kLodgeTold = {{"panel2", Value(1)}, {"panel3", Value(1)}, {"panel4", Value(1)},
                                                          {"panel9", Value(1)}, {"panell0", Value(1)}, {"panel5", Value(1)},
                                                          {"puzzle8a", Value(1)}};

const LodgePanel kLodgePanels[] = {
    {"a1_new", 1, {}, "a1", {{"obj1", true}}},
    {"a1_rope_taken_waits_for_the_coin", 1, {{"puzzle1", Value(1)}}, "a1", {{"obj1", false}}},
    {"a1_reopened_at_3_offers_only_the_key", 1, {{"puzzle1", Value(3)}}, "a3", {{"obj25", true}}},
    {"a1_done", 1, {{"puzzle1", Value(4)}}, "a3", {{"obj25", false}}},
    {"a1_second_part_opens_its_story", 1, {{"puzzle1", Value(2)}, {"panel2", Value(0)}}, "a2", {}, 4},
    {"a2_opens_its_story", 2, {{"panel3", Value(0)}}, "a1", {}, 5},
    {"a2_click_waits_for_a10", 2, {}, "a1", {{"objtext", true}}},
    {"a2_click_armed", 2, {{"puzzle10", Value(1)}}, "a1", {{"objtext", false}}},
    {"a2_hard_asks_for_the_rope", 2, {{"puzzle2", Value(1)}}, "a2", {{"objtext", true}}},
    {"a2_medium_skips_the_rope", 2, {{"puzzle2", Value(1)}}, "a3", {}, 0, true},
    {"a2_cloth", 2, {{"puzzle2", Value(2)}}, "a3", {{"objtext", true}}},
    {"a2_done_opens_chunk10", 2, {{"puzzle2", Value(3)}, {"panell0", Value(0)}}, "c1", {}, 25},
    {"a2_done_search_open", 2, {{"puzzle2", Value(3)}}, "a4", {{"zoom3", true}}},
    {"a2_done_search_not_yet", 2, {{"puzzle2", Value(3)}, {"panel4", Value(0)}}, "a4", {{"zoom3", false}}},
    {"a3_opens_chunk4", 3, {{"panel4", Value(0)}}, "a1", {{"objtext", true}, {"panell.but", true}}, 8},
    {"a3_waits_for_the_axe", 3, {}, "a1", {{"objtext", true}}},
    {"a3_opens_chunk9", 3, {{"puzzle3", Value(1)}, {"panel9", Value(0)}}, "a2", {{"panell.but", true}}, 24},
    // Left after chunk 9 closed but before the dish landed: the panel goes on to give it.
    {"a3_chunk9_closed_gives_the_dish", 3, {{"puzzle3", Value(1)}}, "a3", {{"panell.but", true}}},
    {"a4_new", 4, {}, "a1", {}},
    {"a4_done", 4, {{"puzzle4", Value(1)}}, "a2", {}},
    {"a7_done", 7, {{"puzzle7", Value(1)}}, "a2", {}},
    {"a8_new", 8, {}, "a1", {}},
    {"a8_lock_covered", 8, {{"puzzle8", Value(1)}}, "a2", {{"objtext", true}}},
    {"a8_lock_uncovered", 8, {{"puzzle8", Value(1)}, {"puzzle4a", Value(1)}}, "a2", {{"objtext", false}}},
    {"a8_slide_shown_while_shut", 8, {{"puzzle8", Value(1)}, {"slide1", Value(1)}}, "a2", {{"panell.n8.slide1", true}}},
    {"a8_slide_needs_its_flag", 8, {{"puzzle8", Value(1)}}, "a2", {{"panell.n8.slide1", false}}},
};

struct LodgeWorkshopPanels : Level2Game, ::testing::WithParamInterface<LodgePanel> {};

TEST_P(LodgeWorkshopPanels, ThePanelRestsOnTheStepItsCountersGive) {
  const LodgePanel& s = GetParam();
  std::vector<std::pair<const char*, Value>> keys = kLodgeTold;
  for (const auto& kv : s.keys) keys.push_back(kv);
  start(s.panel <= 3 ? "main1" : "main2", keys, s.medium);
  // A done panel's hotspot has left the room; the panel is opened as its hotspot opens it.
  if (shown("mov" + std::to_string(s.panel))) {
    tap("mov" + std::to_string(s.panel), 500);
  } else {
    level->roomsPart().phitfun(s.panel);
    g.wait(500);
  }
  ASSERT_TRUE(shown("panell"));
  ASSERT_EQ(at("panell")->currentFrame(), s.panel);
  const std::string k = std::to_string(s.panel);
  const std::string stepClip = "panell.n" + k + ".mc" + k + ".mc" + k + "a";
  ASSERT_TRUE(at(stepClip));
  EXPECT_EQ(at(stepClip)->currentLabel(), s.step);
  for (const LodgeLook& look : s.looks) {
    const std::string path = std::string(look.clip).starts_with("panell") ? look.clip : stepClip + "." + look.clip;
    auto clip = at(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(clip->visible(), look.visible) << path;
  }
  EXPECT_EQ(shown("stxt"), s.page != 0);
  if (s.page) {
    EXPECT_EQ(at("stxt")->currentFrame(), s.page);
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, LodgeWorkshopPanels, ::testing::ValuesIn(kLodgePanels),
                         [](const auto& info) { return std::string(info.param.name); });

// The medium shortcut of panel a2 is kept in the record.
TEST_F(LodgeWorkshopPanels, InMediumModeTheSledsRopeStepIsDoneWithoutAnItem) {
  std::vector<std::pair<const char*, Value>> keys = kLodgeTold;
  keys.emplace_back("puzzle2", Value(1));
  start("main1", keys, true);
  tap("mov2", 500);
  EXPECT_EQ(level->bbj->get("puzzle2").toInt(), 2);
}

// The four preparations of the workshop, done in any order: only the fourth sets the joint flag.
TEST_F(LodgeWorkshopPanels, OnlyTheFourthPreparationSetsTheJointFlag) {
  const int orders[][4] = {{4, 5, 6, 7}, {7, 5, 4, 6}};
  for (const auto& order : orders) {
    start("main2", kLodgeTold);
    for (int i = 0; i < 4; ++i) {
      const std::string k = std::to_string(order[i]);
      SCOPED_TRACE(k);
      EXPECT_EQ(level->bbj->get("puzzle4a").toInt(), 0);
      tap("mov" + k, 500);
      tap("panell.n" + k + ".mc" + k + ".mc" + k + "a", 3000);
      EXPECT_EQ(level->bbj->get("puzzle" + k).toInt(), 1);
      if (shown("panell")) tap("panell.but", 500);
    }
    EXPECT_EQ(level->bbj->get("puzzle4a").toInt(), 1);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
