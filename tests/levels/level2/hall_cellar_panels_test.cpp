// Level 2's close-up panels of the hall (a9 to a12) and the cellar (a13 to a17), opened as their
// hotspots open them at a state: the step the panel rests on and what it shows (its pick-ups, the
// locked-target cover, the star door's marks, the hint slide), in both modes where they differ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct HallLook {
  const char* name;  // a clip below the panel's holder `panell.n<k>`, by its instance name
  bool drawn;
  int frame = 0;  // its frame when drawn, 0 when not checked
};

struct HallPanel {
  const char* name;
  int panel;
  std::vector<std::pair<const char*, Value>> keys;
  const char* step;  // the step clip's label, "" for a panel without steps
  std::vector<HallLook> looks;
  bool medium = false;
  int overlayFrame = 0;  // the overlay's frame once set up, 0 for the panel's own
};
void PrintTo(const HallPanel& s, std::ostream* os) { *os << s.name; }

// The hall's coin untouched, the cellar's first task done.
const HallPanel kHallPanels[] = {
    {"a9_new", 9, {}, "", {{"obj4", true}}},
    {"a9_taken", 9, {{"puzzle9", Value(1)}}, "", {{"obj4", false}}},
    {"a10_waits_for_the_coin", 10, {}, "", {{"objtext", true}}},
    {"a10_coin_turned", 10, {{"puzzle29a", Value(1)}}, "", {{"objtext", false}, {"obj5", true}}},
    {"a10_taken", 10, {{"puzzle29a", Value(1)}, {"puzzle10", Value(1)}}, "", {{"obj5", false}}},
    {"a11_new", 11, {{"puzzle12", Value(1)}}, "", {{"obj6", true}}},
    {"a12_waits_for_the_coin", 12, {}, "", {{"objtext", true}}},
    {"a12_coin_turned", 12, {{"puzzle29a", Value(1)}}, "", {{"objtext", false}, {"obj7", true}, {"t1", true, 1}}},
    {"a13_new", 13, {}, "a1", {{"obj11", true}}},
    {"a13_hard_asks_for_the_bar", 13, {{"puzzle13", Value(1)}}, "a2", {{"obj11", false}, {"objtext", true}}},
    {"a13_medium_opens_without_the_bar", 13, {{"puzzle13", Value(1)}}, "a3", {{"box", false}}, true},
    {"a13_hard_done_leads_into_a14", 13, {{"puzzle13", Value(2)}}, "", {{"obj12", true}}, false, 14},
    {"a14_new", 14, {}, "", {{"obj12", true}}},
    {"a15_new", 15, {}, "a1", {{"objtext", true}}},
    {"a15_oiled", 15, {{"puzzle15", Value(1)}}, "a2", {}},
    {"a15_first_mark_placed", 15, {{"puzzle15", Value(2)}, {"puzzle15a", Value(1)}}, "a3", {{"i1", true, 2}, {"i2", true, 1}}},
    {"a15_second_mark_placed", 15, {{"puzzle15", Value(2)}, {"puzzle15b", Value(1)}}, "a3", {{"i1", true, 1}, {"i2", true, 2}}},
    {"a15_both_marks_go_on", 15, {{"puzzle15", Value(2)}, {"puzzle15a", Value(1)}, {"puzzle15b", Value(1)}}, "a4", {}},
    {"a15_star_placed", 15, {{"puzzle15", Value(4)}}, "a5", {{"obj27", true}}},
    {"a16_new", 16, {}, "a1", {}},
    {"a16_lock_covered", 16, {{"puzzle16", Value(1)}}, "a2", {{"objtext", true}}},
    {"a16_lock_uncovered", 16, {{"puzzle16", Value(1)}, {"ipuzzle6", Value(1)}}, "a2", {{"objtext", false}}},
    {"a16_slide_while_shut", 16, {{"puzzle16", Value(1)}, {"slide2", Value(1)}}, "a2", {{"slide2", true}}},
    {"a16_open_gives_the_key", 16, {{"puzzle16", Value(2)}, {"slide2", Value(1)}}, "a3", {{"obj24", true}, {"slide2", false}}},
    {"a17_new", 17, {}, "a1", {{"objtext", true}}},
    {"a17_opened", 17, {{"puzzle17", Value(1)}}, "a2", {{"obj23", true}}},
    {"a17_medium_opens_at_its_second_part", 17, {}, "a2", {{"obj23", true}}, true},
};

struct HallCellarPanels : Level2Game, ::testing::WithParamInterface<HallPanel> {
  // Whether some clip of that name below `root` is drawn (itself and every parent up to the stage
  // clip visible), and the frame of the first drawn one.
  std::pair<bool, int> drawn(const MovieClipPtr& root, std::string_view name) const {
    for (const DisplayObjectPtr& o : root->findAllByName(name)) {
      bool visible = true;
      for (const DisplayObject* p = o.get(); p && p != level->gameMc.get(); p = p->parent()) visible = visible && p->visible();
      if (!visible) continue;
      auto clip = std::dynamic_pointer_cast<MovieClip>(o);
      return {true, clip ? clip->currentFrame() : 0};
    }
    return {false, 0};
  }
};

