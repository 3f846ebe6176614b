// The bare engine with the few clips the hint parts reach and a decision tree set by the test:
// a stage clip of two scenes ("main1", "main2"), its overlay `panell` of two views, the text
// hint box with its field `Txtbox1` (its top at 80, 40 high) and a free pointer path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "runtime/runtime_fixture.h"

namespace quorlin::testing {

struct BareHintLevel : Vgamecontainer {
  std::vector<HintBranch> tree;
  std::vector<HintSlide> slides;
  std::vector<HintBranch> hintTree() const override { return tree; }
  std::vector<HintSlide> hintSlides() const override { return slides; }
};

struct BareHintFixture : RuntimeFixture {
  std::shared_ptr<BareHintLevel> level = std::make_shared<BareHintLevel>();

  void SetUp() override {
    MoviePtr movie = movieFrom(R"({"symbols": [
        {"class": "Scene", "frames": 2, "labels": {"main1": 1, "main2": 2}, "stops": true, "children": [
          {"symbol": "Overlay", "name": "panell", "visible": false},
          {"symbol": "HintBox", "name": "mcHintContainer", "visible": false},
          {"symbol": "Path", "name": "FreeZoomHintpath_mc", "visible": false}]},
        {"class": "Overlay", "frames": 2, "labels": {"iner1": 1, "iner2": 2}, "stops": true, "children": [
          {"symbol": "Mark", "name": "slideClip", "visible": false}]},
        {"class": "HintBox", "frames": 8, "stops": true, "bounds": [0, 0, 300, 200], "children": [
          {"text": "", "name": "Txtbox1", "x": 20, "y": 80, "width": 260, "height": 40, "size": 16}]},
        {"class": "Path", "frames": 5, "stops": true, "children": [{"symbol": "Mark", "name": "mcHintVis"}]},
        {"class": "Mark", "bounds": [0, 0, 10, 10]}]})");
    level->gameMc = std::make_shared<MovieClip>();
    level->gameMc->attachSymbol(movie, movie->symbol("Scene"));
    stage->addChild(level->gameMc);
  }
  MovieClipPtr clip(std::string_view path) const { return level->stageClip(path); }
  // The overlay shown on view `label`.
  void openView(const char* label) {
    clip("panell")->setVisible(true);
    clip("panell")->gotoAndStop(label);
  }
};

}  // namespace quorlin::testing
