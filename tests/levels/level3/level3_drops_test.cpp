// Level 3's drops, each dragged from the bag through the stage's input: every target takes its
// kind at its step, raising its counter, sounding its sound and giving a progress step, and takes
// nothing else, nor its own kind at another step; the bell frame takes its three bells in any
// order; the yard gate takes its items only with nothing open over the room.
#include <string>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct Level3Drops : Level3Game {
  long effects() const {
    long n = 0;
    for (const std::string& line : g.audio.log()) n += line.starts_with("play ") && line.find("_3 ") != std::string::npos;
    return n;
  }
  // Opens a panel by its number, or a window by a press on its item in bag slot 1.
  void open(int panel) {
    if (panel > 0) {
      level->roomsPart().phitfun(panel);
    } else {
      g.tap(level->bag().itemClip(1));
    }
    g.wait(1500);
  }
};

struct Row {
  const char* name;
  const char* room;
  RecordKeys keys;      // the step's state
  int panel;            // the panel opened; 0: the window of the item in slot 1
  const char* view;     // the overlay's label
  const char* target;   // the target clip
  const char* label;    // where it waits
  std::vector<int> bag;  // the item dropped is in slot 2 (slot 1 with no window)
  const char* counter;
  int to;
  const char* sound;  // "" none
};

