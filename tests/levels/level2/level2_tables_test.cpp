// Level 2's tables hold together and give the Parts' answers at their bounds: the hint tree's
// telling rows (the dial lock, the star door's bag scan and its split, the mode lists, the moves
// before a charge), the locked-target messages, the message texts and the labels the steps bind.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "level_engine/hint_facts.h"
#include "level_engine/vgamecontainer.h"
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {
namespace {

using Kind = ReadHintLeaf::Kind;

using testing::Facts;

// Builds the rule tree on the first call and hands the same one to every test, so a test's state
// lives only in its own Facts. The set of counter names is static too: the name check passed to
// the tree uses it without capturing it, and it is declared first so that it is filled before the
// tree is constructed.
const HintRuleTree& tree() {
  static const std::set<std::string_view> known(counters().begin(), counters().end());
  static const HintRuleTree t(
      hintRules(),
      HintSettings{[](int hid) { return std::string(hotspotRoom(hid)); }, {{"a8", "panell.n8.mc8.mc8a.n"}}},
      Vgamecontainer::kInventorySlots, [](std::string_view name) { return known.count(name) > 0; });
  return t;
}

// Every counter that the rows before the row under test ask about, as done.
void done(Facts& f, std::initializer_list<std::pair<const char*, int>> values) {
  // Assigns rather than adds, so a later call overwrites the counters it names and leaves the
  // others standing. The tests rely on this to move one Facts forward step by step.
  for (auto [name, value] : values) f.counters[name] = value;
}

TEST(Level2Hints, TheDialLockPointsAtItsButtonOnlyWhileEveryDialShowsTheAnswer) {
  Facts f;
  done(f, {{"puzzle8", 1}, {"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}});
  const int answer[] = {2, 3, 4, 5, 6};
  // The paths are the prefix given to the tree for a8 with the dial's number appended: n1 stands
  // on frame 2, n2 on frame 3, up to n5 on frame 6.
  for (int d = 1; d <= 5; ++d) f.frames["panell.n8.mc8.mc8a.n" + std::to_string(d)] = answer[d - 1];
  const ReadHintLeaf* leaf = tree().choose("a8", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->kind, Kind::Pointer);
  EXPECT_EQ(leaf->value, 89);
  // One dial off its frame, 5 instead of 6, is enough to turn the free-standing pointer into text
  // 1 with charge 801.
  f.frames["panell.n8.mc8.mc8a.n5"] = 5;
  leaf = tree().choose("a8", f);
  EXPECT_EQ(leaf->kind, Kind::Text);
  EXPECT_EQ(leaf->value, 1);
  EXPECT_EQ(leaf->chargeId, 801);
  // The fifth dial is still wrong here, so the Back answer shows that the counter at 2 decides
  // before the dials do.
  f.counters["puzzle8"] = 2;
  EXPECT_EQ(tree().choose("a8", f)->kind, Kind::Back);
}

TEST(Level2Hints, TheStarDoorPointsAtTheItemThatArrivedLastAndItsFirstHalfMayGiveNothing) {
  Facts f;
  done(f, {{"puzzle1d", 1}, {"puzzle13", 2}, {"puzzle14", 1}, {"puzzle15", 2}});
  f.bag = {{1, 16}, {2, 17}};
  const ReadHintLeaf* leaf = tree().choose("a15", f);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value, 16);
  EXPECT_EQ(leaf->chargeId, 1024);
  // The bag holds the same 16 and 17 as before with their places swapped. The charge going from
  // 1024 to 117 shows that the choice depends on the order in the bag and not just on what it
  // contains.
  f.bag = {{1, 17}, {2, 16}};
  EXPECT_EQ(tree().choose("a15", f)->chargeId, 117);
  // Both placed and every other open step of the first half done: no hint at all.
  done(f, {{"puzzle15a", 1}, {"puzzle15b", 1}, {"ipuzzle3a", 1}, {"puzzle1c", 1}, {"HidPuzvar1", 2}, {"ipuzzle4", 4}});
  // A leaf of kind None is a real row that says nothing, unlike the null pointer that a view
  // without a matching row gives, so it can be dereferenced.
  EXPECT_EQ(tree().choose("a15", f)->kind, Kind::None);
  // From 3 on the second half: the last item, then its pick-up, then back.
  done(f, {{"puzzle15", 3}, {"ipuzzle5", 3}, {"puzzle17", 2}, {"ipuzzle6", 3}, {"puzzle16", 3}});
  EXPECT_EQ(tree().choose("a15", f)->chargeId, 124);
  f.counters["puzzle15"] = 4;
  EXPECT_EQ(tree().choose("a15", f)->value, 72);
  f.counters["puzzle15"] = 5;
  EXPECT_EQ(tree().choose("a15", f)->kind, Kind::Back);
}

TEST(Level2Hints, TheLodgeGivesEachModeItsOwnNextStep) {
  Facts f;
  done(f, {{"puzzle1", 1}, {"ipuzzle1", 2}, {"ipuzzle1a", 1}});
  f.isMedium = true;
  // The facts are the same for both modes: medium gives hotspot 2, hard a pointer. Only after
  // puzzle9 is set does hard mode move on to item 2.
  EXPECT_EQ(tree().choose("main1", f)->kind, Kind::Hotspot);
  EXPECT_EQ(tree().choose("main1", f)->value, 2);
  f.isMedium = false;
  EXPECT_EQ(tree().choose("main1", f)->kind, Kind::Pointer);
  f.counters["puzzle9"] = 1;
  const ReadHintLeaf* leaf = tree().choose("main1", f);
  EXPECT_EQ(leaf->kind, Kind::Item);
  EXPECT_EQ(leaf->value, 2);
  EXPECT_EQ(leaf->chargeId, 102);
}

TEST(Level2Hints, OneChargeCoversTheSledAndTheFireplaceInMediumModeOnly) {
  Facts f;
  done(f, {{"puzzle1", 4}, {"ipuzzle1", 2}, {"ipuzzle1a", 1}, {"puzzle2", 2}, {"HidPuzvar", 2}});
  f.isMedium = true;
  // Both views must return the same charge id, 1022, for one charge to cover them.
  EXPECT_EQ(tree().choose("a2", f)->chargeId, 1022);
  EXPECT_EQ(tree().choose("a3", f)->chargeId, 1022);
  f.isMedium = false;
  // Hard mode gets these further counters so that the choice for a3 reaches its own row, with
  // charge 126.
  done(f, {{"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}, {"puzzle8", 2}, {"puzzle9", 1},
           {"ipuzzle2", 2}, {"puzzle1a", 1}, {"puzzle29a", 1}, {"puzzle10", 1}});
  EXPECT_EQ(tree().choose("a3", f)->chargeId, 126);
}

TEST(Level2Hints, AnItemForAnotherRoomClosesThePanelAndEntersTheRoomFirst) {
  Facts f;
  done(f, {{"puzzle1", 2}, {"ipuzzle1", 2}, {"ipuzzle1a", 1}, {"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1},
           {"puzzle7", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"ipuzzle2", 2}});
  const ReadHintLeaf* leaf = tree().choose("a1", f);
  ASSERT_NE(leaf, nullptr);
  // The panel asked about is a1, yet the leaf names a room to enter as well as the item to drag,
  // 11.
  EXPECT_EQ(leaf->goRoom, "main1");
  EXPECT_EQ(leaf->chargeId, 1099);
  EXPECT_EQ(leaf->dragId, 11);
}

TEST(Level2Hints, ViewsWithoutAHintGiveNone) {
  Facts f;
  done(f, {{"puzzle61", 1}, {"puzzle62", 1}, {"puzzle63", 1}, {"puzzle64", 1}, {"puzzle65", 1}});
  EXPECT_EQ(tree().choose("zoom3", f), nullptr);
  // Reopening one of the five counters brings the hint back, so the null above comes from all of
  // them being done.
  f.counters["puzzle65"] = 0;
  EXPECT_EQ(tree().choose("zoom3", f)->value, 45);
  for (const char* view : {"iner7", "iner8", "zoom1", "zoom2", "zoom58"}) EXPECT_EQ(tree().choose(view, f), nullptr) << view;
  // The same facts do give main5 a hint, so the nulls above belong to those views and not to the
  // state.
  EXPECT_EQ(tree().choose("main5", f)->value, 14);
}

// Every counter but the named one reads as 0, and a view with no message comes back as 0 too, so a
// case can expect 0 for silence.
int message(std::string_view view, std::string_view counterName, int value) {
  return lockedTargetMessage(lockedTargets(), view, [&](std::string_view c) { return c == counterName ? value : 0; })
      .value_or(0);
}

TEST(Level2Messages, LockedTargetsChangeTheirMessageAtTheirBounds) {
  struct Case {
    const char* view;
    const char* counter;
    int value, expected;
  };
  // The cases sit on both sides of each bound: a15 gives message 8 at 0, message 4 from 1 through
  // 3, and nothing at 4.
  const Case cases[] = {{"a15", "puzzle15", 0, 8},  {"a15", "puzzle15", 1, 4},  {"a15", "puzzle15", 3, 4},
                        {"a15", "puzzle15", 4, 0},  {"iner4", "ipuzzle4", 1, 10}, {"iner4", "ipuzzle4", 2, 11},
                        {"iner4", "ipuzzle4", 3, 0}, {"a2", "puzzle2", 2, 5},    {"a2", "puzzle2", 3, 0},
                        {"a13", "puzzle13", 1, 13}, {"a13", "puzzle13", 2, 0},  {"iner7", "ipuzzle7", 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(message(c.view, c.counter, c.value), c.expected) << c.view << " " << c.value;
}

TEST(Level2Messages, EachMessageHasItsTextAndEighteenSkipsTxt48) {
  EXPECT_EQ(messageText(1), 31);
  EXPECT_EQ(messageText(17), 47);
  EXPECT_EQ(messageText(18), 49);
  EXPECT_EQ(messageText(19), 50);
  EXPECT_EQ(messageText(20), 69);
  // Numbers outside 1 to 20 map to 0, on either side.
  EXPECT_EQ(messageText(21), 0);
  EXPECT_EQ(messageText(0), 0);
  for (int n = 1; n <= kMessages; ++n) EXPECT_FALSE(englishText(messageText(n)).empty()) << n;
  // Item texts follow on from 70, so kind 1 reads text 71.
  for (int k = 1; k <= kItemKinds; ++k) EXPECT_FALSE(englishText(70 + k).empty()) << "item " << k;
  for (int p = 1; p <= kStoryPages; ++p) {
    EXPECT_FALSE(englishText(storyBody(p)).empty()) << "page " << p;
    EXPECT_FALSE(englishText(storySpeaker(p)).empty()) << "page " << p;
  }
}

TEST(Level2Tables, EveryStepAndCueLabelIsOnItsClipAndEveryChunkEndsOnItsPages) {
  for (const View& v : views()) {
    SCOPED_TRACE(std::string(v.label));
    std::set<std::string_view> labels(v.clipLabels.begin(), v.clipLabels.end());
    // A view without clip labels leaves this set empty, so it passes only if it has no steps and
    // no cues.
    for (const Step& s : v.steps) EXPECT_TRUE(labels.count(s.label)) << s.label;
    for (const Cue& c : v.cues) EXPECT_TRUE(labels.count(c.label)) << c.label;
    if (!v.clipLabels.empty()) {
      EXPECT_EQ(v.clipLabels.front(), "a1");
    }
  }
  std::set<int> pages;
  for (const Chunk& c : storyChunks()) {
    // The insert fails on a page already present, which catches chunks that overlap.
    for (int p = c.first; p <= c.last; ++p) EXPECT_TRUE(pages.insert(p).second) << "page " << p << " in two chunks";
    // A skip page may be the chunk's first page but not its last.
    for (int p : c.skipOn) EXPECT_TRUE(p >= c.first && p < c.last) << c.flag;
  }
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(kStoryPages - 1)) << "page 19 belongs to no chunk";
  EXPECT_FALSE(pages.count(19));
}

}  // namespace
}  // namespace quorlin::level2
