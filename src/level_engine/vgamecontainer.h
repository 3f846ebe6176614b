// The level script's base, written once for every level: `Vgamecontainer<n>` derives from it and
// brings its level's data and scenes. The level script is a clip of its package's art; its stage
// clip `gameMc` shows one labelled frame per scene, and each label L runs the script's handler
// "LHandler" when entered (scene dispatch). The base holds the hand-over from the shell
// (`getAccess`), the flow scenes "empty", "start", "game", "reset" and "cong", the level save
// record and its start, restore and clearing, the game scene set-up with the shell's clip cache,
// the play clock, the press dispatcher and the progress points.
//
// What differs per level is data or one step, given by overriding the level hooks below. The
// members of the engine's later parts that these steps call (the menu, the balance displays, the
// hidden box, the room refresh) are hooks too, filled in by those parts or by the level.
//
// Where a level plugs in:
// - The level's data: its tables header declares its accessors with `QUORLIN_LEVEL_DATA()`
//   (level_data.h), so that `allTables()`, `counters()`, `hintRules()`, `messageText(n)` and the
//   rest are named alike in every level; its script passes them on with
//   `QUORLIN_LEVEL_DATA_HOOKS(n)` (below the class), and its counters with `progressCounters() {
//   return freshCounters(counters()); }` where it has no others.
// - Tables: `levelTables()` passes the level's rooms (with their pick-ups), close-up panels and
//   item windows with their steps and cues, code locks, the openable items that open the windows,
//   glide-to-marker finds, hint slides, toys, medium presets and extra locked-target lines
//   (level_tables.h). From them the engine registers the rooms' and windows' handlers and
//   derives `rooms()`, `itemWindows()`, `dropTable()`, `lockedTargets()` and `panelSetup(k)`; a
//   level overriding one of these calls the engine's and adds to it. Further data:
//   `progressCounters()`, `storyData()`, `messageKey(n)`, `hintTree()`, `sceneMusic(scene)`,
//   `cutscenes()`, `progressRate()`, `routePrompt()`, `hiddenBox()`, `stackables()`,
//   `multiDrops()`, `taskCount()`, `loudRooms()`, and the room view `roomView(room)`.
// - Named steps: scene handlers `<label>Handler` (`addHandler`, in `addSceneHandlers`), a view's
//   own steps `view/step` or `view` (`viewSteps().addOwnStep`) and its extra set-up
//   (`viewSteps().addViewSetup`).
// - Rule steps: `introScene()` and `startRule()` at the start (the presets run between them),
//   `roomStep(room)` in a room's entry before its refresh, `roomRefresh(room)` at its end and
//   `roomEntered(room)` after the whole entry, `sceneVolume(scene)`, `afterFind()`,
//   `landingRules()`, `taskEndRule()`, `skipOutcome()`, `solvedPuzzleExit(puzzle)`,
//   `routeChosen(yes)`, `storyFollowUp(chunk)` and `storySkipRule()`.
// - Building blocks for those steps: `later(ms, fn)` on the level's timers,
//   `tasks().introStoryOrTasks(flag)` for the first room's entry, `pressDial` and `ownLockSolved`
//   for a code lock whose dials are its buttons and whose check is the level's own.
//
// What each file of a level folder holds: src/levels/README.md.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml_bridge.h"
#include "level_engine/click_steps.h"
#include "level_engine/hidden_box.h"
#include "level_engine/hint_display.h"
#include "level_engine/hint_request.h"
#include "level_engine/hint_rules.h"
#include "level_engine/inventory_bar.h"
#include "level_engine/item_pickup.h"
#include "level_engine/item_windows.h"
#include "level_engine/level_end.h"
#include "level_engine/item_drag.h"
#include "level_engine/level_media.h"
#include "level_engine/level_menu.h"
#include "level_engine/level_sounds.h"
#include "level_engine/level_tables.h"
#include "level_engine/level_texts.h"
#include "level_engine/puzzle_complete_form.h"
#include "level_engine/puzzle_game.h"
#include "level_engine/puzzle_hud.h"
#include "level_engine/route_prompt.h"
#include "level_engine/running_level.h"
#include "level_engine/shell_interface.h"
#include "level_engine/solve_bar.h"
#include "level_engine/tasks.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/text_field.h"
#include "ui_library/locked_targets.h"
#include "ui_library/story_box.h"

namespace quorlin {

class CommonCode;
class RoomsAndPanels;
class ViewSteps;

// The level save record as the level reaches it: `data` is the record (null while the shell
// holds the level's end), `clear` the level's `clean`.
struct SharedObj {
  ObjectPtr data;
  std::function<void()> clear;
};

// One solved step's progress points in one mode: `below` points while `procount` is under
// `switchAt`, then `after`.
struct ModeRate {
  int below;
  int switchAt;
  int after;
};
// The progress rates of the two modes.
struct ProgressRate {
  ModeRate medium{2, 60, 1};
  ModeRate hard{1, 0, 1};
};

class Vgamecontainer : public MovieClip, public RunningLevel, public StoryHost {
 public:
  static constexpr int kInventorySlots = InventoryBar::kInventorySlots;
  static constexpr int kTasks = 5;
  static constexpr int kSlides = 8;

