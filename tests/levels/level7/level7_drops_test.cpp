// Level 7's drop rows played: each row's item released on its target where the row is armed
// raises its counter (saved at once), leaves the bag and plays the row's sound; the same view
// refuses a kind of another row, and the rows whose guard is not met refuse their own kind.
#include <string>
#include <vector>

#include "levels/level7/level7_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

struct Level7Drops : ::testing::Test, Level7Game {
  // Opens panel a<k> of the room shown, or item window iner<k>.
  void openView(std::string_view view) {
    if (view.starts_with("iner"))
      level->viewSteps().openWindow(view);
    else
      level->roomsPart().phitfun(std::stoi(std::string(view.substr(1))));
    g.wait(1500);
  }
};

struct Row {
  const char* name;
  const char* room;
  const char* view;
  std::vector<std::pair<std::string_view, Value>> state;  // the step clip at the row's label
  int kind;
  const char* target;
  const char* counter;
  int value;       // the counter after the drop
  int wrongKind;   // a kind of another row, refused here
  const char* sound = nullptr;
  bool givenBack = false;
};

std::vector<std::pair<std::string_view, Value>> with(std::vector<std::pair<std::string_view, Value>> keys,
                                                      std::initializer_list<int> bag) {
  std::vector<int> kinds(bag);
  auto list = std::make_shared<Array>();
  for (int k : kinds) list->dense.push_back(Value(k));
  keys.push_back({"invFrameHint", Value(list)});
  keys.push_back({"puzzle38", Value(1)});
  keys.push_back({"tasvar2", Value(2)});  // the garden's task banner already seen
  return keys;
}

TEST_F(Level7Drops, EachRowTakesItsKindWhereArmedAndRefusesAnother) {
  const Row rows[] = {
      {"D1", "main1", "iner1", {{"ipuzzle1", Value(1)}}, 2, "panell.mc", "ipuzzle1", 2, 7},
      {"D2", "main2", "iner4", {}, 19, "panell.mc", "ipuzzle4", 1, 7},
      {"D3", "main3", "iner8", {}, 26, "panell.mc", "ipuzzle8", 1, 7},
      {"D4", "main4", "iner9", {}, 42, "panell.mc", "ipuzzle9", 1, 7},
      {"D5", "main1", "a1", {{"puzzle6", Value(1)}}, 7, "panell.n1.mc1", "puzzle1", 1, 2, nullptr, true},
      {"D6", "main1", "a2", {{"puzzle6", Value(1)}, {"puzzle1", Value(1)}}, 7, "panell.n2.mc2", "puzzle2", 1, 2},
      {"D8", "main1", "a8", {{"puzzle8", Value(1)}}, 10, "panell.n8.mc8", "puzzle8a", 1, 7},
      {"D9", "main1", "a8", {{"puzzle8", Value(1)}}, 13, "panell.n8.mc8", "puzzle8b", 1, 7},
      {"D10", "main1", "a8", {{"puzzle8", Value(1)}}, 11, "panell.n8.mc8", "puzzle8c", 1, 7},
      {"D11", "main1", "a8", {{"puzzle8", Value(1)}}, 12, "panell.n8.mc8", "puzzle8d", 1, 7},
      {"D12", "main2", "a13", {{"puzzle72", Value(1)}}, 23, "panell.n13.mc13", "puzzle13", 1, 21},
      {"D13", "main2", "a17", {}, 21, "panell.n17.mc17.t1", "puzzle17", 1, 23},
      {"D15", "main2", "a16", {}, 35, "panell.n16.mc16", "puzzle16a", 1, 21},
      {"D16", "main3", "a23", {{"puzzle23", Value(1)}}, 24, "panell.n23.mc23", "puzzle23a", 1, 20},
      {"D17", "main3", "a23", {{"puzzle23", Value(1)}}, 27, "panell.n23.mc23", "puzzle23b", 1, 20},
      {"D18", "main3", "a23", {{"puzzle23", Value(1)}}, 28, "panell.n23.mc23", "puzzle23c", 1, 20},
      {"D19", "main3", "a23", {{"puzzle23", Value(1)}}, 29, "panell.n23.mc23", "puzzle23d", 1, 20},
      {"D20", "main3", "a23", {{"puzzle23", Value(2)}}, 20, "panell.n23.mc23", "puzzle23", 3, 24},
      {"D21", "main3", "a22", {{"puzzle22", Value(1)}}, 25, "panell.n22.mc22", "puzzle22", 2, 20, "fix"},
      {"D22", "main4", "a27", {{"puzzle27", Value(2)}, {"puzzle52", Value(1)}}, 39, "panell.n27.mc27", "puzzle27", 3, 34},
      {"D23", "main4", "a25", {{"puzzle27", Value(3)}}, 34, "panell.n25.mc25", "puzzle25", 1, 44},
      {"D24", "main4", "a26", {{"puzzle27", Value(3)}}, 44, "panell.n26.mc26", "puzzle26", 1, 34},
      {"D25", "main4", "a28", {}, 31, "panell.n28.mc28", "puzzle28", 1, 32},
      {"D26", "main4", "a28", {{"puzzle28", Value(1)}}, 32, "panell.n28.mc28", "puzzle28", 2, 33},
      {"D27", "main4", "a28", {{"puzzle28", Value(2)}}, 33, "panell.n28.mc28", "puzzle28", 3, 31},
      {"D28", "main5", "a34", {}, 41, "panell.n34.mc34", "puzzle34", 1, 40},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto keys = with(r.state, {r.wrongKind, r.kind});
    start(7, r.room, 1, std::span(keys.data(), keys.size()));
    ASSERT_EQ(level->sceneLabel(), r.room);
    openView(r.view);
    ASSERT_TRUE(clip("panell")->visible());
    ASSERT_EQ(clip("panell")->currentLabel(), r.view);
    const int before = level->counter(r.counter);
    // Another row's kind on the same target: back to its slot, nothing changes.
    const int wrongSlot = slotOf(r.wrongKind);
    drop(r.wrongKind, r.target);
    EXPECT_EQ(slotOf(r.wrongKind), wrongSlot);
    EXPECT_EQ(level->counter(r.counter), before);
    EXPECT_EQ(level7Effects(g), std::vector<std::string>{});
    const int progress = level->procount;
    drop(r.kind, r.target);
    EXPECT_EQ(level->counter(r.counter), r.value);
    EXPECT_EQ(level->procount, progress + 1) << "one progress step a drop";
    EXPECT_EQ(record(r.counter), r.value);
    EXPECT_EQ(slotOf(r.kind) != 0, r.givenBack);
    const std::vector<std::string> effects = level7Effects(g);
    if (r.sound) {
      EXPECT_EQ(effects, std::vector<std::string>{r.sound});
    } else {
      EXPECT_EQ(effects, std::vector<std::string>{});
    }
    g.releaseShell();
  }
}