TEST_P(HallCellarPanels, ThePanelRestsOnTheStepItsCountersGive) {
  const HallPanel& s = GetParam();
  std::vector<std::pair<const char*, Value>> keys = {{"tasvar1", Value(2)}};
  for (const auto& kv : s.keys) keys.push_back(kv);
  start(s.panel <= 12 ? "main3" : "main4", keys, s.medium);
  const std::string k = std::to_string(s.panel);
  if (shown("mov" + k)) {
    tap("mov" + k, 500);
  } else {
    level->roomsPart().phitfun(s.panel);
    g.wait(500);
  }
  ASSERT_TRUE(shown("panell"));
  const int frame = s.overlayFrame ? s.overlayFrame : s.panel;
  ASSERT_EQ(at("panell")->currentFrame(), frame);
  if (*s.step) {
    auto stepClip = at("panell.n" + k + ".mc" + k + ".mc" + k + "a");
    ASSERT_TRUE(stepClip);
    EXPECT_EQ(stepClip->currentLabel(), s.step);
  }
  auto holder = at("panell.n" + std::to_string(frame));
  ASSERT_TRUE(holder);
  for (const HallLook& look : s.looks) {
    auto [isDrawn, atFrame] = drawn(holder, look.name);
    EXPECT_EQ(isDrawn, look.drawn) << look.name;
    if (isDrawn && look.frame) {
      EXPECT_EQ(atFrame, look.frame) << look.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, HallCellarPanels, ::testing::ValuesIn(kHallPanels),
                         [](const auto& info) { return std::string(info.param.name); });

// In medium mode panel a13's second step is done without an item, and the record keeps it.
TEST_F(HallCellarPanels, InMediumModeTheBarStepIsKept) {
  start("main4", {{"tasvar1", Value(2)}, {"puzzle13", Value(1)}}, true);
  tap("mov13", 500);
  EXPECT_EQ(level->bbj->get("puzzle13").toInt(), 2);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

struct CellarDrops : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  void dropFromBag(int slot, const std::string& onto, double ms = 2500) {
    g.drag(*at("mcContent.mcContainer.i" + std::to_string(slot)), *at(onto));
    g.wait(ms);
  }
};

// The star door's two marks take their items in either order: the first placed turns its mark and
// the step waits; the second completes the step, which plays on.
TEST_F(CellarDrops, TheStarDoorsMarksTakeTheirItemsInEitherOrder) {
  start("main4", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"puzzle15", Value(2)}, {"invFrameHint", bag({16, 17})}});
  tap("mov15", 500);
  const std::string step = "panell.n15.mc15.mc15a";
  ASSERT_EQ(at(step)->currentLabel(), "a3");
  dropFromBag(1, step);
  EXPECT_EQ(record("puzzle15b"), 1);
  EXPECT_EQ(record("puzzle15a"), 0);
  EXPECT_EQ(record("puzzle15"), 2);
  EXPECT_EQ(at(step + ".i2")->currentFrame(), 2);
  EXPECT_EQ(at(step)->currentLabel(), "a3");
  EXPECT_FALSE(holds(*level, 16));
  dropFromBag(1, step);
  EXPECT_EQ(record("puzzle15a"), 1);
  EXPECT_EQ(record("puzzle15"), 3);
  EXPECT_FALSE(holds(*level, 17));
  EXPECT_EQ(at(step)->currentLabel(), "a4");
}

// The hole of panel a17: the scissors (kind 21) in its first part only bring message 16; the key
// (kind 22) in its second part opens the panel's second part, which offers kind 23.
TEST_F(CellarDrops, TheHolesKeyOpensThePanelAndItsScissorsOnlyBringAMessage) {
  start("main4", {{"tasvar1", Value(2)}, {"invFrameHint", bag({21, 22})}});
  tap("mov17", 500);
  const std::string step = "panell.n17.mc17.mc17a";
  ASSERT_EQ(at(step)->currentLabel(), "a1");
  dropFromBag(1, step + ".hole.a2");
  EXPECT_EQ(record("puzzle72"), 2);
  EXPECT_EQ(record("puzzle17"), 0);
  ASSERT_TRUE(shown("Mtxt"));
  EXPECT_EQ(at("Mtxt")->currentFrame(), 16);
  g.wait(3000);
  dropFromBag(1, step + ".hole.a3", 6000);
  EXPECT_EQ(record("puzzle17"), 1);
  EXPECT_EQ(at(step)->currentLabel(), "a2");
  EXPECT_TRUE(at(step + ".obj23")->visible());
}


// The hall's bell rings on a press only once the coin has turned and while its item is there, and
// each ring ends back at rest, ready for the next.
TEST_F(CellarDrops, TheBellRingsOnlyWhileItsItemWaitsAfterTheCoin) {
  struct Case {
    int coin, taken;
    bool rings;
  };
  const Case cases[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coin) + " " + std::to_string(c.taken));
    start("main3", {{"tasvar1", Value(2)}, {"puzzle29a", Value(c.coin)}, {"puzzle12", Value(c.taken)}});
    level->roomsPart().phitfun(12);
    g.wait(500);
    auto bell = at("panell.n12.mc12.mc12a.t1");
    if (!bell) bell = at("panell.n12.t1");
    ASSERT_TRUE(bell);
    for (int ring = 1; ring <= 2; ++ring) {
      ASSERT_EQ(bell->currentLabel(), "a1");
      g.tap(bell);
      g.wait(50);
      EXPECT_EQ(bell->isPlaying(), c.rings) << "ring " << ring;
      g.wait(4000);
    }
    EXPECT_EQ(bell->currentLabel(), "a1");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
