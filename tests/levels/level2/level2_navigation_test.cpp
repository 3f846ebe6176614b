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

// A story opens over the middle of an open view (the diary's window, a panel after a pick-up): it
// leaves the view's message area in sight, at every panel and every item window.
TEST_F(Level2Navigation, TheStoryBoxLeavesEveryViewsMessageAreaInSight) {
  start("main1", {{"invFrameHint", bag({1, 2, 7, 13, 19, 23})}});
  const Rect story = at("stxt")->getBounds(g.stage.get());
  auto check = [&](const std::string& view) {
    auto panell = at("panell");
    EXPECT_EQ(panell->currentLabel(), view);
    int seen = 0;
    for (const DisplayObjectPtr& area : panell->findAllByName("objtext")) {
      ++seen;
      EXPECT_FALSE(area->getBounds(g.stage.get()).intersects(story)) << view;
    }
    return seen;
  };
  int areas = 0;
  for (int k = 1; k <= 17; ++k) {
    level->roomsPart().phitfun(k);
    g.wait(100);
    areas += check("a" + std::to_string(k));
  }
  const std::pair<int, const char*> windows[] = {{1, "iner1"}, {2, "iner2"}, {7, "iner3"}, {13, "iner4"}, {19, "iner5"}, {23, "iner6"}};
  for (int slot = 1; auto [kind, label] : windows) {
    level->windows().openItemWindow(slot++, kind);
    g.wait(100);
    areas += check(label);
  }
  EXPECT_GT(areas, 10);
}

}  // namespace
}  // namespace quorlin::testing
