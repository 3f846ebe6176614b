// Level 7's rules hold together and give the Parts' answers at their bounds: the hint tree read
// whole and its telling rows (the route split, the bag scans' order and charge ids, the mode
// split of panel a27, main2's end), the locked-target messages with their second tests, the
// counters, the presets, and the drop rows, item windows and progress rate as the engine takes
// them from the level.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level_engine/hint_facts.h"
#include "levels/view_table_checks.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {
namespace {

using Kind = ReadHintLeaf::Kind;
using testing::Facts;

const std::set<std::string_view>& known() {
  static const std::set<std::string_view> names(counters().begin(), counters().end());
  return names;
}

const HintRuleTree& tree() {
  static const HintRuleTree t(hintRules(), HintSettings{[](int hid) { return std::string(hotspotRoom(hid)); }, {}},
                              Vgamecontainer::kInventorySlots,
                              [](std::string_view name) { return known().count(name) > 0; });
  return t;
}

struct Leaf {
  Kind kind;
  int value;
  int chargeId = 0;
  int dragId = 0;
};

void expectLeaf(const ReadHintLeaf* leaf, const Leaf& want) {
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, want.kind);
  EXPECT_EQ(leaf->value, want.value);
  if (want.chargeId) {
    EXPECT_EQ(leaf->chargeId, want.chargeId);
  }
  if (want.dragId) {
    EXPECT_EQ(leaf->dragId, want.dragId);
  }
}

void set(Facts& f, std::initializer_list<std::pair<const char*, int>> values) {
  for (auto [name, value] : values) f.counters[name] = value;
}

// Everything main1's hub rows ask for, done.
void hubDone(Facts& f) {
  set(f, {{"puzzle70", 1}, {"ipuzzle2", 2}, {"puzzle6", 1}, {"puzzle1", 2}, {"puzzle2", 2}, {"ipuzzle1", 2}});
}

TEST(Level7Hints, EveryHintMarkOfTheTreeHasItsPlace) { testing::expectHintMarksPlaced(hintMarks(), hintRules()); }

TEST(Level7Hints, EveryPointerInARoomLiesOnAThingToTapThere) {
  testing::expectRoomPointersOnTappables(hintMarks(), hintRules(), rooms());
}

TEST(Level7Tables, EveryStepAndCueStandsOnItsClipInClipOrder) { testing::expectStepsOnTheirClips(views()); }

TEST(Level7Hints, TheCottageDoorOnceTappedOpenPointsBackOut) {
  Facts f;
  expectLeaf(tree().choose("a7", f), {Kind::Pointer, 8});
  set(f, {{"puzzle7", 1}});
  EXPECT_EQ(tree().choose("a7", f)->kind, Kind::Back);
}

TEST(Level7Hints, TheTreeHasEveryKeyOfTheLevelAndNoOther) {
  std::set<std::string> keys;
  for (const HintRules& r : hintRules()) EXPECT_TRUE(keys.insert(std::string(r.view)).second) << r.view;
  EXPECT_EQ(keys.size(), 48u);
  for (int k = 1; k <= 34; ++k) EXPECT_TRUE(keys.count("a" + std::to_string(k))) << k;
  for (const char* v : {"zoom51", "zoom52", "zoom53", "main1", "main2", "main3", "main4", "main5", "iner1", "iner2",
                        "iner3", "iner4", "iner8", "iner9"})
    EXPECT_TRUE(keys.count(v)) << v;
  EXPECT_EQ(tree().rules("zoom1"), nullptr);
}

