// The hint rule language on its own: rule lists read from text and walked against a level's
// state as given, the leaves they give, and the rule text it refuses when a level loads.
#include <gtest/gtest.h>

#include <map>

#include "level_engine/hint_facts.h"
#include "level_engine/hint_rules.h"
#include "level_engine/hint_facts.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

using Kind = ReadHintLeaf::Kind;

HintSettings settings() {
  HintSettings s;
  s.hotspotRoom = [](int hid) { return hid <= 10 ? std::string("main1") : std::string(); };
  s.dialClips["a8"] = "panell.n8.mc8.a";
  return s;
}

HintRuleTree treeOf(std::string_view view, std::string_view rules) {
  const HintRules list[] = {{view, rules}};
  return HintRuleTree(list, settings(), Vgamecontainer::kInventorySlots);
}

// The pointer frame the view's rules give, 0 for a back hint, -1 for none.
int pointer(const HintRuleTree& tree, std::string_view view, const Facts& facts) {
  const ReadHintLeaf* leaf = tree.choose(view, facts);
  if (!leaf) return -1;
  return leaf->kind == Kind::Pointer ? leaf->value : 0;
}

TEST(HintRules, TheFirstRuleThatHoldsGivesTheLeafAndEachComparisonTurnsAtItsNumber) {
  const HintRuleTree tree = treeOf("main1", "puzzle1<2 -> P1; puzzle2>=3 -> P2; else -> B");
  struct Case {
    int puzzle1, puzzle2, expected;
  };
  const Case cases[] = {
      {0, 5, 1},  // the first rule holds; the second is not tried
      {1, 0, 1},  // one below the bound
      {2, 3, 2},  // at the bound "<" fails and ">=" holds
      {2, 2, 0},  // one below ">=": the else
  };
  for (const Case& c : cases) {
    Facts f;
    f.counters = {{"puzzle1", c.puzzle1}, {"puzzle2", c.puzzle2}};
    EXPECT_EQ(pointer(tree, "main1", f), c.expected) << c.puzzle1 << " " << c.puzzle2;
  }
}

TEST(HintRules, AmpersandNeedsEveryComparisonAndOrGivesEachAlternativeTheLeaf) {
  // "&" binds before "or": the rule holds for a<1, or for b>=2 together with c<1.
  const HintRuleTree tree = treeOf("a1", "a<1 or b>=2 & c<1 -> P5; else -> B");
  struct Case {
    int a, b, c;
    int expected;
  };
  const Case cases[] = {{0, 0, 5, 5}, {1, 2, 0, 5}, {1, 2, 1, 0}, {1, 1, 0, 0}};
  for (const Case& k : cases) {
    Facts f;
    f.counters = {{"a", k.a}, {"b", k.b}, {"c", k.c}};
    EXPECT_EQ(pointer(tree, "a1", f), k.expected) << k.a << k.b << k.c;
  }
  // Each alternative is a rule of its own, in the order written.
  ASSERT_NE(tree.rules("a1"), nullptr);
  EXPECT_EQ(tree.rules("a1")->size(), 3u);
}

TEST(HintRules, ModeAndRouteMarksHoldOnlyInTheirModeOrRoute) {
  const HintRuleTree tree = treeOf("main2", "x<1 [M] -> P1; x<1 [H] -> P2; y<1 [dyn] -> P3; y<1 [stat] -> P4; else -> B");
  struct Case {
    bool medium, yes;
    int x, expected;
  };
  const Case cases[] = {{true, false, 0, 1}, {false, false, 0, 2}, {true, true, 1, 3},
                        {false, true, 1, 3}, {true, false, 1, 4}};
  for (const Case& c : cases) {
    Facts f;
    f.isMedium = c.medium;
    f.yes = c.yes;
    f.counters = {{"x", c.x}};
    EXPECT_EQ(pointer(tree, "main2", f), c.expected) << c.medium << c.yes << c.x;
  }
}

TEST(HintRules, AMarkAloneTestsOnlyTheModeAndOpensTheModesOwnList) {
  const HintRuleTree tree = treeOf("main1", "[M] -> (x<1 -> P1; else -> P2); [H] -> (x<1 -> P3); else -> B");
  struct Case {
    bool medium;
    int x, expected;
  };
  const Case cases[] = {{true, 0, 1}, {true, 1, 2}, {false, 0, 3}, {false, 1, 0}};
  for (const Case& c : cases) {
    Facts f;
    f.isMedium = c.medium;
    f.counters["x"] = c.x;
    EXPECT_EQ(pointer(tree, "main1", f), c.expected) << c.medium << c.x;
  }
}

