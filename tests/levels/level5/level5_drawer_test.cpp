// Level 5's drawer (panel a8): once pulled it holds the spoon and two balls, each on view until it
// is taken and each taken on its own counter, at that opening and every later one.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

struct DrawerItem {
  const char* clip;
  int kind;
  const char* counter;
};
void PrintTo(const DrawerItem& d, std::ostream* os) { *os << d.clip; }
const DrawerItem kDrawer[] = {{"spoon", 15, "puzzle8a"}, {"b3", 16, "puzzle8b"}, {"b4", 17, "puzzle8c"}};

struct Drawer : Level5Played, ::testing::WithParamInterface<DrawerItem> {
  const std::string step = "panell.n8.mc8.mc8a";
  void expectOnView(std::string_view taken) {
    for (const DrawerItem& d : kDrawer)
      EXPECT_EQ(at(step + "." + d.clip)->visible(), d.clip != taken) << d.clip;
  }
};

TEST_P(Drawer, EachItemStaysUntilItIsTakenAndOnlyItGoes) {
  const DrawerItem& item = GetParam();
  start("main3", {{"puzzle8", Value(1)}});
  openPanel(8);
  ASSERT_EQ(at(step)->currentLabel(), "a2");
  expectOnView("");
  tap(step + "." + item.clip, 1500);
  EXPECT_EQ(record(item.counter), 1);
  EXPECT_TRUE(holds(*level, item.kind));
  for (const DrawerItem& d : kDrawer) EXPECT_EQ(record(d.counter), d.counter == item.counter ? 1 : 0) << d.counter;
  expectOnView(item.clip);
  closePanel();
  openPanel(8);
  expectOnView(item.clip);
}

INSTANTIATE_TEST_SUITE_P(Main3, Drawer, ::testing::ValuesIn(kDrawer),
                         [](const auto& info) { return std::string(info.param.clip); });

}  // namespace
}  // namespace quorlin::testing
