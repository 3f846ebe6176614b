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
    start(6, k <= 7 ? "main1" : k <= 9 ? "main2" : "main3", 2, std::span(keys.data(), keys.size()));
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

}  // namespace
}  // namespace quorlin::testing
