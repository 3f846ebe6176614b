// Level 3's bell frame (panel a17): each bell is drawn hung only once its own item was placed,
// as it is placed and at every later opening.
#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct Bell {
  int kind;
  const char* flag;
  int lamp;  // the bell drawn: `l<lamp>` of the step clip
};
void PrintTo(const Bell& b, std::ostream* os) { *os << "kind " << b.kind; }
struct BellFrame : Level3Game, ::testing::WithParamInterface<Bell> {
  const std::string clip = "panell.n17.mc17.mc17a";
  void open() {
    level->roomsPart().phitfun(17);
    g.wait(500);
    ASSERT_EQ(at("panell")->currentLabel(), "a17");
  }
  void expectHung(int lamp) {
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(at(clip + ".l" + std::to_string(k))->visible(), k == lamp) << "l" << k;
  }
};

TEST_P(BellFrame, EachBellIsDrawnOnlyOnceItsItemIsPlaced) {
  const Bell& b = GetParam();
  start("main3", {{"invFrameHint", bag({b.kind})}});
  open();
  expectHung(0);
  dragFromBag(1, clip);
  g.wait(1500);
  ASSERT_EQ(level->counter(b.flag), 1);
  EXPECT_EQ(record(b.flag), 1);
  expectHung(b.lamp);
  level->roomsPart().closezoom();
  g.wait(1000);
  open();
  expectHung(b.lamp);
}

INSTANTIATE_TEST_SUITE_P(Main3, BellFrame,
                         ::testing::Values(Bell{13, "puzzle17a", 1}, Bell{6, "puzzle17b", 2}, Bell{19, "puzzle17c", 3}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

}  // namespace
}  // namespace quorlin::testing
