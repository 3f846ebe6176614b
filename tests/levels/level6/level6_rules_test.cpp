// Level 6's rules as the engine reads them: the hint tree loads whole and gives the right leaf at
// its bounds, the counters are the level's set, the medium presets raise and never lower, the
// drop rows and item windows derive as the engine derives them, the progress points switch at
// their bounds, and the texts the rules show exist.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "level_engine/hint_facts.h"
#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {
namespace {

// The script with its protected rules in reach, outside a running game.
struct Probe : Vgamecontainer6 {
  using Vgamecontainer6::dropTable;
  using Vgamecontainer6::sceneVolume;
  using Vgamecontainer6::skipVideoRow;
  using Vgamecontainer6::storyData;
  using Vgamecontainer6::walkthroughLink;
  using Vgamecontainer::itemWindows;
  using Vgamecontainer::lockedTargets;
  // An empty saved object is put in place first and the record's resets run after it, so whatever
  // they read or write finds an object there. The tests can then set counters and flags on the
  // level without a game being started.
  Probe() {
    sharedobj.data = std::make_shared<Object>();
    record().resets();
  }
};

// The tree is built on the first call and kept for the rest of the run, so the tests share one
// const tree and must not expect changes to reach it.
const HintRuleTree& tree() {
  static const HintRuleTree t = [] {
    HintSettings settings;
    // The call inside the lambda names the level's free function, not the settings member of the
    // same name being assigned here.
    settings.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
    // These are views into the names that counters() holds, not copies of them. The check passed
    // to the tree below captures the set by value, so it does not depend on this local, which ends
    // with the block.
    const std::set<std::string_view> known(counters().begin(), counters().end());
    return HintRuleTree(hintRules(), settings, Vgamecontainer::kInventorySlots,
                        [known](std::string_view c) { return known.count(c) > 0; });
  }();
  return t;
}

using Kind = ReadHintLeaf::Kind;

// Puts a view's rules to a made-up set of counters and returns the leaf chosen, or null when the
// view has nothing to show. The facts end with this call while the leaf is read afterwards, so the
// tests rely on the leaf belonging to the shared tree. The transparent std::less<> lets a counter
// be looked up by string_view without building a string.
const ReadHintLeaf* ask(std::string_view view, std::map<std::string, int, std::less<>> values) {
  testing::Facts f;
  f.counters = std::move(values);
  return tree().choose(view, f);
}

// The expected views are 3 screens, 7 item windows, 5 rooms and 12 panels, 27 in all. The size
// check catches a name built twice, which the set would otherwise swallow. The second loop asks
// for names just outside those ranges, so a stray rule list for one of them fails too.
TEST(Level6Hints, EveryViewOfTheTreeLoadsAndNoOtherHasRules) {
  std::set<std::string> keys = {"zoom51", "zoom52", "zoom53", "iner1", "iner2", "iner3", "iner4", "iner5", "iner6", "iner7"};
  for (int k = 1; k <= 5; ++k) keys.insert("main" + std::to_string(k));
  for (int k = 1; k <= 12; ++k) keys.insert("a" + std::to_string(k));
  ASSERT_EQ(keys.size(), 27u);
  for (const std::string& k : keys) EXPECT_TRUE(tree().rules(k)) << k;
  for (const char* none : {"a13", "a19", "a24", "a25", "zoom1", "zoom58", "main6"}) EXPECT_FALSE(tree().rules(none)) << none;
}

// Gathers the ids from the leaves of each view and compares whole sets, so a lost id fails as
// surely as an extra one. An id used by several rules counts once. Pointers are gathered by their
// value, the other kinds by the id they are charged under.
TEST(Level6Hints, PaidLeavesUseExactlyTheLevelsChargeIdsAndMarkFrames) {
  std::set<int> hotspots, items, texts, pointers, hands;
  for (const HintRules& r : hintRules())
    for (const auto& rule : *tree().rules(r.view)) {
      const ReadHintLeaf& l = rule.leaf;
      if (l.kind == Kind::Hotspot) hotspots.insert(l.chargeId);
      if (l.kind == Kind::Item) items.insert(l.chargeId);
      // A drag id of 0 means the item leaf has no hand frame, so it is left out of the set.
      if (l.kind == Kind::Item && l.dragId) hands.insert(l.dragId);
      if (l.kind == Kind::Text) texts.insert(l.chargeId);
      if (l.kind == Kind::Pointer) pointers.insert(l.value);
    }
  // 1007 and 10070 stand apart from the 100 + kind pattern below: the panel cases further down
  // show them on the leaves for kinds 15 and 17, which is why those two kinds are missing from the
  // list that builds the other item ids.
  std::set<int> wantHotspots = {56}, wantItems = {1007, 10070}, wantPointers = {36, 90}, wantHands = {34};
  for (int h = 1; h <= 24; ++h)
    if (h != 13 && h != 18) wantHotspots.insert(h);
  // A kind's charge id is 100 plus the kind, so kind 1 is charged as 101 and kind 26 as 126.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 21, 22, 23, 24, 25, 26})
    wantItems.insert(100 + k);
  for (int p = 1; p <= 34; ++p) wantPointers.insert(p);
  for (int f = 13; f <= 30; ++f)
    if (f != 27) wantHands.insert(f);
  EXPECT_EQ(hotspots, wantHotspots);
  EXPECT_EQ(items, wantItems);
  EXPECT_EQ(texts, (std::set<int>{801, 20067, 20068, 20069}));
  EXPECT_EQ(pointers, wantPointers);
  EXPECT_EQ(hands, wantHands);
}

// With no counters given, main1 points at hotspot 1. Once puzzle1 stands at 1 the same room moves
// on to item 1, with hand 16 and charge id 101.
TEST(Level6Hints, RoomsStartWhereTheirFirstOpenStepIs) {
  const ReadHintLeaf* fresh = ask("main1", {});
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->kind, Kind::Hotspot);
  EXPECT_EQ(fresh->value, 1);
  EXPECT_EQ(fresh->room, "main1");
  // A fresh medium game, its presets applied: the first hint is hotspot 15.
  const ReadHintLeaf* medium = ask("main1", {{"puzzle1", 1}, {"puzzle16", 1}, {"puzzle17", 1}, {"puzzle10", 3},
                                             {"ipuzzle2", 3}, {"puzzle2b", 1}, {"puzzle2", 1}, {"puzzle6", 1},
                                             {"puzzle1c", 1}, {"puzzle100", 1}});
  // The counters above are written out by hand, not taken from applyMediumPresets, so a change to
  // the presets has to be made here as well.
  ASSERT_TRUE(medium);
  EXPECT_EQ(medium->kind, Kind::Hotspot);
  EXPECT_EQ(medium->value, 15);
  const ReadHintLeaf* second = ask("main1", {{"puzzle1", 1}});
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, Kind::Item);
  EXPECT_EQ(second->value, 1);
  EXPECT_EQ(second->dragId, 16);
  EXPECT_EQ(second->chargeId, 101);
}