TEST(HintRules, InnerRulesAreTriedUnderTheirOuterTestAndFallThroughWithoutAnElse) {
  const HintRuleTree tree =
      treeOf("a8", "a<1 -> (b<1 -> P1; else -> P2); c<1 -> (d<1 -> P3); e<1 -> (f<1 -> (g<1 -> P4)); else -> B");
  struct Case {
    std::map<std::string, int, std::less<>> counters;
    int expected;
  };
  const Case cases[] = {
      {{}, 1},
      {{{"b", 1}}, 2},                                      // the inner else closes the inner rules
      {{{"a", 1}}, 3},                                      // the outer test fails: the next rule
      {{{"a", 1}, {"d", 1}}, 4},                            // no inner rule holds: on to the next
      {{{"a", 1}, {"d", 1}, {"g", 1}}, 0},                  // two levels deep, then the else
      {{{"a", 1}, {"c", 1}, {"e", 1}}, 0},
  };
  for (const Case& c : cases) {
    Facts f;
    f.counters = c.counters;
    EXPECT_EQ(pointer(tree, "a8", f), c.expected) << c.expected;
  }
}

TEST(HintRules, ABagScanTakesTheLowestSlotWithAListedKindWhoseStepIsOpen) {
  const HintRuleTree tree = treeOf(
      "a26", "done>=1 -> B; bag scan (kind 47 & s47<1 -> D47/21; kind 10 & s10<1 -> D10/21 #914); x<1 -> P9; else -> none");
  auto leaf = [&tree](const Facts& f) { return tree.choose("a26", f); };
  Facts f;
  f.bag = {{2, 10}, {5, 47}};
  // The lower slot wins over the earlier pair of the list.
  ASSERT_NE(leaf(f), nullptr);
  EXPECT_EQ(leaf(f)->value, 10);
  EXPECT_EQ(leaf(f)->chargeId, 914);
  // A kind whose step is done is passed over for the next slot.
  f.counters["s10"] = 1;
  EXPECT_EQ(leaf(f)->value, 47);
  EXPECT_EQ(leaf(f)->chargeId, 147);
  // Nothing listed in the bag: the rules after the scan.
  f.bag = {{1, 3}};
  EXPECT_EQ(leaf(f)->kind, Kind::Pointer);
  // The last slot of the bag is scanned too; beyond it there is none.
  f.counters["s10"] = 0;
  f.bag = {{Vgamecontainer::kInventorySlots, 47}};
  EXPECT_EQ(leaf(f)->value, 47);
  f.bag = {{Vgamecontainer::kInventorySlots + 1, 10}};
  EXPECT_EQ(leaf(f)->kind, Kind::Pointer);
  // The scan's rules stand behind the rules before it.
  f.counters["done"] = 1;
  EXPECT_EQ(leaf(f)->kind, Kind::Back);
}

TEST(HintRules, ABagScanUnderAnOuterTestScansOnlyWhileItHolds) {
  const HintRuleTree tree = treeOf("iner7", "open<3 -> (bag scan (kind 17 & a<1 -> D17/27 #919); open<2 -> P1); else -> P90");
  Facts f;
  f.bag = {{1, 17}};
  EXPECT_EQ(tree.choose("iner7", f)->kind, Kind::Item);
  f.counters["a"] = 1;
  EXPECT_EQ(pointer(tree, "iner7", f), 1);
  f.counters = {{"open", 3}};
  EXPECT_EQ(pointer(tree, "iner7", f), 90);
}

TEST(HintRules, ABagScanOverSomeSlotsLetsRulesStandBetweenTheSlots) {
  // The first slot, then the room's open steps, then the other slots; a scan without a leaf ends
  // the request.
  const HintRuleTree tree = treeOf("a30",
                                   "p<2 -> (bag scan 1 (kind 22 & a<1 -> D22/28); q<1 -> go main5, H52 in main5; "
                                   "bag scan 2..34 (kind 22 & a<1 -> D22/28); else -> none); else -> B");
  struct Case {
    int slot, q;
    Kind expected;
  };
  const Case cases[] = {{1, 0, Kind::Item}, {2, 0, Kind::Hotspot}, {2, 1, Kind::Item},
                        {Vgamecontainer::kInventorySlots, 1, Kind::Item}, {0, 1, Kind::None}};
  for (const Case& c : cases) {
    Facts f;
    f.counters["q"] = c.q;
    if (c.slot) f.bag[c.slot] = 22;
    EXPECT_EQ(tree.choose("a30", f)->kind, c.expected) << c.slot << " " << c.q;
  }
}

