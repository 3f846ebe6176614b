// Level 4's rules as data: its hint tree read by the engine's rule language and walked on small
// fixtures of counters and bag slots, its locked-target lines at their bounds, its mini-games'
// start layouts, and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "level_engine/hint_facts.h"
#include "levels/level4/level4_tables.h"
#include "levels/level4/vgamecontainer4.h"
#include "minigames/dial_row.h"
#include "minigames/lamp_board.h"
#include "minigames/node_slide.h"
#include "minigames/tile_swap.h"
#include "minigames/token_grid.h"

namespace quorlin::level4 {
namespace {

using Facts = testing::Facts;

// Linear search through counters(). The hint tree gets it as its name check, and the table tests
// call it directly, so a counter used by a dial lock, window, preset or view has to be in that
// list.
bool known(std::string_view name) {
  auto names = level4::counters();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Collects what the tree needs from the level's own tables: a function from hotspot id to room,
// and the dial clip prefix of each lock, keyed by its view. The views are turned into std::string,
// so the settings own their keys and text.
HintSettings settings() {
  HintSettings s;
  s.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
  for (const DialLock& lock : dialLocks()) s.dialClips[std::string(lock.view)] = std::string(lock.dials);
  return s;
}

// Built on the first call and then shared by the tests that ask for it. It is const and the facts
// are passed in with each request, so no test can change what a later one reads.
const HintRuleTree& tree() {
  static const HintRuleTree t(hintRules(), settings(), 34, known);
  return t;
}

// The leaf of a request in `view`, written as the rule language writes it ("none" for none).
std::string leaf(std::string_view view, const Facts& f) {
  // A null leaf and a leaf of a kind with no case below both print as "none", so an expectation of
  // "none" does not tell the two apart. A jump to another room comes first in the text, as in "go
  // main5, H52 in main5".
  const ReadHintLeaf* l = tree().choose(view, f);
  if (!l) return "none";
  std::string out = l->goRoom.empty() ? "" : "go " + l->goRoom + ", ";
  switch (l->kind) {
    case ReadHintLeaf::Kind::Hotspot: return out + "H" + std::to_string(l->value) + " in " + l->room;
    case ReadHintLeaf::Kind::Item:
      // The brackets around the choice matter: the charge id has to follow both forms. Kind 23 on
      // drag path 29 with charge 123 gives "D23/29 #123", while an item without a path gives "I",
      // its kind and the charge.
      return out + (l->dragId ? "D" + std::to_string(l->value) + "/" + std::to_string(l->dragId)
                              : "I" + std::to_string(l->value)) + " #" + std::to_string(l->chargeId);
    case ReadHintLeaf::Kind::Text: return out + "T" + std::to_string(l->value) + " #" + std::to_string(l->chargeId);
    case ReadHintLeaf::Kind::Pointer: return out + "P" + std::to_string(l->value);
    case ReadHintLeaf::Kind::Back: return out + "B";
    default: return out + "none";
  }
}

// Every counter of the level set to `value`.
Facts allAt(int value) {
  // Fills the counters alone; dial frames, bag and route keep their defaults. Tests start from a
  // high value such as 9 to put the other steps behind them, then lower the counters they are
  // about.
  Facts f;
  for (std::string_view name : level4::counters()) f.counters[std::string(name)] = value;
  return f;
}

TEST(Level4HintTree, EveryViewOfTheLevelHasRulesThatTheLanguageReads) {
  std::set<std::string> keys;
  for (const HintRules& r : hintRules()) keys.insert(std::string(r.view));
  // The set folds repeated views together, so this counts distinct names. Adding or removing a
  // view in the rules means changing the number.
  EXPECT_EQ(keys.size(), 57u);
  for (const View& v : views()) EXPECT_TRUE(keys.count(std::string(v.label))) << v.label;
  // Looked up by name as well, so they are required whether or not views() lists them.
  for (std::string_view s : {"zoom4", "zoom51", "zoom52", "main1", "main6"}) EXPECT_TRUE(keys.count(std::string(s)));
}

TEST(Level4HintTree, EveryHotspotGlowAndDragPathTheTreeGivesHasItsPlaceInTheArt) {
  std::set<std::pair<char, int>> placed;
  // A mark is identified by its kind and frame together: H and D may use the same frame number,
  // but the same pair twice fails here.
  for (const HintMark& m : hintMarks()) EXPECT_TRUE(placed.insert({m.kind, m.frame}).second) << m.kind << m.frame;
  int hotspots = 0, paths = 0;
  // Relies on rules() having an entry for each view that the tree was built from, since the result
  // is dereferenced directly.
  for (const HintRules& r : hintRules())
    for (const HintRuleTree::Rule& rule : *tree().rules(r.view)) {
      const ReadHintLeaf& l = rule.leaf;
      if (l.kind == ReadHintLeaf::Kind::Hotspot) {
        ++hotspots;
        EXPECT_TRUE(placed.count({'H', l.value})) << r.view << " H" << l.value;
        EXPECT_FALSE(l.room.empty()) << r.view << " H" << l.value;
      }
      if (l.kind == ReadHintLeaf::Kind::Item && l.dragId) {
        ++paths;
        EXPECT_TRUE(placed.count({'D', l.dragId})) << r.view << " D" << l.dragId;
      }
    }
  // The checks above sit inside loops and would pass if no leaf were visited. These lower bounds
  // make sure that a good number of hotspots and drag paths were really compared.
  EXPECT_GT(hotspots, 100);
  EXPECT_GT(paths, 25);
}

TEST(Level4HintTree, PuzzleScreensAlwaysGiveTheirTextHint) {
  // The same text has to come back with the counters at 0 and at 5, so progress in the level does
  // not replace it at either value.
  for (int v : {0, 5}) {
    Facts f = allAt(v);
    EXPECT_EQ(leaf("zoom51", f), "T14 #20067");
    EXPECT_EQ(leaf("zoom52", f), "T16 #20068");
    EXPECT_EQ(leaf("zoom4", f), "T10 #2099");
  }
}

TEST(Level4HintTree, RoomsAndPanelsShareOneChargeIdPerHint) {
  Facts fresh;
  EXPECT_EQ(leaf("main1", fresh), "H50 in main1");
  for (std::string_view panel : {"a1", "a2", "a3", "a5"}) EXPECT_EQ(leaf(panel, fresh), "H50 in main1") << panel;
  // Medium mode's presets pass main1's item and shelf steps: hotspot 1 follows hotspot 50.
  Facts medium;
  medium.counters = {{"puzzle60", 1}, {"puzzle4", 1}, {"ipuzzle1", 2}, {"ipuzzle2", 2}};
  EXPECT_EQ(leaf("main1", medium), "H1 in main1");
  // With the counters at 9 the room no longer offers a hotspot but a pointer, the same change
  // main3 makes from H20 to P83 when its last step is done.
  EXPECT_EQ(leaf("main1", allAt(9)), "P81");
}

TEST(Level4HintTree, CodeLockPanelsPointAtTheOpenButtonOnlyAtTheAnswer) {
  Facts f;
  f.counters = {{"puzzle60", 1}, {"ipuzzle1", 2}, {"ipuzzle2", 2}, {"puzzle1", 2}, {"puzzle2", 2}, {"puzzle4", 1},
                {"puzzle3", 2}};
  // A dial's clip is this prefix plus its number, so dial 4 is "panell.n5.mc5.a4". The frames 1 3
  // 2 1 are the lock's answer; moving only dial 4 to frame 2 is enough to turn the pointer back
  // into the text hint.
  const std::string dial = "panell.n5.mc5.a";
  f.frames = {{dial + "1", 1}, {dial + "2", 3}, {dial + "3", 2}, {dial + "4", 1}};
  EXPECT_EQ(leaf("a5", f), "P70");
  f.frames[dial + "4"] = 2;
  EXPECT_EQ(leaf("a5", f), "T1 #801");
  f.counters["puzzle5"] = 1;
  EXPECT_EQ(leaf("a5", f), "none");

  Facts safe;
  safe.counters = {{"puzzle38", 1}, {"puzzle34", 2}, {"puzzle37", 1}};
  const std::string master = "panell.n38.mc38.master.a";
  safe.frames = {{master + "1", 3}, {master + "2", 4}, {master + "3", 5}, {master + "4", 2}};
  EXPECT_EQ(leaf("a38", safe), "P68");
  // The dials stay at the answer, so the change from P68 to P45 comes from the counter alone.
  safe.counters["puzzle38"] = 2;
  EXPECT_EQ(leaf("a38", safe), "P45");
}

TEST(Level4HintTree, SocketScanAsksForEachPartByItsOwnCounter) {
  Facts f;
  f.counters = {{"puzzle30", 1}};
  // Bag facts pair a slot with an item kind: slot 1 holds kind 23.
  f.bag = {{1, 23}};
  EXPECT_EQ(leaf("a30", f), "D23/29 #123");
  // Part 2 already in: the same item in slot 1 asks for nothing of it.
  f.counters["puzzle30b"] = 1;
  EXPECT_EQ(leaf("a30", f), "go main5, H52 in main5");
  // Slot 1 holds another kind: the room's missing parts come before slot 2.
  Facts g;
  g.counters = {{"puzzle30", 1}};
  g.bag = {{1, 7}, {2, 23}};
  EXPECT_EQ(leaf("a30", g), "go main5, H52 in main5");
  // With these four counters raised, the room has no missing part left to send the player to, so
  // the scan gets past slot 1 and finds kind 23 in slot 2.
  for (const char* part : {"puzzle44a", "puzzle44b", "puzzle44c", "puzzle44d"}) g.counters[part] = 1;
  EXPECT_EQ(leaf("a30", g), "D23/29 #123");
  // Nothing to drop and nothing left to find: no hint.
  g.bag = {{1, 7}};
  EXPECT_EQ(leaf("a30", g), "none");
  g.counters["puzzle30"] = 2;
  EXPECT_EQ(leaf("a30", g), "T7 #801");
}

TEST(Level4HintTree, TokenBoardScanFallsThroughToItsTextHint) {
  Facts f = allAt(9);
  f.counters["ipuzzle7"] = 1;
  f.counters["puzzle39"] = 1;
  for (const char* part : {"ipuzzle7a", "ipuzzle7b", "ipuzzle7c"}) f.counters[part] = 0;
  EXPECT_EQ(leaf("iner7", f), "T8 #801");
  // Slots 1 and 2 are empty, so the scan has to go on to slot 3. The drag found there wins over
  // the text hint, which is given only when no slot matches.
  f.bag = {{3, 34}};
  EXPECT_EQ(leaf("iner7", f), "D34/35 #134");
}

TEST(Level4HintTree, TheRouteChoosesTheMusicBoxItem) {
  Facts f = allAt(9);
  f.counters["ipuzzle4"] = 0;
  EXPECT_EQ(leaf("iner4", f), "D13/21 #113");
  // Only the route changes, and the item goes from kind 13 to kind 8 on the same drag path 21. The
  // charge follows the item: 100 plus its kind, so 113 and 108.
  f.yes = true;
  EXPECT_EQ(leaf("iner4", f), "D8/21 #108");
}

// Panel a20's last steps raise `puzzle40`; the power box hint lasts until it reaches 2, and then
// room main3 is done.
TEST(Level4HintTree, PowerBoxHintEndsWhenThePanelsLastStepIsDone) {
  Facts f = allAt(9);
  f.counters["puzzle40"] = 1;
  EXPECT_EQ(leaf("main3", f), "H20 in main3");
  EXPECT_EQ(leaf("a20", f), "P19");
  // The other counters stay at 9, so both changed hints come from this one step from 1 to 2.
  f.counters["puzzle40"] = 2;
  EXPECT_EQ(leaf("main3", f), "P83");
  EXPECT_EQ(leaf("a20", f), "B");
}

TEST(Level4HintTree, HotspotHintsFromOtherRoomsJumpThereFirst) {
  Facts f = allAt(9);
  f.counters["puzzle44b"] = 0;
  EXPECT_EQ(leaf("a24", f), "go main5, H53 in main5");
  Facts g = allAt(9);
  g.counters["puzzle27"] = 0;
  // None of these views gets a "go" prefix for a hotspot in main4, a24 included, although the same
  // panel jumped to main5 for H53 above.
  for (std::string_view view : {"main4", "a24", "a25", "a28", "a29", "a31", "iner9"})
    EXPECT_EQ(leaf(view, g), "H27 in main4") << view;
}

// The locked-target message of `panel` with these counters (0 for none).
int message(std::string_view panel, const std::map<std::string, int, std::less<>>& c) {
  // A counter missing from the map reads as 0, so a case that lists only puzzle8 also tests
  // puzzle11 at 0. The map's std::less<> lets find() take a string_view without building a string.
  auto value = [&](std::string_view name) {
    auto it = c.find(name);
    return it == c.end() ? 0 : it->second;
  };
  return lockedTargetMessage(lockedTargets(), panel, value).value_or(0);
}

TEST(Level4LockedTargets, EachWaitingTargetShowsItsMessageAtItsStepOnly) {
  struct Case {
    std::string_view panel;
    std::map<std::string, int, std::less<>> counters;
    int expected;
  };
  // The rows take counters across their bounds. Panel a20 shows message 10 at step 0, message 9 at
  // step 1 and nothing from step 2; on a8 at step 1, message 6 goes away once puzzle11 is raised.
  const Case cases[] = {
      {"a20", {{"puzzle20", 0}}, 10},
      {"a20", {{"puzzle20", 1}}, 9},
      {"a20", {{"puzzle20", 2}}, 0},
      {"a31", {{"puzzle31", 1}}, 0},
      {"a31", {{"puzzle31", 2}}, 9},
      {"a8", {{"puzzle8", 0}}, 4},
      {"a8", {{"puzzle8", 1}}, 6},
      {"a8", {{"puzzle8", 1}, {"puzzle11", 1}}, 0},
      {"a22", {{"puzzle22", 2}}, 23},
      {"a22", {{"puzzle22", 3}}, 0},
      {"a5", {{"puzzle3", 1}}, 6},
      {"a5", {{"puzzle3", 2}}, 0},
      {"iner7", {{"ipuzzle7", 1}}, 24},
      {"iner7", {{"ipuzzle7", 2}}, 6},
      {"iner7", {{"ipuzzle7", 2}, {"puzzle39", 1}}, 0},
      {"a13", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(message(c.panel, c.counters), c.expected) << c.panel;
}

TEST(Level4PuzzleTables, HubLinksRunBothWaysAndTheSlidersFourLinksOneWay) {
  const PuzzleTables& t = puzzleTables();
  // Nodes are numbered from 1 and the rows from 0, hence the - 1. The result is directional: it
  // says that b is in a's row, not that a is in b's.
  auto links = [](const std::vector<std::vector<int>>& table, int a, int b) {
    const auto& row = table[static_cast<std::size_t>(a - 1)];
    return std::find(row.begin(), row.end(), b) != row.end();
  };
  for (int a = 1; a <= 17; ++a)
    for (int b : t.hubLinks[static_cast<std::size_t>(a - 1)]) EXPECT_TRUE(links(t.hubLinks, b, a)) << a << "-" << b;
  EXPECT_EQ(t.hubLinks[0].size(), 8u);
  EXPECT_TRUE(links(t.hubLinks, 17, 10));
  EXPECT_TRUE(links(t.slideLinks, 1, 15));
  EXPECT_FALSE(links(t.slideLinks, 15, 1));
  EXPECT_TRUE(links(t.slideLinks, 14, 1));
  EXPECT_EQ(std::count(t.slideStart.begin(), t.slideStart.end(), 3), 1);
  EXPECT_EQ(std::count(t.hubStart.begin(), t.hubStart.end(), 3), 1);
}

// The level's start layouts reach their goals in as few moves as the game is known to take.
TEST(Level4PuzzleTables, EachPuzzleIsSolvableInItsKnownNumberOfMoves) {
  const PuzzleTables& t = puzzleTables();
  // The lengths are exact, so a change to a start, a link or a goal that makes the shortest route
  // longer or shorter fails even when the puzzle can still be solved.
  EXPECT_EQ(minigames::NodeSlide(t.slideStart, t.slideLinks, t.slideGoal, kEmptyNode).shortestSolution(), 19);
  EXPECT_EQ(minigames::NodeSlide(t.hubStart, t.hubLinks, t.hubGoal, kEmptyNode).shortestSolution(), 17);
  EXPECT_EQ(minigames::TokenGrid(8, t.tokenStart, t.tokenGoal, kFreeCell, kLitCell).shortestSolution(), 5);
}

TEST(Level4PuzzleTables, SlidersOneWayLinksHoldInTheRightDirectionOnly) {
  const PuzzleTables& t = puzzleTables();
  // Node `from` holds a piece and node `to` is empty; the other nodes hold pieces.
  auto slides = [&](int from, int to) {
    // With a single empty node a piece can only slide into `to`, so canMove(from) answers for that
    // one link. `from` and `to` must differ, or `from` would be the empty node.
    std::vector<int> layout(17, 1);
    layout[static_cast<std::size_t>(to - 1)] = kEmptyNode;
    return minigames::NodeSlide(layout, t.slideLinks, t.slideGoal, kEmptyNode).canMove(from);
  };
  EXPECT_TRUE(slides(1, 15));
  EXPECT_FALSE(slides(15, 1));
  EXPECT_TRUE(slides(1, 17));
  EXPECT_FALSE(slides(17, 1));
  EXPECT_TRUE(slides(4, 17));
  EXPECT_FALSE(slides(17, 4));
  EXPECT_TRUE(slides(14, 1));
  EXPECT_FALSE(slides(1, 14));
  // Nodes 1 and 2 are linked both ways, which shows that the refusals above come from the links
  // and not from the fixture.
  EXPECT_TRUE(slides(2, 1));
  EXPECT_TRUE(slides(1, 2));
}

TEST(Level4PuzzleTables, OnlyTheSpokesMoveFirstOnTheHub) {
  const PuzzleTables& t = puzzleTables();
  minigames::NodeSlide hub(t.hubStart, t.hubLinks, t.hubGoal, kEmptyNode);
  // Nodes 2 to 9 can move, eight of them, as many as node 1 has links; node 1 and nodes 10 to 17
  // must refuse.
  for (int k = 1; k <= 17; ++k) EXPECT_EQ(hub.canMove(k), k >= 2 && k <= 9) << k;
}

TEST(Level4PuzzleTables, TheFirstThreeButtonsOfEachRowLightTheLampTarget) {
  const PuzzleTables& t = puzzleTables();
  minigames::LampBoard lamps(kLampFrames, t.lampButtons, t.lampRows, t.lampTarget);
  // Pressed out of order on purpose: the target depends on which buttons were pressed, not on
  // their sequence. Five of the six leave the board unsolved, and button 6 completes it.
  for (int b : {3, 1, 2, 7, 5}) lamps.press(b);
  EXPECT_FALSE(lamps.solved());
  lamps.press(6);
  EXPECT_TRUE(lamps.solved());
  // Resets one row: lamp 1 keeps frame 2 while lamp 6 goes back to frame 1.
  lamps.reset(2);
  EXPECT_FALSE(lamps.solved());
  EXPECT_EQ(lamps.lamp(1), 2);
  EXPECT_EQ(lamps.lamp(6), 1);
}

TEST(Level4PuzzleTables, EachDialLockOpensAtItsAnswerWithinItsFrames) {
  for (const DialLock& lock : dialLocks()) {
    SCOPED_TRACE(std::string(lock.view));
    // An assertion that ends the test, because the loop below uses the answer's size to number the
    // dials of a row built from the start.
    ASSERT_EQ(lock.start.size(), lock.answer.size());
    EXPECT_TRUE(known(lock.clue));
    EXPECT_TRUE(known(lock.solved));
    minigames::DialRow row(kDialFrames, lock.start, lock.answer);
    EXPECT_FALSE(row.open());
    // Steps each dial forward until it shows its answer. The answer has to be a frame that the
    // dial passes through, since the loop ends only on a match or a refused step.
    for (int d = 1; d <= static_cast<int>(lock.answer.size()); ++d)
      while (row.dial(d) != lock.answer[static_cast<std::size_t>(d - 1)]) ASSERT_TRUE(row.step(d));
    EXPECT_TRUE(row.open());
  }
  // The two-dial box: 3, 2 to 5, 1 takes two presses and a wrap through the last frame.
  minigames::DialRow box(kDialFrames, {3, 2}, {5, 1});
  // Dial 1 goes from 3 to 5 in two presses. Dial 2 climbs from 2 to the last frame and wraps to 1,
  // which is kDialFrames - 1 presses; with nine frames that is 8, so 10 in all.
  EXPECT_EQ(box.pressesToOpen(), 2 + kDialFrames - 1);
}

TEST(Level4PuzzleTables, TheTileRowIsSolvedBySwappingNeighbours) {
  const PuzzleTables& t = puzzleTables();
  TileSwapRules tiles({"puz2", t.puz2Start, t.puz2Final, t.puz2Adj});
  EXPECT_FALSE(tiles.solved());
  // 4 3 2 1 -> 1 3 2 4: carry picture 4 to the right end, then 1 to the left.
  for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 1}, {3, 2}, {2, 1}, {3, 2}}) {
    // The first choice picks a tile and the second swaps it with its neighbour. The row runs 4321,
    // 3421, 3241, 3214, 2314, 2134, 1234, 1324.
    tiles.choose(a);
    EXPECT_EQ(tiles.choose(b), TileSwapRules::Choice::Swap) << a << "-" << b;
  }
  EXPECT_EQ(tiles.picture(4), 4);
  EXPECT_EQ(tiles.picture(1), 1);
  // The goal is 1 3 2 4 and not the sorted row, so the last swap is needed. The two picture checks
  // cover only the ends; this one covers the middle.
  EXPECT_TRUE(tiles.solved());
}

TEST(Level4Texts, ItemsMessagesAndStoryPagesHaveTheirTexts) {
  EXPECT_EQ(englishText(itemText(1)), "Sealed box");
  EXPECT_EQ(englishText(itemText(38)), "Crystal");
  EXPECT_EQ(englishText(itemText(kItemKinds)), "Chip");
  // One past the last text gives an empty string, which is why the checks for non-empty text below
  // can catch an id outside the table.
  EXPECT_EQ(englishText(kTexts + 1), "");
  for (int kind = 1; kind <= kItemKinds; ++kind) EXPECT_FALSE(englishText(itemText(kind)).empty()) << kind;
  for (const LockedTarget& t : lockedTargets()) EXPECT_FALSE(englishText(messageText(t.message)).empty()) << t.message;
  EXPECT_FALSE(englishText(messageText(21)).empty());
  EXPECT_FALSE(englishText(messageText(27)).empty());
  // Past the last message the text id is 0, so the lookup has a defined result just beyond its
  // range.
  EXPECT_EQ(messageText(kMessages + 1), 0);
  for (int p = 1; p <= kStoryPages; ++p) EXPECT_FALSE(englishText(storyPage(p).body).empty()) << p;
  for (int t : {68, 69, 70}) EXPECT_FALSE(englishText(t).empty()) << t;
  EXPECT_EQ(storyPage(5).voice, "text5a");
}

TEST(Level4Tables, OpenableItemsAndPresetsStayWithinTheLevelsCounters) {
  std::set<int> kinds;
  for (const WindowRow& w : windows()) {
    EXPECT_TRUE(known(w.counter)) << w.counter;
    // Each item kind may open one window only; a second row for the same kind fails here, before
    // the whole set is compared.
    EXPECT_TRUE(kinds.insert(w.kind).second) << w.kind;
  }
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 9, 14, 17, 26, 31, 35, 37}));
  // Tables name their counters as plain text, which the compiler cannot check, so each name is
  // looked up in the level's list.
  for (const Preset& p : mediumPresets()) EXPECT_TRUE(known(p.counter)) << p.counter;
  for (const Preset& p : routePresets()) EXPECT_TRUE(known(p.counter)) << p.counter;
  for (const View& v : views()) EXPECT_TRUE(known(v.counter)) << v.counter;
  // The two dial locks are never preset; a preset of `puzzle3` would skip its two drops.
  for (const Preset& p : mediumPresets())
    for (std::string_view never : {"puzzle5", "puzzle18", "puzzle3"}) EXPECT_NE(p.counter, never);
}