// Each case sets just the counters its chain needs to reach one leaf. Neighbouring cases differ by
// one step, so a bound that shifts by one fails: puzzle18 at 1 still gives item 1 in panel a6, at
// 2 it gives hotspot 16.
TEST(Level6Hints, PanelChainsAtTheirBounds) {
  struct Case {
    const char* view;
    std::map<std::string, int, std::less<>> values;
    Kind kind;
    int value;
    int chargeId;
  };
  const Case cases[] = {
      {"a10", {}, Kind::Pointer, 15, 0},
      {"a10", {{"puzzle10", 1}}, Kind::Text, 1, 801},
      {"a10", {{"puzzle10", 2}}, Kind::Pointer, 16, 0},
      {"a10", {{"puzzle10", 3}}, Kind::Back, 0, 0},
      {"a12", {{"puzzle12", 1}}, Kind::Text, 2, 801},
      {"iner3", {{"ipuzzle3", 1}}, Kind::Text, 3, 801},
      // Every item window ends on pointer 90; panel a4 on pointer 7.
      {"iner3", {{"ipuzzle3", 3}}, Kind::Pointer, 90, 0},
      {"iner4", {{"puzzle9", 2}, {"ipuzzle4", 2}}, Kind::Pointer, 90, 0},
      {"a4", {{"puzzle2", 3}, {"puzzle2a", 1}, {"puzzle4", 1}}, Kind::Pointer, 7, 0},
      // Panel a5 sends the player on to main2's hotspot 8.
      {"a5", {{"puzzle2", 3}, {"puzzle2a", 1}, {"puzzle4", 1}, {"puzzle8", 1}}, Kind::Hotspot, 8, 8},
      // Panel a6 changes chains once the ice has had kind 1 (puzzle18 at 2).
      {"a6", {{"puzzle1", 1}, {"puzzle18", 1}}, Kind::Item, 1, 101},
      {"a6", {{"puzzle1", 1}, {"puzzle18", 2}}, Kind::Hotspot, 16, 16},
      {"a7", {{"puzzle1", 1}, {"puzzle16", 1}, {"puzzle4a", 1}, {"puzzle2", 3}, {"puzzle2a", 1}, {"puzzle4", 1},
              {"puzzle12a", 1}, {"ipuzzle1", 2}}, Kind::Item, 15, 1007},
      {"a11", {{"puzzle12", 3}}, Kind::Item, 17, 10070},
      {"zoom53", {}, Kind::Text, 16, 20069},
  };
  for (const Case& c : cases) {
    // The case number comes from the element's address, which works only while c is a reference
    // into the array; a copy would give a meaningless difference.
    SCOPED_TRACE(std::string(c.view) + " case " + std::to_string(&c - cases));
    const ReadHintLeaf* leaf = ask(c.view, c.values);
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->kind, c.kind);
    // A Back leaf's value is not compared, so the 0 in its row is only a filler.
    if (c.kind != Kind::Back) {
      EXPECT_EQ(leaf->value, c.value);
    }
    EXPECT_EQ(leaf->chargeId, c.chargeId);
  }
  // The hotspot hint of panel a5 names the other room.
  EXPECT_EQ(ask("a5", {{"puzzle2", 3}, {"puzzle2a", 1}, {"puzzle4", 1}, {"puzzle8", 1}})->room, "main2");
}