  Vgamecontainer();
  ~Vgamecontainer() override;

  // The rooms and their close-up panels; the step machine of the level's views.
  RoomsAndPanels& roomsPart() { return *roomsPart_; }
  const RoomsAndPanels& roomsPart() const { return *roomsPart_; }
  ViewSteps& viewSteps() { return *viewSteps_; }
  const ViewSteps& viewSteps() const { return *viewSteps_; }

  // Scene dispatch: every label L of `gameMc`, in label order, gets the handler "LHandler";
  // a label without one is passed over. Runs at construction.
  void addFrameScriptsToLabels();
  // Whether a handler of that name exists (for tests and the level's own checks).
  bool hasHandler(std::string_view name) const { return handlers_.count(std::string(name)) != 0; }

  // The hand-over: returns once "start" has been entered afresh and the record bound.
  void getAccess(ShellInterface& shell, ObjectPtr context, std::string language, int level);
  void emptyHandler();
  void startHandler();
  void btnPlayclickfun();
  void btnPlayclickfun1();
  void btnContinueclickfun();
  void stopbtnContinue();
  // A new instance of a UI-library class or UI sound through the shell; null without a shell.
  MovieClipPtr getClass(std::string_view name);
  void SupFun() {}
  void Earn_btnfun();

  // The level save record.
  void fcall();
  void resets();
  void sharedfun();
  void clean();
  void saveCloud();
  // Writes a recorded field into the record (nothing while the record is absent).
  void writeRecord(std::string_view key, Value v);
  // A progress counter of the level's set; 0 for a name outside it. `c` is the short form the
  // levels' rules are written with.
  int counter(std::string_view name) const;
  int c(std::string_view name) const { return counter(name); }
  // Sets a counter of the level's set (or the search's state) and writes it into the record; false
  // for an unknown name.
  bool setCounter(std::string_view name, int value) override;
  // Sets a counter in memory only (the medium-mode presets of the start rule).
  void presetCounter(std::string_view name, int value);
  // A scene handler that records itself: `currentlabel`, and `labelname` and `saved` in the record.
  void recordScene(std::string_view label);
  // A room entered files the record, so that a crash or a power cut costs at most the steps since.
  // It is filed once the step that entered the room has ended (a timeout of no delay), so a step
  // that enters a room and then hands out what it gives (a reward's items into the bag, a panel
  // opened) is filed whole, never with its counters ahead of the bag. Entries before the filing
  // are filed once.
  void storeOnRoomEntry();
  // The restored bag keeps only kinds of the level's items; the rest is refused, and traced.
  void keepHeldKinds();
  void fileRoomRecord();
  bool roomStoreDue_ = false;

  // The game scene set-up.
  void gameHandler();
  void startgame();
  void interaction();
  void initStopMcs();
  void tweenanimation(const MovieClipPtr& clip, int mode = 1);
  void OncompleteFunctionend();
  void resetHandler();

  // Play clock, navigation and progress.
  void timerfun();
  // The text a clock of `seconds` shows: hours, minutes and seconds, each at least two digits.
  static std::string clockText(int seconds);
  void zoomFun(DisplayObject* pressed);
  void NProgresscheck();
  void NProgresscheck1();

  // RunningLevel: what the shell uses of a running level.
  std::string sceneLabel() const override;
  std::string progressText() const override;
  void setPausevar(bool paused) override { pausevar = paused; }
  void clearClock() override;
  void pauseMcToFirstFrame() override;
  void removel() override;
  void rearm() override;
  int pcount() const override { return pcount_; }
  ObjectPtr record() const override { return sharedobj.data; }

  // Cancels every timer of the level (its clock and pending delays) when it is unloaded.
  void stopTimers();
  // Sends the stage clip to a scene (a request for the scene shown runs nothing).
  void toScene(std::string_view label);
  // Input on the stage clip and all its children.
  void enablefalse();
  void enabletrue();

  // ---- Tasks, the puzzle HUD with its skips and exits, and the level end ----
  TaskBanner& tasks() { return tasks_; }
  const TaskBanner& tasks() const { return tasks_; }
  PuzzleHud& puzzleHud() { return puzzleHud_; }
  const PuzzleHud& puzzleHud() const { return puzzleHud_; }
  quorlin::SolveBar& solveBar() { return solveBar_; }
  LevelEnd& levelEnd() { return levelEnd_; }
  const LevelEnd& levelEnd() const { return levelEnd_; }
  RouteQuestion& route() { return route_; }
  LevelMenu& menu() { return menu_; }
  // The HUD's task button (the level may add to it).
  virtual void tasknewfun() { tasks_.tasknewfun(); }
  // The scene "cong" (the level may add to it).
  virtual void congHandler() { levelEnd_.congHandler(); }
  // The HUD's menu button (the level may add to it).
  virtual void onclickMenu() { menu_.onclickMenu(); }
  void updateCoins() override { menu_.updateCoins(); }