// The walkthrough by mode and route (none before a mode is chosen), the puzzle videos by mode,
// and the message keys up to the last message.
struct LinkProbe : Vgamecontainer4 {
  using Vgamecontainer4::messageKey;
  using Vgamecontainer4::skipVideoRow;
  using Vgamecontainer4::walkthroughLink;
};

TEST(Level4Links, WalkthroughsFollowModeAndRouteAndMessagesEndAtTheLast) {
  LinkProbe level;
  // Neither mode flag is set yet, so there is no link to give.
  EXPECT_EQ(level.walkthroughLink(), "");
  level._Hardmode = true;
  level.dynamicgame = true;
  EXPECT_EQ(level.walkthroughLink(), "https://videos.quorlin.example/level4/hard-yes");
  level.dynamicgame = false;
  EXPECT_EQ(level.walkthroughLink(), "https://videos.quorlin.example/level4/hard-no");
  EXPECT_EQ(level.skipVideoRow()[1], "https://videos.quorlin.example/level4/hard-puzzle1");
  // Hard mode is cleared before medium is set, so only one mode is on at a time. The medium link
  // carries no route ending, unlike the two hard ones.
  level._Hardmode = false;
  level._Mediummode = true;
  EXPECT_EQ(level.walkthroughLink(), "https://videos.quorlin.example/level4/medium");
  EXPECT_EQ(level.skipVideoRow()[2], "https://videos.quorlin.example/level4/medium-puzzle2");
  // Message 1 has key txt31, so with consecutive keys the last one, txt57, belongs to message 27.
  // The numbers just outside the range, 0 and kMessages + 1, give an empty key.
  EXPECT_EQ(level.messageKey(1), "txt31");
  EXPECT_EQ(level.messageKey(kMessages), "txt57");
  EXPECT_EQ(level.messageKey(kMessages + 1), "");
  EXPECT_EQ(level.messageKey(0), "");
}

}  // namespace
}  // namespace quorlin::level4