// The level's charge ids and mark frames, as its hint display provides them: every paid leaf
// charges one of them, and a glow belongs to one room.
TEST(Level7Hints, PaidLeavesChargeOnlyTheLevelsIdsAndGlowInTheirOwnRoom) {
  std::map<int, std::string> glowRoom;
  auto rooms = [&](std::string room, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [from, to] : ranges)
      for (int h = from; h <= to; ++h) glowRoom[h] = room;
  };
  rooms("main1", {{1, 8}, {40, 41}, {50, 51}});
  rooms("main2", {{9, 10}, {12, 17}, {42, 42}});
  rooms("main3", {{18, 19}, {21, 24}});
  rooms("main4", {{25, 28}, {44, 45}});
  rooms("main5", {{29, 34}, {46, 46}});
  std::set<int> items = {192, 1007, 1010, 1011};
  for (int k = 1; k <= 44; ++k)
    if ((k >= 1 && k <= 10) || (k >= 18 && k <= 35) || k >= 39) items.insert(100 + k);
  for (auto [from, to] : {std::pair{1015, 1024}, {1026, 1031}, {1036, 1043}})
    for (int id = from; id <= to; ++id) items.insert(id);
  // The Part's pointer frames, and the two free pointers that stand where a paid glow would
  // point at a hotspot already gone (105, main2's gate) or not yet shown (106, main4's girl).
  std::set<int> pointers = {60, 61, 62, 63, 64, 65, 69, 70, 80, 90, 101, 102, 103, 104, 105, 106};
  for (int p = 1; p <= 46; ++p)
    if (p < 11 || p > 13) pointers.insert(p);
  for (const HintRules& r : hintRules())
    for (const HintRuleTree::Rule& rule : *tree().rules(r.view)) {
      const ReadHintLeaf& l = rule.leaf;
      SCOPED_TRACE(std::string(r.view) + " leaf " + std::to_string(l.value));
      if (l.kind == Kind::Hotspot) {
        ASSERT_TRUE(glowRoom.count(l.value));
        EXPECT_EQ(l.chargeId, l.value);
        EXPECT_EQ(l.room, glowRoom[l.value]);
      }
      if (l.kind == Kind::Item) {
        EXPECT_TRUE(items.count(l.chargeId)) << l.chargeId;
        if (l.dragId) {
          EXPECT_TRUE(l.dragId >= 10 && l.dragId <= 35) << l.dragId;
        }
      }
      if (l.kind == Kind::Text) {
        EXPECT_TRUE(l.chargeId >= 20067 && l.chargeId <= 20070) << l.chargeId;
      }
      if (l.kind == Kind::Pointer) {
        EXPECT_TRUE(pointers.count(l.value)) << l.value;
      }
    }
}

TEST(Level7Hints, EveryHotspotLeafLeadsToTheRoomOfItsGlow) {
  for (const HintRules& r : hintRules())
    for (const HintRuleTree::Rule& rule : *tree().rules(r.view))
      if (rule.leaf.kind == Kind::Hotspot) {
        EXPECT_FALSE(rule.leaf.room.empty()) << r.view << " H" << rule.leaf.value;
      }
  // Panel a15 of main2 sends the player to the box in main1.
  Facts f;
  set(f, {{"puzzle15", 1}, {"puzzle72", 1}, {"puzzle13", 2}, {"puzzle17", 2}, {"puzzle17a", 1}, {"puzzle14", 3},
          {"puzzle18", 2}, {"puzzle18a", 1}, {"puzzle19", 2}, {"puzzle19a", 1}, {"puzzle10c", 1}, {"ipuzzle4", 2},
          {"puzzle16a", 1}});
  const ReadHintLeaf* leaf = tree().choose("a15", f);
  expectLeaf(leaf, {Kind::Hotspot, 40, 40});
  EXPECT_EQ(leaf->room, "main1");
}

TEST(Level7Hints, PuzzleScreensGiveTheirTextHintWhateverTheCounters) {
  Facts f;
  set(f, {{"puzzle51", 2}, {"puzzle52", 2}, {"puzzle53", 2}});
  expectLeaf(tree().choose("zoom51", f), {Kind::Text, 12, 20067});
  expectLeaf(tree().choose("zoom52", f), {Kind::Text, 14, 20068});
  expectLeaf(tree().choose("zoom53", f), {Kind::Text, 16, 20069});
}