// The item and hand are the ones main1 itself gives for the same counter, 1 and 16. What a panel's
// leaf adds is goRoom, the room to enter before the hint is shown.
TEST(Level6Hints, AnItemHintFromAPanelEntersMain1First) {
  const ReadHintLeaf* leaf = ask("a7", {{"puzzle1", 1}});
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->goRoom, "main1");
  EXPECT_EQ(leaf->value, 1);
  EXPECT_EQ(leaf->dragId, 16);
}

// Everything on main2's cold chain done, every window used up.
std::map<std::string, int, std::less<>> main2ColdDone() {
  // Returned by value, so a test can change its copy freely. Window iner6's counter and the route
  // counter puzzle100 are left out on purpose: the test sets them itself, and without puzzle100
  // the tree answers for the cold route.
  return {{"puzzle9", 2},   {"puzzle12a", 1}, {"puzzle7", 2},  {"puzzle18", 5}, {"puzzle4b", 1}, {"puzzle21", 1},
          {"puzzle12", 5},  {"puzzle19", 2},  {"puzzle10", 3}, {"puzzle2b", 1}, {"puzzle6", 2},  {"puzzle20", 2},
          {"ipuzzle1", 2},  {"ipuzzle2", 3},  {"ipuzzle3", 3}, {"ipuzzle4", 2}, {"ipuzzle5", 2}, {"ipuzzle7", 2},
          {"puzzle8", 2},   {"puzzle5", 3},   {"puzzle16", 1}};
}

