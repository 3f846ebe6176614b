// Level 6's level script `Vgamecontainer6`: five rooms, two story routes chosen after the intro,
// two tasks, three puzzle screens (the hexagon, the tile swap and the push board that levels 1
// to 6 carry), run on the level engine from the tables of level6_tables.h. What is written here
// as code is only where level 6's rules do more than the engine's: its start rule with the two
// fixed items, the route's effects, the end chain, the drop rows' follow-ups, the landing
// follow-ups, the skips and exits of its puzzles, and its sound and hint settings; and its scenes:
// the rooms' views and room objects (room_scripts.cpp), the steps with a script of their own
// (view_steps.cpp), the puzzles in its panels and on its puzzle screens (puzzles.cpp) and the
// cutscenes (scenes.cpp).
#pragma once

#include <string>
#include <vector>

#include "levels/level6/level6_tables.h"
#include "minigames/board_level.h"
#include "minigames/tile_swap.h"

namespace quorlin::level6 {

class Vgamecontainer6 : public BoardLevel {
 public:
  // The cutscenes (scenes.cpp): the intro "zoom1", recorded and straight back to main1 with
  // the route question 2500 ms after; the ending "zoom2", recorded, the level marked ended, and on
  // to "cong" at once.
  void zoom1Handler();
  void zoom2Handler();
  // The puzzles (puzzles.cpp). Panel a10's clock dials: set-up, a dial's click, the check.
  void LEO();
  void sps(int dial);
  void KL();
  // Panel a12's fuse toggles: set-up and a click on piece k.
  void MSD();
  void spsuji(int piece);
  // Window iner3's casket dials: set-up and a tap on dial k.
  void HHH();
  void sps25(int dial);
  // Panel a24's keys: a press on key k.
  void keyclickln24(int key);
  // The hexagons of "zoom51": set-up and a press on piece k.
  void puz48nninit();
  void strfun(int piece);

  minigames::CheckedDials clock = clockDials();
  minigames::LinkedDials casket = casketDials();
  minigames::LampBoard fuses = fuseToggles();
  minigames::DialRow keys = lidKeys();
  minigames::HexTurns hexes{{hexPieces().begin(), hexPieces().end()}};
  TileSwap tiles{*this, tileLayout(), [this] {
                   setCounter("puzzle52", 1);
                   toScene("zoom58");
                 }};

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(6)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  // Medium: 3 points a step below 70, then 2; hard: 2 below 82, then 3.
  ProgressRate progressRate() const override { return {{3, 70, 2}, {2, 82, 3}}; }
  bool barFull() const override { return tasvar[2] >= 1; }
  // Task 1: the stuck object in main3 reached its stage a2; task 2: the inner item of window
  // iner4 taken.
  std::vector<TaskGoal> taskGoals() const override { return {{"ipuzzle9", 1}, {"ipuzzle4", 2}}; }
  std::string walkthroughLink() const override;
  // Asked 2500 ms after the intro; entering main1 puts it away.
  std::optional<RoutePrompt> routePrompt() const override {
    return RoutePrompt{"puzzle1c", true, "", {"main1"}, "hot", "cold"};
  }
  void routeChosen(bool hot) override;
  PuzzleCompleteForm puzzleCompleteForm() const override {
    return PuzzleCompleteForm::byCounter({{"puzzle51", "zoom51"}, {"puzzle52", "zoom52"}});
  }
  void storySkipRule() override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  void landingRules() override;
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  int bagMessage() const override { return kBagMessage; }
  std::vector<SolveBar> solveBars() const override;
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override;
  std::vector<HintSlide> hintSlides() const override;
  TextHintLayout textHintLayout() const override;

 private:
  // The own steps and set-ups of the views (view_steps.cpp).
  void addViewSteps();
  // The room objects' steps (room_scripts.cpp).
  void stickStep();
  void gunStep();
  void iceStep();
  void girlStep();
  void homeStep();
  // A room object's tap area `objtext` shown, saying message n while its step waits.
  void objectCover(const MovieClipPtr& object, int message);
  // The house's first step: it plays once the girl is warm, else it says it is frozen shut.
  void homeFirst(const MovieClipPtr& home);
  void stuckStep();
  // The man's story step: his story opened on page 1 until it is read, then he plays on.
  void stuckfun1rk(const MovieClipPtr& stuck);
  void clockStep();
  // The overlay opened on panel k of `room` after a puzzle screen, with the panel's set-up.
  void openPanelAfterPuzzle(std::string_view room, int k);
  bool coldRoute() const { return c("puzzle100") < 1; }
  // Task k raised, and announced again by each recurrence of its event, until it is
  // acknowledged: `tasvar<k>` := 1 (saved) and the banner's tick page.
  void announceTask(int k);
};

}  // namespace quorlin::level6
