// The inventory bar alone, on a bare engine holding nothing but a bag clip: 34 item slots in
// `mcContent.mcContainer`, their cells in the bar clip, a view of seven slots and a stackable kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "runtime/movie.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

constexpr int kEmpty = 49;
constexpr int kStacked = 22;
constexpr int kSlots = InventoryBar::kInventorySlots;

MoviePtr bagMovie() {
  MovieLoad load = loadMovieBytes(
      R"({"symbols":[
        {"class":"Item","bounds":[0,0,80,80],"frames":49,
         "children":[{"symbol":"Mark","name":"oc"}]},
        {"class":"Cell","bounds":[0,0,90,90],"frames":3,
         "children":[{"symbol":"Mark","name":"mc"}]},
        {"class":"Mark","bounds":[0,0,10,10],"frames":2},
        {"class":"Plain","bounds":[0,0,10,10]}]})",
      [](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(load) << load.error;
  return load.movie;
}

// The engine with the empty frame of its bag art and one stackable kind counted in `Gobj1`.
struct BagLevel : Vgamecontainer {
  int LastFNo() const override { return kEmpty; }
  std::vector<Stackable> stackables() const override { return {{kStacked, &Vgamecontainer::Gobj1, "Gobj1"}}; }
};

struct BagBar : ::testing::Test {
  MoviePtr movie = bagMovie();
  std::shared_ptr<BagLevel> level = std::make_shared<BagLevel>();

  MovieClipPtr make(std::string_view symbol, std::string name) {
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(movie, movie->symbol(symbol));
    clip->setName(std::move(name));
    return clip;
  }

  BagBar() {
    level->sharedobj.data = std::make_shared<Object>();
    level->gameMc = make("Plain", "gameMc");
    auto content = make("Plain", "mcContent");
    auto container = make("Plain", "mcContainer");
    level->gameMc->addChild(content);
    content->addChild(container);
    level->invUI_mc = make("Plain", "inventoryUI");
    container->addChild(level->invUI_mc);
    for (int k = 1; k <= kSlots; ++k) {
      auto item = make("Item", "i" + std::to_string(k));
      auto count = std::make_shared<TextField>();
      count->setName("txt");
      item->addChild(count);
      container->addChild(item);
      level->invUI_mc->addChild(make("Cell", "cell" + std::to_string(k)));
    }
    for (int j = 1; j <= 7; ++j) content->addChild(make("Plain", "Hhit" + std::to_string(j)));
    bar().hideinventary();
  }

  InventoryBar& bar() { return level->bag(); }
  std::vector<int> held() {
    std::vector<int> kinds;
    for (int k = 1; bar().placedAt(k); ++k) kinds.push_back(bar().slotKind(k));
    return kinds;
  }
  std::vector<int> saved() {
    std::vector<int> kinds;
    Value list = level->sharedobj.data->get("invFrameHint");
    if (list.isArray())
      for (const Value& v : list.asArray()->dense) kinds.push_back(v.toInt());
    return kinds;
  }
  void fill() {
    for (int kind = 1; kind <= kSlots; ++kind) bar().visibletrue(kind);
  }
  std::string countText(int k) { return bar().itemClip(k)->findAs<TextField>("txt")->text(); }
};

TEST_F(BagBar, AnEmptyBarHasEveryFlagDownAndNoSlotOutsideOneTo34) {
  for (int k : {0, 1, kSlots, kSlots + 1}) EXPECT_FALSE(bar().placedAt(k)) << k;
  EXPECT_EQ(bar().checkEmpyplace(), 1);
  EXPECT_EQ(bar().checkEmpyplace1(), 0);
  EXPECT_EQ(bar().slotKind(1), kEmpty);
  EXPECT_EQ(bar().itemClip(kSlots + 1), nullptr);
  EXPECT_DOUBLE_EQ(bar().itemClip(1)->x(), -16 + 95.0);
  EXPECT_DOUBLE_EQ(bar().slotStep(), 95);
  EXPECT_EQ(bar().slotsInView(), 7);
}

TEST_F(BagBar, GiftsFillTheRunInOrderUpToSlot34AndAFullBarTakesNoMore) {
  bar().visibletrue(7);
  bar().visibletrue(7);  // held already: not given twice
  EXPECT_EQ(held(), std::vector<int>{7});
  for (int kind = 1; kind < kSlots; ++kind) bar().visibletrue(kind == 7 ? 40 : kind);
  ASSERT_EQ(held().size(), std::size_t(kSlots));
  EXPECT_EQ(bar().slotKind(kSlots), kSlots - 1);
  EXPECT_EQ(bar().checkEmpyplace(), 0);
  EXPECT_EQ(bar().checkEmpyplace1(), 1);
  const std::vector<int> before = held();
  bar().visibletrue(45);
  EXPECT_EQ(held(), before);
  EXPECT_EQ(saved(), before);
}

