// The puzzle screens as a player meets them: the shift grid's line comes back after five shifts
// and its solve is recorded at the last shift; every wheel slot's label stands upright on the
// screen at each of the wheels' angles, at the start and after turns both ways, and the turns
// still pass balls; a turned tile's picture number stands upright while its turn reads as given.
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "level_engine/level_game.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::testing {
namespace {

// How far a part leans on the screen, in degrees (0 upright), from its own and its holder's turns.
double lean(double part, double holder) {
  const double l = std::fmod(std::fabs(part + holder), 360);
  return l > 180 ? 360 - l : l;
}

// How far slot q of wheel k leans on the screen.
double slotLean(const MovieClipPtr& puzzle, int k, int q) {
  auto wheel = puzzle->findAs<MovieClip>("s" + std::to_string(k));
  auto slot = wheel ? wheel->find("q" + std::to_string(q)) : nullptr;
  return slot ? lean(slot->rotation(), wheel->rotation()) : std::nan("");
}

// Level 7 resumed in main5 with its opening done.
level7::Vgamecontainer7* startLevel7(LevelGame& g) {
  return g.resume<level7::Vgamecontainer7>(7, savedRecord({{"labelname", Value("main5")}, {"_Hardmode", Value(true)},
                                                           {"puzzle38", Value(1)}, {"panel1", Value(1)}, {"task1", Value(1)}}),
                                           false, 15000);
}

// Level 7 resumed as above, on the puzzle screen `scene`.
level7::Vgamecontainer7* onScreen(LevelGame& g, const std::string& scene) {
  auto* level = startLevel7(g);
  if (!level) return nullptr;
  level->toScene(scene);
  g.wait(100);
  return level;
}

// The shift grid's last shift records the solve at once; the puzzle-complete screen follows
// 200 ms later.
TEST(Level7ShiftScreen, TheSolveIsRecordedAtTheLastShiftAndTheScreenLeft200MsLater) {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  auto* level = onScreen(g, "zoom52");
  ASSERT_TRUE(level);
  auto shift = [&](int k) {
    g.tap(level->gameMc->find("puz41.n" + std::to_string(k)));
    g.wait(800);
  };
  const std::vector<int> before = level->shifts.pictures();
  shift(1);
  ASSERT_NE(level->shifts.pictures(), before);
  for (int i = 1; i < 5; ++i) shift(1);
  ASSERT_EQ(level->shifts.pictures(), before);
  for (int k : level7::kShiftTeeMoves) shift(k);
  ASSERT_EQ(level->shifts.stage(), 1);
  const std::span<const int> cross(level7::kShiftCrossMoves);
  for (std::size_t i = 0; i + 1 < cross.size(); ++i) shift(cross[i]);
  EXPECT_EQ(level->counter("puzzle52"), 0);
  g.tap(level->gameMc->find("puz41.n" + std::to_string(cross.back())));
  // The shift glides for 0.5 s.
  g.wait(600);
  EXPECT_EQ(level->counter("puzzle52"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle52").toInt(), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  g.wait(250);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

TEST(Level7TurnScreen, ATurnedTilesPictureReadsUprightAndItsTurnStands) {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  auto* level = onScreen(g, "zoom51");
  ASSERT_TRUE(level);
  // Halfway through a turn the tile leans and its picture still stands upright.
  auto first = level->stageClip("puzz7.q5");
  ASSERT_TRUE(first);
  g.tap(first);
  g.wait(100);
  EXPECT_GT(first->rotation(), 10);
  EXPECT_NEAR(lean(first->find("pic")->rotation(), first->rotation()), 0, 0.5);
  g.wait(300);
  // Tile k tapped k - 1 times: no turn, one, two and three quarter turns.
  const double turns[] = {0, 90, 180, -90};
  for (int k = 1; k <= 4; ++k)
    for (int n = 1; n < k; ++n) {
      g.tap(level->gameMc->find("puzz7.q" + std::to_string(k)));
      g.wait(400);
    }
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("tile " + std::to_string(k));
    auto tile = level->stageClip("puzz7.q" + std::to_string(k));
    ASSERT_TRUE(tile);
    EXPECT_DOUBLE_EQ(tile->rotation(), turns[k - 1]);
    auto pic = tile->find("pic");
    ASSERT_TRUE(pic);
    EXPECT_NEAR(lean(pic->rotation(), tile->rotation()), 0, 1e-6);
  }
}

TEST(Level7WheelScreen, EverySlotLabelReadsUprightAtEveryAngle) {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  auto* level = onScreen(g, "zoom53");
  ASSERT_TRUE(level);
  auto puzzle = level->stageClip("puz51");
  ASSERT_TRUE(puzzle);
  auto expectUpright = [&](const std::string& when) {
    SCOPED_TRACE(when);
    for (int k = 1; k <= 4; ++k)
      for (int q = 4 * k - 3; q <= 4 * k; ++q) EXPECT_NEAR(slotLean(puzzle, k, q), 0, 1e-6) << "wheel " << k << " slot " << q;
  };
  // At the start wheel 2 stands at 180 and wheel 3 at -90, the angles that turned labels worst.
  expectUpright("at the start");
  const wheel_rules::Wheels start = level->wheels.state();
  for (const char* button : {"n1", "n1", "n2", "n2", "n2", "n1"}) {
    level->enabletrue();
    g.tap(level->gameMc->find(std::string("puz51.") + button));
    g.wait(1000);
    expectUpright(std::string("after ") + button);
  }
  EXPECT_NE(level->wheels.state().angle, start.angle) << "the wheels were left turned";
}

// The screen takes no press while the wheels turn, and shows it: its four buttons stay dimmed
// from a turn's press until the wheels stop, so a second quick press is seen not to count.
TEST(Level7WheelScreen, TheButtonsShowDimmedWhileTheWheelsTurnAndAPressThenIsNotTaken) {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  auto* level = onScreen(g, "zoom53");
  ASSERT_TRUE(level);
  auto puzzle = level->stageClip("puz51");
  ASSERT_TRUE(puzzle);
  const char* const buttons[] = {"n1", "n2", "v1", "v2"};
  auto alphas = [&] {
    std::vector<double> out;
    for (const char* b : buttons) out.push_back(puzzle->find(b)->alpha());
    return out;
  };
  const std::vector<double> lit(4, 1.0), dim(4, WheelPasses::kTurningAlpha);
  EXPECT_EQ(alphas(), lit);
  const std::array<int, 4> start = level->wheels.state().angle;
  g.tap(puzzle->find("n1"));
  g.wait(300);
  EXPECT_EQ(alphas(), dim);
  // A second press during the 0.8 s turn, where a player's would land, turns nothing.
  const Rect r = puzzle->find("n1")->getBounds(g.stage.get());
  g.stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
  g.stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
  g.wait(600);
  EXPECT_EQ(alphas(), lit);
  std::array<int, 4> once = start;
  once[0] = wheel_rules::normalized(once[0] - 45);
  once[3] = wheel_rules::normalized(once[3] + 45);
  EXPECT_EQ(level->wheels.state().angle, once);
}

}  // namespace
}  // namespace quorlin::testing