TEST(Level7Hints, Main1WalksOnlyTheRowsOfTheRouteTaken) {
  Facts f;
  hubDone(f);
  set(f, {{"puzzle8", 2}, {"puzzle8aa", 1}, {"puzzle8bb", 1}, {"puzzle8cc", 1}, {"puzzle8dd", 1}});
  expectLeaf(tree().choose("main1", f), {Kind::Hotspot, 4});  // route 1: panel a4 next
  f.counters["puzzle100"] = 1;
  expectLeaf(tree().choose("main1", f), {Kind::Hotspot, 41});  // route 2: the fish first
  // The bound of the hub's last row: the little box's window is done at 2.
  f.counters["ipuzzle1"] = 1;
  expectLeaf(tree().choose("main1", f), {Kind::Item, 1, 101});
}

TEST(Level7Hints, Main2PointsThroughTheOpenGateOnceItsLastPanelIsDone) {
  Facts f;
  set(f, {{"puzzle72", 1}, {"puzzle9a", 1}, {"puzzle10c", 1}, {"ipuzzle4", 2}, {"puzzle13", 2}, {"puzzle17", 2},
          {"puzzle17a", 1}, {"puzzle14", 3}, {"puzzle16a", 1}, {"puzzle12", 2}, {"puzzle23", 3}, {"puzzle22", 4}});
  expectLeaf(tree().choose("main2", f), {Kind::Hotspot, 15, 15});
  // Panel a15 is done at 1 and its hotspot hidden: no paid glow on it, the free pointer at the gate.
  f.counters["puzzle15"] = 1;
  expectLeaf(tree().choose("main2", f), {Kind::Pointer, 105});
}

TEST(Level7Hints, Main4PointsFreeAtTheGirlUntilHerTapShowsTheLampStand) {
  Facts f;
  set(f, {{"puzzle98", 1}, {"puzzle75", 3}, {"ipuzzle9", 2}, {"puzzle27", 4}, {"puzzle26", 1}, {"puzzle22", 4},
          {"ipuzzle8", 2}, {"puzzle25", 1}, {"puzzle99", 2}});
  // The lamp stand's hotspot is hidden until she is tapped: no charge, a pointer at her.
  expectLeaf(tree().choose("main4", f), {Kind::Pointer, 106});
  // At 3 the tap on her has shown the lamp stand's hotspot: its glow from then on.
  f.counters["puzzle99"] = 3;
  expectLeaf(tree().choose("main4", f), {Kind::Hotspot, 28, 28});
  f.counters["puzzle28"] = 3;
  expectLeaf(tree().choose("main4", f), {Kind::Pointer, 104});
}

TEST(Level7Hints, BagScansFollowTheSlotOrderBeforeTheRowOrder) {
  Facts f;
  set(f, {{"ipuzzle1", 2}});
  f.bag = {{1, 8}, {3, 4}};
  expectLeaf(tree().choose("a4", f), {Kind::Item, 8, 1043, 12});
  f.bag = {{1, 4}, {3, 8}};
  expectLeaf(tree().choose("a4", f), {Kind::Item, 4, 104, 11});
  // Before the little box's window is done the slots take nothing: the scan passes on.
  f.counters["ipuzzle1"] = 1;
  expectLeaf(tree().choose("a4", f), {Kind::Hotspot, 40});
}

TEST(Level7Hints, TheStackedCogTakesTheChargeIdOfTheFirstFreeSlot) {
  struct Case {
    int filled;  // slots t1.. already filled
    int chargeId;
  };
  const char* flags[] = {"puzzle15a", "puzzle15b", "puzzle15c", "puzzle15d"};
  for (Case c : {Case{0, 192}, Case{1, 1038}, Case{2, 1037}, Case{3, 1036}}) {
    Facts f;
    f.bag = {{2, 22}};
    for (int i = 0; i < c.filled; ++i) f.counters[flags[i]] = 1;
    expectLeaf(tree().choose("a15", f), {Kind::Item, 22, c.chargeId, 17});
  }
}

