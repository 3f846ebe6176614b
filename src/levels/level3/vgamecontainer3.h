// Level 3's level script `Vgamecontainer3`: five rooms, 24 close-up panels, eight item windows,
// three cutscenes, the story route question, two puzzle screens of its own, the needle lock,
// the bell frame and the hint tree, run on the level engine from the tables of level3_tables.h
// (with the push board that levels 1 to 6 carry). What is written here as code is only what does
// more than the engine's rules: the room views and room objects, the view steps with a script of
// their own, the cutscenes, the puzzles' places in the level and the story and end rules.
#pragma once

#include <string>

#include "levels/level3/level3_tables.h"
#include "minigames/block_turns.h"
#include "minigames/board_level.h"
#include "minigames/neighbour_swap.h"

namespace quorlin::level3 {

class Vgamecontainer3 : public BoardLevel {
 public:
  Vgamecontainer3();
  // The cutscenes (scenes.cpp).
  void zoom1Handler();
  void zoom2Handler();
  void zoom3Handler();
  // The route question's chair of room main2: the prompt while unanswered.
  void chairfun11();
  // Panel a12's needle lock (puzzles.cpp): its set-up, a needle's turn and the solve bar.
  void rotatefunn();
  void turnNeedle(int needle);
  // Panel a17's bell order: the set-up and a press on bell k.
  void nninit();
  void ringBell(int bell);
  // Panel a24's dials: a press on dial k.
  void keyclickln24(int dial);
  // The way back from a solved or skipped puzzle screen to the panel waiting for it.
  void returnToPanel(std::string_view room, int panel);

  // The mini-games played inside the level's views and on its puzzle screens. The bell frame's
  // row of tiles starts a swap 200 ms after the second press, with its "swap" sound.
  NeighbourSwap rowTiles{*this, {5,
                                 {std::begin(kRowTilesStart), std::end(kRowTilesStart)},
                                 {std::begin(kRowTilesGoal), std::end(kRowTilesGoal)},
                                 "woodclick1", "swap", 200, 200, "q", "moving"}};
  NeighbourSwap gridTiles{*this, {3,
                                  {std::begin(kGridTilesStart), std::end(kGridTilesStart)},
                                  {std::begin(kGridTilesGoal), std::end(kGridTilesGoal)},
                                  "sound59", "swaping", 200, 150, "q", "moving"}};
  BlockTurns blocks{*this, {8, 4,
                            {std::begin(kBlockMarkedStart), std::end(kBlockMarkedStart)},
                            {std::begin(kBlockGoal), std::end(kBlockGoal)}}};
  // The bells pressed so far, in order.
  std::string bellPresses;

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(3)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  ProgressRate progressRate() const override { return {{4, 83, 3}, {2, 90, 1}}; }
  bool barFull() const override { return tasvar[3] >= 1; }
  std::string introScene() const override;
  int taskCount() const override { return 3; }
  PuzzleCompleteForm puzzleCompleteForm() const override { return PuzzleCompleteForm::kept(); }
  std::optional<RoutePrompt> routePrompt() const override {
    return RoutePrompt{"puzzle1c", true, "", {"main2"}, "hot", "cold"};
  }
  void routeChosen(bool hot) override;
  void storySkipRule() override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  std::vector<std::string> loudRooms() const override { return {"main1", "main2", "main3"}; }
  void roomStep(std::string_view room) override;
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  void landingRules() override;
  // Level 3's refresh after the shell's pop-ups leaves the hint count's text as it is.
  void supFunHintCount() override {}
  int bagMessage() const override { return 15; }
  int wrongCodeMessage() const override { return 14; }
  std::string lockSound() const override { return "locks"; }
  std::vector<SolveBar> solveBars() const override { return {{"a12", "puzzle12", 6, "sound59", "rotatefunn", 4}}; }
  HintSettings hintSettings() const override { return level3::hintSettings(); }
  std::map<int, std::string> hintTexts() const override { return {{1, "txt27"}, {6, "txt28"}, {7, "txt28"}}; }
  std::vector<HintSlide> hintSlides() const override {
    return {{"a3", 1, 1, "n3.slide1"}, {"a11", 2, 2, "n11.slide2"}, {"a15", 3, 3, "n15.slide3"}};
  }
  TextHintLayout textHintLayout() const override { return {HintPages::every(), HintPages::just({1, 6, 7})}; }

 private:
  // The view set-ups and own steps of the tables, registered by name (view_steps.cpp).
  void addViewSteps();
  // Kind 8 serves two targets on the hot route: given back while the other still waits for it.
  void bladeBack(bool otherDone);
  // The room objects of main2 and main5 (room_scripts.cpp).
  void lampStep();
  void chairStep();
  // The chair collapsed: its picture, the first-aid hotspot and the story that follows.
  void chairLies();
  void gateStep();
  // What entering each cutscene does first: it becomes the scene to resume, its music starts,
  // the task banner and the overlay go; the intro's scenes also lead back to the first room and
  // start the story box afresh (scenes.cpp).
  void enterCutscene(const std::string& label);
};

}  // namespace quorlin::level3