 private:
  friend class TaskBanner;
  friend class PuzzleHud;
  friend class quorlin::SolveBar;
  friend class LevelEnd;
  friend class RouteQuestion;
  friend class LevelMenu;
  TaskBanner tasks_{*this};
  PuzzleHud puzzleHud_{*this};
  quorlin::SolveBar solveBar_{*this};
  LevelEnd levelEnd_{*this};
  RouteQuestion route_{*this};
  LevelMenu menu_{*this};

 public:
  // ---- end of tasks, puzzle HUD and level end ----

  // ---- The level's side of its mini-games (src/minigames/) ----
  // The text page of the current text hint (a puzzle screen's rule page).
  int hintId = 0;
  // How the level's puzzle-complete screen "zoom58" differs from the common one.
  virtual PuzzleCompleteForm puzzleCompleteForm() const { return {}; }
  // Registers a scene or step handler under its name ("main1Handler"); a later registration of a
  // name takes the place of the earlier. Levels add theirs in addSceneHandlers, which runs before
  // the scenes are bound; a mini-game adds its scene's when it is made.
  void addHandler(std::string name, std::function<void()> fn);
  // Runs a handler registered under its name (an item window's set-up "iner7Handler"); false
  // when there is none.
  bool runHandler(std::string_view name);
  // The stage clip's tap dispatcher `zoomFun`, armed.
  void armZoomFun();
  // ---- end of the level's side of its mini-games ----

  // Frame fields.
  ShellInterface* parentContainer = nullptr;
  ObjectPtr obj;
  std::string Language = "english";
  int WalkThrough_url_no = 1;
  ObjectPtr bbj;
  CommonCode* objCommon = nullptr;
  MovieClipPtr gameMc, titilepage;
  MovieClipPtr btnPlay, btnContinue, MSharepopup;

  // Engine fields of the level state (their record keys are their names; `currentlabel` is
  // recorded as `labelname`).
  SharedObj sharedobj;
  bool effctsound = true, bgsoundon = true;
  int timeCount = 0;
  std::string currentlabel = "main1";
  bool dynamicgame = false;
  bool _Hardmode = false, _Mediummode = false;
  ArrayPtr invFrameHint = std::make_shared<Array>();
  ArrayPtr arrShownHint = std::make_shared<Array>();
  int Gobj1 = 0, Gobj2 = 0;
  std::array<int, kSlides + 1> slide{};  // slide1 .. slide8
  int HidPuzvar = 0, labclose = 0, task1 = 0, procount = 0;
  // The record key of `HidPuzvar`, which `counter` and the hint rules read by that name when the
  // level has no counter of its own under it.
  static constexpr std::string_view kSearchState = "HidPuzvar";
  std::array<int, kTasks + 1> tasvar{};  // tasvar1 .. tasvar5
  double bagOffset = 0;  // the bar's scroll along its strip, as the view last showed it
  bool collected1 = false;

  // Running fields.
  bool pausevar = false;
  TimerId id = 0;
  std::string sec = "00", min = "00";
  std::string backFrame, lastFrame, lastobj;
  int clickBoxFNo = 0;
  int HID = 0;
  bool reomvFin = false;
  int inventaryitemcount = 0;
  int videoID1 = 0;

  // Shared in-level clips, taken from the shell's clip cache.
  MovieClipPtr tweenbox, newinv1, invUI_mc, taskpan, zoomUI1, solveUI1, settingMc, Hand_mc1,
      hintGlow, hintGlow1, hintGlow2, puzzle_design, mcGamePlayUI, GlowObjMc, level_comps, pauseMc,
      hintpanel, gamezoom1;
  std::array<MovieClipPtr, 8> spark{};  // spark1 .. spark7
  MovieClipPtr _mcScrollbar, _tween;

  // ---- Level texts and sounds ----------------------------------------------------------------
  LevelTexts& texts() { return texts_; }
  const LevelTexts& texts() const { return texts_; }
  LevelSounds& sounds() { return sounds_; }
  // The level as the host of its text boxes and as the shell restarts its sounds: calls into
  // the texts and the sounds; `playsoundk` is a building block of the steps.
  std::string shellLanguage() const override { return texts_.shellLanguage(); }
  std::string levelText(std::string_view key) const override { return texts_.levelText(key); }
  void playsound(std::string_view name) override { sounds_.playsound(name); }
  void playsoundk(std::string_view name) { sounds_.playsoundk(name); }
  void playsoundChar(const std::string& name) override { sounds_.playsoundChar(name); }
  void soundComplete() override { sounds_.soundComplete(); }
  void stopVoice() override { sounds_.stopVoice(); }
  void gamesound() override { sounds_.gamesound(); }

