// Level 1's level script: its registration, and the engine's level hooks filled from its tables.
#include "levels/level1/vgamecontainer1.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/level_classes.h"

namespace quorlin::level1 {

namespace {

// Enters the level class under its name through a namespace-scope constant and answers the
// engine's hooks for scenes, tasks, story, drops, dials and hints. Progress lives in named
// counters and the task array tasvar, which the hooks read when they run, so what a scene or panel
// does follows from the counters at that moment. Both puzzle screens go through one handler filled
// from a table. storyData names the chunks of the story by flag, and storyFollowUp uses the same
// flags to pick what comes next.
const LevelClassRegistration<Vgamecontainer1> kRegistration("Vgamecontainer1");

}  // namespace

void Vgamecontainer1::addSceneHandlers() {
  addViewSteps();
  addHandler("zoom1Handler", [this] { zoom1Handler(); });
  addHandler("fun22", [this] { fun22(); });
  // The puzzle screens on the engine's entry; the ring wheel's turns input on at once, the
  // connector wheel's leaves it as the way in left it.
  struct Puzzle {
    PuzzleHud::PuzzleScreen screen;
    // Member pointers carry no object, so the table can be shared; the handler supplies its
    // captured this when it calls them.
    void (Vgamecontainer1::*setup)();
    void (Vgamecontainer1::*exit)();
    bool inputOn;
    const char* solved;  // the counter of the puzzle solved
  };
  // Static because the handlers keep a reference to their row and run after this method has
  // returned; rows in a plain local array would be gone by then.
  static const Puzzle puzzles[] = {
      {{"zoom51", "main2", 20067, 14, 1, "puz42y"}, &Vgamecontainer1::puz42y, &Vgamecontainer1::ringWheelExit, true,
       "puzzle51"},
      {{"zoom52", "main4", 20068, 16, 2, "swap"}, &Vgamecontainer1::swapSetup, &Vgamecontainer1::connectorExit, false,
       "puzzle52"},
  };
  for (const Puzzle& p : puzzles)
    addHandler(p.screen.scene + "Handler", [this, &p] {
      if (p.inputOn) enabletrue();
      // A level left while the puzzle-complete screen played comes back with the puzzle counted
      // solved at once (the way out follows 50 ms later): the connector wheel's way out does not
      // count it itself, so the solved puzzle was lost and the back door stayed shut.
      if (c("puzzle75a") >= 1) viewSteps().raise(p.solved, 1);
      puzzleHud().enterPuzzle(p.screen, [this, &p] { (this->*p.setup)(); }, [this, &p] { (this->*p.exit)(); });
    });
}

void Vgamecontainer1::startRule() {
  if (_Mediummode) dynamicgame = true;
  if (counter("puzzle38") < 1) toScene("zoom1");
  if (tasvar[2] >= 2) toScene("cong");
}

void Vgamecontainer1::restoreLevelFlags() {
  // With no shared data the && stops before the pointer is used, and the flag becomes false.
  setProp("toturial4", Value(sharedobj.data && sharedobj.data->get("toturial4").toBoolean()));
}

void Vgamecontainer1::taskEndRule() {
  if (auto* t = timers())
    t->timeout(1500, [this] {
      // Tested when the timer fires, not when it is set, so a change to tasvar[2] or panell4
      // during the 1.5 seconds counts. Once panell4 is 1 the last page does not open again from
      // here.
      if (tasvar[2] != 2 || counter("panell4") >= 1) return;
      enabletrue();
      if (StoryBox* story = texts().storyBox()) story->open(kStoryPages);
    });
}

std::string Vgamecontainer1::puzzleRoom() const {
  // The rooms agree with the puzzle rows in addSceneHandlers; a label other than zoom52 gives
  // main2.
  return sceneLabel() == "zoom52" ? "main4" : "main2";
}

RuleText Vgamecontainer1::ruleText() const {
  if (sceneLabel() == "zoom51") return {13, "txt52", true};
  if (sceneLabel() == "zoom52") return {15, "txt55", true};
  return {};
}

StoryData Vgamecontainer1::storyData() const {
  StoryData d;
  for (int p = 1; p <= kStoryPages; ++p) {
    std::string second = p == 4 ? textKey(1) : p == kStoryPages ? textKey(130) : "";
    // The text keys run in two blocks: page 15 takes key 20, and page 16 jumps to key 119.
    d.pages.push_back({textKey(p <= 15 ? 5 + p : 103 + p), second});
  }
  for (const IntroStop& s : introStops()) d.chunks.push_back({s.first, s.last, std::string(s.flag)});
  d.chunks.push_back({kStoryPages, kStoryPages, "panell4"});
  return d;
}

void Vgamecontainer1::storyFollowUp(const StoryChunk& chunk) {
  if (chunk.flag == "panell4") {
    show(stageClip("stxt"), false);
    toScene("cong");
    return;
  }
  auto stops = introStops();
  for (std::size_t k = 0; k < stops.size(); ++k)
    if (stops[k].flag == chunk.flag) {
      // The stop's index gives both the counter and the frame: the first stop, k = 0, sets
      // puzzle38 to 2 and plays the clip from a2. The counter is set even when the clip is not on
      // the stage, and from then on startRule no longer leads to zoom1.
      setCounter("puzzle38", static_cast<int>(k) + 2);
      if (auto cutsc = stageClip("cutsc")) cutsc->gotoAndPlay(std::string_view("a" + std::to_string(k + 2)));
    }
}

void Vgamecontainer1::storySkipRule() {
  setCounter("panel5", 1);
  if (tasvar[3] < 1) {
    tasvar[3] = 1;
    record().writeRecord("tasvar3", Value(1));
  }
  // Reads the value that the block above may just have set: from 0, tasvar[3] becomes 1, is
  // recorded and the task appears; from 1, the task appears without a new record; from 2, neither
  // happens.
  if (tasvar[3] < 2) tasks().taskappearfun();
}

std::string Vgamecontainer1::sceneMusic(std::string_view scene) const {
  if (scene == "zoom1") return std::string(level1::kIntroMusic);
  return level1::room(scene) ? std::string(level1::kRoomMusic) : "";
}

std::vector<Vgamecontainer::DropRow> Vgamecontainer1::dropTable() const {
  std::vector<DropRow> rows = Vgamecontainer::dropTable();
  // The cat's corner takes the cat food only once the cat was woken.
  for (DropRow& row : rows)
    if (row.view == "a22") row.extra = [this] { return c("puzzle16") >= 1; };
  rows.push_back({"main1", "", "stool", "a1", 33, "puzzle44", "fix", [this] { return c("ipuzzle6") >= 2; }, {}});
  return rows;
}

std::vector<Vgamecontainer::MultiDrop> Vgamecontainer1::multiDrops() const {
  return {
      {"main5", "a26", "a1",
       {{"r1", 47, "puzzle26a"}, {"r2", 41, "puzzle26b"}, {"r3", 38, "puzzle26c"}, {"r4", 27, "puzzle26d"},
        {"r5", 11, "puzzle26e"}, {"r6", 10, "puzzle26f"}, {"r7", 12, "puzzle26g"}},
       {{{"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26e", "puzzle26f"}, {}},
        {{"puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26g"}, {"puzzle26e", "puzzle26f"}}},
       "puzzle26", "paperattach"},
      {"", "iner7", "a1",
       {{"s1", 17, "ipuzzle7a"}, {"s2", 46, "ipuzzle7b"}, {"s3", 18, "ipuzzle7c"}, {"s4", 20, "ipuzzle7d"},
        {"s5", 16, "ipuzzle7e"}, {"s6", 21, "ipuzzle7f"}},
       {{{"ipuzzle7a", "ipuzzle7b", "ipuzzle7c", "ipuzzle7d", "ipuzzle7e", "ipuzzle7f"}, {}}},
       "ipuzzle7", "fix"},
  };
}

// Acts only when room, open view and counter agree. The cat's clip goes to a3, the frame that step
// a22/a2 also picks once puzzle22 is at 2.
void Vgamecontainer1::landingRules() {
  const std::string open = windows().CFrameLabel();
  if (sceneLabel() == "main1" && open == "a3" && c("puzzle3") >= 6) {
    puppyStep(2);
    show(stageClip("panell"), false);
  }
  if (sceneLabel() == "main4" && open == "a22" && c("puzzle22") >= 2)
    if (auto mc = stageClip("panell.n22.mc22")) mc->gotoAndStop("a3");
}

void Vgamecontainer1::dialPressed(int k) {
  const std::string open = windows().CFrameLabel();
  if (open != "a8" && open != "a11") return;
  // The clip path is built from the panel's number: with a11 open and k = 3 it is
  // panell.n11.mc11.n3.
  auto button = stageClip("panell.n" + open.substr(1) + ".mc" + open.substr(1) + ".n" + std::to_string(k));
  if (!button) return;
  button->gotoAndStop(2);
  // Held weakly because the button may be gone before the 80 ms are over; the timer then does
  // nothing.
  std::weak_ptr<MovieClip> held = button;
  if (auto* t = timers())
    t->timeout(80, [held] {
      if (auto b = held.lock()) b->gotoAndStop(1);
    });
}

std::map<int, std::string> Vgamecontainer1::hintTexts() const {
  return {{11, "txt52"}, {6, "txt53"}, {15, "txt54"}, {4, "txt55"}};
}

std::vector<Vgamecontainer::HintSlide> Vgamecontainer1::hintSlides() const {
  return {{"a8", 1, 1, "n8.slide1"}, {"a11", 2, 2, "n11.slide2"}, {"a25", 3, 3, "n25.slide3"}, {"a30", 4, 4, "n30.slide4"}};
}

}  // namespace quorlin::level1
