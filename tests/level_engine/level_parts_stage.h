// A bare level (the engine with no level's tables and no shell) on a game scene stage clip of its
// own, for the tests of the engine's parts that need the level: the message and story boxes, the
// language clip `LanguageMC` with a text table per language (korean's does not parse), the
// overlay `panell` (views a1 and a2) and the HUD's hint label; its scenes are main1, zoom2 and
// main2.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "ui_library/level_boxes.h"
#include "ui_library/ui_fixture.h"

namespace quorlin::testing {

inline std::string partsStageJson() {
  std::string json = levelBoxesJson();
  const std::string texts[] = {"<texts><txt21>Locked</txt21><txt73>Brass key</txt73></texts>",
                               "<texts><txt21>Verrouille</txt21></texts>", "<texts><txt21>Locked"};
  const std::string parts =
      R"({"class":"LanguageMC","frames":3,"stops":true,"labels":{"english":1,"french":2,"korean":3},"children":[)"
      R"({"text":")" + texts[0] + R"(","name":"txt","frames":[1]},)"
      R"({"text":")" + texts[1] + R"(","name":"txt","frames":[2]},)"
      R"({"text":")" + texts[2] + R"(","name":"txt","frames":[3]}]},)"
      R"({"class":"panell","bounds":[0,0,100,100],"frames":2,"stops":true,"labels":{"a1":1,"a2":2}},)";
  const std::string scene = R"({"class":"gameMc","bounds":[0,0,1280,720],"children":[)";
  const std::string scenes =
      R"({"class":"gameMc","bounds":[0,0,1280,720],"frames":3,"stops":true,"labels":{"main1":1,"zoom2":2,"main2":3},"children":[)"
      R"({"symbol":"LanguageMC","name":"LanguageMC"},{"symbol":"panell","name":"panell","visible":false},)";
  json.replace(json.find(scene), scene.size(), parts + scenes);
  return json;
}

// The level's side of the parts under test: its message mapping, story, locked-target lines,
// music and volumes, each a field the test sets.
struct BareLevel : Vgamecontainer {
  std::map<std::string, std::string, std::less<>> music;  // by scene
  std::map<std::string, double, std::less<>> volumes;     // by scene, else 1
  std::vector<LockedTarget> targets;

  std::string messageKey(int n) const override { return n >= 1 && n <= 3 ? textKey(20 + n) : ""; }
  StoryData storyData() const override { return {{{"txt21", ""}, {"txt21", ""}}, {{1, 2, "puzzle2"}}}; }
  std::span<const LockedTarget> lockedTargets() const override { return targets; }
  std::string sceneMusic(std::string_view scene) const override {
    auto it = music.find(scene);
    return it == music.end() ? "" : it->second;
  }
  double sceneVolume(std::string_view scene) const override {
    auto it = volumes.find(scene);
    return it == volumes.end() ? 1 : it->second;
  }
};

struct BareLevelStage : UiFixture {
  std::shared_ptr<BareLevel> level = std::make_shared<BareLevel>();

  BareLevelStage() {
    level->gameMc = mountLevel(partsStageJson(), "gameMc");
    level->mcGamePlayUI = std::make_shared<MovieClip>();
    auto hint = std::make_shared<MovieClip>();
    hint->setName("s_hint");
    level->mcGamePlayUI->addChild(hint);
  }
  MovieClipPtr clip(std::string_view path) const { return level->stageClip(path); }
};

}  // namespace quorlin::testing