 protected:
  // The text key of message n ("" for a number the level does not show).
  virtual std::string messageKey(int /*message*/) const { return ""; }
  // The level's locked-target table, its lines in the order they are tried: by default the
  // tables' own lines, then a line for each drop and lock step of a view, showing its message
  // while the view's counter stands just below the step.
  virtual std::span<const LockedTarget> lockedTargets() const;
  // The level's story pages and chunks, with the rules that follow a closed chunk or a skip.
  virtual StoryData storyData() const { return {}; }
  void storyFollowUp(const StoryChunk& /*chunk*/) override {}
  void storySkipRule() override {}
  // The music class of a scene ("" for none), and the cutscenes that play it at half volume.
  virtual std::string sceneMusic(std::string_view /*scene*/) const { return ""; }
  virtual std::vector<std::string> cutscenes() const { return {}; }
  // The rooms whose music plays at full volume; none listed: every room.
  virtual std::vector<std::string> loudRooms() const { return {}; }
  // The music volume of a scene with the overlay hidden: 0.5 in a cutscene, 1 in a loud room,
  // else 0.3; at 0.3 (and with the overlay shown) the HUD's hint label is dimmed too.
  virtual double sceneVolume(std::string_view scene) const;

 private:
  friend class LevelTexts;
  friend class LevelSounds;
  LevelTexts texts_{*this};
  LevelSounds sounds_{*this};
  // ---- end of level texts and sounds ---------------------------------------------------------

 protected:
  void setup() override;

  virtual void addSceneHandlers() {}

  // Level data and the steps a level fills in.
  // The progress counters of the level's set, each with its fresh value.
  virtual std::vector<std::pair<std::string, int>> progressCounters() const { return {}; }
  // The counters of a level's list, each with its fresh value 0.
  static std::vector<std::pair<std::string, int>> freshCounters(std::span<const std::string_view> names);
  // The level's own flags: their fresh values, and their restore from the record.
  virtual void resetLevelFlags() {}
  virtual void restoreLevelFlags() {}
  // The level's rooms: scene label, number (`labclose`) and the overlay frames of the close-up
  // panels it owns (firstPanel to lastPanel; none when lastPanel is below firstPanel).
  struct Room {
    std::string label;
    int number = 0;
    int firstPanel = 1, lastPanel = 0;
    bool owns(int panel) const { return panel >= firstPanel && panel <= lastPanel; }
  };
  // By default the rooms of the level's tables.
  virtual std::vector<Room> rooms() const;
  // The empty frame of the item clips.
  virtual int LastFNo() const { return 1; }
  // The scenes of `main2Arr`, position 1 first.
  virtual std::vector<std::string> main2Arr() const { return {}; }
  virtual double roomMusicDelayMs() const { return 1000; }
  // The UI sound a room change plays at once ("" for none).
  virtual std::string roomChangeSound() const { return ""; }
  virtual ProgressRate progressRate() const { return {}; }
  // Whether the level's last task is raised, which fills the progress bar.
  virtual bool barFull() const { return false; }
  // Whether the item window closed from `lastFrame` shows its opening item again.
  virtual bool closeShowsItem() const { return true; }
  // The level's web videos (none: no walkthrough and no puzzle videos).
  virtual const VideoLinks* levelVideos() const { return nullptr; }
  // The level's walkthrough link for the current mode and route; from levelVideos() the hard
  // mode's other way once the no way is taken.
  virtual std::string walkthroughLink() const;
  // Writes walkthroughLink() into the shell's table at the running level's number: at the start
  // of play, and again once the route question has chosen the way through.
  void writeWalkthroughLink();
  // The scene entered at the start in place of the resume scene ("" none: the resume scene).
  virtual std::string introScene() const { return ""; }
  // The start rule after the first scene and the medium presets: intro and end redirects.
  virtual void startRule() {}

  // ---- Level data of tasks, puzzles and the level end ----
  // The level's number of tasks (2 to 4; the last one leads to the end).
  virtual int taskCount() const { return 2; }
  // The goal of each task (entry k - 1 for task k): the counter and the value at which the step
  // that reaches it raises the task. Empty: the level's tasks have no goal that a resume checks.
  struct TaskGoal {
    std::string counter;
    int value;
  };
  virtual std::vector<TaskGoal> taskGoals() const { return {}; }
  // The banner page shown after task k is acknowledged.
  virtual int pageAfterTask(int k) const { return k + 1; }
  // Whether the banner stays in view after `taskStop`.
  virtual bool keepsBanner() const { return false; }
  // The level's end rule, run by every `taskStop` (with its own delays).
  virtual void taskEndRule() {}
  // The puzzle-video links of the level for the current mode: entry i for skip id i, entry 0 "".
  // From levelVideos() by default.
  virtual std::vector<std::string> skipVideoRow() const;
  // What a granted skip does on the current scene or open panel.
  virtual void skipOutcome() {}
  // The room the close button of the current puzzle screen leads to.
  virtual std::string puzzleRoom() const { return backFrame; }
  // The rule card of the current puzzle screen; no frame for a screen without one.
  virtual RuleText ruleText() const { return {}; }
  // The follow-up of the solved puzzle scene `puzzle` after its completion animation.
  virtual void solvedPuzzleExit(std::string_view /*puzzle*/) {}
  // ---- end of level data of tasks, puzzles and the level end ----