TEST(Level6Hints, TheRouteChoosesItsOwnOpenItemRow) {
  // Main2 with all done shows nothing on the cold route.
  EXPECT_FALSE(ask("main2", main2ColdDone()));
  // Window iner6 not yet used: the hot route sends the player to open kind 5, the cold one never.
  auto values = main2ColdDone();
  // Only this counter differs from the finished chain, so the change from nothing to kind 5 comes
  // from the route counter set next.
  values["ipuzzle6"] = 1;
  EXPECT_FALSE(ask("main2", values));
  values["puzzle100"] = 1;
  const ReadHintLeaf* hot = ask("main2", values);
  ASSERT_TRUE(hot);
  EXPECT_EQ(hot->kind, Kind::Item);
  EXPECT_EQ(hot->value, 5);
  // Window iner7 not yet used: only the cold route opens kind 22.
  values = main2ColdDone();
  // The fresh copy has dropped puzzle100, so this is the cold route again. Window iner6 is used up
  // here, which leaves iner7 as the one still to be opened.
  values["ipuzzle6"] = 2;
  values["ipuzzle7"] = 1;
  const ReadHintLeaf* cold = ask("main2", values);
  ASSERT_TRUE(cold);
  EXPECT_EQ(cold->value, 22);
  values["puzzle100"] = 1;
  const ReadHintLeaf* hotNone = ask("main2", values);
  // The hot route may show nothing or some other hint here; only kind 22 is ruled out. The null
  // test must come first, as the value is read through the pointer.
  EXPECT_TRUE(!hotNone || hotNone->value != 22);
}

// One map is carried forward through main4's steps, so each expectation builds on the counters set
// before it and the order of the lines matters.
TEST(Level6Hints, CellarRowsPastPanelA14AreReached) {
  std::map<std::string, int, std::less<>> v = {{"puzzle19", 1}, {"puzzle18", 1}, {"puzzle1e", 1},
                                               {"puzzle21", 2}, {"puzzle22", 2}, {"puzzle11", 1}};
  EXPECT_EQ(ask("main4", v)->value, 12);  // pointer 12 while panel a11 is not done
  v["puzzle11"] = 2;
  const ReadHintLeaf* next = ask("main4", v);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->kind, Kind::Item);
  EXPECT_EQ(next->value, 16);
  // Past the niche the open-item rows speak (the kind-12 box while window iner1 is unused), and
  // with every window used nothing is shown, whatever window iner7's counter reads.
  v.insert({{"ipuzzle4", 2}, {"ipuzzle6", 1}, {"puzzle24", 2}, {"puzzle23", 2}, {"ipuzzle7", 3},
            {"ipuzzle1", 1}, {"puzzle12a", 1}, {"puzzle4a", 1}});
  EXPECT_EQ(ask("main4", v)->value, 12);
  // Set with [] because insert would leave the value already in the map untouched.
  v["ipuzzle1"] = 2;
  EXPECT_EQ(ask("main4", v), nullptr);
  EXPECT_EQ(ask("main5", {{"puzzle11", 2}})->value, 16);
  // With the other counters of this chain past their steps, puzzle23 alone decides: at 1 main5
  // still gives value 14, at 2 it gives nothing.
  std::map<std::string, int, std::less<>> yard = {{"puzzle11", 2}, {"ipuzzle4", 2}, {"ipuzzle6", 1},
                                                  {"puzzle22", 2}, {"puzzle25", 1}, {"puzzle24", 2},
                                                  {"puzzle19", 1}, {"puzzle20", 1}, {"puzzle21", 2},
                                                  {"puzzle1e", 1}, {"puzzle23", 1}};
  EXPECT_EQ(ask("main5", yard)->value, 14);  // the niche still waits
  yard["puzzle23"] = 2;
  EXPECT_EQ(ask("main5", yard), nullptr);
}

// The wanted set is 13 names written out, 25 numbered puzzles, 9 numbered windows and 13 lettered
// puzzles, 60 in all. A new counter has to be added here as well as to the level's list.
TEST(Level6Rules, TheCountersAreTheLevelsSet) {
  std::set<std::string> want = {"puzzle1c", "puzzle100", "puzzle31", "puzzle32", "puzzle40", "puzzle51", "puzzle52",
                                "ipuzzle5a", "ipuzzle5b", "panel1", "panel2", "puzzle17b", "puzzle75a"};
  for (int k = 1; k <= 25; ++k) want.insert("puzzle" + std::to_string(k));
  for (int k = 1; k <= 9; ++k) want.insert("ipuzzle" + std::to_string(k));
  for (const char* p : {"1e", "2a", "2b", "4a", "4b", "6a", "6b", "8a", "10a", "12a", "13a", "17a", "18a"})
    want.insert(std::string("puzzle") + p);
  std::set<std::string> have(counters().begin(), counters().end());
  // The set drops repeats, so comparing the sets alone would not notice a name listed twice; the
  // sizes do.
  EXPECT_EQ(have.size(), counters().size()) << "a counter is listed twice";
  EXPECT_EQ(have, want);
  Probe level;
  // Being listed is not enough: the level must also accept each name when it is set.
  for (const std::string& name : want) EXPECT_TRUE(level.setCounter(name, 1)) << name;
}

