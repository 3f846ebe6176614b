// Level 7's level script: its registration, and the engine's level hooks filled from its tables.
#include "levels/level7/vgamecontainer7.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level7 {

namespace {

const LevelClassRegistration<Vgamecontainer7> kRegistration("Vgamecontainer7");

}  // namespace

std::string Vgamecontainer7::walkthroughLink() const {
  // The route is the slot of panel a8, not the route question's answer.
  const VideoLinks& links = videos();
  if (_Mediummode) return std::string(links.medium);
  return std::string(counter("puzzle8a") >= 1 ? links.hard : links.hardOtherWay);
}

void Vgamecontainer7::startRule() {
  // Kinds 31, 32 and 33 stay in the bag until panel a28 has taken them, in that order.
  for (int i = 0; i < 3; ++i)
    if (counter("puzzle28") <= i) bag().visibletrue(kStartKinds[i]);
  // A level left between the last task's acknowledgement and the outro would otherwise wait in
  // a room whose entry no longer leads on: the outro is still owed.
  const std::string scene = sceneLabel();
  if (tasvar[3] >= 2 && scene != "zoom2" && scene != "cong") toScene("zoom2");
}

void Vgamecontainer7::taskEndRule() {
  // The acknowledgement turns input off. An outro entered from main4 before task 3 was
  // acknowledged may already rest on its story, whose taps would then never come back.
  if (sceneLabel() == "zoom2" && c("puzzle37") >= 1) enabletrue();
  later(1200, [this] {
    if (tasvar[3] == 2) toScene("zoom2");
  });
}

void Vgamecontainer7::skipOutcome() {
  if (const PuzzleFrame* screen = puzzleFrame(sceneLabel())) {
    setCounter(screen->counter, 2);
    later(200, [this, screen] { puzzleExit(*screen); });
    return;
  }
  auto panell = stageClip("panell");
  if (panell && panell->visible() && panell->currentLabel() == "a30") {
    if (auto bar = stageClip("panell.n30.solveUI2.solveUI1")) bar->removeFromParent();
    setCounter("puzzle30", 2);
    if (auto mc = stageClip("panell.n30.mc30")) mc->gotoAndPlay("a2");
  }
}

std::string Vgamecontainer7::puzzleRoom() const {
  const PuzzleFrame* screen = puzzleFrame(sceneLabel());
  return screen ? std::string(screen->closeRoom) : backFrame;
}

RuleText Vgamecontainer7::ruleText() const {
  const PuzzleFrame* screen = puzzleFrame(sceneLabel());
  if (!screen) return {};
  return {screen->infoFrame, textKey(screen->infoText), screen->centred};
}

void Vgamecontainer7::solvedPuzzleExit(std::string_view puzzle) {
  if (const PuzzleFrame* screen = puzzleFrame(puzzle)) puzzleExit(*screen);
}

void Vgamecontainer7::puzzleExit(const PuzzleFrame& screen) {
  roomsPart().str = std::to_string(screen.exitPanel);
  toScene(screen.exitRoom);
  auto panell = stageClip("panell");
  if (!panell) return;
  panell->setVisible(true);
  panell->gotoAndStop(screen.exitPanel);
  armZoomFun();
  if (auto but = stageClip("panell.but"))
    but->addEventListener(EventType::MouseDown, this, "closezoom", [this](Event&) { roomsPart().closezoom(); });
  // Input stays off until the panel's own steps turn it on.
  panelSetup(screen.exitPanel);
}

PuzzleCompleteForm Vgamecontainer7::puzzleCompleteForm() const {
  std::vector<std::pair<std::string, std::string>> order;
  for (const PuzzleFrame& s : puzzleFrames()) order.emplace_back(std::string(s.counter), std::string(s.scene));
  return PuzzleCompleteForm::byCounter(std::move(order));
}