  // The hidden box (hidden_box.cpp).
 public:
  // The level's hidden box: the panel it serves, the clip holding the target `hit` and the tile
  // animations `h1` to `h6`, the panel's hand mark, the solving tile, the messages of an empty
  // drawer and of a press away from the panel, the clip the solving tile hides ("" none), and
  // whether the drawer opens in medium mode.
  struct HiddenBox {
    std::string panel;
    std::string parts;
    std::string hand;
    int solvingTile;
    int emptyMessage, awayMessage;
    std::string solvedHides;
    bool opensInMedium;
  };
  virtual std::optional<HiddenBox> hiddenBox() const { return std::nullopt; }
  HiddenBoxDrawer& drawer() { return drawer_; }
  const HiddenBoxDrawer& drawer() const { return drawer_; }

 private:
  friend class HiddenBoxDrawer;

  // The route question's data (route_prompt.h).
 public:
  // The level's route question: the counter that records the answer, whether "yes" takes the
  // dynamic route (`dynamicgame` true), the level sound of an answer ("" none), the rooms whose
  // entry hides the question (none listed: every room's), and the prompt's two buttons.
  struct RoutePrompt {
    std::string answered;
    bool yesIsDynamic;
    std::string sound;
    std::vector<std::string> hiddenByRooms = {};
    std::string yesButton = "yes", noButton = "no";
  };
  virtual std::optional<RoutePrompt> routePrompt() const { return std::nullopt; }

 protected:
  virtual void routeChosen(bool /*yes*/) {}


  // ---- Rooms, close-up panels, step scripts and sound cues: the levels' hooks and data (the parts:
  // rooms_and_panels.h, view_steps.h) ----
 public:
  // A step of a step clip: at `label` the clip stops and input comes back on; while the counter
  // is below `doneAt` the step's action is armed, else the clip goes on to the next step's label
  // (the last step runs `done` instead).
  struct StepScript {
    std::string label;
    int doneAt = 0;
    std::function<void(const MovieClipPtr& clip, const std::string& counter)> arm;
    std::function<void(const MovieClipPtr& clip)> done;
    // Leaves input as it is (a first step that waits for the panel to open).
    bool keepsInput = false;
    // Runs `first` at every arrival at the step, before its action or its passing as done.
    void runFirst(std::function<void(const MovieClipPtr& clip)> first);
  };

 protected:
  // The room's own step of its entry, the room's view from the counters, and the room's own
  // refresh after it. The view is rules on clips by path, applied in order, a later one
  // overriding an earlier one on the same clip: `Show` sets whether the clip shows to `when`,
  // `Hide` hides it when `when` holds, `Stage` sends it to `label` when `when` holds.
  virtual void roomStep(std::string_view /*room*/) {}
  struct Shown {
    enum class Rule { Show, Hide, Stage };
    std::string path;
    std::function<bool()> when;
    Rule rule = Rule::Show;
    std::string label = {};
    // The three rules by name.
    static Shown showIff(std::string path, std::function<bool()> when) { return {std::move(path), std::move(when)}; }
    static Shown hideWhen(std::string path, std::function<bool()> when) {
      return {std::move(path), std::move(when), Rule::Hide};
    }
    static Shown stageWhen(std::string path, std::string label, std::function<bool()> when) {
      return {std::move(path), std::move(when), Rule::Stage, std::move(label)};
    }
  };
  virtual std::vector<Shown> roomView(std::string_view /*room*/) const { return {}; }
  // A room view written rule by rule, with the three rules by name.
  struct RoomViewRules {
    std::vector<Shown> rules;
    void showIff(std::string path, std::function<bool()> when) {
      rules.push_back(Shown::showIff(std::move(path), std::move(when)));
    }
    void hideWhen(std::string path, std::function<bool()> when) {
      rules.push_back(Shown::hideWhen(std::move(path), std::move(when)));
    }
    void stageWhen(std::string path, std::string label, std::function<bool()> when) {
      rules.push_back(Shown::stageWhen(std::move(path), std::move(label), std::move(when)));
    }
  };
  virtual void roomRefresh(std::string_view /*room*/) {}
  // The set-up of close-up panel k (the family `panelln<k>fun2`).
  // By default the set-up of the tables' view a<k>.
  virtual void panelSetup(int k);
  // Cue scripts whose effect is not their own name ("fixx" plays "fix").
  virtual std::map<std::string, std::string, std::less<>> soundCues() const { return {}; }
  // The room's own step at the end of its entry, after the refresh and the progress bar (story
  // openers and task rules).
  virtual void roomEntered(std::string_view /*room*/) {}
  // ---- end of rooms, panels, step scripts and sound cues ----

  // ---- The level's tables and the step machine that runs them (level_tables.cpp, view_steps.h) ----
 public:
  // The level's own steps and view set-ups, as the view steps part runs them.
  using OwnStep = std::function<void(const tables::View&, const tables::Step&, const MovieClipPtr& clip)>;
  using ViewSetup = std::function<void(const tables::View&, const MovieClipPtr& holder)>;

