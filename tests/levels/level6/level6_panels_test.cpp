// Level 6's close-up panels opened from a saved game: each comes to rest at its first unfinished
// step, shows the item of a pick-up step until it is taken, and its drop target's tap area shows
// the panel's message only while the drop is still to be made. The two panels that wait for a
// puzzle screen play on by themselves once that screen has been left solved.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6Panels : ::testing::Test, EveryLevelGame {
  // Hard mode on the cold route (or `hot`), the intro seen and the gun's panel opened once, in
  // the room that owns panel `k`, with the record's other keys; then the panel opened.
  void open(int k, std::vector<std::pair<std::string_view, Value>> keys, bool hot = false) {
    keys.insert(keys.begin(), {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(hot ? 1 : 0)},
                               {"puzzle40", Value(1)}, {"tasvar1", Value(2)}});
    const char* room = k <= 7 ? "main1" : k <= 9 ? "main2" : k <= 12 ? "main3" : k <= 23 ? "main4" : "main5";
    start(6, room, 2, std::span(keys.data(), keys.size()));
    level->roomsPart().phitfun(k);
    g.wait(3000);
    ASSERT_TRUE(at("panell")->visible());
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  MovieClipPtr steps(int k) const {
    const std::string n = std::to_string(k);
    return at("panell.n" + n + ".mc" + n + ".mc" + n + "a");
  }
  // The first object named `name` below `root`, depth first.
  static DisplayObjectPtr below(const DisplayObjectPtr& root, std::string_view name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(root);
    if (!container) return nullptr;
    for (const DisplayObjectPtr& child : container->children()) {
      if (child->name() == name) return child;
      if (auto found = below(child, name)) return found;
    }
    return nullptr;
  }
  int messageAfterTap(const DisplayObjectPtr& area) {
    auto box = at("Mtxt");
    g.tap(area);
    g.wait(100);
    return box->visible() ? box->currentFrame() : 0;
  }
};

struct PanelCase {
  int panel;
  std::vector<std::pair<std::string_view, Value>> keys;
  const char* rests;          // the step label the animation clip rests at
  const char* item = nullptr; // an item of the clip ...
  bool itemShown = false;     // ... and whether it shows
  int message = -1;           // a tap on the tap area: the message shown (0 none), -1 not tapped
  bool hot = false;
};

TEST_F(Level6Panels, EachPanelRestsAtItsFirstOpenStep) {
  const Value v0(0), v1(1), v2(2), v3(3);
  const PanelCase cases[] = {
      {2, {{"puzzle2", v0}, {"puzzle51", v0}}, "a1"},
      {2, {{"puzzle2", v0}, {"puzzle51", v1}}, "a1"},
      {2, {{"puzzle2", v1}}, "a2"},
      {2, {{"puzzle2", v2}}, "a3", "obj2", true},
      {2, {{"puzzle2", v3}}, "a3", "obj2", false},
      {3, {{"puzzle3", v0}}, "a1", nullptr, false, 16},
      {3, {{"puzzle3", v1}}, "a2", "obj3", true},
      {3, {{"puzzle3", v1}}, "a2", "obj4", true},
      {3, {{"puzzle3", v1}, {"puzzle2a", v1}}, "a2", "obj3", false},
      {3, {{"puzzle3", v1}, {"puzzle2a", v1}}, "a2", "obj4", true},
      {3, {{"puzzle3", v1}, {"puzzle2b", v1}}, "a2", "obj3", true},
      {3, {{"puzzle3", v1}, {"puzzle2b", v1}}, "a2", "obj4", false},
      {4, {{"puzzle4", v0}}, "a1", nullptr, false, 8},
      {4, {{"puzzle4", v1}}, "a2", nullptr, false, 0},
      {5, {{"puzzle5", v0}}, "a1", nullptr, false, 6, true},
      {5, {{"puzzle5", v1}}, "a2", nullptr, false, -1, true},
      {5, {{"puzzle5", v2}}, "a3", "obj5", true, -1, true},
      {5, {{"puzzle5", v3}}, "a3", "obj5", false, -1, true},
      {6, {{"puzzle17", v1}, {"puzzle6", v0}}, "a1", nullptr, false, 5},
      {6, {{"puzzle17", v1}, {"puzzle6", v1}}, "a2", "obj14", true, 0},
      {6, {{"puzzle17", v1}, {"puzzle6", v2}}, "a2", "obj14", false},
      {7, {{"puzzle7", v0}}, "a1", nullptr, false, 4},
      {7, {{"puzzle7", v1}}, "a2", "obj9", true},
      {7, {{"puzzle7", v2}}, "a2", "obj9", false},
      {8, {{"puzzle8", v0}}, "a1", nullptr, false, -1, true},
      {8, {{"puzzle8", v1}}, "a2", "obj7", true, -1, true},
      {8, {{"puzzle8", v2}}, "a2", "obj7", false, -1, true},
      {9, {{"puzzle9", v0}, {"puzzle52", v1}}, "a1"},
      {9, {{"puzzle9", v1}}, "a2", "obj8", true},
      {9, {{"puzzle9", v2}}, "a2", "obj8", false},
      {10, {{"puzzle10", v0}}, "a1"},
      {10, {{"puzzle10", v1}}, "a2"},
      {10, {{"puzzle10", v2}}, "a3", "obj10", true},
      {10, {{"puzzle10", v3}}, "a3", "obj10", false},
      {11, {{"puzzle11", v0}}, "a1", nullptr, false, 12},
      {11, {{"puzzle11", v1}}, "a2", "obj11", true},
      {11, {{"puzzle11", v2}}, "a2", "obj11", false},
  };
  for (const PanelCase& c : cases) {
    std::string what = "a" + std::to_string(c.panel) + (c.hot ? " hot" : " cold");
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    open(c.panel, c.keys, c.hot);
    auto clip = steps(c.panel);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentLabel(), c.rests);
    if (c.item) {
      auto item = clip->findAs<MovieClip>(c.item);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->visible(), c.itemShown);
    }
    if (c.message >= 0) {
      auto area = clip->find("objtext");
      if (c.message > 0 || (area && area->visible())) {
        ASSERT_TRUE(area);
        EXPECT_EQ(messageAfterTap(area), c.message);
      }
    }
    g.releaseShell();
  }
}