const RecordKeys kHall = {{"puzzle1c", Value(1)}, {"panel4", Value(1)}, {"panel5", Value(1)}};
RecordKeys with(RecordKeys keys, const RecordKeys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

const Row kRows[] = {
    {"tin", "main2", {{"puzzle1c", Value(1)}, {"ipuzzle1", Value(1)}}, 0, "iner1", "panell.mc", "a2", {4, 2}, "ipuzzle1", 2, "metalattach"},
    {"case", "main1", {{"dynamicgame", Value(true)}, {"puzzle18", Value(1)}}, 0, "iner5", "panell.mc", "a1", {17, 8}, "ipuzzle5", 1, "knifeboxopen"},
    {"a1", "main1", {}, 1, "a1", "panell.n1.mc1.mc1a", "a1", {3}, "puzzle1", 1, ""},
    {"a2", "main1", {}, 2, "a2", "panell.n2.mc2.mc2a", "a1", {5}, "puzzle2", 1, ""},
    {"a4", "main1", {{"puzzle4", Value(1)}}, 4, "a4", "panell.n4.mc4.mc4a", "a2", {1}, "puzzle4", 2, ""},
    {"a6", "main2", kHall, 6, "a6", "panell.n6.mc6.mc6a", "a1", {18}, "puzzle6", 1, "buttonclick"},
    {"a7cloth", "main2", with(kHall, {{"dynamicgame", Value(true)}, {"puzzle7a", Value(1)}}), 7, "a7", "panell.n7.mc7.mc7a", "a1", {16}, "puzzle7", 1, "cloth"},
    {"a7bandage", "main2", with(kHall, {{"dynamicgame", Value(true)}, {"puzzle7a", Value(1)}, {"puzzle7", Value(1)}}), 7, "a7", "panell.n7.mc7.mc7a", "a2", {15}, "puzzle7", 2, "bandage"},
    {"a9leaf", "main2", kHall, 9, "a9", "panell.n9.mc9.mc9a", "a1", {8}, "puzzle9", 1, "leafslide"},
    {"a9fuse", "main2", with(kHall, {{"puzzle9", Value(1)}}), 9, "a9", "panell.n9.mc9.mc9a", "a2", {10}, "puzzle9", 2, ""},
    {"a12", "main2", kHall, 12, "a12", "panell.n12.mc12.mc12a", "a1", {7}, "puzzle12", 1, ""},
    {"a21", "main4", {{"puzzle1c", Value(1)}}, 21, "a21", "panell.n21.mc21.mc21a", "a1", {23}, "puzzle21", 1, ""},
    {"a23", "main4", {{"puzzle1c", Value(1)}}, 23, "a23", "panell.n23.mc23.mc23a", "a1", {29}, "puzzle23", 1, ""},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }
struct DropRow : Level3Drops, ::testing::WithParamInterface<Row> {
  void openAtStep(const Row& r, int dropped) {
    std::vector<int> kinds = r.bag;
    kinds.back() = dropped;
    auto list = std::make_shared<Array>();
    for (int k : kinds) list->dense.push_back(Value(k));
    RecordKeys keys = r.keys;
    keys.push_back({"puzzle17c", Value(1)});  // no bell given at the start
    keys.push_back({"invFrameHint", Value(list)});
    start(r.room, keys);
    open(r.panel);
    ASSERT_TRUE(at("panell")->visible());
    ASSERT_EQ(at("panell")->currentLabel(), r.view);
    ASSERT_EQ(at(r.target)->currentLabel(), r.label);
  }
};

TEST_P(DropRow, TakesItsKindAtItsStep) {
  const Row& r = GetParam();
  const int kind = r.bag.back();
  openAtStep(r, kind);
  const int before = record(r.counter), progress = record("procount");
  g.audio.clearLog();
  dragFromBag(static_cast<int>(r.bag.size()), r.target);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "held until the next step";
  EXPECT_EQ(record(r.counter), r.to);
  EXPECT_EQ(before, r.to - 1);
  EXPECT_FALSE(inBag(kind));
  EXPECT_GT(record("procount"), progress);
  if (*r.sound) {
    EXPECT_EQ(played(std::string(r.sound) + "_3"), 1);
  } else {
    EXPECT_EQ(effects(), 0);
  }
  g.wait(5000);
  EXPECT_TRUE(level->gameMc->mouseChildren()) << "given back by the next step";
}

TEST_P(DropRow, TakesNoOtherKind) {
  const Row& r = GetParam();
  openAtStep(r, 24);
  const int before = record(r.counter), progress = record("procount");
  dragFromBag(static_cast<int>(r.bag.size()), r.target);
  g.wait(300);
  EXPECT_EQ(record(r.counter), before);
  EXPECT_EQ(record("procount"), progress);
  EXPECT_TRUE(inBag(24));
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

INSTANTIATE_TEST_SUITE_P(Level3, DropRow, ::testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

// The fuse is taken only once the leaf is in: the stuck window's target at its first step
// refuses it.
TEST_F(Level3Drops, TheWindowPanelRefusesTheFuseBeforeTheLeaf) {
  start("main2", with(kHall, {{"puzzle17c", Value(1)}, {"invFrameHint", bag({10})}}));
  open(9);
  dragFromBag(1, "panell.n9.mc9.mc9a");
  g.wait(300);
  EXPECT_EQ(record("puzzle9"), 0);
  EXPECT_TRUE(inBag(10));
}

// The three bells hang in any order, each with its sound, its mark and a progress step; only the
// third holds the stage and plays the frame on.
TEST_F(Level3Drops, TheBellsHangInAnyOrderAndOnlyTheThirdPlaysTheFrameOn) {
  start("main3", {{"puzzle1c", Value(1)}, {"puzzle16", Value(1)}, {"invFrameHint", bag({6, 13, 19})}});
  open(17);
  ASSERT_EQ(at("panell.n17.mc17.mc17a")->currentLabel(), "a1");
  struct Bell {
    int kind;
    const char* counter;
    const char* mark;
  };
  int hung = 0;
  for (const Bell& b : {Bell{19, "puzzle17c", "l3"}, Bell{6, "puzzle17b", "l2"}, Bell{13, "puzzle17a", "l1"}}) {
    SCOPED_TRACE(b.counter);
    int slot = 0;
    for (int k = 1; k <= 3; ++k)
      if (level->bag().placedAt(k) && level->bag().slotKind(k) == b.kind) slot = k;
    ASSERT_GT(slot, 0);
    const int progress = record("procount");
    EXPECT_FALSE(at("panell.n17.mc17.mc17a." + std::string(b.mark))->visible());
    g.audio.clearLog();
    dragFromBag(slot, "panell.n17.mc17.mc17a");
    ++hung;
    EXPECT_EQ(record(b.counter), 1);
    EXPECT_EQ(played("bell_3"), 1);
    EXPECT_FALSE(inBag(b.kind));
    EXPECT_TRUE(at("panell.n17.mc17.mc17a." + std::string(b.mark))->visible());
    EXPECT_GT(record("procount"), progress);
    if (hung < 3) {
      EXPECT_EQ(record("puzzle17"), 0);
      EXPECT_TRUE(level->gameMc->mouseChildren());
      EXPECT_EQ(at("panell.n17.mc17.mc17a")->currentLabel(), "a1");
    } else {
      EXPECT_EQ(record("puzzle17"), 1);
      EXPECT_FALSE(level->gameMc->mouseChildren());
    }
  }
}

// The yard gate takes the wedge with nothing open over the yard, and not the seal before it.
TEST_F(Level3Drops, TheGateTakesItsItemOnlyWithTheOverlayHidden) {
  start("main5", {{"puzzle1c", Value(1)}, {"puzzle17c", Value(1)}, {"invFrameHint", bag({30, 25})}});
  ASSERT_EQ(at("mc25")->currentLabel(), "a1");
  dragFromBag(1, "mc25");
  g.wait(300);
  EXPECT_EQ(record("puzzle25"), 0) << "the seal before the wedge";
  EXPECT_TRUE(inBag(30));
  open(24);
  ASSERT_TRUE(at("panell")->visible());
  dragFromBag(2, "mc25");
  g.wait(300);
  EXPECT_EQ(record("puzzle25"), 0) << "a panel open over the yard";
  EXPECT_TRUE(inBag(25));
  g.tap(level->gameMc->find("panell.but"));
  g.wait(800);
  ASSERT_FALSE(at("panell")->visible());
  const int progress = record("procount");
  g.audio.clearLog();
  dragFromBag(2, "mc25");
  EXPECT_EQ(record("puzzle25"), 1);
  EXPECT_EQ(played("fix_3"), 1);
  EXPECT_FALSE(inBag(25));
  EXPECT_GT(record("procount"), progress);
  EXPECT_FALSE(level->gameMc->mouseChildren());
}

// A release over a waiting target clears the hint marks, whether or not the item is taken.
TEST_F(Level3Drops, AReleaseOverAWaitingTargetClearsTheHintMarks) {
  for (int kind : {24, 3}) {
    SCOPED_TRACE(kind);
    start("main1", {{"puzzle17c", Value(1)}, {"invFrameHint", bag({kind})}});
    open(1);
    auto pointer = at("FreeZoomHintpath_mc");
    ASSERT_TRUE(pointer);
    pointer->setVisible(true);
    dragFromBag(1, "panell.n1.mc1.mc1a");
    EXPECT_FALSE(pointer->visible());
    EXPECT_EQ(record("puzzle1"), kind == 3 ? 1 : 0);
    g.wait(2000);
    g.releaseShell();
  }
}

// The gate's cover names what it waits for: the wedge (message 4), then the seal (message 10),
// each for three seconds.
TEST_F(Level3Drops, TheGatesCoverNamesWhatItWaitsFor) {
  struct Case {
    int puzzle25, message;
  };
  for (const Case& c : {Case{0, 4}, Case{1, 10}}) {
    SCOPED_TRACE(c.message);
    start("main5", {{"puzzle1c", Value(1)}, {"puzzle25", Value(c.puzzle25)}});
    g.wait(2000);
    ASSERT_EQ(at("mc25")->currentLabel(), c.puzzle25 ? "a2" : "a1");
    g.tap(at("mc25.objtext"));
    g.wait(50);
    auto box = at("Mtxt");
    ASSERT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.message);
    g.wait(2900);
    EXPECT_TRUE(box->visible());
    g.wait(100);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(record("puzzle25"), c.puzzle25);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