TEST(Level7Hints, PanelA23GivesEachRouteItsOwnChargeForTheSameDrop) {
  Facts f;
  hubDone(f);
  set(f, {{"puzzle23", 2}, {"puzzle18", 2}, {"puzzle18a", 1}, {"puzzle19", 2}, {"puzzle19a", 1}, {"puzzle8", 2},
          {"puzzle8aa", 1}, {"puzzle8bb", 1}, {"puzzle8cc", 1}, {"puzzle8dd", 1}, {"puzzle4", 1}, {"puzzle7", 1},
          {"puzzle9a", 1}, {"puzzle10c", 1}, {"ipuzzle4", 2}, {"puzzle16a", 1}, {"puzzle12", 2}});
  expectLeaf(tree().choose("a23", f), {Kind::Item, 20, 1026, 25});
  set(f, {{"puzzle100", 1}, {"puzzle71", 1}, {"ipuzzle3", 2}, {"puzzle3", 2}, {"puzzle5", 2}});
  expectLeaf(tree().choose("a23", f), {Kind::Item, 20, 1024, 25});
  f.counters["puzzle23"] = 3;
  expectLeaf(tree().choose("a23", f), {Kind::Pointer, 34});
  f.counters["puzzle23"] = 4;
  EXPECT_EQ(tree().choose("a23", f)->kind, Kind::Back);
}

TEST(Level7Hints, PanelA27HintsTheDoorEarlierInHardMode) {
  Facts f;
  set(f, {{"puzzle27", 3}, {"puzzle98", 1}, {"puzzle21", 1}, {"puzzle22", 4}, {"ipuzzle8", 2}});
  expectLeaf(tree().choose("a27", f), {Kind::Hotspot, 45});
  f.isMedium = true;
  expectLeaf(tree().choose("a27", f), {Kind::Hotspot, 32});
  set(f, {{"puzzle32", 1}, {"puzzle29", 2}, {"puzzle30", 3}, {"puzzle31", 1}, {"puzzle34", 2}, {"puzzle75", 3},
          {"puzzle33", 1}, {"ipuzzle9", 2}});
  expectLeaf(tree().choose("a27", f), {Kind::Hotspot, 45});
}

