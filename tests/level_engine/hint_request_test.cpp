// The hint request alone on the bare engine: the decision tree's first unmet test of the view
// shown, the hint leaf record each kind of leaf fills, and the shell's answer to a charge.
#include <gtest/gtest.h>

#include "level_engine/bare_hint_level.h"

namespace quorlin::testing {
namespace {

using Leaf = Vgamecontainer::HintLeaf;

struct HintRequestTest : BareHintFixture {
  std::vector<std::string> shown;
  Leaf mark(std::string name) {
    return Leaf::ownStep([this, name = std::move(name)] { shown.push_back(name); });
  }
  Vgamecontainer::HintTest test(bool met, std::string name) {
    return {[met] { return met; }, mark(std::move(name))};
  }
};

TEST_F(HintRequestTest, TheTreeShowsTheFirstUnmetTestOfTheViewShown) {
  struct Case {
    const char* form;
    std::vector<bool> met;  // of the tests a, b, c of scene main1
    const char* scene;
    const char* overlay;    // the view open over the scene, or null
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"the first unmet is the first", {false, true, false}, "main1", nullptr, {"a"}},
      {"the first unmet is in the middle", {true, false, false}, "main1", nullptr, {"b"}},
      {"only the last is unmet", {true, true, false}, "main1", nullptr, {"c"}},
      {"every test met: no hint", {true, true, true}, "main1", nullptr, {}},
      {"a scene the tree does not list: no hint", {false, false, false}, "main2", nullptr, {}},
      {"an open view is keyed by its own label", {false, false, false}, "main1", "iner1", {"x"}},
      {"an open view the tree does not list: no hint", {false, false, false}, "main1", "iner2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    level->tree = {{"main1", {test(c.met[0], "a"), test(c.met[1], "b"), test(c.met[2], "c")}},
                   {"iner1", {test(true, "y"), test(false, "x")}}};
    shown.clear();
    level->toScene(c.scene);
    clip("panell")->setVisible(false);
    if (c.overlay) openView(c.overlay);
    EXPECT_EQ(level->hints().hintView(), c.overlay ? c.overlay : c.scene);
    level->hints().BghintFun();
    EXPECT_EQ(shown, c.shown);
  }
}

// With no mode to pay in, a charged leaf is shown at once: the record says what was shown.
TEST_F(HintRequestTest, EachLeafFillsTheHintLeafRecordOfItsKind) {
  HintRequest& hints = level->hints();
  auto ask = [&](Leaf leaf) {
    level->tree = {{"main1", {{{}, std::move(leaf)}}}};
    level->toScene("main1");
    hints.HintCountFun1();
  };
  ask(Leaf::item(7, 101, 3));
  EXPECT_EQ(hints.ComeId, 1);
  EXPECT_EQ(level->puzzleHud().zoomID, 101);
  EXPECT_EQ(level->drag().invDisNo, 7);
  EXPECT_TRUE(hints.invDrag);
  EXPECT_EQ(hints.dragId, 3);
  // An item that only blinks keeps the hand's last path.
  ask(Leaf::item(8, 102));
  EXPECT_FALSE(hints.invDrag);
  EXPECT_EQ(hints.dragId, 3);

  ask(Leaf::text(4, 201));
  EXPECT_EQ(hints.ComeId, 4);
  EXPECT_EQ(level->puzzleHud().zoomID, 201);
  EXPECT_EQ(level->hintId, 4);
  EXPECT_TRUE(clip("mcHintContainer")->visible());
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 4);

  ask(Leaf::hotspot(2, "main2"));
  EXPECT_EQ(hints.ComeId, 2);
  EXPECT_EQ(level->puzzleHud().zoomID, 2);
  EXPECT_EQ(level->HID, 2);
  EXPECT_EQ(hints.backGoLabel, "main2");
  EXPECT_EQ(level->sceneLabel(), "main2");

  // A free pointer is no charged leaf: the record keeps the last charged one.
  ask(Leaf::pointer(3));
  EXPECT_EQ(hints.DummyNo, 3);
  EXPECT_EQ(hints.ComeId, 2);
  EXPECT_EQ(level->puzzleHud().zoomID, 2);
  EXPECT_TRUE(clip("FreeZoomHintpath_mc")->visible());
  EXPECT_EQ(clip("FreeZoomHintpath_mc")->currentFrame(), 3);
}

// A declined charge records and shows nothing; a paid one files the hotspot id and shows it.
TEST_F(HintRequestTest, OnlyAPaidChargeIsFiledAndShown) {
  level->sharedobj.data = std::make_shared<Object>();
  HintRequest& hints = level->hints();
  hints.ComeId = 4;
  level->hintId = 5;
  level->HID = 6;
  hints.funHintCallBackFunction(false);
  EXPECT_EQ(level->arrShownHint->length(), 0u);
  EXPECT_FALSE(level->sharedobj.data->has("arrShownHint"));
  EXPECT_FALSE(clip("mcHintContainer")->visible());
  hints.funHintCallBackFunction(true);
  ASSERT_EQ(level->arrShownHint->length(), 1u);
  EXPECT_EQ(level->arrShownHint->get(0).toInt(), 6);
  EXPECT_EQ(level->sharedobj.data->get("arrShownHint").at(0).toInt(), 6);
  EXPECT_TRUE(clip("mcHintContainer")->visible());
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 5);
}

// The charge key is the level number's text followed by the charge id's, with no separator and
// with the minus sign of an id stored below zero: level 1's id 23 and level 12's id 3 share one.
TEST_F(HintRequestTest, TheChargeKeyJoinsTheLevelAndTheIdWithNoSeparator) {
  const struct {
    int level, id;
    const char* key;
  } cases[] = {{1, 23, "123"}, {12, 3, "123"}, {1, 906, "1906"}, {5, 20067, "520067"}, {5, -5, "5-5"},
               {7, static_cast<int>(2147483648.0 - 4294967296.0), "7-2147483648"}};
  for (const auto& c : cases) {
    level->WalkThrough_url_no = c.level;
    level->puzzleHud().zoomID = c.id;
    EXPECT_EQ(level->puzzleHud().hintChargeKey(), c.key) << c.level << " " << c.id;
  }
}

}  // namespace
}  // namespace quorlin::testing
