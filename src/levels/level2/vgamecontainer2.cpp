// Level 2's level script: its registration, its mini-games, and the engine's level hooks filled
// from its tables.
#include "levels/level2/vgamecontainer2.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level2 {

namespace {

const LevelClassRegistration<Vgamecontainer2> kRegistration("Vgamecontainer2");

HiddenSearchLayout shelfSearch() {
  return {"zoom3", "zm3", "HidPuzvar", "countt", 10, 5, 5, "main1",
          {{"q1", "i1", "puzzle61"}, {"q2", "i2", "puzzle62"}, {"q3", "i3", "puzzle63"},
           {"q4", "i4", "puzzle64"}, {"q5", "i5", "puzzle65"}},
          0};
}

HiddenSearchLayout shedSearch() {
  return {"zoom5", "zm5", "HidPuzvar1", "countt5", 10, 5, 6, "main4",
          {{"q1", "i1", "puzzle51", 1}, {"q2", "i2", "puzzle52", 1}, {"p1", "j1", "puzzle53", 2},
           {"p2", "j2", "puzzle54", 2}, {"p3", "j3", "puzzle55", 2}},
          0.2};
}

}  // namespace

Vgamecontainer2::Vgamecontainer2()
    : tileSwap_(*this, tileLayout(), [this] { toScene("zoom58"); }),
      dialLamps_(*this, lampLayout(), [this] { toScene("zoom58"); }),
      search3_(
          *this, shelfSearch(),
          [this](int k) {
            if (k == 1)
              if (auto slot = stageClip("zm3.i5")) slot->gotoAndStop(_Mediummode ? 2 : 1);
          },
          [this] { searchCollected(true); }),
      search5_(*this, shedSearch(), {}, [this] { searchCollected(false); }) {}

void Vgamecontainer2::addSceneHandlers() {
  addViewSteps();
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("zoom2Handler", [this] { zoom2Handler(); });
  addHandler("zoom3Handler", [this] {
    record().recordScene("zoom3");
    gamesound();
    backFrame = "main1";
    search3_.enter();
  });
  addHandler("zoom5Handler", [this] {
    record().recordScene("zoom5");
    gamesound();
    backFrame = "main4";
    record().presetCounter("puzzle51", 1);
    search5_.enter();
  });
  addHandler("zoom51Handler", [this] { zoom51Handler(); });
  addHandler("zoom52Handler", [this] { zoom52Handler(); });
}

std::string Vgamecontainer2::introScene() const { return counter("puzzle38") < 1 ? "zoom1" : ""; }

void Vgamecontainer2::startRule() {
  // The HUDs lie over the scenes; only their buttons take taps. The hint marks take none.
  for (const MovieClipPtr& hud : {mcGamePlayUI, puzzle_design})
    if (hud) hud->setMouseEnabled(false);
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
    if (auto clip = stageClip(mark)) {
      clip->setMouseEnabled(false);
      clip->setMouseChildren(false);
    }
  if (tasvar[3] >= 2) toScene("cong");
}

void Vgamecontainer2::taskEndRule() {
  later(1200, [this] {
    if (tasvar[3] >= 2) toScene("cong");
  });
}

std::string Vgamecontainer2::puzzleRoom() const { return sceneLabel() == "zoom52" ? "main3" : "main4"; }

RuleText Vgamecontainer2::ruleText() const {
  const std::string scene = sceneLabel();
  if (scene == "zoom51") return {13, textKey(52), true};
  // The medium card, frame 20, carries its own text.
  if (scene == "zoom52") return _Mediummode ? RuleText{20, "", true} : RuleText{13, textKey(53), true};
  return {};
}

StoryData Vgamecontainer2::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) d.pages.push_back({textKey(storyBody(p)), textKey(storySpeaker(p))});
  for (const Chunk& c : storyChunks())
    d.chunks.push_back({c.first, c.last, std::string(c.flag), std::vector<int>(c.skipOn.begin(), c.skipOn.end())});
  d.skipsByChunk = true;
  return d;
}

std::string Vgamecontainer2::sceneMusic(std::string_view scene) const {
  if (scene == "main1") return std::string(kFirstRoomMusic);
  if (scene == "zoom1" || (room(scene) && scene != "main1")) return std::string(kRoomMusic);
  return "";
}

HintSettings Vgamecontainer2::hintSettings() const {
  return {[](int hid) { return std::string(hotspotRoom(hid)); }, {{"a8", "panell.n8.mc8.mc8a.n"}}};
}

std::vector<Vgamecontainer::HintSlide> Vgamecontainer2::hintSlides() const {
  return {{"a8", 1, 1, "n8.slide1"}, {"a16", 2, 2, "n16.slide2"}};
}

}  // namespace quorlin::level2