// The cellar's, attic's and tower's panels.
TEST_F(Level6Panels, TheLaterPanelsRestAtTheirFirstOpenStep) {
  const Value v0(0), v1(1), v2(2), v3(3), v4(4), v5(5);
  const Value yes(true);
  const PanelCase cases[] = {
      {12, {{"puzzle12", v0}}, "a1"},
      {12, {{"puzzle12", v1}}, "a2"},
      {12, {{"puzzle12", v2}}, "a3", "obj17", true},
      {12, {{"puzzle12", v2}}, "a3", "obj16", true},
      {12, {{"puzzle12", v3}}, "a4", "obj17", false, 13},
      {12, {{"puzzle12", v3}}, "a4", "obj16", true},
      {12, {{"puzzle12", v3}, {"puzzle12a", v1}}, "a4", "obj16", false},
      {12, {{"puzzle12", v4}}, "a5", "obj23", true},
      {12, {{"puzzle12", v4}}, "a5", "obj16", true},
      {12, {{"puzzle12", v5}}, "a5", "obj23", false},
      {21, {{"puzzle21", v0}}, "a1", nullptr, false, 0},
      {21, {{"puzzle21", v1}}, "a2", "obj24", true},
      {21, {{"puzzle21", v2}}, "a2", "obj24", false},
      {22, {{"puzzle22", v0}}, "a1"},
      {22, {{"puzzle22", v1}}, "a2", "obj25", true},
      {22, {{"puzzle22", v2}}, "a2", "obj25", false},
      {23, {{"puzzle23", v0}}, "a1", nullptr, false, 0},
      {23, {{"puzzle23", v1}}, "a2", "obj26", true},
      {23, {{"puzzle23", v1}}, "a2", "obj27", false},
      {23, {{"puzzle23", v1}, {"_Mediummode", yes}}, "a2", "obj27", true},
      {23, {{"puzzle23", v1}, {"_Mediummode", yes}}, "a2", "obj26", false},
      {23, {{"puzzle23", v2}}, "a2", "obj26", false},
      {24, {{"puzzle24", v0}}, "a1", nullptr, false, 0},
      {24, {{"puzzle24", v1}}, "a2", "obj29", true},
      {24, {{"puzzle24", v2}}, "a2", "obj29", false},
  };
  for (const PanelCase& c : cases) {
    std::string what = "a" + std::to_string(c.panel);
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    open(c.panel, c.keys);
    auto clip = steps(c.panel);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentLabel(), c.rests);
    if (c.item) {
      auto item = clip->findAs<MovieClip>(c.item);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->visible(), c.itemShown);
    }
    if (c.message >= 0) {
      auto area = clip->find("objtext");
      if (c.message > 0 || (area && area->visible())) {
        ASSERT_TRUE(area);
        EXPECT_EQ(messageAfterTap(area), c.message);
      }
    }
    g.releaseShell();
  }
}

