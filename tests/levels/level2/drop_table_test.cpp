// Level 2's drop table row by row: each row's item dropped on its target in its view takes the
// item, sets its counter, plays the target on and gives a progress step; a drop that no row takes
// (another room, an open panel over a room object, the target a step early, the wrong kind)
// changes nothing and the item goes back to its slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"
#include "levels/level2/level2_tables.h"

namespace quorlin::testing {
namespace {

// Every story chunk read, the first task done and the workshop's figure past its first visit.
RecordKeys storiesClosed() {
  RecordKeys keys = Level2Game::everyStoryRead();
  keys.emplace_back("tasvar1", Value(2));
  keys.emplace_back("puzzle8a", Value(1));
  return keys;
}

struct DropRow {
  const char* name;
  const char* scene;
  RecordKeys keys;
  const char* open;    // the hotspot that opens the panel, "i<kind>" the openable item, "" none
  const char* target;  // the target clip below gameMc
  const char* label;   // where the target waits
  int kind;
  const char* counter;
  int value;           // the counter once the item is taken
  bool blocks = true;  // input stays off until the target's next step
  const char* sound = "";
};
void PrintTo(const DropRow& r, std::ostream* os) { *os << r.name; }

const DropRow kRows[] = {
    {"r1_iner2", "main2", {}, "i2", "panell.mc", "a1", 4, "ipuzzle2", 1},
    {"r2_iner3", "main2", {{"ipuzzle3", Value(1)}}, "i7", "panell.mc", "a2", 9, "ipuzzle3", 2},
    {"r3_iner3", "main5", {{"ipuzzle3", Value(2)}}, "i7", "panell.mc", "a3", 6, "ipuzzle3", 3},
    {"r4_iner4", "main4", {}, "i13", "panell.mc", "a1", 11, "ipuzzle4", 1},
    {"r5_iner4", "main2", {{"ipuzzle4", Value(1)}}, "i13", "panell.mc", "a2", 15, "ipuzzle4", 2},
    {"r6_iner4", "main3", {{"ipuzzle4", Value(2)}}, "i13", "panell.mc", "a3", 18, "ipuzzle4", 3},
    {"r7_iner5", "main4", {}, "i19", "panell.mc", "a1", 20, "ipuzzle5", 1},
    {"r8_iner5", "main1", {{"ipuzzle5", Value(1)}}, "i19", "panell.mc", "a2", 18, "ipuzzle5", 2},
    {"r9_mc1", "main1", {}, "", "mc1", "a1", 8, "puzzle1a", 1},
    {"r10_a2", "main1", {{"puzzle2", Value(1)}}, "mov2", "panell.n2.mc2.mc2a", "a2", 5, "puzzle2", 2},
    {"r11_a2", "main1", {{"puzzle2", Value(2)}}, "mov2", "panell.n2.mc2.mc2a", "a3", 3, "puzzle2", 3},
    {"r12_a3", "main1", {}, "mov3", "panell.n3.mc3.mc3a", "a1", 26, "puzzle3", 1},
    {"r13_coin", "main3", {}, "", "coin", "a1", 25, "puzzle29a", 1},
    {"r14_coin", "main3", {{"puzzle29a", Value(1)}}, "", "coin", "a2", 10, "puzzle29a", 2},
    {"r15_a13", "main4", {{"puzzle13", Value(1)}}, "mov13", "panell.n13.mc13.mc13a", "a2", 14, "puzzle13", 2},
    {"r16_a17", "main4", {}, "mov17", "panell.n17.mc17.mc17a.hole.a2", "a1", 21, "puzzle72", 1},
    {"r17_a17", "main4", {}, "mov17", "panell.n17.mc17.mc17a.hole.a3", "a1", 22, "puzzle17", 1},
    {"r18_a15", "main4", {}, "mov15", "panell.n15.mc15.mc15a", "a1", 12, "puzzle15", 1},
    {"r19_a15", "main4", {{"puzzle15", Value(2)}}, "mov15", "panell.n15.mc15.mc15a", "a3", 17, "puzzle15a", 1, false, "fix"},
    {"r20_a15", "main4", {{"puzzle15", Value(2)}}, "mov15", "panell.n15.mc15.mc15a", "a3", 16, "puzzle15b", 1, false, "fix"},
    {"r21_a15", "main4", {{"puzzle15", Value(3)}, {"puzzle15a", Value(1)}, {"puzzle15b", Value(1)}}, "mov15",
     "panell.n15.mc15.mc15a", "a4", 24, "puzzle15", 4},
};

struct DropFixture : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  // The row's view opened at its state with the item (and the view's own openable item) in the bag.
  // Returns the clip at `path`, the drop's target.
  MovieClipPtr openAt(const char* scene, const RecordKeys& rowKeys, const char* open, int kind, const char* path) {
    RecordKeys keys = storiesClosed();
    for (const auto& k : rowKeys) keys.push_back(k);
    std::vector<int> kinds{kind};
    if (open[0] == 'i') kinds.push_back(std::stoi(open + 1));
    auto list = std::make_shared<Array>();
    for (int k : kinds) list->dense.push_back(Value(k));
    keys.emplace_back("invFrameHint", Value(list));
    start(scene, keys);
    if (open[0] == 'i')
      tap("mcContent.mcContainer.i2", 500);  // the window's item, in slot 2
    else if (*open)
      tap(open, 500);
    return at(path);
  }
  // The item of slot 1 dragged to the stage point `q` and let go there.
  void dropAt(Point q) {
    const Point p = centre(*slot(1), *g.stage);
    g.stage->pointerDown(p.x, p.y);
    g.stage->pointerMove(q.x, q.y);
    g.wait(50);
    g.stage->pointerUp(q.x, q.y);
  }
  DisplayObjectPtr slot(int k) const { return level->gameMc->find("mcContent.mcContainer.i" + std::to_string(k)); }
};

struct Level2Drops : DropFixture, ::testing::WithParamInterface<DropRow> {};

TEST_P(Level2Drops, TheRowsItemIsTakenAndItsTargetPlaysOn) {
  const DropRow& r = GetParam();
  auto target = openAt(r.scene, r.keys, r.open, r.kind, r.target);
  ASSERT_TRUE(target) << r.target;
  ASSERT_EQ(target->currentLabel(), r.label);
  const int points = level->procount;
  sounds();
  g.drag(*slot(1), *target);
  EXPECT_EQ(record(r.counter), r.value);
  EXPECT_FALSE(holds(*level, r.kind));
  EXPECT_GT(level->procount, points) << "one progress step";
  const std::vector<std::string> heard = sounds();
  if (*r.sound) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), std::string(r.sound) + "_2"), heard.end()) << r.sound;
  } else {
    EXPECT_EQ(heard, std::vector<std::string>{}) << "the row plays no sound";
  }
  EXPECT_EQ(level->gameMc->mouseChildren(), !r.blocks) << "input after the drop";
  if (r.blocks) {
    EXPECT_TRUE(target->isPlaying()) << "the target plays on from " << r.label;
  }
  g.wait(4000);
  EXPECT_TRUE(level->gameMc->mouseChildren()) << "the target's next step takes input again";
}

