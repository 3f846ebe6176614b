// Level 7's item windows opened from a saved game: each rests at its first step not done, its
// taken items hidden; a drop window's tap area says its message while the drop waits; the last
// item taken closes the window, finishes its counter and takes the opening item out of the bag.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level7ItemWindows : ::testing::Test, EveryLevelGame {
  void open(const char* window, std::vector<std::pair<std::string_view, Value>> keys) {
    keys.insert(keys.begin(), {{"puzzle38", Value(1)}, {"tasvar2", Value(2)}});
    start(7, "main1", 1, std::span(keys.data(), keys.size()));
    level->viewSteps().openWindow(window);
    g.wait(2000);
    ASSERT_TRUE(at("panell")->visible());
    ASSERT_EQ(at("panell")->currentLabel(), window);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  MovieClipPtr mc() const { return at("panell.mc"); }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

TEST_F(Level7ItemWindows, EachWindowRestsAtItsFirstStepNotDone) {
  struct Case {
    const char* window;
    std::vector<std::pair<std::string_view, Value>> keys;
    const char* rests;
    const char* item = nullptr;
    bool shown = false;
    int message = -1;
  };
  const Value v0(0), v1(1), v2(2);
  const Case cases[] = {
      {"iner1", {{"ipuzzle1", v0}}, "a1"},
      {"iner1", {{"ipuzzle1", v1}}, "a2", nullptr, false, 6},
      {"iner1", {{"ipuzzle1", v2}}, "a3"},
      {"iner2", {{"ipuzzle2", v1}}, "a2", "oc2", true},
      {"iner2", {{"ipuzzle2", v1}, {"ipuzzle2a", v1}, {"ipuzzle2b", v1}}, "a2", "oc2a", false},
      {"iner2", {{"ipuzzle2", v1}, {"ipuzzle2a", v1}, {"ipuzzle2b", v1}}, "a2", "oc2c", true},
      {"iner3", {{"ipuzzle3", v0}}, "a1"},
      {"iner3", {{"ipuzzle3", v2}}, "a2", "oc3", false},
      {"iner3", {{"ipuzzle3", v2}}, "a2", "oc3a", true},
      {"iner4", {{"ipuzzle4", v0}}, "a1", nullptr, false, 9},
      {"iner4", {{"ipuzzle4", v1}}, "a2", "oc4", true},
      {"iner8", {{"ipuzzle8", v0}}, "a1", nullptr, false, 6},
      {"iner8", {{"ipuzzle8", v1}}, "a2", "oc8", true},
      {"iner9", {{"ipuzzle9", v0}}, "a1", nullptr, false, 12},
      {"iner9", {{"ipuzzle9", v1}}, "a2", "oc9", true},
  };
  for (const Case& c : cases) {
    std::string what = c.window;
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    open(c.window, c.keys);
    ASSERT_TRUE(mc());
    EXPECT_EQ(mc()->currentLabel(), c.rests);
    if (c.item) {
      auto item = mc()->findAs<MovieClip>(c.item);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->visible(), c.shown);
    }
    if (c.message >= 0) {
      auto box = at("Mtxt");
      g.tap(mc()->find("hit"));
      g.wait(100);
      EXPECT_EQ(box->visible() ? box->currentFrame() : 0, c.message);
    }
    g.releaseShell();
  }
}

// The last of a window's items taken: it closes, its counter reads 3 and its opening item leaves
// the bag; one item short, it stays open with the opening item kept.
TEST_F(Level7ItemWindows, TheLastItemTakenClosesTheWindowAndUsesUpItsOpener) {
  open("iner3", {{"ipuzzle3", Value(1)}, {"invFrameHint", bagOf({6})}});
  g.tap(mc()->find("oc3"));
  g.wait(2500);
  EXPECT_EQ(record("ipuzzle3"), 2);
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_TRUE(holds(*level, 6));
  g.tap(mc()->find("oc3a"));
  g.wait(2500);
  EXPECT_EQ(record("ipuzzle3a"), 1);
  EXPECT_EQ(record("ipuzzle3"), 3);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(holds(*level, 6));
  EXPECT_TRUE(holds(*level, 8));
  EXPECT_TRUE(holds(*level, 9));
}

}  // namespace
}  // namespace quorlin::testing