// The shelf and the basket hold one item each, shown until its counter says taken, whichever
// owner of the counter took it.
TEST_F(Level6Panels, TheShelfAndTheBasketShowTheirItemUntilTaken) {
  struct Case {
    int panel;
    const char* counter;
    const char* item;
  };
  for (const Case& c : {Case{19, "puzzle19", "obj22"}, Case{20, "puzzle20", "obj23"}}) {
    for (int n : {0, 1}) {
      SCOPED_TRACE(std::string(c.counter) + "=" + std::to_string(n));
      open(c.panel, {{c.counter, Value(n)}});
      auto item = below(at("panell.n" + std::to_string(c.panel)), c.item);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->visible(), n == 0);
      g.releaseShell();
    }
  }
}

// The fuse board before its first click offers no pick-up of the pin.
TEST_F(Level6Panels, TheFuseBoardOffersThePinOnlyOnceOpen) {
  open(12, {{"puzzle12", Value(0)}});
  auto pin = below(steps(12), "obj16");
  if (pin && pin->visible()) {
    g.tap(pin);
    g.wait(2500);
  }
  EXPECT_EQ(level->recordData()->get("puzzle12a").toInt(), 0);
}

// The tower's key lid, once its keys are solved, takes the bag's item of kind 20 at its pick-up
// step, once nothing else waits for it: the chest has had its item and, on the cold route, the
// ice has had kind 20 too. Taken while the ice still waits, the cold route could not be finished.
TEST_F(Level6Panels, TheKeyLidTakesKindTwentyOutOfTheBagOnceNothingWaitsForIt) {
  struct Case {
    bool hot;
    int chest;
    int ice;
    bool taken;
  };
  const Case cases[] = {{true, 1, 0, true}, {false, 1, 4, true}, {false, 1, 3, false}, {true, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hot ? "hot" : "cold") + " puzzle6=" + std::to_string(c.chest) +
                 " puzzle18=" + std::to_string(c.ice));
    open(24, {{"puzzle24", Value(1)}, {"puzzle6", Value(c.chest)}, {"puzzle18", Value(c.ice)}, {"invFrameHint", bagOf({20, 5})}},
         c.hot);
    EXPECT_EQ(holds(*level, 20), !c.taken);
    EXPECT_TRUE(holds(*level, 5));
    g.releaseShell();
  }
}

// The hint slides of the fuse board and the key lid: shown once read, until solved.
TEST_F(Level6Panels, TheHintSlidesShowOnceReadUntilSolved) {
  struct Case {
    int panel;
    const char* flag;
    const char* counter;
    int value;
    bool shown;
  };
  const Case cases[] = {{12, "slide2", "puzzle12", 1, true},  {12, "slide2", "puzzle12", 2, false},
                        {24, "slide3", "puzzle24", 0, true},  {24, "slide3", "puzzle24", 1, false}};
  for (const Case& c : cases) {
    for (int flag : {0, 1}) {
      SCOPED_TRACE(std::string(c.flag) + "=" + std::to_string(flag) + " " + c.counter + "=" + std::to_string(c.value));
      open(c.panel, {{c.flag, Value(flag)}, {c.counter, Value(c.value)}});
      EXPECT_EQ(at("panell.n" + std::to_string(c.panel) + "." + c.flag)->visible(), c.shown && flag == 1);
      g.releaseShell();
    }
  }
}

// Panel a1's item lies in the panel itself, shown until taken.
TEST_F(Level6Panels, TheHooksItemShowsUntilTaken) {
  open(1, {{"puzzle1", Value(0)}});
  EXPECT_TRUE(at("panell.n1.obj1")->visible());
  g.tap(at("panell.n1.obj1"));
  g.wait(2500);
  EXPECT_EQ(level->recordData()->get("puzzle1").toInt(), 1);
  g.releaseShell();
  open(1, {{"puzzle1", Value(1)}});
  EXPECT_FALSE(at("panell.n1.obj1")->visible());
}