TEST(Level6Rules, MediumPresetsRaiseButNeverLower) {
  Probe level;
  // These counters start above what the presets would give. The medium hint case earlier has
  // puzzle17 at 1, puzzle10 at 3 and puzzle2 at 1; here they stand at 3, 5 and 3 and must stay
  // there.
  level.setCounter("puzzle17", 3);
  level.setCounter("puzzle10", 5);
  // Panel a2's item taken: its panel stays done.
  level.setCounter("puzzle2", 3);
  // A new empty object goes in after the counters are set, so whatever it holds at the end was
  // written by the presets.
  level.sharedobj.data = std::make_shared<Object>();
  level.viewSteps().applyMediumPresets();
  EXPECT_EQ(level.counter("puzzle2"), 3);
  EXPECT_EQ(level.counter("puzzle17"), 3);
  EXPECT_EQ(level.counter("puzzle10"), 5);
  EXPECT_EQ(level.counter("puzzle1"), 1);
  EXPECT_EQ(level.counter("ipuzzle2"), 3);
  EXPECT_EQ(level.counter("puzzle100"), 1);
  EXPECT_EQ(level.counter("puzzle1c"), 1);
  // Only panel a6's first step reaches the record.
  EXPECT_EQ(level.sharedobj.data->get("puzzle6").toInt(), 1);
  // Asked with has, since a stored 0 would count as written too. The state was raised all the
  // same, as the counter checks above show.
  EXPECT_FALSE(level.sharedobj.data->has("puzzle1"));
  EXPECT_FALSE(level.sharedobj.data->has("puzzle100"));
}

// Medium adds 3 points below 70 and 2 from there, so 69 and 70 both land on 72. Hard goes the
// other way, adding 2 up to 81 and 3 from 82: 81 gives 83, 82 gives 85.
TEST(Level6Rules, ProgressPointsSwitchAtTheirBounds) {
  struct Case {
    bool medium;
    int before, after;
  };
  for (const Case& c : {Case{true, 0, 3}, Case{true, 69, 72}, Case{true, 70, 72}, Case{false, 0, 2},
                        Case{false, 81, 83}, Case{false, 82, 85}}) {
    Probe level;
    level._Mediummode = c.medium;
    level._Hardmode = !c.medium;
    level.procount = c.before;
    level.Vgamecontainer::clock().NProgresscheck();  // the level's own `clock` is its dials
    EXPECT_EQ(level.procount, c.after) << (c.medium ? "medium " : "hard ") << c.before;
  }
}

// Each time limit still belongs to the better rating: 600 seconds earns five stars, 601 four. Past
// 1200 the stars fall from three straight to none, while the score keeps losing one point a
// second, 4600 less the seconds in these cases.
TEST(Level6Rules, StarsAndScoreAtTheEndRulesBounds) {
  struct Case {
    int seconds, stars, score;
  };
  for (const Case& c : {Case{600, 5, 4000}, Case{601, 4, 3999}, Case{900, 4, 3700}, Case{901, 3, 3699},
                        Case{1200, 3, 3400}, Case{1201, 0, 3399}}) {
    const auto result = LevelEnd::levelResult(c.seconds);
    EXPECT_EQ(result.stars, c.stars) << c.seconds;
    EXPECT_EQ(result.score, c.score) << c.seconds;
  }
}