StoryData Vgamecontainer7::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) {
    const int speaker = storySpeaker(p);
    d.pages.push_back({textKey(storyBody(p)), speaker ? textKey(speaker) : "", storyVoice(p)});
  }
  // The skip button ends each chunk on any of its pages as its close button on the chunk's last
  // page does: the intro's enters main1, the outro's ends the level, the route story's refreshes
  // the room. (Only a press on the outro's clip outside the box leaves `panel11` unset.)
  for (const Chunk& c : storyChunks()) {
    std::vector<int> pages;
    for (int p = c.first; p <= c.last; ++p) pages.push_back(p);
    d.chunks.push_back({c.first, c.last, std::string(c.flag), pages});
  }
  d.skipsByChunk = true;
  return d;
}

void Vgamecontainer7::storyFollowUp(const StoryChunk& chunk) {
  // The outro and the route story end in silence: the music that the close restarted stops
  // again, and main1 stays quiet after the route story until the music's next start.
  if (chunk.flag == "panel11" || chunk.flag == "panel12") {
    stopVoice();
    sounds().stopMusic();
  }
  if (chunk.flag == "panel1") toScene("main1");
  if (chunk.flag == "panel11") toScene("cong");
  if (chunk.flag == "panel12") roomsPart().updatecheckFun();
}

double Vgamecontainer7::sceneVolume(std::string_view scene) const {
  struct Volume {
    std::string_view scene;
    double volume;
  };
  static const Volume volumes[] = {{"main1", 1}, {"main2", 1}, {"main3", 1}, {"zoom1", 0.5}, {"zoom2", 0.5}};
  for (const Volume& v : volumes)
    if (v.scene == scene) return v.volume;
  return 0.3;
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer7::dropTable() const {
  std::vector<DropRow> rows;
  for (const DropEntry& d : dropRows()) {
    const std::string view(d.view), stepLabel(d.label), also(d.alsoCounter);
    const int alsoValue = d.alsoValue;
    const bool slotPlayed = !d.played.empty();
    // The step clip must stand at its label too when a slot clip below it is the one played.
    std::function<bool()> extra;
    if (slotPlayed || !also.empty())
      extra = [this, view, stepLabel, also, alsoValue, slotPlayed] {
        if (!also.empty() && counter(also) < alsoValue) return false;
        if (!slotPlayed) return true;
        auto step = viewContent(stageClip("panell"), view);
        return step && step->currentLabel() == stepLabel;
      };
    // Kind 7 serves panels a1 and a2: given back after the first, used up after both.
    std::function<void()> followUp;
    if (d.kind == 7)
      followUp = [self = const_cast<Vgamecontainer7*>(this)] { self->sharedKindRule(); };
    rows.push_back({std::string(d.room), view, "", std::string(slotPlayed ? d.playedAt : d.label), d.kind,
                    std::string(d.counter), std::string(d.sound), extra, followUp, std::string(d.hitChild),
                    std::string(d.played)});
  }
  return rows;
}

std::vector<Vgamecontainer::SlotDrop> Vgamecontainer7::slotDrops() const {
  std::vector<SlotDrop> out;
  for (const SlotRule& r : slotRules()) {
    SlotDrop d{std::string(r.room), std::string(r.view), std::string(r.label), {}, std::string(r.counter),
               std::string(r.needCounter), r.needValue, r.slotAtRest, r.oneSlotPerDrop};
    for (const SlotRule::Slot& s : r.slots) d.slots.push_back({std::string(s.clip), s.kind, std::string(s.flag)});
    out.push_back(std::move(d));
  }
  return out;
}

void Vgamecontainer7::sharedKindRule() {
  if (counter("puzzle1") >= 1 && counter("puzzle2") >= 1)
    bag().visiblefalse(7);
  else
    bag().visibletrue(7);
}

std::vector<Vgamecontainer::Stackable> Vgamecontainer7::stackables() const {
  return {{22, &Vgamecontainer::Gobj1, "Gobj1"}, {40, &Vgamecontainer::Gobj2, "Gobj2"}};
}

HintSettings Vgamecontainer7::hintSettings() const {
  return {[](int hid) { return std::string(hotspotRoom(hid)); }, {}};
}

}  // namespace quorlin::level7
