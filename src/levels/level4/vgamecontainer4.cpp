// Level 4's level script: its registration, and the engine's level hooks filled from its tables.
#include "levels/level4/vgamecontainer4.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level4 {

namespace {

const LevelClassRegistration<Vgamecontainer4> kRegistration("Vgamecontainer4");

}  // namespace

void Vgamecontainer4::addSceneHandlers() {
  addViewSteps();
  addPuzzleSteps();
  for (const TwoItemStep& step : twoItemSteps())
    viewSteps().addOwnStep(std::string(step.view) + "/" + std::string(step.label),
                           [this, &step](const View&, const Step&, const MovieClipPtr& clip) {
                             for (const RoomPickup& p : step.items)
                               viewSteps().armPickupIn(clip, p.clip, p.kind, p.counter, p.slot, p.doneAt);
                           });
}

std::string Vgamecontainer4::walkthroughLink() const {
  const VideoLinks& links = videos();
  if (_Hardmode) return std::string(dynamicgame ? links.hard : links.hardOtherWay);
  return _Mediummode ? std::string(links.medium) : "";
}

void Vgamecontainer4::levelPresets() {
  if (_Mediummode && c("puzzle3") == 1) record().presetCounter("puzzle3", 2);
  if (!dynamicgame) return;
  for (const Preset& p : routePresets())
    if (c(p.counter) < p.value) record().presetCounter(p.counter, p.value);
}

void Vgamecontainer4::startRule() {
  if (c("puzzle38b") >= 1) toScene("cong");
  levelPresets();
}

void Vgamecontainer4::landingRules() {
  bookUsedUp();
  if (c("puzzle8") >= 4 && c("puzzle8d") < 1) {
    setCounter("puzzle8d", 1);
    toScene("main1");
  }
  if (!_Mediummode && c("puzzle35") >= 3 && c("puzzle36") >= 1 && c("puzzle38") >= 3) tasks().raiseTask(3);
  if (c("puzzle26") >= 1) tasks().raiseTask(4);
}

void Vgamecontainer4::bookUsedUp() {
  if (c("ipuzzle6") >= 1 && c("puzzle35") >= 2) bag().visiblefalse(31);
}

void Vgamecontainer4::taskEndRule() {
  if (c("puzzle26") >= 1 && tasvar[4] >= 1) toScene("cong");
  // Task 2 acknowledged after the power box: the cellar's cutscene plays on over the room.
  later(1200, [this] {
    if (sceneLabel() != "main3" || c("puzzle40") < 2 || c("puzzle79b") >= 1 || tasvar[2] < 2) return;
    show(stageClip("mov20"), false);
    roomsPart().closeOverlay();
    // Its first step passes to the second, where the clip already rests.
    auto clip = stageClip("cutscene2");
    cutscene2Step(clip && clip->currentLabel() == "a2" ? 2 : 1);
  });
}

std::string Vgamecontainer4::puzzleRoom() const {
  const std::string scene = sceneLabel();
  if (scene == "zoom51") return "main3";
  if (scene == "zoom52") return "main4";
  return backFrame;
}

RuleText Vgamecontainer4::ruleText() const {
  const std::string scene = sceneLabel();
  if (scene == "zoom4") return {9, textKey(68), true};
  if (scene == "zoom51") return {13, textKey(69), true};
  if (scene == "zoom52") return {15, textKey(70), true};
  return {};
}

StoryData Vgamecontainer4::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) {
    const StoryPageText page = storyPage(p);
    d.pages.push_back({textKey(page.body), textKey(page.speaker), std::string(page.voice)});
  }
  for (const Chunk& chunk : chunks())
    d.chunks.push_back({chunk.first, chunk.last, std::string(chunk.flag), chunk.skipPages});
  d.skipsByChunk = true;
  return d;
}

std::string Vgamecontainer4::sceneMusic(std::string_view scene) const {
  if (scene == "main1") return std::string(kMusic1);
  if (scene == "zoom1" || (scene.size() == 5 && scene.starts_with("main") && scene[4] >= '2' && scene[4] <= '6'))
    return std::string(kMusic2);
  return "";
}

double Vgamecontainer4::sceneVolume(std::string_view scene) const {
  if (scene == "main1" || scene == "main2" || scene == "main3") return 1;
  if (scene == "zoom1" || scene == "zoom2") return 0.5;
  return 0.3;
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer4::dropTable() const {
  std::vector<DropRow> rows = Vgamecontainer::dropTable();
  // The rows' follow-ups run from the release handler, on the level itself.
  auto* self = const_cast<Vgamecontainer4*>(this);
  // In medium mode the wall mechanism needs no gear: its second step is done with its first.
  for (DropRow& row : rows)
    if (row.view == "a3" && row.label == "a1")
      row.followUp = [self] {
        if (self->_Mediummode && self->c("puzzle3") == 1) self->record().presetCounter("puzzle3", 2);
      };
  // The pendant opens the music box in place of the bucket, and the gift box in place of its tap.
  // On the yes route the bucket never comes, so the gift box takes the pendant only once the
  // music box is open: used there first, it would leave the music box shut for good.
  rows.push_back({"", "iner4", "", "a1", 8, "ipuzzle4", "pendent", {}, {}});
  rows.push_back({"", "iner5", "", "a1", 8, "ipuzzle5", "fix", [this] { return !dynamicgame || c("ipuzzle4") >= 1; }, {}});
  return rows;
}

std::vector<Vgamecontainer::MultiDrop> Vgamecontainer4::multiDrops() const {
  std::vector<MultiDrop> out;
  for (const Socket& socket : sockets()) {
    MultiDrop d{"", std::string(socket.view), std::string(socket.label), {}, {{{}, {}}}, std::string(socket.counter), "fix"};
    for (const SocketPart& part : socket.parts) {
      d.places.push_back({std::string(part.picture), part.kind, std::string(part.counter)});
      d.done.front().need.emplace_back(part.counter);
    }
    d.full = socket.full;
    d.thenSound = std::string(socket.placedSound);
    d.playsOn = d.partProgress = d.wholeItem = true;
    out.push_back(std::move(d));
  }
  return out;
}

HintSettings Vgamecontainer4::hintSettings() const {
  HintSettings settings;
  settings.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
  for (const DialLock& lock : dialLocks()) settings.dialClips[std::string(lock.view)] = std::string(lock.dials);
  return settings;
}

std::vector<Vgamecontainer::HintSlide> Vgamecontainer4::hintSlides() const {
  return {{"a5", 1, 1, "n5.slide1"},   {"a7", 2, 2, "n7.slide2"},   {"a8", 3, 3, "n8.slide3"},
          {"a18", 4, 4, "n18.slide4"}, {"a35", 5, 5, "n35.slide5"}, {"a38", 6, 6, "n38.slide6"},
          {"a30", 7, 7, "n30.slide7"}, {"iner7", 8, 8, "mc.slide8"}};
}

}  // namespace quorlin::level4