TEST(Level6Rules, DropRowsDeriveOnePerKindWithTheirRouteAndForm) {
  Probe level;
  const auto rows = level.dropTable();
  // 24 rows; panel a6 and the girl at a2 each take either of two kinds.
  ASSERT_EQ(rows.size(), 26u);
  int cold = 0, whole = 0;
  for (const auto& r : rows) {
    // Without parentheses this asks only whether the row has a condition; the loop below calls it.
    if (r.extra && r.room == "main2" && r.target == "ice") ++cold;
    if (r.wholeItem) ++whole;
  }
  EXPECT_EQ(cold, 3);
  EXPECT_EQ(whole, 3);  // panel a6's two kinds and mc25
  for (const auto& r : rows)
    if (r.target == "ice") {
      EXPECT_TRUE(r.extra());
      // The condition reads the level's live counter, so the same row changes its answer without
      // the table being derived again. The counter goes back to 0 at the end of the pass because
      // the next ice row is expected to start on the cold route, and the panel a6 check after it
      // runs in that state too.
      level.setCounter("puzzle100", 1);
      EXPECT_FALSE(r.extra()) << "the ice takes nothing on the hot route";
      level.setCounter("puzzle100", 0);
    }
  for (const auto& r : rows)
    if (r.view == "a6") {
      EXPECT_EQ(r.playDelayMs, r.kind == 1 ? 350 : 340);
      EXPECT_EQ(r.played, "mc6a");
      EXPECT_TRUE(r.extra());
    }
}

TEST(Level6Rules, ItemWindowsDeriveWithTheirDoneAndCloseValues) {
  Probe level;
  const auto windows = level.itemWindows();
  ASSERT_EQ(windows.size(), 7u);
  std::set<int> kinds;
  for (const auto& w : windows) kinds.insert(w.kind);
  // Seven windows and seven different kinds: no two windows hold the same kind.
  EXPECT_EQ(kinds, (std::set<int>{5, 7, 10, 12, 21, 22, 26}));
  for (const auto& w : windows) {
    SCOPED_TRACE(w.label);
    // The counter is put one step short and then exactly on the done value, so both sides of the
    // bound are seen whatever that value is for the window.
    level.setCounter(w.counter, w.doneAt - 1);
    EXPECT_FALSE(level.windows().windowDone(w));
    level.setCounter(w.counter, w.doneAt);
    EXPECT_TRUE(level.windows().windowDone(w));
    // Window iner7 stays open at its done step; every other closes one step on.
    EXPECT_EQ(w.closeValue, w.label == "iner7" ? w.doneAt : w.doneAt + 1);
  }
}

TEST(Level6Rules, LockedTargetsShowWhileTheirStepWaits) {
  Probe level;
  const auto table = level.lockedTargets();
  auto message = [&](std::string_view view, int value) {
    // The lookup ignores the name it is given and returns one value for every counter, so a case
    // need not say which counter the target waits on.
    return lockedTargetMessage(table, view, [value](std::string_view) { return value; });
  };
  EXPECT_EQ(message("a12", 4), 13);
  EXPECT_EQ(message("a12", 5), std::nullopt);
  EXPECT_EQ(message("iner2", 1), 9);
  EXPECT_EQ(message("iner2", 2), std::nullopt);
  EXPECT_EQ(message("a7", 0), 4);
  EXPECT_EQ(message("a7", 1), std::nullopt);
  EXPECT_EQ(message("a21", 0), std::nullopt);
}

// A message of 0 means the object has nothing to say. The answer hangs on the object's current
// label as well as on the counter: at value 0 the gun gives message 17 at a1 and none at a2.
TEST(Level6Rules, RoomObjectsTellWhatTheyWaitFor) {
  struct Case {
    const char* object;
    const char* label;
    int value, message;
  };
  for (const Case& c : {Case{"ice", "a4", 3, 22}, Case{"ice", "a4", 4, 0}, Case{"ice", "a1", 0, 21},
                        Case{"girl", "a2", 1, 20}, Case{"girl", "a2", 2, 0}, Case{"gun", "a1", 0, 17},
                        Case{"gun", "a2", 0, 0}, Case{"stick", "a1", 0, 0}}) {
    const int value = c.value;
    EXPECT_EQ(objectMessage(c.object, c.label, [value](std::string_view) { return value; }), c.message)
        << c.object << " " << c.label << " " << c.value;
  }
}