// The panels after a puzzle screen play on by themselves once it was left solved (2), counting
// the step without a progress point, and rest at the next step.
TEST_F(Level6Panels, APanelAfterItsPuzzleScreenPlaysOnWithoutAProgressStep) {
  struct Case {
    int panel;
    const char* screen;
    const char* counter;
  };
  for (const Case& c : {Case{2, "puzzle51", "puzzle2"}, Case{9, "puzzle52", "puzzle9"}}) {
    SCOPED_TRACE(c.panel);
    open(c.panel, {{c.screen, Value(2)}, {"procount", Value(5)}});
    EXPECT_EQ(level->recordData()->get(c.counter).toInt(), 1);
    EXPECT_EQ(steps(c.panel)->currentLabel(), "a2");
    EXPECT_EQ(level->recordData()->get("procount").toInt(), 5);
    g.releaseShell();
  }
}

// Panel a6 in hard mode: before the gun's step it rests at its opening; after it, opened for the
// first time, it plays its opening and counts it seen.
TEST_F(Level6Panels, TheChestPlaysItsOpeningOnceInHardMode) {
  start(6, "main1", 2, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"tasvar1", Value(2)}, {"puzzle17", Value(1)}});
  g.wait(6000);
  ASSERT_EQ(at("panell")->currentLabel(), "a6");
  EXPECT_EQ(steps(6)->currentLabel(), "a1");
  EXPECT_EQ(level->recordData()->get("puzzle40").toInt(), 1);
}

// The slide of panel a10's paid hint shows once it was closed, until the dials are solved.
TEST_F(Level6Panels, TheDialsHintSlideShowsOnceReadUntilSolved) {
  struct Case {
    int slide;
    int dials;
    bool shown;
  };
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, true}, Case{1, 2, false}}) {
    SCOPED_TRACE("slide1=" + std::to_string(c.slide) + " puzzle10=" + std::to_string(c.dials));
    open(10, {{"slide1", Value(c.slide)}, {"puzzle10", Value(c.dials)}});
    EXPECT_EQ(at("panell.n10.slide1")->visible(), c.shown);
    g.releaseShell();
  }
}

// Sparkle markers are medium mode's alone: in hard mode none shows on a drop target.
TEST_F(Level6Panels, NoSparkleShowsInHardMode) {
  for (int k : {3, 4, 7, 11}) {
    SCOPED_TRACE(k);
    open(k, {});
    auto spark = steps(k)->findAs<MovieClip>("spark");
    if (spark) {
      for (const DisplayObjectPtr& child : spark->children()) EXPECT_FALSE(child->visible()) << child->name();
    }
    g.releaseShell();
  }
}

// The six dials of panel a10, played by taps: each starts at 3 and turns 1, 2, 3, 4, 1; the turned
// dial glows green inside; 1, 2, 4, 1, 1, 1 then the check solves it with no progress step, and
// any other check sets all six back to 3.
struct Level6Dials : Level6Panels {
  void openDials() { open(10, {{"puzzle10", Value(1)}, {"procount", Value(3)}}); }
  MovieClipPtr board() const { return steps(10)->findAs<MovieClip>("puz65"); }
  MovieClipPtr dial(int k) const { return board()->findAs<MovieClip>("a" + std::to_string(k)); }
  void turn(int k, int times = 1) {
    for (int i = 0; i < times; ++i) {
      g.tap(dial(k));
      g.wait(50);
    }
  }
  void check() {
    g.tap(board()->find("w1"));
    g.wait(50);
  }
  std::vector<int> dials() const {
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k) out.push_back(dial(k)->currentFrame());
    return out;
  }
  // From 3: 1 twice, 2 three times, 4 once, 1 twice.
  void toTheAnswer() {
    for (auto [k, n] : {std::pair{1, 2}, {2, 3}, {3, 1}, {4, 2}, {5, 2}, {6, 2}}) turn(k, n);
  }
};

TEST_F(Level6Dials, TheAnswerCheckedSolvesTheDialsWithoutAProgressStep) {
  openDials();
  EXPECT_EQ(dials(), (std::vector<int>{3, 3, 3, 3, 3, 3}));
  turn(3);  // 3 -> 4
  EXPECT_EQ(dial(3)->currentFrame(), 4);
  ASSERT_EQ(dial(3)->filters().size(), 1u);
  EXPECT_EQ(dial(3)->filters()[0].color, 0x00FF00u);
  EXPECT_TRUE(dial(3)->filters()[0].inner);
  EXPECT_EQ(dial(3)->filters()[0].blurX, 25);
  turn(3, 2);  // 4 -> 1 -> 2: the dial wraps
  EXPECT_EQ(dial(3)->currentFrame(), 2);
  turn(3, 2);  // back at 4
  for (auto [k, n] : {std::pair{1, 2}, {2, 3}, {4, 2}, {5, 2}}) turn(k, n);
  turn(6);
  EXPECT_TRUE(dial(6)->filters().size() == 1u && dial(5)->filters().empty());
  turn(6);
  EXPECT_EQ(dials(), (std::vector<int>{1, 2, 4, 1, 1, 1}));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(dial(k)->filters().empty()) << k;
  check();
  g.wait(6000);
  EXPECT_EQ(level->recordData()->get("puzzle10").toInt(), 2);
  EXPECT_EQ(level->recordData()->get("procount").toInt(), 3);
  EXPECT_EQ(steps(10)->currentLabel(), "a3");
}

