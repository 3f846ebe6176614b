// Level 6's item windows opened from a saved game: each comes to rest at its first step not
// done, its inner item shown until taken, its drop target's message only while the drop waits;
// the casket's five dials solved by their twelve taps.
#include <string>
#include <utility>
#include <vector>

#include "level_engine/inventory_bar.h"
#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6ItemWindows : ::testing::Test, EveryLevelGame {
  void open(const char* window, std::vector<std::pair<std::string_view, Value>> keys, bool medium = false) {
    keys.insert(keys.begin(), {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"tasvar1", Value(2)},
                               {"_Mediummode", Value(medium)}});
    start(6, "main2", 2, std::span(keys.data(), keys.size()));
    level->viewSteps().openWindow(window);
    g.wait(2000);
    ASSERT_TRUE(at("panell")->visible());
    ASSERT_EQ(at("panell")->currentLabel(), window);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  MovieClipPtr mc() const { return at("panell.mc"); }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

struct WindowCase {
  const char* window;
  std::vector<std::pair<std::string_view, Value>> keys;
  const char* rests;
  const char* item = nullptr;
  bool itemShown = false;
  int message = -1;  // a tap on the tap area shows it (0 nothing); -1 not tapped
  bool medium = false;
};

TEST_F(Level6ItemWindows, EachWindowRestsAtItsFirstStepNotDone) {
  const Value v0(0), v1(1), v2(2), v3(3);
  const WindowCase cases[] = {
      {"iner1", {{"ipuzzle1", v0}}, "a1", nullptr, false, 7},
      {"iner1", {{"ipuzzle1", v1}}, "a2", "obj15", true},
      {"iner1", {{"ipuzzle1", v2}}, "a2", "obj15", false},
      {"iner2", {{"ipuzzle2", v0}}, "a1"},
      {"iner2", {{"ipuzzle2", v1}}, "a2", nullptr, false, 9},
      {"iner2", {{"ipuzzle2", v2}}, "a3", "obj18", true},
      {"iner2", {{"ipuzzle2", v3}}, "a3", "obj18", false},
      {"iner2", {}, "a3", "obj18", false, -1, true},
      {"iner3", {{"ipuzzle3", v0}}, "a1"},
      {"iner3", {{"ipuzzle3", v1}}, "a2"},
      {"iner3", {{"ipuzzle3", v2}}, "a3", "obj6", true},
      {"iner3", {{"ipuzzle3", v3}}, "a3", "obj6", false},
      {"iner4", {{"ipuzzle4", v0}}, "a1", nullptr, false, 10},
      {"iner4", {{"ipuzzle4", v1}}, "a2", "obj19", true},
      {"iner5", {{"ipuzzle5", v0}}, "a1", nullptr, false, 15},
      {"iner5", {{"ipuzzle5", v1}}, "a2", "obj20", true},
      {"iner5", {{"ipuzzle5", v2}}, "a2", "obj20", false},
      {"iner6", {{"ipuzzle6", v0}}, "a1", nullptr, false, 14},
      {"iner6", {{"ipuzzle6", v1}}, "a2", "obj24", true},
      {"iner7", {{"ipuzzle7", v0}}, "a1", nullptr, false, 14},
      {"iner7", {{"ipuzzle7", v1}}, "a2", "obj25", true},
      {"iner7", {{"ipuzzle7", v3}}, "a2", "obj25", false},
  };
  for (const WindowCase& c : cases) {
    std::string what = std::string(c.window) + (c.medium ? " medium" : "");
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    open(c.window, c.keys, c.medium);
    ASSERT_TRUE(mc());
    EXPECT_EQ(mc()->currentLabel(), c.rests);
    if (c.item) {
      auto item = mc()->findAs<MovieClip>(c.item);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->visible(), c.itemShown);
    }
    if (c.message >= 0) {
      auto box = at("Mtxt");
      g.tap(mc()->find("objtext"));
      g.wait(100);
      EXPECT_EQ(box->visible() ? box->currentFrame() : 0, c.message);
    }
    g.releaseShell();
  }
}

// Taking a window's inner item uses up the item that opened it; the window then closes, all but
// iner7, which stays open at its second step. The casket's item raises task 2 in the same landing.
TEST_F(Level6ItemWindows, TakingTheInnerItemUsesUpTheOpenerAndClosesTheWindowButIner7) {
  struct Case {
    const char* window;
    const char* counter;
    const char* item;
    int kind, opener;
    int after;  // the counter once the item has landed
    bool closes;
  };
  for (const Case& c : {Case{"iner4", "ipuzzle4", "obj19", 19, 26, 3, true},
                        Case{"iner6", "ipuzzle6", "obj24", 24, 5, 3, true},
                        Case{"iner7", "ipuzzle7", "obj25", 25, 22, 2, false}}) {
    SCOPED_TRACE(c.window);
    open(c.window, {{c.counter, Value(1)}, {"invFrameHint", bagOf({c.opener})}});
    ASSERT_EQ(mc()->currentLabel(), "a2");
    g.tap(mc()->find(c.item));
    g.wait(1200);  // the landing; not longer: task 2 raised with task 1 done soon ends the level
    EXPECT_EQ(record(c.counter), c.after);
    EXPECT_EQ(at("panell")->visible(), !c.closes);
    if (!c.closes) {
      EXPECT_EQ(mc()->currentLabel(), "a2");
    }
    int opener = 0, taken = 0;
    for (int k = 1; k <= InventoryBar::kInventorySlots; ++k) {
      if (!level->bag().placedAt(k)) continue;
      opener += level->bag().slotKind(k) == c.opener;
      taken += level->bag().slotKind(k) == c.kind;
    }
    EXPECT_EQ(opener, 0);
    EXPECT_EQ(taken, 1);
    if (c.kind == 19) {
      EXPECT_EQ(record("tasvar2"), 1);
    }
    g.releaseShell();
  }
}

// From 6, 2, 4, 6, 2: dial 2 twice, dial 4 five times and dial 3 five times solve the casket
// with no progress step; the restart puts the dials back at any time before.
TEST_F(Level6ItemWindows, TheCasketsDialsOpenWithTheirTwelveTaps) {
  open("iner3", {{"ipuzzle3", Value(1)}, {"procount", Value(4)}});
  auto dial = [this](int k) { return mc()->findAs<MovieClip>("KING.n" + std::to_string(k)); };
  auto dials = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 5; ++k) out.push_back(dial(k)->currentFrame());
    return out;
  };
  auto tap = [&](int k, int times) {
    for (int i = 0; i < times; ++i) {
      g.tap(dial(k));
      g.wait(50);
    }
  };
  EXPECT_EQ(dials(), (std::vector<int>{6, 2, 4, 6, 2}));
  tap(1, 2);  // 6 -> 7 -> 1; dial 2 2 -> 1 -> 7
  EXPECT_EQ(dials(), (std::vector<int>{1, 7, 4, 6, 2}));
  g.tap(level->solveUI1->find("n2"));
  g.wait(100);
  EXPECT_EQ(dials(), (std::vector<int>{6, 2, 4, 6, 2}));
  tap(2, 2);
  tap(4, 5);
  tap(3, 4);
  EXPECT_EQ(record("ipuzzle3"), 1);
  tap(3, 1);
  g.wait(2000);
  EXPECT_EQ(record("ipuzzle3"), 2);
  EXPECT_EQ(record("procount"), 4);
  EXPECT_EQ(mc()->currentLabel(), "a3");
}

}  // namespace
}  // namespace quorlin::testing