 protected:
  // The level's tables; the engine derives its room table, item windows, drop table, locked
  // targets and panel set-ups from them.
  virtual tables::LevelTables levelTables() const { return {}; }
  // Runs after a glide-to-marker find has set its counter.
  virtual void afterFind() {}
  // ---- end of the level's tables and the step machine ----

  // ---- Hints: the request, its charge through the shell, the display and its clearing ----
 public:
  // One leaf of a level's hint decision tree. The charged kinds fill the hint leaf record and
  // are paid once per level, charge id and mode; pointer, back and the level's own leaves are
  // shown at once and free.
  struct HintLeaf {
    enum class Kind { Item, Hotspot, Text, Pointer, Back, Own };
    Kind kind = Kind::Own;
    int id = 0;         // charge id `zoomID` (item, text), hotspot `HID`, pointer frame `DummyNo`
    int value = 0;      // item kind `invDisNo`, text page `hintId`
    int dragId = 0;     // item: frame of the hand's path; 0 blinks the item's cell
    std::string room;   // hotspot: `backGoLabel`
    std::function<void()> own;
    static HintLeaf item(int kind, int chargeId, int dragId = 0) {
      return {Kind::Item, chargeId, kind, dragId, "", {}};
    }
    static HintLeaf hotspot(int hid, std::string room) { return {Kind::Hotspot, hid, 0, 0, std::move(room), {}}; }
    static HintLeaf text(int page, int chargeId) { return {Kind::Text, chargeId, page, 0, "", {}}; }
    static HintLeaf pointer(int dummyNo) { return {Kind::Pointer, dummyNo, 0, 0, "", {}}; }
    static HintLeaf back() { return {Kind::Back, 0, 0, 0, "", {}}; }
    static HintLeaf ownStep(std::function<void()> fn) { return {Kind::Own, 0, 0, 0, "", std::move(fn)}; }
  };
  // One ordered test of a branch: while `met` holds the tree goes on; at the first unmet test
  // its leaf is the hint.
  struct HintTest {
    std::function<bool()> met;
    HintLeaf leaf;
  };
  // The tests of one scene label, or of one panel or item window label while the overlay shows.
  struct HintBranch {
    std::string view;
    std::vector<HintTest> tests;
  };
  // A slide that closing text page `page` leaves for good in the view `view`: `slide<k>` goes
  // to 1 (saved) and the clip `clip` of the overlay shows.
  struct HintSlide {
    std::string view;
    int page;
    int k;
    std::string clip;
  };
  // A set of text hint pages: every page (no list) or only the listed ones (an empty list: none).
  struct HintPages {
    std::optional<std::vector<int>> only;
    static HintPages every() { return {}; }
    static HintPages none() { return {std::vector<int>{}}; }
    static HintPages just(std::vector<int> pages) { return {std::move(pages)}; }
    bool has(int page) const { return !only || std::find(only->begin(), only->end(), page) != only->end(); }
  };
  // The pages of the text hint box whose language clip `txt` follows the language, and those
  // whose language box `lang_box` does and take their text; the other pages show only their art.
  struct TextHintLayout {
    HintPages languageClip;
    HintPages languageBox;
  };

  // The request and its charge, and the display and its clearing.
  HintRequest& hints() { return hints_; }
  const HintRequest& hints() const { return hints_; }
  HintDisplay& hintDisplay() { return hintDisplay_; }
  const HintDisplay& hintDisplay() const { return hintDisplay_; }
  void GlowVisFalseFun() override { hintDisplay_.GlowVisFalseFun(); }

 protected:
  // The level's decision tree: its rules in the engine's rule language with the settings they
  // need (hint_rules.h), or, for a level that builds its tree itself, its branches. Then its text
  // pages' texts, its slides and the hidden-box case of the item hint (the panel and the counter
  // that is 0 while its solving tile is not placed).
  virtual std::span<const HintRules> hintRules() const { return {}; }
  virtual HintSettings hintSettings() const { return {}; }
  virtual std::vector<HintBranch> hintTree() const { return {}; }
  virtual std::map<int, std::string> hintTexts() const { return {}; }
  virtual std::vector<HintSlide> hintSlides() const { return {}; }
  virtual TextHintLayout textHintLayout() const { return {}; }
  std::pair<std::string, std::string> hiddenBoxHint() const {
    const std::optional<HiddenBox> box = hiddenBox();
    return box ? std::pair{box->panel, HiddenBoxDrawer::tileCounter(box->solvingTile)} : std::pair<std::string, std::string>{};
  }

 private:
  friend class HintRequest;
  friend class HintDisplay;
  HintRequest hints_{*this};
  HintDisplay hintDisplay_{*this};
  // ---- end of hints ----

 public:
  // A child of the stage clip by path, as a clip; null when absent.
  MovieClipPtr stageClip(std::string_view path) const;
  // The level's timers; null until the shell has handed the level over.
  TimerScope* timers() { return timers_ ? &*timers_ : nullptr; }
  // Runs `fn` once, `ms` from now, on the level's timers (so not once the level has stopped).
  void later(double ms, std::function<void()> fn);

