// Level 2's tap dispatcher on zoom names, and the rule cards of its puzzle screens: the hint spot
// number a zoom scene's entry sets, and the medium card that carries its own text.
#include "levels/level2/level2_game.h"

#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level2Navigation : Level2Game {};

TEST_F(Level2Navigation, AnEnteredZoomSceneSetsItsHintSpotNumberAndOneOutsideTheListKeepsIt) {
  start("main3");
  const std::pair<const char*, int> cases[] = {{"zoom1", 1}, {"zoom2", 2}, {"zoom3", 3}, {"zoom6", 4},
                                               {"zoom4", 5}, {"zoom5", 6}, {"zoom7", 7}, {"zoom52", 7},
                                               {"fzoom2", 7}};
  for (auto [name, hid] : cases) {
    auto pressed = std::make_shared<MovieClip>();
    pressed->setName(name);
    level->zoomFun(pressed.get());
    EXPECT_EQ(level->HID, hid) << name;
  }
}

struct RuleCard {
  const char* scene;
  bool medium;
  int frame;
  const char* key;  // the text set into the box's field, "" for none
};
void PrintTo(const RuleCard& c, std::ostream* os) { *os << c.scene << (c.medium ? " medium" : " hard"); }
struct RuleCards : Level2Game, ::testing::WithParamInterface<RuleCard> {};

// The info button shows the card of the scene and mode; a medium card carries its own text, so
// the box's field is left as it was (here: a marker that must stay).
TEST_P(RuleCards, TheInfoButtonShowsItsCardAndSetsATextOnlyOnTheHardCards) {
  const RuleCard& c = GetParam();
  start(c.scene, {}, c.medium);
  ASSERT_EQ(level->sceneLabel(), c.scene);
  auto box = at("mcHintContainer");
  auto field = box->findAs<TextField>("Txtbox1");
  ASSERT_TRUE(field);
  field->setText("untouched");
  g.tap(level->puzzle_design->find("identy"));
  ASSERT_TRUE(box->visible());
  EXPECT_EQ(box->currentFrame(), c.frame);
  if (*c.key) {
    EXPECT_EQ(field->text(), level->texts().Textxml->childText(c.key));
  } else {
    EXPECT_EQ(field->text(), "untouched");
    // The card's own text is drawn on its page.
    bool drawn = false;
    for (const DisplayObjectPtr& child : box->children())
      if (auto t = std::dynamic_pointer_cast<TextField>(child); t && t != field && t->visible() && !t->text().empty())
        drawn = true;
    EXPECT_TRUE(drawn);
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, RuleCards,
                         ::testing::Values(RuleCard{"zoom51", false, 13, "txt52"}, RuleCard{"zoom51", true, 13, "txt52"},
                                           RuleCard{"zoom52", false, 13, "txt53"}, RuleCard{"zoom52", true, 20, ""}));

}  // namespace
}  // namespace quorlin::testing