// Rows whose guard is not met refuse their own kind: the pillars before the machine has its rod,
// the lamp stand's later items at its first step, panel a4 before the little box's window is
// done, a step clip on another label.
TEST_F(Level7Drops, RowsRefuseTheirKindUntilTheirGuardHolds) {
  struct Case {
    const char* room;
    const char* view;
    std::vector<std::pair<std::string_view, Value>> state;
    int kind;
    const char* target;
    const char* counter;
  };
  const Case cases[] = {
      {"main4", "a25", {{"puzzle27", Value(2)}}, 34, "panell.n25.mc25", "puzzle25"},
      {"main4", "a26", {{"puzzle27", Value(2)}}, 44, "panell.n26.mc26", "puzzle26"},
      {"main4", "a28", {}, 32, "panell.n28.mc28", "puzzle28"},
      {"main4", "a28", {}, 33, "panell.n28.mc28", "puzzle28"},
      {"main4", "a28", {{"puzzle28", Value(1)}}, 33, "panell.n28.mc28", "puzzle28"},
      {"main1", "a4", {{"ipuzzle1", Value(1)}}, 4, "panell.n4.mc4.t1", "puzzle4a"},
      {"main1", "a4", {{"ipuzzle1", Value(1)}}, 3, "panell.n4.mc4.t4", "puzzle4d"},
      {"main3", "a23", {{"puzzle23", Value(2)}}, 24, "panell.n23.mc23", "puzzle23a"},
      {"main3", "a22", {{"puzzle22", Value(2)}}, 25, "panell.n22.mc22", "puzzle22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " kind " + std::to_string(c.kind));
    auto keys = with(c.state, {c.kind});
    start(7, c.room, 1, std::span(keys.data(), keys.size()));
    openView(c.view);
    const int before = level->counter(c.counter);
    drop(c.kind, c.target);
    EXPECT_NE(slotOf(c.kind), 0);
    EXPECT_EQ(level->counter(c.counter), before);
    g.releaseShell();
  }
}

// The stool serves both of main1's high shelves: the first to take it gives it back at the first
// free slot, the second keeps it, in either order.
TEST_F(Level7Drops, TheStoolComesBackFromTheFirstShelfAndStaysAtTheSecond) {
  for (auto [first, second] : {std::pair{1, 2}, std::pair{2, 1}}) {
    SCOPED_TRACE("a" + std::to_string(first) + " first");
    auto keys = with({{"puzzle6", Value(1)}}, {7, 2});
    start(7, "main1", 1, std::span(keys.data(), keys.size()));
    for (int panel : {first, second}) {
      level->roomsPart().phitfun(panel);
      g.wait(1500);
      const std::string k = std::to_string(panel);
      drop(7, "panell.n" + k + ".mc" + k);
      g.wait(3000);
      EXPECT_EQ(level->counter("puzzle" + k), 1);
      if (panel == first) {
        EXPECT_EQ(kinds(), (std::vector<int>{2, 31, 32, 33, 7})) << "back at the first free slot";
      } else {
        EXPECT_EQ(slotOf(7), 0);
      }
      level->roomsPart().closezoom();
      g.wait(300);
    }
    g.releaseShell();
  }
}

// With no panel or window open no row counts: the stool dropped on panel a1's hotspot goes back.
TEST_F(Level7Drops, ADropWithNoViewOpenChangesNothing) {
  auto keys = with({{"puzzle6", Value(1)}}, {7});
  start(7, "main1", 1, std::span(keys.data(), keys.size()));
  ASSERT_FALSE(clip("panell")->visible());
  auto item = level->bag().itemClip(slotOf(7));
  const double x = item->x(), y = item->y();
  drop(7, "mov1");
  EXPECT_EQ(item->x(), x);
  EXPECT_EQ(item->y(), y);
  EXPECT_EQ(slotOf(7), 1);
  EXPECT_EQ(level->counter("puzzle1"), 0);
  EXPECT_EQ(level->counter("puzzle2"), 0);
}

// Panel a15's slots take one piece of the stack each: a drop over a filled slot changes nothing;
// the last piece fills only the first free slot it touches.
TEST_F(Level7Drops, TheCogStackFillsOneSlotAPieceAndNeverMoreThanItHolds) {
  auto keys = with({{"puzzle4", Value(1)}, {"puzzle15a", Value(1)}, {"Gobj1", Value(2)}}, {22});
  start(7, "main2", 1, std::span(keys.data(), keys.size()));
  openView("a15");
  drop(22, "panell.n15.mc15.t1");
  EXPECT_EQ(level->Gobj1, 2) << "a filled slot takes nothing";
  EXPECT_EQ(level->counter("puzzle15b"), 0);
  drop(22, "panell.n15.mc15.t2");
  EXPECT_EQ(level->counter("puzzle15b"), 1);
  EXPECT_EQ(level->Gobj1, 1);
  EXPECT_EQ(record("Gobj1"), 1);
  EXPECT_NE(slotOf(22), 0);
  g.wait(1500);
  // The last piece released where slots t3 and t4 meet fills t3 alone.
  auto t3 = clip("panell.n15.mc15.t3"), t4 = clip("panell.n15.mc15.t4");
  Rect a = t3->getBounds(g.stage.get()), b = t4->getBounds(g.stage.get());
  auto item = level->bag().itemClip(slotOf(22));
  Point p = centre(*item, *g.stage);
  const double x = (a.x + a.width / 2 + b.x + b.width / 2) / 2, y = (a.y + a.height / 2 + b.y + b.height / 2) / 2;
  g.stage->pointerDown(p.x, p.y);
  g.stage->pointerMove(x, y);
  g.wait(50);
  g.stage->pointerUp(x, y);
  g.wait(50);
  EXPECT_EQ(level->Gobj1, 0);
  EXPECT_EQ(level->counter("puzzle15c") + level->counter("puzzle15d"), 1);
  EXPECT_EQ(slotOf(22), 0);
}

}  // namespace
}  // namespace quorlin::testing