  // ---- Inventory: the bag, pick-ups, item windows, drags and drops, click steps and locks ----
 public:
  // The level's openable items: pressing kind `kind` in the bag opens the overlay's frame
  // `label`. The window is done when `counter` has reached `doneAt` and every companion counter
  // is at least 1; the landing that finds it open and done sets `counter` to `closeValue` and
  // closes it, and a done window's item leaves the bag.
  struct ItemWindow {
    int kind;
    std::string label;
    std::string counter;
    int doneAt;
    std::vector<std::string> companions;
    int closeValue;
    bool staysInBag = false;
  };
  // One row of the level's drop table: in room `room` ("" any room) with the overlay showing
  // `view` ("" the overlay hidden), when the target stands at `label`, item `kind` released with
  // its hot point over the target raises `counter` by one, plays `sound` and the target on
  // from `label` (the item leaves the bag: its one slot is emptied and the bag closes up). `target` is a path on the stage clip, or "" for the view's content clip
  // (`panell.n<k>.mc<k>` of panel a<k>, `panell.mc` of an item window). `extra` is a further
  // condition of the level (empty for none); `followUp` runs after the row applied (a tool used
  // again is given back into the bag there).
  struct DropRow {
    std::string room;
    std::string view;
    std::string target;
    std::string label;
    int kind;
    std::string counter;
    std::string sound;
    std::function<bool()> extra;
    std::function<void()> followUp;
    // The forms of the later levels: the hit area and the played clip as children of the target
    // ("" the target itself); the overlap tested with the whole released item instead of its hot
    // point `mj`; the counter set to a fixed value instead of one more; the play delayed.
    std::string hit = "";
    std::string played = "";
    bool wholeItem = false;
    std::optional<int> value = std::nullopt;
    double playDelayMs = 0;
    // Whether the target plays on from `label` (else the follow-up decides).
    bool playsOn = true;
  };
  // A target of the drop table that takes several items in any order, each into its own place:
  // the place's letter counter goes to 1 and its picture shows. When one of the `done` rules
  // holds (its `need` counters all at least 1) while `counter` is below 1, the rule's `fill`
  // counters go to 1 too, `counter` to 1 and the content stops at "a2".
  struct DropPlace {
    std::string picture;
    int kind;
    std::string counter;
  };
  struct DoneRule {
    std::vector<std::string> need;
    std::vector<std::string> fill;
  };
  struct MultiDrop {
    std::string room;
    std::string view;
    std::string label;
    std::vector<DropPlace> places;
    std::vector<DoneRule> done;
    std::string counter;
    std::string sound;
    // The later levels' form: `counter` goes to `full` and the content plays on from `label`;
    // each part makes a progress step; any part of the released item counts over the content.
    int full = 1;
    bool playsOn = false;
    bool partProgress = false;
    bool wholeItem = false;
  };
  // A panel's slot rule: slot clips below the content, each taking one piece of its kind while
  // the content stands at `label` (and the slot at "a1" with `slotAtRest`), touched by the whole
  // released item, once `needCounter` is at least `needValue`. A filled slot's flag goes to 1, the
  // slot plays from "a1" and a progress step follows; once every flag is 1, `counter` goes to 1,
  // input is blocked and the content plays on from `label`. A stackable item fills every free
  // slot it touches while pieces last (one slot at most with `oneSlotPerDrop`); any other item
  // fills one slot and leaves the bag.
  struct SlotDrop {
    std::string room;
    std::string view;
    std::string label;
    struct Slot {
      std::string clip;
      int kind;
      std::string flag;
    };
    std::vector<Slot> slots;
    std::string counter;
    std::string needCounter = "";
    int needValue = 0;
    bool slotAtRest = true;
    bool oneSlotPerDrop = false;
  };
  // A stackable kind and its count field.
  struct Stackable {
    int kind;
    int Vgamecontainer::*count;
    std::string_view key;
  };

  // The bag, pick-ups and item windows (inventory_bar.h, item_pickup.h, item_windows.h).
  InventoryBar& bag() { return bag_; }
  const InventoryBar& bag() const { return bag_; }
  ItemPickup& pickups() { return pickups_; }
  ItemWindows& windows() { return windows_; }
  const ItemWindows& windows() const { return windows_; }

  // Press, drag and drop (item_drag.h).
  ItemDrag& drag() { return drag_; }
  const ItemDrag& drag() const { return drag_; }
  // The solve bars of the in-panel puzzles (solve_bar.h): in its view while the view's counter
  // is below 2, button `n1` shows the free tip on text hint page `tipPage`, `n2` plays the level
  // effect `resetSound` and runs the handler `reset` (the puzzle's own restart), `n3` asks for the
  // skip of `skipId`. The bar answers while the counter is below `solvedAt`.
  struct SolveBar {
    std::string view, counter;
    int tipPage;
    std::string resetSound, reset;
    int skipId;
    int solvedAt = 2;
  };