TEST(Level6Rules, WalkthroughAndPuzzleVideosFollowModeAndRoute) {
  Probe level;
  level._Hardmode = true;
  level.dynamicgame = true;
  EXPECT_EQ(level.walkthroughLink(), videos().hard);
  level.dynamicgame = false;
  EXPECT_EQ(level.walkthroughLink(), videos().hardOtherWay);
  EXPECT_EQ(level.skipVideoRow().size(), 3u);
  EXPECT_FALSE(level.skipVideoRow()[1].empty());
  level._Hardmode = false;
  level._Mediummode = true;
  // The route flag stays true here, the value that chose the hard link above, so this shows the
  // medium mode deciding before the route does.
  level.dynamicgame = true;
  EXPECT_EQ(level.walkthroughLink(), videos().medium);
  EXPECT_TRUE(level.skipVideoRow()[1].empty());
  EXPECT_FALSE(level.skipVideoRow()[2].empty());
}

TEST(Level6Rules, MusicPlaysFullOnlyInTheFirstThreeRooms) {
  Probe level;
  for (const char* room : {"main1", "main2", "main3"}) EXPECT_EQ(level.sceneVolume(room), 1) << room;
  // Compared exactly, so sceneVolume has to return this very double; a float 0.3 would not be
  // equal. The zoom scenes are not all alike: these two get 0.3, the two below 0.5.
  for (const char* scene : {"main4", "main5", "zoom51", "zoom58"}) EXPECT_EQ(level.sceneVolume(scene), 0.3) << scene;
  for (const char* cut : {"zoom1", "zoom2"}) EXPECT_EQ(level.sceneVolume(cut), 0.5) << cut;
}

TEST(Level6Rules, TheStoryEndsOnItsLastPageAndIsPutAwayOnPagesFourAndFive) {
  Probe level;
  const StoryData story = level.storyData();
  ASSERT_EQ(story.pages.size(), 6u);
  EXPECT_EQ(story.pages[0].body, "txt1");
  EXPECT_EQ(story.pages[0].second, "txt2");
  EXPECT_EQ(story.pages[5].body, "txt7");
  EXPECT_EQ(story.pages[5].second, "txt8");
  // Gives the flag of the first chunk whose last page is this one, or an empty string when no
  // chunk ends there. Chunks count pages from 1 while the pages vector counts from 0, so page 6
  // here is pages[5] above.
  auto closedBy = [&](int page) -> std::string {
    for (const StoryChunk& c : story.chunks)
      if (c.last == page) return c.flag;
    return "";
  };
  const char* want[] = {"", "", "", "panel2", "panel2", "panel1"};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(closedBy(p), want[p - 1]) << "page " << p;
}

TEST(Level6Texts, EveryShownTextHasItsEnglishText) {
  // A message number is first turned into a text number and that into the English text, so a gap
  // in either table shows up here.
  for (int n = 1; n <= kMessages; ++n) EXPECT_FALSE(englishText(messageText(n)).empty()) << "message " << n;
  EXPECT_EQ(messageText(23), 61);
  EXPECT_EQ(messageText(22), 52);
  EXPECT_EQ(messageText(24), 0);
  // Item names sit just after text 70: kind 1 is text 71.
  for (int k = 1; k <= kItemKinds; ++k) EXPECT_FALSE(englishText(70 + k).empty()) << "item " << k;
  for (const StoryPageRow& p : storyPages()) {
    EXPECT_FALSE(englishText(p.body).empty());
    EXPECT_FALSE(englishText(p.speaker).empty());
  }
  // The text is stored as a name with three characters before its number. A name without digits
  // from the fourth character on makes std::stoi throw, which fails the test as well.
  for (const PuzzleScreenRow& p : puzzleScreens())
    EXPECT_FALSE(englishText(std::stoi(std::string(p.infoText.substr(3)))).empty()) << p.scene;
  for (const SolveBarRow& s : solveBars())
    EXPECT_FALSE(englishText(std::stoi(std::string(s.tipText.substr(3)))).empty()) << s.view;
}

}  // namespace
}  // namespace quorlin::level6
