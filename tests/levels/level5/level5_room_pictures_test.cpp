// Level 5's room objects entered from a saved game: each rests at the stop its counter reached,
// at its first stop before and at its second once its counter is set, without playing again.
#include <gtest/gtest.h>

#include "levels/level5/level5_game.h"
#include "levels/room_picture_cases.h"

namespace quorlin::testing {
namespace {

struct Level5RoomPictures : Level5Played {};

TEST_F(Level5RoomPictures, EachObjectRestsAtTheStopItsCounterReached) {
  const Value v0(0), v1(1);
  const PictureCase cases[] = {
      // The lounge: the cat fed with its dish, the cupboard mc5, the log pile mc6 and the tree.
      {"main2", {{"puzzle48", v0}}, "cat", atLabel("a1")},
      {"main2", {{"puzzle48", v1}}, "cat", atLabel("a2")},
      {"main2", {{"puzzle57", v0}}, "mc5", atLabel("a1")},
      {"main2", {{"puzzle5", v1}, {"puzzle57", v1}}, "mc5", atLabel("a2")},
      {"main2", {{"puzzle54", v0}}, "mc6", atLabel("a1")},
      {"main2", {{"puzzle54", v0}}, "tree", atLabel("a1")},
      {"main2", {{"puzzle54", v1}, {"puzzle49", v1}, {"panel2", v1}}, "mc6", atLabel("a2")},
      {"main2", {{"puzzle54", v1}, {"puzzle49", v1}, {"panel2", v1}}, "tree", atLabel("a2")},
      // The kitchen's stool.
      {"main3", {{"puzzle55", v0}}, "stool2", atLabel("a1")},
      {"main3", {{"puzzle55", v1}}, "stool2", atLabel("a2")},
      // The bedroom's lamp.
      {"main4", {{"puzzle56", v0}}, "lamp", atLabel("a1")},
      {"main4", {{"puzzle56", v1}}, "lamp", atLabel("a2")},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(describe(c));
    std::vector<std::pair<std::string, Value>> keys;
    for (const auto& [k, v] : c.keys) keys.emplace_back(std::string(k), v);
    start(c.room, keys);
    auto clip = at(c.path);
    ASSERT_TRUE(clip);
    expectLook(g, clip, c.look);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