  // Click steps and code locks (click_steps.h).
  ClickSteps& clickSteps() { return clickSteps_; }
  struct CodeLock {
    MovieClipPtr Mc;
    int Nnum = 0;
    std::string vstr;
    std::vector<int> ansarr;  // entry k for dial k; entry 0 unused
    std::string cluestr;
    std::string curLabel;
    std::string Curname;
    std::string Soundname;
    int vstr1 = 0;
    std::string MCurname;
    MovieClipPtr Llockname;
  };

 private:
  friend class ItemDrag;
  friend class ClickSteps;
  ItemDrag drag_{*this};
  ClickSteps clickSteps_{*this};
  HiddenBoxDrawer drawer_{*this, drag_};

 protected:
  // The level's tables and its own steps of the inventory.
  // By default the tables' item windows, and a drop row (sound "fix") for each drop step of a
  // view, in the view's room while the view shows it at the step's label.
  virtual std::vector<ItemWindow> itemWindows() const;
  virtual std::vector<DropRow> dropTable() const;
  virtual std::vector<MultiDrop> multiDrops() const { return {}; }
  virtual std::vector<SlotDrop> slotDrops() const { return {}; }
  virtual std::vector<Stackable> stackables() const { return {}; }
  // Kinds that get no glow while dragged, and the kind whose count text a keep-out sends back.
  virtual std::vector<int> noGlowKinds() const { return {17}; }
  virtual int countTextKind() const { return 6; }
  // The level's own follow-ups after every landing.
  virtual void landingRules() {}
  // Whether the window rules close a done window without setting its counter.
  virtual bool closeKeepsCounter() const { return false; }
  virtual std::vector<SolveBar> solveBars() const { return {}; }
  // The message of a press on a room's bag clip (0: none).
  virtual int bagMessage() const { return 0; }
  // The lock's wrong-code message (0: none) and the sound of its opening ("" none).
  virtual int wrongCodeMessage() const { return 0; }
  virtual std::string lockSound() const { return ""; }
  // A dial button of the open lock was pressed (the level may show the press).
  virtual void dialPressed(int) {}
  // ---- end of inventory ----


 private:
  // The shared clips: taken from the shell's cache, or made and cached.
  void takeSharedClips();
  void mountSharedClips();
  void wireSharedClips();
  // Press handler on a shared clip's button, for this level only: the handler an earlier
  // level registered there under the same name is removed first.
  void armShared(const MovieClipPtr& clip, std::string_view button, std::string_view name,
                 std::function<void()> fn);
  void disarmShared(const MovieClipPtr& clip, std::string_view button, std::string_view name);
  // The scene `startgame` resumes in: `currentlabel`, or the first room when it names none.
  std::string resumeScene();
  void startClock();

  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, int, std::less<>> counters_;
  int pcount_ = 0;
  std::optional<TimerScope> timers_;

  friend class InventoryBar;
  friend class ItemPickup;
  friend class ItemWindows;
  InventoryBar bag_{*this};
  ItemPickup pickups_{*this};
  ItemWindows windows_{*this};

  friend class RoomsAndPanels;
  friend class ViewSteps;
  std::unique_ptr<RoomsAndPanels> roomsPart_;
  std::unique_ptr<ViewSteps> viewSteps_;
};

}  // namespace quorlin

// Passes, among the protected members of level n's script, the level's data (declared by
// `QUORLIN_LEVEL_DATA()` in namespace quorlin::level<n>) on to the engine's hooks: its tables, its
// hint tree, its message keys, its videos, and the bag frame of an empty slot (`kEmptyFrame`).
#define QUORLIN_LEVEL_DATA_HOOKS(n)                                                                        \
  ::quorlin::tables::LevelTables levelTables() const override { return ::quorlin::level##n::allTables(); } \
  std::span<const ::quorlin::HintRules> hintRules() const override {                                       \
    return ::quorlin::level##n::hintRules();                                                               \
  }                                                                                                        \
  std::string messageKey(int message) const override {                                                     \
    return ::quorlin::level##n::messageTextKey(message);                                                   \
  }                                                                                                        \
  const ::quorlin::VideoLinks* levelVideos() const override { return &::quorlin::level##n::videos(); }     \
  int LastFNo() const override { return ::quorlin::level##n::kEmptyFrame; }

// Declares, among the protected members of a level's script, the rule steps every level writes
// in its own files: its start rule, its end of the tasks, what a skipped puzzle does, the room a
// puzzle screen returns to and its rule card, a solved puzzle's exit, its story pages and what
// each chunk leads to, and its drop table (the engine's rows and the level's own).
#define QUORLIN_LEVEL_RULE_STEPS()                         \
  void startRule() override;                               \
  void taskEndRule() override;                             \
  void skipOutcome() override;                             \
  std::string puzzleRoom() const override;                 \
  RuleText ruleText() const override;                      \
  void solvedPuzzleExit(std::string_view puzzle) override; \
  StoryData storyData() const override;                    \
  void storyFollowUp(const StoryChunk& chunk) override;    \
  std::vector<DropRow> dropTable() const override;

// The parts hold the engine by reference and name its nested types, so they follow it.
#include "level_engine/rooms_and_panels.h"
#include "level_engine/view_steps.h"