TEST_P(Level2Drops, AnotherKindIsRefusedAndGoesBack) {
  const DropRow& r = GetParam();
  const int other = r.kind == 1 ? 3 : 1;
  auto target = openAt(r.scene, r.keys, r.open, other, r.target);
  ASSERT_TRUE(target);
  const int before = record(r.counter);
  g.drag(*slot(1), *target);
  g.wait(500);
  EXPECT_EQ(record(r.counter), before);
  EXPECT_TRUE(holds(*level, other));
  EXPECT_EQ(target->currentLabel(), r.label);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

// Drops that no row takes: the counters all stay, the item goes back to its slot, and input stays
// on.
struct Refused {
  const char* name;
  const char* scene;
  RecordKeys keys;
  const char* open;
  const char* onto;
  int kind;
  bool beside = false;  // let go just left of `onto` instead of over it
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

const Refused kRefused[] = {
    {"hot_point_off_the_window", "main2", {}, "i2", "panell.mc", 4, true},
    {"coin_letter_before_the_key", "main3", {}, "", "coin", 10},
    {"sled_rope_a_step_early", "main1", {{"puzzle2", Value(1)}}, "mov2", "panell.n2.mc2.mc2a", 3},
    {"star_a_step_early", "main4", {}, "mov15", "panell.n15.mc15.mc15a", 24},
    {"cellar_window_a_step_early", "main2", {{"ipuzzle3", Value(1)}}, "i7", "panell.mc", 6},
    {"stand_under_an_open_panel", "main1", {}, "mov2", "mc1", 8},
    {"workshop_has_no_rows", "main2", {}, "", "mov4", 4},
    {"loft_has_no_rows", "main5", {}, "", "zoom53", 4},
    {"star_mark_given_twice", "main4", {{"puzzle15", Value(2)}, {"puzzle15a", Value(1)}}, "mov15",
     "panell.n15.mc15.mc15a", 17},
    {"window_kind_over_a_panel", "main4", {{"puzzle15", Value(2)}}, "mov15", "panell.n15.mc15.mc15a", 18},
    {"paint_shelf_waiting", "main2", {}, "mov6", "panell.n6.mc6.mc6a", 4},
    {"clock_waiting", "main2", {}, "mov7", "panell.n7.mc7.mc7a", 4},
};

struct Level2Refused : DropFixture, ::testing::WithParamInterface<Refused> {};
TEST_P(Level2Refused, NothingChangesAndTheItemGoesBack) {
  const Refused& r = GetParam();
  auto onto = openAt(r.scene, r.keys, r.open, r.kind, r.onto);
  ASSERT_TRUE(onto) << r.onto;
  ASSERT_TRUE(holds(*level, r.kind));
  std::vector<int> before;
  for (std::string_view c : level2::counters()) before.push_back(level->counter(c));
  const Point home{slot(1)->x(), slot(1)->y()};
  if (r.beside) {
    const Rect box = onto->getBounds(g.stage.get());
    dropAt({box.x - 20, box.y + box.height / 2});
  } else {
    g.drag(*slot(1), *onto);
  }
  g.wait(500);
  std::vector<int> after;
  for (std::string_view c : level2::counters()) after.push_back(level->counter(c));
  EXPECT_EQ(after, before);
  EXPECT_TRUE(holds(*level, r.kind));
  EXPECT_EQ(slot(1)->x(), home.x) << "back in its slot";
  EXPECT_EQ(slot(1)->y(), home.y);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Refused, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Level2, Level2Drops, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<DropRow>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace quorlin::testing