TEST(HintRules, DialsHoldOnlyWhileEveryDialOfTheViewsLockShowsItsFrame) {
  const HintRuleTree tree = treeOf("a8", "p<2 -> (dials 3,4,5,2 -> P11; else -> T1 #801); else -> B");
  Facts f;
  f.frames = {{"panell.n8.mc8.a1", 3}, {"panell.n8.mc8.a2", 4}, {"panell.n8.mc8.a3", 5}, {"panell.n8.mc8.a4", 2}};
  EXPECT_EQ(pointer(tree, "a8", f), 11);
  for (const char* dial : {"panell.n8.mc8.a1", "panell.n8.mc8.a4"}) {
    Facts off = f;
    off.frames[dial] = 1;
    const ReadHintLeaf* leaf = tree.choose("a8", off);
    EXPECT_EQ(leaf->kind, Kind::Text) << dial;
    EXPECT_EQ(leaf->chargeId, 801);
  }
  // A missing dial shows no frame.
  Facts missing = f;
  missing.frames.erase("panell.n8.mc8.a3");
  EXPECT_EQ(tree.choose("a8", missing)->kind, Kind::Text);
}

TEST(HintRules, TheDrawerTestFollowsTheHiddenBox) {
  const HintRuleTree tree = treeOf("a19", "drawer closed & p<1 -> hand; p<1 -> D/51 #906; else -> B");
  Facts f;
  f.drawer = true;
  EXPECT_EQ(tree.choose("a19", f)->kind, Kind::Hand);
  f.drawer = false;
  const ReadHintLeaf* open = tree.choose("a19", f);
  EXPECT_EQ(open->kind, Kind::Item);
  EXPECT_EQ(open->value, 0);
  EXPECT_EQ(open->dragId, 51);
  EXPECT_EQ(open->chargeId, 906);
}