TEST_F(BagBar, ATakenItemClosesTheRunUpFromWhereverItStood) {
  struct Case {
    int kind;  // in slot `kind` of a full bar
  };
  for (Case c : {Case{1}, Case{17}, Case{kSlots}}) {
    for (int kind = 1; kind <= kSlots; ++kind) bar().visiblefalse(kind);
    fill();
    bar().visiblefalse(c.kind);
    std::vector<int> expected;
    for (int kind = 1; kind <= kSlots; ++kind)
      if (kind != c.kind) expected.push_back(kind);
    EXPECT_EQ(held(), expected) << c.kind;
    EXPECT_EQ(saved(), expected) << c.kind;
    EXPECT_FALSE(bar().placedAt(kSlots)) << c.kind;
    EXPECT_FALSE(bar().itemClip(kSlots)->visible()) << c.kind;
    EXPECT_EQ(bar().checkEmpyplace(), kSlots) << c.kind;
  }
  bar().visiblefalse(45);  // not held: nothing changes
  EXPECT_EQ(held().size(), std::size_t(kSlots - 1));
}

TEST_F(BagBar, MakingRoomAtSlotOneMovesEveryItemOneSlotOn) {
  for (int kind : {3, 4, 5}) bar().visibletrue(kind);
  bar().Goreverse();
  EXPECT_FALSE(bar().placedAt(1));
  EXPECT_FALSE(bar().itemClip(1)->visible());
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(bar().slotKind(k), k + 1);
  EXPECT_EQ(bar().checkEmpyplace(), 1);
  EXPECT_EQ(bar().checkEmpyplace1(), 2);
}

TEST_F(BagBar, ASavedListRefillsTheRunAndPassesOverKindsTheArtLacks) {
  level->sharedobj.data->set("saved", Value("saved"));
  level->invFrameHint = std::make_shared<Array>();
  for (int kind : {5, 0, kEmpty, 9, -3, 12}) level->invFrameHint->push(Value(kind));
  bar().hideinventary();
  EXPECT_EQ(held(), (std::vector<int>{5, 9, 12}));
  EXPECT_TRUE(bar().itemClip(3)->visible());
  EXPECT_FALSE(bar().itemClip(4)->visible());
}

TEST_F(BagBar, ASavedListLongerThanTheBarStopsAtSlot34) {
  level->sharedobj.data->set("saved", Value("saved"));
  level->invFrameHint = std::make_shared<Array>();
  for (int kind = 1; kind <= kSlots + 2; ++kind) level->invFrameHint->push(Value(kind));
  bar().hideinventary();
  EXPECT_EQ(held().size(), std::size_t(kSlots));
  EXPECT_EQ(bar().slotKind(kSlots), kSlots);
}

TEST_F(BagBar, AStackShowsItsCountOnlyOnTheSlotThatHoldsIt) {
  level->Gobj1 = 3;
  for (int kind : {kStacked, 8}) bar().visibletrue(kind);
  EXPECT_EQ(countText(1), "3");
  EXPECT_EQ(countText(2), "");
  EXPECT_EQ(bar().checkGroupplace(kStacked), 1);
  EXPECT_EQ(bar().mcObj, bar().itemClip(1));
  bar().visiblefalse(kStacked);
  // The kind that closed up onto slot 1 does not keep the stack's count.
  EXPECT_EQ(bar().slotKind(1), 8);
  EXPECT_EQ(countText(1), "");
  EXPECT_EQ(bar().checkGroupplace(kStacked), 0);
}

TEST_F(BagBar, OnlySlotsWhoseMiddleLiesInTheViewAreDrawnAndTakeTaps) {
  struct Case {
    double offset;
    int first, last;  // the slots in view
  };
  // The view is seven slots of 95 wide; a middle exactly on the view's edge counts as in.
  for (Case c : {Case{0, 1, 7}, Case{47.5, 1, 8}, Case{48, 2, 8}, Case{95 * 27, 28, 34}}) {
    bar().showSlotsInView(c.offset);
    for (int k = 1; k <= kSlots; ++k) {
      const bool in = k >= c.first && k <= c.last;
      EXPECT_EQ(bar().itemClip(k)->alpha(), in ? 1.0 : 0.0) << c.offset << " slot " << k;
      EXPECT_EQ(bar().itemClip(k)->mouseEnabled(), in) << c.offset << " slot " << k;
      EXPECT_EQ(bar().cellClip(k)->alpha(), in ? 1.0 : 0.0) << c.offset << " slot " << k;
    }
    EXPECT_DOUBLE_EQ(level->bagOffset, c.offset);
  }
}

TEST_F(BagBar, TheBagViewNamesTheHeldItemsInViewOnceTheyOverflowIt) {
  level->mcGamePlayUI = make("Plain", "mcGamePlayUI");
  auto label = std::make_shared<TextField>();
  label->setName("bagView");
  level->mcGamePlayUI->addChild(label);
  struct Case {
    int held;
    double offset;
    std::string text;
  };
  for (const Case& c : {Case{7, 0, ""}, Case{8, 0, "1-7 of 8"}, Case{17, 95 * 10, "11-17 of 17"},
                        Case{kSlots, 95 * 27, "28-34 of 34"}, Case{8, 95 * 27, "none of 8 here"}}) {
    for (int kind = 1; kind <= kSlots; ++kind) bar().visiblefalse(kind);
    for (int kind = 1; kind <= c.held; ++kind) bar().visibletrue(kind);
    bar().showSlotsInView(c.offset);
    EXPECT_EQ(label->text(), c.text) << c.held << " at " << c.offset;
  }
}

}  // namespace
}  // namespace quorlin::testing
