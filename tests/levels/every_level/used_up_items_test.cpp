// An openable item leaves the bag at a room's entry once its window is finished, and not a step
// before: levels 1, 2 and 3's used-up items with the counters each window needs, every one of them
// tried one short.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Need {
  const char* counter;
  int atLeast;
};
struct UsedUp {
  int level, kind;
  const char* window;
  std::vector<Need> needs;
};
void PrintTo(const UsedUp& u, std::ostream* os) { *os << "level" << u.level << " " << u.window; }

const UsedUp kUsedUp[] = {
    {1, 31, "iner1", {{"ipuzzle1", 2}}},
    {1, 6, "iner2", {{"ipuzzle2", 2}, {"ipuzzle2a", 1}, {"ipuzzle2b", 1}, {"ipuzzle2c", 1}}},
    {1, 40, "iner3", {{"ipuzzle3", 2}}},
    {1, 28, "iner4", {{"ipuzzle4", 4}}},
    {1, 13, "iner5", {{"ipuzzle5", 2}}},
    {1, 14, "iner6", {{"ipuzzle6", 2}}},
    {1, 45, "iner7", {{"ipuzzle7", 3}}},
    {1, 39, "iner8", {{"ipuzzle8", 2}}},
    {1, 36, "iner9", {{"ipuzzle9", 2}}},
    {2, 1, "iner1", {{"ipuzzle1", 2}, {"ipuzzle1a", 1}}},
    {2, 2, "iner2", {{"ipuzzle2", 2}}},
    {2, 7, "iner3", {{"ipuzzle3", 4}, {"ipuzzle3a", 1}}},
    {2, 13, "iner4", {{"ipuzzle4", 4}}},
    {2, 19, "iner5", {{"ipuzzle5", 3}}},
    {3, 4, "iner1", {{"ipuzzle1", 3}}},
    {3, 9, "iner3", {{"ipuzzle3", 2}}},
    {3, 12, "iner4", {{"ipuzzle4", 2}}},
    {3, 17, "iner5", {{"ipuzzle5", 2}}},
    {3, 14, "iner6", {{"ipuzzle6", 2}, {"ipuzzle6a", 1}}},
};

// One window with each needed counter at its bound, or one of them (`shortOf`) one below it.
struct Case {
  const UsedUp* window;
  int shortOf;  // -1: none short
};
void PrintTo(const Case& c, std::ostream* os) { PrintTo(*c.window, os); }

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const UsedUp& u : kUsedUp)
    for (int shortOf = -1; shortOf < static_cast<int>(u.needs.size()); ++shortOf) out.push_back({&u, shortOf});
  return out;
}

struct UsedUpItems : EveryLevelGame, ::testing::TestWithParam<Case> {
  bool inBag(int kind) const { return holds(*level, kind); }
};

TEST_P(UsedUpItems, LeavesTheBagAtARoomEntryOnlyWithEveryCounterItsWindowNeeds) {
  const UsedUp& u = *GetParam().window;
  const int shortOf = GetParam().shortOf;
  // Beside it in the bag, a kind that no window's rule takes.
  const int other = u.level == 1 ? 47 : 27;
  auto kinds = std::make_shared<Array>();
  kinds->dense = {Value(u.kind), Value(other)};
  start(u.level, "main2", kEveryLevel[u.level - 1].storiesRead, {{"puzzle38", Value(15)}, {"invFrameHint", Value(kinds)}});
  for (std::size_t i = 0; i < u.needs.size(); ++i)
    level->setCounter(u.needs[i].counter, u.needs[i].atLeast - (static_cast<int>(i) == shortOf ? 1 : 0));
  ASSERT_TRUE(inBag(u.kind));
  level->toScene("main1");
  g.wait(100);
  ASSERT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(inBag(u.kind), shortOf >= 0);
  EXPECT_TRUE(inBag(other));
}

INSTANTIATE_TEST_SUITE_P(Levels1To3, UsedUpItems, ::testing::ValuesIn(cases()), [](const auto& info) {
  const Case& c = info.param;
  return "level" + std::to_string(c.window->level) + "_" + c.window->window + "_" +
         (c.shortOf < 0 ? std::string("all") : std::string(c.window->needs[static_cast<std::size_t>(c.shortOf)].counter) + "_short");
});

}  // namespace
}  // namespace quorlin::testing
