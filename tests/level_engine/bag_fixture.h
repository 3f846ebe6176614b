// A bare engine holding nothing but a bag clip: 34 item slots in `mcContent.mcContainer` with
// their highlight and count, their cells in the bar clip, a view of seven slots, one stackable
// kind, an overlay `panell` with two window frames, and the item windows a test gives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/bare_engine.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"

namespace quorlin::testing {

inline constexpr int kBagEmptyFrame = 49;
inline constexpr int kBagStackKind = 22;
inline constexpr int kBagSlots = InventoryBar::kInventorySlots;

// The bag's art: the slots' items with their highlight, the cells with their openable mark.
inline constexpr std::string_view kBagSymbols = R"([
  {"class":"Stage","bounds":[0,0,10,10]},
  {"class":"Item","bounds":[0,0,80,80],"frames":49,"children":[{"symbol":"Mark","name":"oc"}]},
  {"class":"Cell","bounds":[0,0,90,90],"frames":3,"children":[{"symbol":"Mark","name":"mc"}]},
  {"class":"Mark","bounds":[0,0,10,10],"frames":2},
  {"class":"Overlay","bounds":[0,0,10,10],"frames":3,"labels":{"iner1":2,"iner2":3}},
  {"class":"Plain","bounds":[0,0,10,10]}])";

// The engine with the empty frame of its bag art, one stackable kind counted in `Gobj1`, three
// counters and the item windows of `windowTable`.
struct BagLevel : Vgamecontainer {
  BagLevel() { record().resets(); }
  int LastFNo() const override { return kBagEmptyFrame; }
  std::vector<Stackable> stackables() const override { return {{kBagStackKind, &Vgamecontainer::Gobj1, "Gobj1"}}; }
  std::vector<std::pair<std::string, int>> progressCounters() const override {
    return {{"puzzle1", 0}, {"puzzle2", 0}, {"puzzle3", 0}};
  }
  std::vector<ItemWindow> itemWindows() const override { return windowTable; }
  std::vector<ItemWindow> windowTable;
};

struct BagFixture : ::testing::Test, BareEngine<BagLevel> {

  MovieClipPtr make(std::string_view symbol, std::string name) {
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(movie, movie->symbol(symbol));
    clip->setName(std::move(name));
    return clip;
  }

  BagFixture() : BareEngine<BagLevel>(kBagSymbols) {
    auto content = make("Plain", "mcContent");
    auto container = make("Plain", "mcContainer");
    level->gameMc->addChild(content);
    content->addChild(container);
    level->invUI_mc = make("Plain", "inventoryUI");
    container->addChild(level->invUI_mc);
    for (int k = 1; k <= kBagSlots; ++k) {
      auto item = make("Item", "i" + std::to_string(k));
      auto count = std::make_shared<TextField>();
      count->setName("txt");
      item->addChild(count);
      container->addChild(item);
      level->invUI_mc->addChild(make("Cell", "cell" + std::to_string(k)));
    }
    for (int j = 1; j <= 7; ++j) content->addChild(make("Plain", "Hhit" + std::to_string(j)));
    auto overlay = make("Overlay", "panell");
    overlay->setVisible(false);
    level->gameMc->addChild(overlay);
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
    Value list = recorded("invFrameHint");
    if (list.isArray())
      for (const Value& v : list.asArray()->dense) kinds.push_back(v.toInt());
    return kinds;
  }
  void fill() {
    for (int kind = 1; kind <= kBagSlots; ++kind) bar().visibletrue(kind);
  }
  std::string countText(int k) { return bar().itemClip(k)->findAs<TextField>("txt")->text(); }
};

}  // namespace quorlin::testing
