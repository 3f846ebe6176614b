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

// The tile picture stays on the workshop wall once solved, and its screen opens again.
TEST_F(Level2Navigation, TheSolvedTilePictureCanBeEnteredAgain) {
  start("main2", {{"puzzle52", Value(1)}, {"puzzle6", Value(1)}, {"puzzle8", Value(2)}, {"puzzle8a", Value(2)},
                  {"panel5", Value(1)}, {"panel6", Value(1)}, {"tasvar1", Value(2)}});
  ASSERT_TRUE(shown("zoom52"));
  tap("zoom52");
  EXPECT_EQ(level->sceneLabel(), "zoom52");
}

// A paid text hint's page shows the words drawn on it; the level writes no text into the box.
TEST_F(Level2Navigation, ATextHintsPageShowsItsOwnWords) {
  start("main4");
  auto box = at("mcHintContainer");
  for (int page : {1, 2, 14, 16}) {
    level->hintId = page;
    level->hints().ComeId = 4;
    level->hintDisplay().showHint();
    ASSERT_TRUE(box->visible());
    ASSERT_EQ(box->currentFrame(), page);
    bool drawn = false;
    for (const DisplayObjectPtr& child : box->children())
      if (auto t = std::dynamic_pointer_cast<TextField>(child))
        drawn = drawn || (t->visible() && t->name() != "Txtbox1" && !t->text().empty());
    EXPECT_TRUE(drawn) << "page " << page;
    auto field = box->findAs<TextField>("Txtbox1");
    EXPECT_TRUE(!field || field->text().empty() || !field->visible()) << "page " << page;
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
  box->gotoAndStop(13);  // a page that holds the box's field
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
                                           RuleCard{"zoom52", false, 13, "txt53"}, RuleCard{"zoom52", true, 20, ""},
                                           RuleCard{"zoom53", false, 15, "txt54"}, RuleCard{"zoom53", true, 22, ""}));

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

// The sealed tin's second step cuts the effect still playing, the rope's, and offers the bow.
TEST_F(Level2Navigation, TheTinsSecondStepStopsTheEffectChannel) {
  start("main1", {{"ipuzzle2", Value(1)}, {"invFrameHint", bag({2})}});
  level->playsoundk("ropetie");
  ASSERT_TRUE(level->sounds().mySoundChanelk && level->sounds().mySoundChanelk->playing());
  level->windows().openItemWindow(1, 2);
  g.wait(100);
  ASSERT_EQ(at("panell")->currentLabel(), "iner2");
  EXPECT_FALSE(level->sounds().mySoundChanelk && level->sounds().mySoundChanelk->playing());
  ASSERT_TRUE(shown("panell.mc.obj8"));
  g.tap(at("panell.mc.obj8"));
  g.wait(1500);
  EXPECT_EQ(level->counter("ipuzzle2"), 3);  // the bow taken and the window finished
  EXPECT_FALSE(shown("panell"));
}

// A tap on a view's waiting target says what is missing, by the view's counter: each row of the
// level's locked targets at its bound, and one step past it, where the tap says nothing. (Panel
// a13 done leads on to a14, so it has no case past its bound.)
struct LockedTap {
  const char* view;
  const char* counter;
  int value;
  int message;  // 0: none
  const char* before = "";  // the counter of the view's step before the waiting one, at 1
};
void PrintTo(const LockedTap& c, std::ostream* os) { *os << c.view << " " << c.counter << "=" << c.value; }
struct LockedTaps : Level2Game, ::testing::WithParamInterface<LockedTap> {};

TEST_P(LockedTaps, AWaitingTargetShowsTheMessageOfItsCounter) {
  const LockedTap& c = GetParam();
  const std::string view = c.view;
  const bool window = view.starts_with("iner");
  const int k = std::stoi(view.substr(window ? 4 : 1));
  const int windowKind[] = {0, 1, 2, 7, 13, 19};
  const char* room = window ? "main1" : k <= 3 ? "main1" : k <= 8 ? "main2" : k <= 12 ? "main3" : "main4";
  start(room, {{c.counter, Value(c.value)}, {"invFrameHint", bag({window ? windowKind[k] : 27})}});
  if (*c.before) level->setCounter(c.before, 1);
  if (window)
    level->windows().openItemWindow(1, windowKind[k]);
  else
    level->roomsPart().phitfun(k);
  g.wait(100);
  ASSERT_EQ(at("panell")->currentLabel(), view);
  ASSERT_FALSE(shown("Mtxt"));
  for (const DisplayObjectPtr& area : at("panell")->findAllByName("objtext")) {
    bool drawn = true;
    for (const DisplayObject* o = area.get(); o && o != level->gameMc.get(); o = o->parent()) drawn = drawn && o->visible();
    if (drawn) g.tap(area);
  }
  EXPECT_EQ(shown("Mtxt"), c.message != 0);
  if (c.message) {
    EXPECT_EQ(at("Mtxt")->currentFrame(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level2, LockedTaps,
    ::testing::Values(LockedTap{"a2", "puzzle2", 2, 5}, LockedTap{"a2", "puzzle2", 3, 0}, LockedTap{"a3", "puzzle3", 0, 4},
                      LockedTap{"a3", "puzzle3", 1, 0}, LockedTap{"a8", "puzzle4a", 0, 2, "puzzle8"}, LockedTap{"a8", "puzzle4a", 1, 0, "puzzle8"},
                      LockedTap{"a10", "puzzle29a", 0, 14}, LockedTap{"a10", "puzzle29a", 1, 0},
                      LockedTap{"a12", "puzzle29a", 0, 14}, LockedTap{"a12", "puzzle29a", 1, 0},
                      LockedTap{"a13", "puzzle13", 1, 13},
                      LockedTap{"a15", "puzzle15", 0, 8}, LockedTap{"a15", "puzzle15", 2, 4}, LockedTap{"a15", "puzzle15", 3, 4},
                      LockedTap{"a15", "puzzle15", 4, 0}, LockedTap{"a16", "ipuzzle6", 0, 2, "puzzle16"}, LockedTap{"a16", "ipuzzle6", 1, 0, "puzzle16"},
                      LockedTap{"a17", "puzzle17", 0, 9}, LockedTap{"a17", "puzzle17", 1, 0},
                      LockedTap{"iner2", "ipuzzle2", 0, 6}, LockedTap{"iner2", "ipuzzle2", 1, 0},
                      LockedTap{"iner3", "ipuzzle3", 2, 4}, LockedTap{"iner3", "ipuzzle3", 3, 0},
                      LockedTap{"iner4", "ipuzzle4", 1, 10}, LockedTap{"iner4", "ipuzzle4", 2, 11},
                      LockedTap{"iner4", "ipuzzle4", 3, 0}, LockedTap{"iner5", "ipuzzle5", 1, 12},
                      LockedTap{"iner5", "ipuzzle5", 2, 0}),
    [](const auto& info) { return std::string(info.param.view) + "_" + std::to_string(info.param.value); });

}  // namespace
}  // namespace quorlin::testing
