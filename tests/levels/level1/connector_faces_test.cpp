// The connector wheel reads as it plays: the number a laid piece shows stands upright on the
// screen whatever the wheel's angle, right after it is laid and after every turn, and each loader
// rests beside the slot it lays into, covering none.
#include <cmath>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// How far the face of slot k leans on the screen, in degrees (0 upright), or NaN if the slot
// shows no piece.
double faceLean(const MovieClipPtr& wheel, int k) {
  auto slot = wheel->findAs<MovieClip>("q" + std::to_string(k));
  auto face = slot ? slot->find("face") : nullptr;
  if (!face) return std::nan("");
  const double lean = std::fmod(slot->rotation() + wheel->rotation() + face->rotation(), 360);
  return std::fabs(lean) > 180 ? 360 - std::fabs(lean) : std::fabs(lean);
}

struct ConnectorFaces : Level1Test {};

TEST_F(ConnectorFaces, ALaidPieceReadsUprightAtEveryAngleOfTheWheel) {
  start("main4");
  level->toScene("zoom52");
  level->enabletrue();
  auto wheel = at("puz51.c1");
  ASSERT_TRUE(wheel);
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(std::isnan(faceLean(wheel, k))) << "slot " << k << " starts empty";
  tap("puz51.q13");  // the upper loader lays piece 1 into the slot at the top
  g.wait(900);       // landed: the piece is in its slot, the loader not yet back
  int laid = 0;
  for (int k = 1; k <= 12; ++k)
    if (!std::isnan(faceLean(wheel, k))) laid = k;
  ASSERT_NE(laid, 0);
  EXPECT_NEAR(faceLean(wheel, laid), 0, 1e-6);
  g.wait(1000);
  // Turns one way and the other, each a sixth of a circle; five the same way go past half a turn.
  for (const char* button : {"puz51.r1", "puz51.r1", "puz51.r2", "puz51.r2", "puz51.r2", "puz51.r2", "puz51.r2"}) {
    tap(button);
    g.wait(1000);
    SCOPED_TRACE(std::string(button) + " at " + std::to_string(wheel->rotation()));
    EXPECT_NEAR(faceLean(wheel, laid), 0, 1e-6);
  }
  EXPECT_NE(std::fmod(wheel->rotation(), 360), 0) << "the wheel was left turned";
}

TEST_F(ConnectorFaces, EachLoaderRestsBesideTheSlotItLaysIntoAndCoversNone) {
  start("main4");
  level->toScene("zoom52");
  level->enabletrue();
  auto wheel = at("puz51.c1");
  ASSERT_TRUE(wheel);
  auto centreOf = [this](const DisplayObjectPtr& o) { return centre(*o, *g.stage); };
  // At the start and after a turn of a sixth, each loader in turn.
  for (const char* turn : {"", "puz51.r2"}) {
    if (*turn) {
      tap(turn);
      g.wait(1000);
    }
    for (const char* loader : {"puz51.q13", "puz51.q14"}) {
      SCOPED_TRACE(std::string(loader) + " at " + std::to_string(wheel->rotation()));
      auto q = at(loader);
      const Point home = centreOf(q);
      int nearest = 0;
      double best = 1e9;
      std::vector<int> before;
      for (int k = 1; k <= 12; ++k) {
        auto slot = wheel->findAs<MovieClip>("q" + std::to_string(k));
        before.push_back(slot->currentFrame());
        const Point c = centreOf(slot);
        const double d = std::hypot(c.x - home.x, c.y - home.y);
        if (d < best) best = d, nearest = k;
        EXPECT_FALSE(q->getBounds(g.stage.get()).intersects(slot->getBounds(g.stage.get()))) << "covers slot " << k;
      }
      tap(loader);
      g.wait(2000);
      int laid = 0;
      for (int k = 1; k <= 12; ++k)
        if (wheel->findAs<MovieClip>("q" + std::to_string(k))->currentFrame() != before[static_cast<std::size_t>(k - 1)])
          laid = k;
      EXPECT_EQ(laid, nearest);
    }
  }
}

}  // namespace
}  // namespace quorlin::testing
