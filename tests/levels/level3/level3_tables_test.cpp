// Level 3's tables hold together and say what the level's rules say: the labels its steps and
// cues bind are on their clips, its messages and item names have texts, its locked-target lines
// and its hint tree give the right message or hint at the bounds that decide between two.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "level_engine/hint_facts.h"
#include "minigames/block_turns.h"
#include "levels/level3/level3_tables.h"
#include "levels/view_table_checks.h"

namespace quorlin::level3 {
namespace {

// The block puzzle's hinted turns, from its start on its eight by four cells, mark every goal
// cell at the last turn and not before.
TEST(Level3Tables, TheBlockPuzzlesHintedTurnsMeetItsGoalAtTheLastTurn) {
  std::vector<int> frames(32, 1);
  for (int c : kBlockMarkedStart) frames[static_cast<std::size_t>(c - 1)] = 2;
  const auto met = [&frames] {
    return std::all_of(std::begin(kBlockGoal), std::end(kBlockGoal), [&frames](int c) { return frames[static_cast<std::size_t>(c - 1)] == 2; });
  };
  for (int k : kBlockWay) {
    EXPECT_FALSE(met());
    frames = block_rules::turned(frames, 8, k);
  }
  EXPECT_TRUE(met());
}

TEST(Level3Tables, EveryStepAndCueLabelIsOnItsClipInOrder) { testing::expectStepsOnTheirClips(views()); }

TEST(Level3Tables, EveryHintMarkOfTheTreeHasItsPlace) { testing::expectHintMarksPlaced(hintMarks(), hintRules()); }

TEST(Level3Tables, EveryPointerInARoomLiesOnAThingToTapThere) {
  testing::expectRoomPointersOnTappables(hintMarks(), hintRules(), rooms());
}

TEST(Level3Tables, EveryPanelBelongsToTheRoomThatShowsItsHotspot) {
  for (const Room& r : rooms())
    for (const RoomThing& t : r.things)
      if (t.name.starts_with("mov")) {
        const int k = std::stoi(std::string(t.name.substr(3)));
        EXPECT_TRUE(k >= r.firstPanel && k <= r.lastPanel) << t.name << " in " << r.label;
        const View* v = view("a" + std::to_string(k));
        ASSERT_NE(v, nullptr) << t.name;
        EXPECT_EQ(v->room, r.label);
      }
}

// The overlay shows panel k on its frame k and the item windows after the panels: a panel left out
// of the table would open the next panel's picture from every later hotspot.
TEST(Level3Tables, PanelKIsTheOverlaysFrameK) {
  const auto all = views();
  for (int k = 1; k <= 25; ++k) {
    ASSERT_GE(all.size(), static_cast<std::size_t>(k));
    EXPECT_EQ(all[static_cast<std::size_t>(k - 1)].label, "a" + std::to_string(k));
  }
  for (std::size_t i = 25; i < all.size(); ++i) EXPECT_TRUE(all[i].room.empty()) << all[i].label;
}

TEST(Level3Tables, MessagesItemsAndStoryPagesHaveTheirTexts) {
  // Messages 1 to 13 run from txt31; 14 to 17 lie elsewhere; none beyond.
  const std::pair<int, int> numbering[] = {{1, 31}, {13, 43}, {14, 49}, {15, 50}, {16, 44}, {17, 29}, {0, 0}, {18, 0}};
  for (auto [n, t] : numbering) EXPECT_EQ(messageText(n), t) << "message " << n;
  for (int n = 1; n <= kMessages; ++n) EXPECT_FALSE(englishText(messageText(n)).empty()) << "message " << n;
  for (int k = 1; k <= kItemKinds; ++k) EXPECT_FALSE(englishText(70 + k).empty()) << "item " << k;
  EXPECT_TRUE(englishText(70 + kItemKinds + 1).empty());
  for (int p = 1; p <= kStoryPages; ++p) {
    EXPECT_FALSE(englishText(page(p).body).empty()) << "page " << p;
    if (page(p).speaker) {
      EXPECT_FALSE(englishText(page(p).speaker).empty()) << "page " << p;
    }
  }
  // Page 8 shows txt70 and page 9 plays text20; pages 10 to 20 play text9 to text19.
  EXPECT_EQ(page(8).body, 70);
  EXPECT_EQ(page(9).voice, "text20");
  EXPECT_EQ(page(10).voice, "text9");
  EXPECT_EQ(page(20).voice, "text19");
}

TEST(Level3Tables, StoryChunksCoverEveryPageOnceAndSkipOnlyWhereTheyMay) {
  std::set<int> seen;
  for (const Chunk& c : chunks()) {
    for (int p = c.first; p <= c.last; ++p) EXPECT_TRUE(seen.insert(p).second) << p;
    if (c.skipFrom) {
      EXPECT_TRUE(c.skipFrom >= c.first && c.skipTo <= c.last) << c.flag;
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kStoryPages));
}

int messageFor(std::string_view view, std::map<std::string, int, std::less<>> counters) {
  auto m = lockedTargetMessage(lockedTargets(), view, [&](std::string_view c) {
    auto it = counters.find(c);
    return it == counters.end() ? 0 : it->second;
  });
  return m ? *m : 0;
}

TEST(Level3Tables, LockedTargetsShowTheMessageOfTheStepThatWaits) {
  struct Case {
    const char* view;
    std::map<std::string, int, std::less<>> counters;
    int message;
  };
  const Case cases[] = {
      {"a9", {{"puzzle9", 0}}, 7},
      {"a9", {{"puzzle9", 1}}, 8},
      {"a9", {{"puzzle9", 2}}, 0},
      {"a4", {{"puzzle4", 1}}, 4},
      {"a4", {{"puzzle4", 2}}, 0},
      {"a7", {{"puzzle7", 1}}, 11},
      {"a7", {{"puzzle7", 2}}, 0},
      {"a17", {{"puzzle17", 0}}, 12},
      {"a17", {{"puzzle17", 1}, {"puzzle16", 0}}, 2},
      {"a17", {{"puzzle17", 1}, {"puzzle16", 1}}, 0},
      {"a3", {{"puzzle5", 0}}, 2},
      {"a3", {{"puzzle5", 1}}, 0},
      {"a11", {{"puzzle8b", 0}}, 2},
      {"iner1", {{"ipuzzle1", 1}}, 4},
      {"iner1", {{"ipuzzle1", 2}}, 0},
      {"iner5", {{"ipuzzle5", 0}}, 13},
      {"a21", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(messageFor(c.view, c.counters), c.message) << c.view;
}

TEST(Level3Tables, OpenableItemsOpenOneWindowEachAndTheMediumPresetsSaveOnlyTheWindow) {
  std::set<int> kinds;
  for (const WindowRow& w : windows()) EXPECT_TRUE(kinds.insert(w.kind).second) << w.kind;
  // Six openers; the sealed letter (kind 24) opens nothing, and no item opens iner7 or iner8.
  EXPECT_EQ(kinds, (std::set<int>{4, 9, 11, 12, 14, 17}));
  for (const Preset& p : mediumPresets()) EXPECT_EQ(p.saved, p.counter == "puzzle9") << p.counter;
  for (const Preset& p : mediumPresets())
    EXPECT_NE(std::find(counters().begin(), counters().end(), p.counter), counters().end()) << p.counter;
}

using testing::Facts;

const HintRuleTree& tree() {
  static const HintRuleTree t(hintRules(), hintSettings(), 34, [](std::string_view name) {
    return std::find(counters().begin(), counters().end(), name) != counters().end();
  });
  return t;
}

using Kind = ReadHintLeaf::Kind;

bool givesNothing(const ReadHintLeaf* leaf) { return !leaf || leaf->kind == Kind::None; }

TEST(Level3Hints, TheCodeLockPanelsPointAtTheOpenButtonOnlyWithTheDialsAtTheAnswer) {
  Facts f;
  f.counters = {{"puzzle3", 1}, {"puzzle5", 1}};
  const std::string dial = "panell.n3.mc3.mc3a.a";
  f.frames = {{dial + "1", 5}, {dial + "2", 3}, {dial + "3", 2}, {dial + "4", 4}};
  const ReadHintLeaf* leaf = tree().choose("a3", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Pointer);
  EXPECT_EQ(leaf->value, 45);
  f.frames[dial + "4"] = 3;
  leaf = tree().choose("a3", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Text);
  EXPECT_EQ(leaf->value, 1);
  EXPECT_EQ(leaf->chargeId, 801);
}

TEST(Level3Hints, TheBellFrameAsksForTheNewestBellStillMissing) {
  Facts f;
  f.bag = {{2, 19}, {5, 13}};
  const ReadHintLeaf* leaf = tree().choose("a17", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Item);
  EXPECT_EQ(leaf->value, 19);
  EXPECT_EQ(leaf->chargeId, 1024);
  EXPECT_EQ(leaf->dragId, 20);
  f.counters["puzzle17c"] = 1;
  leaf = tree().choose("a17", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value, 13);
  EXPECT_EQ(leaf->chargeId, 113);
}

TEST(Level3Hints, TheHallAsksTheRouteQuestionFirstInHardModeOnly) {
  Facts f;
  const ReadHintLeaf* leaf = tree().choose("main2", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Hotspot);
  EXPECT_EQ(leaf->value, 21);
  EXPECT_EQ(leaf->room, "main2");
  f.isMedium = true;
  leaf = tree().choose("main2", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value, 13);
}

TEST(Level3Hints, TheWorkshopEndsInNothingOnceItsWorkIsDone) {
  Facts f;
  f.isMedium = true;
  f.counters = {{"puzzle14", 1}, {"puzzle15", 2}, {"puzzle16", 1}, {"puzzle17", 3}};
  EXPECT_TRUE(givesNothing(tree().choose("main3", f)));
  // One step short of the bells' order: the bell frame's hotspot.
  f.counters["puzzle17"] = 2;
  const ReadHintLeaf* leaf = tree().choose("main3", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value, 17);
  EXPECT_EQ(leaf->room, "main3");
  // On the hot route the bell frame waits for the injured man.
  f.isMedium = false;
  f.yes = true;
  f.counters["puzzle19"] = 1;
  f.counters["puzzle18"] = 1;
  f.counters["ipuzzle5"] = 2;
  f.counters["ipuzzle6"] = 2;
  f.counters["ipuzzle6a"] = 1;
  leaf = tree().choose("main3", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Pointer);
  EXPECT_EQ(leaf->value, 49);
}

TEST(Level3Hints, PanelSixKeepsItsLongChainForHardMode) {
  Facts f;
  f.counters = {{"puzzle13", 2}, {"puzzle13a", 1}, {"puzzle8", 1}, {"puzzle11", 3}, {"ipuzzle2", 1}, {"ipuzzle4", 2},
                {"puzzle9", 3}, {"puzzle10", 1}, {"ipuzzle3", 2}, {"puzzle12", 2}, {"puzzle19", 1}};
  const ReadHintLeaf* leaf = tree().choose("a6", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Item);
  EXPECT_EQ(leaf->value, 18);
  EXPECT_EQ(leaf->chargeId, 1007);
  f.isMedium = true;
  f.counters = {{"puzzle6", 1}};
  leaf = tree().choose("a6", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Pointer);
  EXPECT_EQ(leaf->value, 8);
}

// The kitchen and the yard with every rule of their chains used: no hint, and nothing charged,
// rather than a paid hint on the sealed letter, which opens nothing and fits nowhere.
TEST(Level3Hints, TheKitchenAndTheYardEndWithoutAHintOnceTheirRulesAreUsed) {
  Facts f;
  f.counters = {{"puzzle19", 1}, {"puzzle19a", 1}, {"puzzle20", 1}, {"puzzle1e", 1}, {"puzzle21", 2},
                {"puzzle22", 2}, {"puzzle11", 2}, {"puzzle14", 1}, {"ipuzzle4", 2}, {"ipuzzle6", 1},
                {"puzzle24", 2}, {"puzzle23", 2}, {"puzzle25", 1}};
  f.bag = {{1, 24}};
  // One step short: the board's drawer still holds its coin.
  f.counters["ipuzzle7"] = 4;
  for (const char* room : {"main4", "main5"}) {
    const ReadHintLeaf* leaf = tree().choose(room, f);
    ASSERT_NE(leaf, nullptr) << room;
    EXPECT_EQ(leaf->kind, Kind::Item) << room;
    EXPECT_EQ(leaf->value, 28) << room;
  }
  f.counters["ipuzzle7"] = 5;
  for (const char* room : {"main4", "main5"}) EXPECT_TRUE(givesNothing(tree().choose(room, f))) << room;
}

// The sheet's panel in the workshop, on the hot route before first aid: the glow of the injured
// man shows in the workshop, the panel's own room, not in the hall.
TEST(Level3Hints, TheSheetPanelGlowsTheInjuredMansMarkInTheWorkshop) {
  Facts f;
  f.yes = true;
  f.counters = {{"puzzle16", 1}, {"puzzle19", 1}, {"puzzle6", 3}, {"puzzle14", 1}, {"puzzle15", 2}, {"puzzle7", 1}};
  const ReadHintLeaf* leaf = tree().choose("a16", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Hotspot);
  EXPECT_EQ(leaf->value, 7);
  EXPECT_EQ(leaf->room, "main3");
  f.counters["puzzle7"] = 2;
  leaf = tree().choose("a16", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value, 17);
}

TEST(Level3Hints, ViewsWithoutAChainGiveNothing) {
  Facts f;
  for (const char* v : {"zoom1", "zoom2", "zoom3", "a19", "a24", "iner7", "iner8"}) EXPECT_TRUE(givesNothing(tree().choose(v, f))) << v;
}

}  // namespace
}  // namespace quorlin::level3