TEST(HintRules, EachLeafTokenGivesItsKindFieldsAndChargeId) {
  struct Case {
    const char* text;
    Kind kind;
    int value, chargeId, dragId;
    const char* room;
  };
  const Case cases[] = {
      {"H5", Kind::Hotspot, 5, 5, 0, "main1"},
      {"H7 in main3", Kind::Hotspot, 7, 7, 0, "main3"},  // a hotspot outside the settings' table
      {"I6", Kind::Item, 6, 106, 0, ""},
      {"I11 #-565679375", Kind::Item, 11, -565679375, 0, ""},
      {"D35/11", Kind::Item, 35, 135, 11, ""},
      {"D33/10 #901", Kind::Item, 33, 901, 10, ""},
      {"T4 #804", Kind::Text, 4, 804, 0, ""},
      {"P105", Kind::Pointer, 105, 0, 0, ""},
      {"B", Kind::Back, 0, 0, 0, ""},
      {"none", Kind::None, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const HintRuleTree tree = treeOf("v", std::string("always -> ") + c.text);
    const ReadHintLeaf* leaf = tree.choose("v", Facts{});
    ASSERT_NE(leaf, nullptr) << c.text;
    EXPECT_EQ(leaf->kind, c.kind) << c.text;
    EXPECT_EQ(leaf->value, c.value) << c.text;
    EXPECT_EQ(leaf->chargeId, c.chargeId) << c.text;
    EXPECT_EQ(leaf->dragId, c.dragId) << c.text;
    EXPECT_EQ(leaf->room, c.room) << c.text;
    EXPECT_TRUE(leaf->goRoom.empty() && !leaf->close && !leaf->refresh) << c.text;
  }
}

// "hand" alone is the hidden box's hand; with a path it is the scene's own hand clip.
TEST(HintRules, AHandLeafNamesTheScenesHandClipOrNone) {
  const HintRuleTree box = treeOf("a16", "always -> hand");
  EXPECT_EQ(box.choose("a16", Facts{})->kind, Kind::Hand);
  EXPECT_EQ(box.choose("a16", Facts{})->clip, "");
  const HintRuleTree scene = treeOf("zoom5", "always -> hand zm5.hand");
  const ReadHintLeaf* leaf = scene.choose("zoom5", Facts{});
  EXPECT_EQ(leaf->kind, Kind::Hand);
  EXPECT_EQ(leaf->clip, "zm5.hand");
}

TEST(HintRules, StepsBeforeALeafAreReadWithIt) {
  const HintRuleTree go = treeOf("a3", "always -> go main1, D33/10");
  const ReadHintLeaf* leaf = go.choose("a3", Facts{});
  EXPECT_EQ(leaf->goRoom, "main1");
  EXPECT_EQ(leaf->chargeId, 133);
  const HintRuleTree close = treeOf("a2", "always -> close, refresh, P1");
  leaf = close.choose("a2", Facts{});
  EXPECT_TRUE(leaf->close);
  EXPECT_TRUE(leaf->refresh);
  EXPECT_TRUE(leaf->goRoom.empty());
  EXPECT_EQ(leaf->value, 1);
}

TEST(HintRules, AViewWithoutRulesOrWithoutARuleThatHoldsGivesNothing) {
  const HintRuleTree tree = treeOf("main5", "a<1 -> P1");
  Facts f;
  f.counters["a"] = 1;
  EXPECT_EQ(tree.choose("main5", f), nullptr);
  EXPECT_EQ(tree.choose("a18", f), nullptr);
  EXPECT_EQ(tree.rules("a18"), nullptr);
}

TEST(HintRules, RuleTextOutsideTheLanguageIsRefusedNamingTheViewAndTheFault) {
  struct Case {
    const char* rules;
    const char* fault;
  };
  const Case cases[] = {
      {"p<1 P1", "without \"->\""},
      {"p<1 -> X9", "unknown leaf \"X9\""},
      {"p<1 -> D12", "unknown leaf \"D12\""},
      {"p=1 -> P1", "unknown test \"p=1\""},
      {"p<1x -> P1", "\"1x\" is no number"},
      {"p<1 -> P", "\"\" is no number"},
      {"1p<1 -> P1", "no counter name"},
      {"p<1 -> (q<1 -> P1", "\"(\" without its \")\""},
      {"p<1) -> P1", "\")\" without its \"(\""},
      {"p<1 [X] -> P1", "unknown mark [X]"},
      {"p<1 -> P1;", "an empty rule"},
      {"kind 3 -> P1", "\"kind\" outside a bag scan"},
      {"bag scan (p<1 -> P1)", "without its \"kind\""},
      {"bag scan (kind 3 -> P1; bag scan (kind 4 -> P2))", "a bag scan inside a bag scan"},
      {"bag scan kind 3 -> P1", "without its \"(pairs)\""},
      {"bag scan 2..35 (kind 3 -> P1)", "slots outside the bag"},
      {"bag scan 0 (kind 3 -> P1)", "slots outside the bag"},
      {"bag scan 5..4 (kind 3 -> P1)", "slots outside the bag"},
      {"dials 1,2 -> P1", "dials in a view without a code lock"},
      {"p<1 -> T3", "text hint without its charge id"},
      {"p<1 -> P3 #9", "not charged"},
      {"p<1 -> H99", "hotspot 99 has no room"},
      {"p<1 -> D/51", "no item and no charge id"},
      {"p<1 -> go, P1", "unknown step \"go\""},
      {"p<1 -> hand zm5..hand", "unknown hand clip \"zm5..hand\""},
      {"p<1 -> hand zm5.hand #3", "not charged"},
      {"unknownCounter<1 -> P1", "unknown counter unknownCounter"},
  };
  for (const Case& c : cases) {
    const HintRules list[] = {{"a4", c.rules}};
    try {
      HintRuleTree(list, settings(), Vgamecontainer::kInventorySlots,
                   [](std::string_view name) { return name != "unknownCounter"; });
      ADD_FAILURE() << c.rules << " was read";
    } catch (const HintRuleError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("hint rules of \"a4\""), std::string::npos) << what;
      EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
  }
  const HintRules twice[] = {{"a4", "always -> B"}, {"a4", "always -> B"}};
  EXPECT_THROW(HintRuleTree(twice, settings(), 34), HintRuleError);
}

// A level whose rules name a counter it does not have: the level refuses to load.
struct MistypedRules : Vgamecontainer {
  std::span<const HintRules> hintRules() const override {
    static const HintRules rules[] = {{"main1", "puzzle1<1 -> P1; puzzel2<1 -> P2"}};
    return rules;
  }
  std::vector<std::pair<std::string, int>> progressCounters() const override { return {{"puzzle1", 0}, {"puzzle2", 0}}; }
};

TEST(HintRules, ALevelWhoseRulesNameACounterItLacksFailsWhenHandedOver) {
  LevelGame g;
  g.boot();
  auto level = std::make_shared<MistypedRules>();
  try {
    level->getAccess(g.shell->forLevel(), std::make_shared<Object>(), "english", 1);
    ADD_FAILURE() << "the level was handed over";
  } catch (const HintRuleError& e) {
    EXPECT_NE(std::string(e.what()).find("unknown counter puzzel2"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace quorlin::testing
