// Level 7's level script `Vgamecontainer7`: five rooms, 34 close-up panels, six item windows, the
// intro and outro, three puzzle screens and the sliding tiles of panel a30, run on the level
// engine from the tables of level7_tables.h. Level 7 carries no push board. What is written here
// as code is its rules (the start, the tasks' end, the story chunks' follow-ups, the drop rows,
// the puzzle frame's skips and exits, the hint tree) and what does more than the engine's steps:
// the room refresh with its room objects (room_scripts.cpp), the panels' own steps (view_steps.cpp), and
// the cutscenes and puzzle screens (scenes.cpp).
#pragma once

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level7/level7_tables.h"
#include "minigames/line_shift.h"
#include "minigames/puzzle_complete.h"
#include "minigames/sliding_tiles.h"
#include "minigames/tile_turns.h"
#include "minigames/wheel_passes.h"

namespace quorlin::level7 {

class Vgamecontainer7 : public Vgamecontainer {
 public:
  // A puzzle screen's hand-over: its room entered, then its panel opened over it and played on
  // from the puzzle's result by the panel's set-up.
  void puzzleExit(const PuzzleFrame& screen);

  // The cutscenes (scenes.cpp): the intro with its skip button, and the outro that ends the level.
  void zoom1Handler();
  void cut1();
  void zoom2Handler();
  void zm2fun1();
  void zm2fun2();
  // The room objects' stages (room_scripts.cpp), bound by the refresh and also called by the panels.
  void mc15fun1();
  void mc15fun2();
  void giftfun();
  void giftfun1();
  void giftfun2();
  void doorfun1();
  void doorfun2();
  void pillerfun1();
  void pillerfun2();
  void girlfun1();
  void girlfun2();
  void girlfun3();
  void girlfun4();
  void wallfun1();
  void wallfun2();
  void wallfun3();

  // The mini-games: panel a30's board and the three puzzle screens.
  SlidingTiles board{*this, {{std::begin(kBoardStart), std::end(kBoardStart)}, boardLinks(),
                             {std::begin(kBoardGoal), std::end(kBoardGoal)}, kBoardEmpty,
                             [](int from, int to) { return "b" + std::to_string(boardWaypoint(from, to)); },
                             "clk", "swap", 0.9, 0.15}};
  TileTurns turns{*this, turnSetup()};
  LineShift shifts{*this, {shiftLines(),
                           {{{std::begin(kShiftFirst), std::end(kShiftFirst)}, {std::begin(kShiftTee), std::end(kShiftTee)}, 1},
                            {{std::begin(kShiftSecond), std::end(kShiftSecond)},
                             {std::begin(kShiftCross), std::end(kShiftCross)}, 3}},
                           "swap", 0.5}};
  WheelPasses wheels{*this, {kWheelStart, "wheel", "51", 0.8}};
  // The puzzle-complete screen the three puzzle screens end on.
  PuzzleCompleteScreen completion{*this};

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(7)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  void roomStep(std::string_view room) override;
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  void landingRules() override;
  std::vector<SolveBar> solveBars() const override { return {{"a30", "puzzle30", 6, "", "fun2", kTilesSkipId}}; }
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  // Medium: 2 points while below 75, then 1; hard: 1.
  ProgressRate progressRate() const override { return {{2, 75, 1}, {1, 0, 1}}; }
  bool barFull() const override { return tasvar[3] >= 1; }
  std::string walkthroughLink() const override;
  // The intro plays until it was skipped or its story read; once read, it would only lead on to
  // main1 and so lose the scene the level resumes in.
  std::string introScene() const override {
    return counter("puzzle38") < 1 && counter("panel1") < 1 ? "zoom1" : "";
  }
  int taskCount() const override { return 3; }
  // One answer acknowledges task 1 and task 2 alike when both are raised, and task 3 when task 2
  // is not. Answering only the task whose tick page opened the stage left a game resumed with
  // task 1 raised, which then raised task 2 in the garden, with task 2 shown as open though done;
  // the lamp stand's answer then went to task 2, and task 3 stayed raised with the banner kept and
  // input off, the outro never reached.
  std::vector<int> tasksAnswered(int /*ticked*/) const override { return taskOneAndTwoOrThreeAnswered(); }
  bool keepsBanner() const override { return tasvar[3] >= 1; }
  PuzzleCompleteForm puzzleCompleteForm() const override;
  std::string sceneMusic(std::string_view) const override { return std::string(kMusic); }
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  std::vector<SlotDrop> slotDrops() const override;
  std::vector<Stackable> stackables() const override;
  std::vector<int> noGlowKinds() const override { return {}; }
  int countTextKind() const override { return 0; }
  int bagMessage() const override { return 21; }
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override { return {{6, "txt51"}}; }

 private:
  static TileTurns::Setup turnSetup();
  // The own steps of the panels and item windows (view_steps.cpp).
  void addViewSteps();
  // A panel that closes itself: the overlay hidden on its frame and the room refreshed.
  void closeItself();
  // The fish the room shows by its own rules, armed again (main1's fish, main5's stone fish).
  void armFishPickups();
  // A room object's step scripts and sound cues bound to its labels.
  void bindObject(std::string_view name, std::vector<std::pair<std::string, std::function<void()>>> steps,
                  std::vector<tables::Cue> cues);
  // Kind 7 serves panels a1 and a2: given back after the first, used up once both have it.
  void sharedKindRule();
  // A stage of a room object or cutscene: one already played jumps to `next`; else the clip plays
  // on to it with input off.
  void playOrJump(const MovieClipPtr& clip, bool played, const char* next);
};

}  // namespace quorlin::level7