TEST(Level7Hints, RowsAtTheirBounds) {
  struct Case {
    const char* view;
    const char* counter;
    int value;
    Leaf want;
  };
  const Case cases[] = {
      {"main5", "puzzle30", 2, {Kind::Hotspot, 30}},  {"main5", "puzzle30", 3, {Kind::Hotspot, 31}},
      {"a28", "puzzle28", 0, {Kind::Item, 31, 1020, 28}}, {"a28", "puzzle28", 1, {Kind::Item, 32, 1007, 28}},
      {"a28", "puzzle28", 2, {Kind::Item, 33, 1019, 28}}, {"a28", "puzzle28", 3, {Kind::Back, 0}},
      {"a30", "puzzle30", 1, {Kind::Text, 1, 20070}},     {"a30", "puzzle30", 2, {Kind::Pointer, 42}},
      {"iner9", "ipuzzle9", 1, {Kind::Pointer, 70}},      {"iner9", "ipuzzle9", 2, {Kind::Pointer, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.counter + "=" + std::to_string(c.value));
    Facts f;
    set(f, {{"puzzle32", 1}, {"puzzle33", 1}, {"puzzle29", 2}});
    f.counters[c.counter] = c.value;
    expectLeaf(tree().choose(c.view, f), c.want);
  }
}

TEST(Level7LockedTargets, SecondTestsPickTheMessage) {
  struct Case {
    const char* panel;
    std::vector<std::pair<const char*, int>> counters;
    std::optional<int> message;
  };
  const Case cases[] = {
      {"a4", {{"ipuzzle1", 1}}, 2},
      {"a4", {{"ipuzzle1", 2}}, 6},
      {"a4", {{"puzzle4", 1}}, std::nullopt},
      {"a23", {{"puzzle23", 1}}, 4},
      {"a23", {{"puzzle23", 2}}, 14},
      {"a23", {{"puzzle23", 3}}, std::nullopt},
      {"a25", {{"puzzle27", 2}}, 24},
      {"a25", {{"puzzle27", 3}}, 6},
      {"a26", {{"puzzle27", 3}}, 6},
      {"a27", {{"puzzle27", 2}}, 4},
      {"a27", {{"puzzle27", 3}, {"puzzle25", 1}}, 22},
      {"a27", {{"puzzle27", 3}, {"puzzle25", 1}, {"puzzle26", 1}}, 0},  // ends the search, shows nothing
      {"a27", {{"puzzle27", 4}}, std::nullopt},
      {"main5", {{"puzzle34", 1}}, 20},
      {"main5", {{"puzzle34", 2}}, std::nullopt},
      {"a8", {{"puzzle8", 1}}, 4},
      {"a8", {{"puzzle8", 2}}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::map<std::string, int, std::less<>> values(c.counters.begin(), c.counters.end());
    auto message = lockedTargetMessage(lockedTargets(), c.panel, [&](std::string_view name) {
      auto it = values.find(name);
      return it == values.end() ? 0 : it->second;
    });
    EXPECT_EQ(message, c.message) << c.panel;
  }
}

TEST(Level7Tables, EveryCounterTheRulesNameIsInTheLevelsSet) {
  EXPECT_EQ(known().size(), counters().size()) << "a counter is listed twice";
  std::vector<std::string_view> named;
  for (const DropEntry& d : dropRows()) named.push_back(d.counter);
  for (const SlotRule& s : slotRules()) {
    named.push_back(s.counter);
    for (const auto& slot : s.slots) named.push_back(slot.flag);
  }
  for (const WindowRow& w : windows()) {
    named.push_back(w.counter);
    for (std::string_view c : w.companions) named.push_back(c);
  }
  for (const Preset& p : mediumPresets()) named.push_back(p.counter);
  for (const LockedTarget& t : lockedTargets()) named.push_back(t.counter);
  for (const PuzzleFrame& p : puzzleFrames()) named.push_back(p.counter);
  for (const Chunk& c : storyChunks()) named.push_back(c.flag);
  for (std::string_view name : named) EXPECT_TRUE(known().count(name)) << name;
  // The engine keeps its own fields (tasks, clock, modes, stacks, hint slides) apart.
  for (const char* engineField : {"tasvar1", "procount", "Gobj1", "slide1", "timeCount"})
    EXPECT_FALSE(known().count(engineField)) << engineField;
}

TEST(Level7Tables, MediumPresetsOnlyRaiseAndStayInMemory) {
  Vgamecontainer7 level;
  level.record().resets();
  // A counter already past its preset (iner9 finished at 3) keeps its value; the others rise.
  level.setCounter("ipuzzle9", 3);
  level.setCounter("ipuzzle2b", 1);
  for (const Preset& p : mediumPresets()) {
    EXPECT_FALSE(p.saved) << p.counter;
    if (level.counter(p.counter) < p.value) level.record().presetCounter(p.counter, p.value);
  }
  EXPECT_EQ(level.counter("ipuzzle9"), 3);
  for (const char* c : {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c"}) EXPECT_EQ(level.counter(c), 1) << c;
  EXPECT_EQ(level.counter("puzzle30"), 3);
  EXPECT_EQ(level.counter("puzzle14"), 2);
}

TEST(Level7Tables, ItemsNameTheirWindowsAndTheWindowsTheirItems) {
  std::set<int> kinds;
  for (const Item& i : items()) {
    EXPECT_TRUE(kinds.insert(i.kind).second) << i.kind;
    EXPECT_GE(i.kind, 1);
    EXPECT_LE(i.kind, kItemKinds);
    EXPECT_FALSE(englishText(70 + i.kind).empty()) << i.kind;
  }
  EXPECT_EQ(kinds.size(), 37u);
  for (int absent : {14, 15, 16, 17, 36, 37, 38}) EXPECT_EQ(item(absent), nullptr) << absent;
  for (const WindowRow& w : windows()) {
    ASSERT_NE(item(w.kind), nullptr);
    EXPECT_EQ(item(w.kind)->opens, w.label);
  }
  EXPECT_TRUE(item(22)->stacks);
  EXPECT_TRUE(item(40)->stacks);
}

// The engine's hooks as level 7 fills them.
struct Probe : Vgamecontainer7 {
  using Vgamecontainer7::dropTable;
  using Vgamecontainer7::itemWindows;
  using Vgamecontainer7::slotDrops;
  using Vgamecontainer7::storyData;
};

TEST(Level7Tables, TheDropTableAndItemWindowsDeriveFromTheRows) {
  Probe level;
  level.record().resets();
  const auto rows = level.dropTable();
  ASSERT_EQ(rows.size(), dropRows().size());
  const auto& slotRow = rows[6];  // D8: the slot clip t1 plays, while the panel's clip is at a2
  EXPECT_EQ(slotRow.view, "a8");
  EXPECT_EQ(slotRow.played, "t1");
  EXPECT_EQ(slotRow.label, "a1");
  EXPECT_TRUE(slotRow.extra);
  for (const auto& row : rows)
    if (row.view == "a25" || row.view == "a26") {
      level.setCounter("puzzle27", 2);
      EXPECT_FALSE(row.extra()) << row.view;
      level.setCounter("puzzle27", 3);
      EXPECT_TRUE(row.extra()) << row.view;
    }
  // The slot rules of panels a4, a15 and a31: a4 waits for the little box's window; a31's
  // slots take one piece a drop, whatever their labels.
  const auto slots = level.slotDrops();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].view, "a4");
  EXPECT_EQ(slots[0].needCounter, "ipuzzle1");
  EXPECT_EQ(slots[0].needValue, 2);
  EXPECT_EQ(slots[1].slots.size(), 4u);
  EXPECT_FALSE(slots[1].oneSlotPerDrop);
  EXPECT_EQ(slots[2].view, "a31");
  EXPECT_TRUE(slots[2].oneSlotPerDrop);
  EXPECT_FALSE(slots[2].slotAtRest);
  const auto windowsDerived = level.itemWindows();
  ASSERT_EQ(windowsDerived.size(), 6u);
  EXPECT_EQ(windowsDerived[1].companions, (std::vector<std::string>{"ipuzzle2a", "ipuzzle2b", "ipuzzle2c"}));
  EXPECT_EQ(windowsDerived[5].closeValue, 3);
}

TEST(Level7Tables, ProgressSwitchesRateAtSeventyFivePointsInMediumMode) {
  struct Case {
    bool medium;
    int from, to;
  };
  for (Case c : {Case{true, 74, 76}, Case{true, 75, 76}, Case{true, 0, 2}, Case{false, 74, 75}, Case{false, 0, 1}}) {
    Probe level;
    level.record().resets();
    level._Mediummode = c.medium;
    level.procount = c.from;
    level.clock().NProgresscheck();
    EXPECT_EQ(level.procount, c.to) << c.medium << " from " << c.from;
  }
}

TEST(Level7Tables, EachStoryChunkEndsOnEveryOneOfItsPagesAndVoicesItsOwnLines) {
  Probe level;
  const StoryData d = level.storyData();
  ASSERT_EQ(d.pages.size(), 12u);
  EXPECT_EQ(d.pages[0].body, "txt6");
  EXPECT_EQ(d.pages[0].second, "");
  EXPECT_EQ(d.pages[4].second, "txt4");
  EXPECT_EQ(d.pages[11].voice, "txt12");
  ASSERT_EQ(d.chunks.size(), 3u);
  // A skipped outro ends the level as closing it does: the skip ends the chunk on pages 2 to 11.
  EXPECT_EQ(d.chunks[1].flag, "panel11");
  EXPECT_EQ(d.chunks[1].skipOn, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(d.skipsByChunk);
  for (int m = 1; m <= kMessages; ++m)
    if (int t = messageText(m)) {
      EXPECT_FALSE(englishText(t).empty()) << m;
    }
  EXPECT_EQ(messageText(3), 0);
  // The package carries the voice lines by their own names.
  const std::vector<std::string> classes = sounds().classes();
  const std::set<std::string> carried(classes.begin(), classes.end());
  for (const char* c : {"txt1_7", "txt12_7", "MsoundBg1", "fix_7"}) EXPECT_TRUE(carried.count(c)) << c;
  EXPECT_FALSE(carried.count("text1_7"));
  EXPECT_EQ(messageText(24), 62);
}

}  // namespace
}  // namespace quorlin::level7