TEST_F(Level6Dials, AWrongCheckSetsEveryDialBackToThree) {
  openDials();
  turn(1);
  turn(2, 2);
  check();
  g.wait(400);
  EXPECT_EQ(dials(), (std::vector<int>{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(level->recordData()->get("puzzle10").toInt(), 1);
}

// Once the dials showed the answer, a later turn still checks right; a restart forgets it.
TEST_F(Level6Dials, TheAnswerOnceShownStaysRightUntilTheBoardIsSetUpAgain) {
  openDials();
  toTheAnswer();
  turn(1);
  check();
  g.wait(6000);
  EXPECT_EQ(level->recordData()->get("puzzle10").toInt(), 2);
  g.releaseShell();
  openDials();
  toTheAnswer();
  turn(1);
  g.tap(level->solveUI1->find("n2"));
  g.wait(100);
  EXPECT_EQ(dials(), (std::vector<int>{3, 3, 3, 3, 3, 3}));
  check();
  g.wait(6000);
  EXPECT_EQ(level->recordData()->get("puzzle10").toInt(), 1);
}

// The fuse board's seven pieces, from 1 2 2 1 2 1 2: a tap flips two, 7, 2 and 3 solve it (6 for
// 2, 5 for 3) with no progress step; 4 flips 4 and 5 and leaves 3.
TEST_F(Level6Panels, TheFuseBoardIsSolvedByThreeTaps) {
  auto piece = [this](int k) { return steps(12)->findAs<MovieClip>("queen.a" + std::to_string(k)); };
  auto pieces = [&] {
    std::vector<int> out;
    for (int k = 1; k <= 7; ++k) out.push_back(piece(k)->currentFrame());
    return out;
  };
  auto tap = [&](int k) {
    g.tap(piece(k));
    g.wait(50);
  };
  open(12, {{"puzzle12", Value(1)}});
  EXPECT_EQ(pieces(), (std::vector<int>{1, 2, 2, 1, 2, 1, 2}));
  tap(4);
  EXPECT_EQ(pieces(), (std::vector<int>{1, 2, 2, 2, 1, 1, 2}));
  tap(4);
  EXPECT_EQ(pieces(), (std::vector<int>{1, 2, 2, 1, 2, 1, 2}));
  g.releaseShell();
  for (auto taps : {std::vector<int>{7, 2, 3}, std::vector<int>{3, 6, 7}, std::vector<int>{5, 7, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(taps));
    open(12, {{"puzzle12", Value(1)}, {"procount", Value(6)}});
    for (int k : taps) {
      EXPECT_EQ(level->recordData()->get("puzzle12").toInt(), 1);
      tap(k);
    }
    g.wait(2000);
    EXPECT_EQ(level->recordData()->get("puzzle12").toInt(), 2);
    EXPECT_EQ(level->recordData()->get("procount").toInt(), 6);
    EXPECT_EQ(steps(12)->currentLabel(), "a3");
    g.releaseShell();
  }
}

// The key lid's four keys, from 3 1 2 3, each press moving one on (from the last frame to the
// first): at 2 3 1 2 the lid opens, with no progress step.
TEST_F(Level6Panels, TheKeyLidOpensAtItsAnswer) {
  open(24, {{"procount", Value(6)}});
  auto key = [this](int k) { return steps(24)->findAs<MovieClip>("n" + std::to_string(k)); };
  std::vector<int> start;
  for (int k = 1; k <= 4; ++k) start.push_back(key(k)->currentFrame());
  EXPECT_EQ(start, (std::vector<int>{3, 1, 2, 3}));
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(level->recordData()->get("puzzle24").toInt(), 0);
      g.tap(key(k));
      g.wait(300);
    }
  g.wait(3000);
  EXPECT_EQ(level->recordData()->get("puzzle24").toInt(), 1);
  EXPECT_EQ(level->recordData()->get("procount").toInt(), 6);
}

}  // namespace
}  // namespace quorlin::testing
