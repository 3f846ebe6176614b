// Level 1's level script `Vgamecontainer1`: six rooms, 36 close-up panels, nine item windows,
// the intro, three mini-games and the hint tree, run on the level engine from the tables of
// level1_tables.h (with the push board that levels 1 to 6 carry). What is written here as code
// is only what does more than the engine's rules: the room entry step and refresh, the few view
// set-ups and steps with their own script, the room objects, the hidden box and the route
// question.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/level1/level1_tables.h"
#include "minigames/board_level.h"
#include "minigames/sliding_tiles.h"

namespace quorlin::level1 {

class Vgamecontainer1 : public BoardLevel {
 public:
  // The hidden-box opening check (room_scripts.cpp).
  void HiddenBoxCheck();

  // The intro (scenes.cpp).
  void zoom1Handler();
  void cutscfun(int label);

  // Puzzles (ring_wheel.cpp, connector_wheel.cpp, sliding_tiles.cpp).
  void puz42y();
  void pressLook(const MovieClipPtr& button);
  // A press on the ring wheel's button: its sound, the button pressed in; the wheel's clip, null
  // when it is not on the stage.
  MovieClipPtr ringPress(const std::string& button, std::string_view sound);
  void carwheelfun(int button);
  void puz42_fun(int button);
  bool puz42_check();
  void ringWheelExit();
  void swapSetup();
  void moveLoader(int loader);
  void rttt(int button);
  // Turns each laid piece's number upright again, whatever the wheel's angle.
  void uprightPieces();
  void connectorCheck();
  void connectorExit();
  // Panel a25's sliding tiles laid out afresh (the set-up and the solve bar's restart).
  void fun22();

  // Move state of the mini-games (in memory only).
  std::array<int, 13> latched{};
  double wheelAngle = 0;
  static SlidingTiles::Setup tilesSetup();
  SlidingTiles tiles{*this, tilesSetup()};

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(1)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  void afterFind() override { HiddenBoxCheck(); }
  // The tutorial flag `toturial4` that the shell's walkthrough page reads: true after a fresh
  // start; a resume takes the record's key of that name, which the level never writes, so a
  // resumed level 1 has it false and its walkthrough opens free.
  void resetLevelFlags() override { setProp("toturial4", Value(true)); }
  void restoreLevelFlags() override;
  void roomStep(std::string_view room) override;
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  bool barFull() const override { return tasvar[2] >= 1; }
  // Task 1: the torn painting of panel a2 whole; task 2: the map of panel a26 complete.
  std::vector<TaskGoal> taskGoals() const override { return {{"puzzle2", 5}, {"puzzle26", 2}}; }
  std::optional<HiddenBox> hiddenBox() const override;
  // Asked in panel a22; entering main2 or main4 puts it away.
  std::optional<RoutePrompt> routePrompt() const override {
    return RoutePrompt{"puzzle62", true, "", {"main2", "main4"}};
  }
  void routeChosen(bool yes) override;
  void storySkipRule() override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1"}; }
  std::vector<MultiDrop> multiDrops() const override;
  void landingRules() override;
  int wrongCodeMessage() const override { return 6; }
  std::string lockSound() const override { return "lock"; }
  void dialPressed(int k) override;
  // The sliding tiles' solve bar in panel a25.
  std::vector<SolveBar> solveBars() const override { return {{"a25", "puzzle25", 6, "fix", "fun22", 4}}; }
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override;
  std::vector<HintSlide> hintSlides() const override;

 private:
  // The view set-ups and own steps of the tables, registered by name (view_steps.cpp).
  void addViewSteps();
  // A scene the step clip plays once `ready`: straight to `end` when already `played`, else
  // played on with input off.
  void playOnceAfter(const MovieClipPtr& mc, bool ready, bool played, std::string_view end);
  void paintingWhole();
  // The panel `label` closes itself `ms` later, refreshing the room, if it is still on view.
  void closePanelLater(std::string label, double ms);
  void puppyComes(const MovieClipPtr& mc);
  void clockRing(const MovieClipPtr& mc);
  void hatchOpen(const MovieClipPtr& mc);
  void tilesStep(const View& v, const MovieClipPtr& mc);
  void keyParts(const MovieClipPtr& mc);
  // A step waiting for items: the sparkle in its slot, the cover showing the locked-target text.
  void waitForItems(const MovieClipPtr& mc);
  // The room objects (room_objects.cpp).
  void roomObjects(const std::string& room);
  // A room object's walk on from its stage: straight to `rest` when it has walked, else, once
  // `ready`, played on with its sound (input off meanwhile when `blocking`); true when it plays.
  bool walkOn(const MovieClipPtr& clip, std::string_view rest, bool walked, bool ready, std::string_view sound,
              bool blocking);
  // A room object's first stage: the object stopped, and on to "a2" when `done`; the object
  // while it waits there (else null).
  MovieClipPtr waitingAt(std::string_view name, bool done);
  // A room object's stage script: the object stopped; at its first stage it walks on to "a2";
  // at a later one input comes back and the object is returned (else null).
  MovieClipPtr laterStage(std::string_view name, int stage, bool walked, bool ready, std::string_view sound,
                          bool blocking);
  void puppyStep(int stage);
  void door1Step(int stage);
  void puppy1Step(int stage);
  void globeSetup();
  void globeSpot(int face);
  void armGlobeSpot();
  void attemptStep(const std::string& step);
  void attemptEnd(int tile);
  void piecesStep(const std::string& step);
  // The intro's skip and the puzzles' outcomes.
  void ringWheelTurnEnd(const std::vector<MovieClipPtr>& order, int savedFace);
};

}  // namespace quorlin::level1
