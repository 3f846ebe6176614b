// Level 5's level script `Vgamecontainer5`: four rooms, sixteen close-up panels, ten item
// windows, three tasks and the hint tree, run on the level engine from the tables of
// level5_tables.h. What is written here is level 5's rules beyond the tables: the start rule
// with its presets, the progress rates of its two routes, the task end rule, the music and its
// volumes, the drop rows with their sounds and conditions, the re-usable tools and the puzzle
// frame's data; and its scenes: the room objects (room_scripts.cpp), the panels' own steps with the
// route question, the code wheels and the hidden box (view_steps.cpp), the tile picture, the balance
// scale, the colour board and the search (puzzles.cpp), and the two cutscenes (scenes.cpp).
#pragma once

#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level5/level5_tables.h"
#include "levels/level5/tiles_swapped_at_once.h"
#include "minigames/balance_scale.h"
#include "minigames/colour_slide.h"
#include "minigames/hidden_search.h"
#include "minigames/puzzle_complete.h"

namespace quorlin::level5 {

class Vgamecontainer5 : public Vgamecontainer {
 public:
  // The girl's first and second stages, which follow the story chunks (room objects).
  void girlfun1();
  void girlfun2();
  // The room objects that panels a5 and a6 start at their last steps.
  void mc5fun1();
  void mc6fun1();
  // The re-usable tools: the hammer (kind 2), then the rope (kind 1), given back while one of
  // their uses is open and taken away once none is.
  void toolRules();
  void hammerRule();
  // The cutscenes (scenes.cpp).
  void zoom1Handler();
  void zoom2Handler();
  // A press on wheel k of panel a13's lock and of window iner6's lock.
  void clickyrrrr(int k);
  void clicky(int k);

  // The mini-games of the level.
  TilesSwappedAtOnce tilePicture;
  BalanceScale weights;
  ColourSlide colours;
  HiddenSearch search;
  // The puzzle-complete screen "zoom58" after the colour board.
  PuzzleCompleteScreen completion{*this};

  Vgamecontainer5();

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(5)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override;
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  ProgressRate progressRate() const override;
  bool barFull() const override { return tasvar[level5::kTasks] >= 1; }
  bool closeKeepsCounter() const override { return true; }
  std::vector<int> noGlowKinds() const override { return {17, 19}; }
  int taskCount() const override { return level5::kTasks; }
  std::vector<TaskGoal> taskGoals() const override { return {{"puzzle13a", 1}, {"puzzle48", 1}, {"puzzle58b", 1}}; }
  // While the last task is raised the banner stays down; its acknowledgement ends the level.
  bool keepsBanner() const override { return tasvar[level5::kTasks] >= 1; }
  // One answer takes tasks 1 and 2 each on its own test, and task 3 only when task 2 was not
  // taken: with tasks 1 and 2 raised together one answer takes both, and with 2 and 3 raised
  // each of their tick pages' answers takes one.
  // The banner's task page: task 3's once task 2 is raised, else task 2's once task 1 is, else
  // task 1's; with task 3 raised the page stays.
  std::optional<int> taskPage() const override {
    if (tasvar[2] >= 1 && tasvar[3] < 1) return 3;
    if (tasvar[1] >= 1 && tasvar[2] < 1) return 2;
    return tasvar[1] < 1 ? 1 : 0;
  }
  std::vector<int> tasksAnswered(int) const override { return taskOneAndTwoOrThreeAnswered(); }
  PuzzleCompleteForm puzzleCompleteForm() const override { return PuzzleCompleteForm::byCounter({{"puzzle51", "zoom51"}}); }
  std::optional<RoutePrompt> routePrompt() const override { return RoutePrompt{"puzzle59", false, "sound29", {"main1"}}; }
  void routeChosen(bool yes) override;
  std::optional<HiddenBox> hiddenBox() const override {
    return HiddenBox{"a16", "panell.n16.mc16.mc16a", "panell.n16.handmc", 3, 15, 15, "", false};
  }
  void storySkipped(const StoryChunk& chunk) override;
  void storySkipSounds() override;
  std::string sceneMusic(std::string_view scene) const override { return std::string(sceneMusicOf(scene)); }
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  void landingRules() override { toolRules(); }
  std::vector<SolveBar> solveBars() const override { return {{"a11", "puzzle11", 6, "sound25", "imgrot", 5, 3}}; }
  std::map<int, std::string> hintTexts() const override;
  std::vector<HintSlide> hintSlides() const override;

 private:
  // A stage of a room object: the script its label runs on arrival (the clip stopped first).
  struct RoomStage {
    std::string label;
    std::function<void(const MovieClipPtr&)> arrive;
  };
  // Binds the stages and cues of the room object `name` and arrives at the stage it shows.
  void bindStages(std::string_view name, std::vector<RoomStage> stages, std::vector<tables::Cue> cues = {});
  void onPress(const MovieClipPtr& clip, std::string_view part, std::string_view name, std::function<void()> fn);
  void playOn(const MovieClipPtr& clip, std::string_view label, std::string_view sound);
  // A room object's first stage that a tap on its part `t1` plays on: passed to "a2" once
  // `counter` is set; else the tap (while `may` holds) sets it and plays the object with `sound`.
  void firstStage(const MovieClipPtr& m, std::string_view name, std::string counter, std::function<bool()> may,
                  std::string_view sound);
  void girlStage(const MovieClipPtr& girl, std::string_view stage);
  std::vector<RoomStage> girlStages(bool hall);
  void mc6Stage(const MovieClipPtr& m, std::string_view stage);
  void treeStage(const MovieClipPtr& m, std::string_view stage);
  void bindHallObjects();
  void bindMc2();
  void bindGardenObjects();
  void bindKitchenObjects();
  void bindWorkshopObjects();
  // The panels' own steps and set-ups, by name (view_steps.cpp), and the puzzles' (puzzles.cpp).
  void addViewSteps();
  void addPuzzleSteps();
  void ropeRule();
  // The four wheels of a lock at `clip` set to `start` and armed to `press`.
  void setWheels(const MovieClipPtr& clip, std::vector<int> start, std::string_view name, std::function<void(int)> press);
  bool wheelsAt(const MovieClipPtr& clip, std::vector<int> answer) const;
  // Panel a11 opened over the kitchen, as the colour board's solve and skip hand it on.
  void openScalePanel();
  void tryEnded(int k);
  bool holds(int kind) const;
  // Gives `kind` back while `open`, else takes it out of the bag.
  void keepWhile(int kind, bool open);
  void raiseTo(std::string_view name, int value);
};

}  // namespace quorlin::level5
