// Level 5's level script: its registration, and the engine's level hooks filled from its tables.
#include "levels/level5/vgamecontainer5.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level5 {

namespace {

const LevelClassRegistration<Vgamecontainer5> kRegistration("Vgamecontainer5");

}  // namespace

std::vector<std::pair<std::string, int>> Vgamecontainer5::progressCounters() const {
  std::vector<std::pair<std::string, int>> out;
  for (std::string_view name : counters()) out.emplace_back(std::string(name), 0);
  for (std::string_view name : startCounters()) out.emplace_back(std::string(name), 0);
  // The search's wrong taps left.
  out.emplace_back("countt", 0);
  return out;
}

void Vgamecontainer5::addSceneHandlers() {
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("zoom2Handler", [this] { zoom2Handler(); });
  addViewSteps();
  addPuzzleSteps();
}

// Two points a step up to a bound, one from there on; the bound is the mode's, and in hard mode
// the route's.
ProgressRate Vgamecontainer5::progressRate() const {
  return {{2, 76, 1}, {2, dynamicgame ? 73 : 32, 1}};
}

void Vgamecontainer5::raiseTo(std::string_view name, int value) {
  if (c(name) < value) setCounter(name, value);
}

void Vgamecontainer5::startRule() {
  for (std::string_view name : startCounters()) raiseTo(name, 1);
  bag().visibletrue(kGivenAtStart);
  if (_Mediummode) {
    if (!dynamicgame) {
      dynamicgame = true;
      record().writeRecord("dynamicgame", Value(true));
    }
    if (c("puzzle10a") >= 1) raiseTo("puzzle10", 4);
    if (HidPuzvar < 2) {
      HidPuzvar = 2;
      record().writeRecord(std::string(kSearchState), Value(2));
    }
    // The right tile placed, unless the player placed it already (1).
    if (c("puzzle73") < 1) setCounter("puzzle73", 2);
  }
  if (tasvar[level5::kTasks] >= 2) toScene("cong");
}

void Vgamecontainer5::taskEndRule() {
  if (auto* t = timers())
    t->timeout(1000, [this] {
      if (tasvar[level5::kTasks] == 2) toScene("cong");
    });
}

std::string Vgamecontainer5::puzzleRoom() const { return sceneLabel() == "zoom5" ? "main4" : "main3"; }

RuleText Vgamecontainer5::ruleText() const {
  if (sceneLabel() == "zoom51") return {13, textKey(129), true};
  return {};
}

StoryData Vgamecontainer5::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) d.pages.push_back({textKey(storyPage(p).body), textKey(storyPage(p).speaker)});
  // The opening story can be skipped on its middle pages; the last chunk only closed.
  d.chunks = {{1, 5, "panel1", {2, 3, 4}}, {6, 6, "panel2"}};
  d.skipsByChunk = true;
  return d;
}

void Vgamecontainer5::storyFollowUp(const StoryChunk& chunk) {
  if (chunk.flag == "panel1") girlfun1();
  else girlfun2();
}

// A skipped opening story leaves the hall silent: the voice and the music stop, and the music
// comes back with the next change of scene.
void Vgamecontainer5::storySkipSounds() {
  stopVoice();
  sounds().stopMusic();
}

void Vgamecontainer5::storySkipped(const StoryChunk& chunk) {
  storyFollowUp(chunk);
  roomsPart().updatecheckFun();
}

double Vgamecontainer5::sceneVolume(std::string_view scene) const {
  if (scene == "zoom1" || scene == "zoom2") return 0.5;
  if (scene == "main1" || scene == "main2" || scene == "main3") return 1;
  return 0.3;
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer5::dropTable() const {
  std::vector<DropRow> rows;
  for (const DropEntry& d : dropRows()) {
    DropRow row{std::string(d.room), std::string(d.view), std::string(d.target), std::string(d.label), d.kind,
                std::string(d.counter), std::string(d.sound), {}, {}};
    if (!d.needs.empty() || d.route != 0)
      row.extra = [this, &d] { return d.allows(dynamicgame, [this](std::string_view n) { return counter(n); }); };
    rows.push_back(std::move(row));
  }
  return rows;
}

bool Vgamecontainer5::holds(int kind) const {
  for (int k = 1; k <= kInventorySlots; ++k)
    if (bag().placedAt(k) && bag().slotKind(k) == kind) return true;
  return false;
}

void Vgamecontainer5::keepWhile(int kind, bool open) {
  if (open && !holds(kind)) bag().visibletrue(kind);
  if (!open && holds(kind)) bag().visiblefalse(kind);
}

void Vgamecontainer5::toolRules() {
  hammerRule();
  keepWhile(1, c("puzzle40") >= 1 && (c("puzzle2") < 3 || (dynamicgame && c("puzzle2") < 5)));
}

std::map<int, std::string> Vgamecontainer5::hintTexts() const {
  return {{4, textKey(55)}, {6, textKey(134)}, {11, textKey(52)}, {13, textKey(53)}, {15, textKey(54)}};
}

std::vector<Vgamecontainer::HintSlide> Vgamecontainer5::hintSlides() const {
  return {{"a5", 1, 1, "n5.sld1"}, {"a11", 2, 2, "n11.sld2"}, {"a13", 3, 3, "n13.sld3"}, {"iner6", 4, 5, "mc.slide5"}};
}

}  // namespace quorlin::level5
