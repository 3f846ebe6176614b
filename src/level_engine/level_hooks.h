// What a level gives the engine and what it may call: the level-facing side of `Vgamecontainer`.
// A level script `Vgamecontainer<n>` derives from the engine and overrides the hooks below; each
// has a default, so a level overrides only what it has. The engine's own parts (the bag, the
// hints, the tasks, ...) call them through the engine. What each file of a level folder holds:
// README.md beside this header.
//
// In the order a level is written:
// 1. Its data. The tables header declares the level's accessors with `QUORLIN_LEVEL_DATA()`
//    (level_data.h) and the script passes them on with `QUORLIN_LEVEL_DATA_HOOKS(n)` (below);
//    `progressCounters()` returns `freshCounters(counters())` where the level has no others.
//    `levelTables()` gives the rooms (with their pick-ups), close-up panels and item windows with
//    their steps and cues, code locks, openable items, glide-to-marker finds, hint slides, toys,
//    medium presets and extra locked-target lines (level_tables.h). The engine derives from them
//    `rooms()`, `itemWindows()`, `dropTable()`, `lockedTargets()` and `panelSetup(k)`; a level
//    overriding one of these calls the engine's (`Vgamecontainer::dropTable()`) and adds to it.
// 2. Its rule steps: `introScene()` and `startRule()` at the start (the medium presets run between
//    them), `roomStep(room)` in a room's entry before its refresh, `roomRefresh(room)` at its end
//    and `roomEntered(room)` after the whole entry, `sceneVolume(scene)`, `afterFind()`,
//    `landingRules()`, `taskEndRule()`, `skipOutcome()`, `solvedPuzzleExit(puzzle)`,
//    `routeChosen(yes)`, `storyFollowUp(chunk)`, `storySkipRule()`; the engine's steps a level may
//    extend (`tasknewfun`, `onclickMenu`, `congHandler`); and its named steps, registered in
//    `addSceneHandlers()`: scene handlers `<label>Handler` (`addHandler`), a view's own steps
//    `view/step` or `view` (`addOwnStep`) and its extra set-up (`addViewSetup`).
// 3. What it may call (on the engine, vgamecontainer.h):
//    - building blocks: `c(name)` / `counter(name)`, `setCounter(name, value)`, `later(ms, fn)`,
//      `timers()`, `stageClip(path)`, `enabletrue()` / `enablefalse()`, `toScene(label)`,
//      `playsoundk(name)`, `addHandler(name, fn)`, `runHandler(name)`;
//    - the engine's parts, each through its accessor: `record()` the level record, `clock()` the
//      play clock, `texts()` messages and the story box, `sounds()` music, voices and effects,
//      `tasks()` the task banner (`introStoryOrTasks`), `puzzleHud()` puzzle screens, skips and
//      exits (`enterPuzzle`, `enterCutscene`), `solveBar()`, `levelEnd()`, `route()` the route
//      question, `menu()`, `bag()` the inventory bar, `pickups()`, `windows()` item windows,
//      `drag()` drags and drops, `clickSteps()` click steps and code locks (`pressDial`,
//      `ownLockSolved`), `drawer()` the hidden box, `hints()` hint requests, `hintDisplay()`,
//      `roomsPart()` rooms and panels (`enterRoom`, `phitfun`, `closezoom`), `viewSteps()` the
//      step machine (`setUpView`, `openWindow`, `raise`, `addOwnStep`, `addViewSetup`);
//    - the recorded level state by name (level_state.h: `tasvar`, `procount`, `dynamicgame`, ...).
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/hint_rules.h"
#include "level_engine/level_media.h"
#include "level_engine/level_tables.h"
#include "level_engine/progress_rate.h"
#include "level_engine/puzzle_complete_form.h"
#include "level_engine/puzzle_game.h"
#include "runtime/movie_clip.h"
#include "ui_library/locked_targets.h"
#include "ui_library/story_box.h"

namespace quorlin {

class Vgamecontainer;

// The hooks marked "the engine's" have their default in the engine (Vgamecontainer), since it
// reads the engine's tables or state.
class LevelHooks : public StoryHost {
 public:
  // ---- 1. What a level gives: its data and tables ----

  // The level's tables; the engine derives its room table, item windows, drop table, locked
  // targets and panel set-ups from them.
  virtual tables::LevelTables levelTables() const { return {}; }
  // The progress counters of the level's set, each with its fresh value.
  virtual std::vector<std::pair<std::string, int>> progressCounters() const { return {}; }
  // The counters of a level's list, each with its fresh value 0.
  static std::vector<std::pair<std::string, int>> freshCounters(std::span<const std::string_view> names);

  // The level's rooms: scene label, number (`labclose`) and the overlay frames of the close-up
  // panels it owns (firstPanel to lastPanel; none when lastPanel is below firstPanel).
  struct Room {
    std::string label;
    int number = 0;
    int firstPanel = 1, lastPanel = 0;
    bool owns(int panel) const { return panel >= firstPanel && panel <= lastPanel; }
  };
  // The engine's: the rooms of the level's tables.
  virtual std::vector<Room> rooms() const = 0;
  // The room's view from the counters: rules on clips by path, applied in order, a later one
  // overriding an earlier one on the same clip: `Show` sets whether the clip shows to `when`,
  // `Hide` hides it when `when` holds, `Stage` sends it to `label` when `when` holds, `Frame` to
  // frame `frame` (a picture of frames without labels).
  struct Shown {
    enum class Rule { Show, Hide, Stage, Frame };
    std::string path;
    std::function<bool()> when;
    Rule rule = Rule::Show;
    std::string label = {};
    int frame = 0;
    // The rules by name.
    static Shown showIff(std::string path, std::function<bool()> when) { return {std::move(path), std::move(when)}; }
    static Shown hideWhen(std::string path, std::function<bool()> when) {
      return {std::move(path), std::move(when), Rule::Hide};
    }
    static Shown stageWhen(std::string path, std::string label, std::function<bool()> when) {
      return {std::move(path), std::move(when), Rule::Stage, std::move(label)};
    }
    static Shown frameWhen(std::string path, int frame, std::function<bool()> when) {
      return {std::move(path), std::move(when), Rule::Frame, {}, frame};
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
    void frameWhen(std::string path, int frame, std::function<bool()> when) {
      rules.push_back(Shown::frameWhen(std::move(path), frame, std::move(when)));
    }
  };
  // The set-up of close-up panel k (the family `panelln<k>fun2`). The engine's: the set-up of the
  // tables' view a<k>.
  virtual void panelSetup(int k) = 0;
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
  // Cue scripts whose effect is not their own name ("fixx" plays "fix").
  virtual std::map<std::string, std::string, std::less<>> soundCues() const { return {}; }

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
  // The engine's: the tables' item windows.
  virtual std::vector<ItemWindow> itemWindows() const = 0;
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
  // The engine's: a drop row (sound "fix") for each drop step of a view, in the view's room while
  // the view shows it at the step's label.
  virtual std::vector<DropRow> dropTable() const = 0;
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
    // A second effect played straight after `sound` on the effect channel, so that it is the one
    // heard ("" for none).
    std::string thenSound = "";
  };
  virtual std::vector<MultiDrop> multiDrops() const { return {}; }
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
  virtual std::vector<SlotDrop> slotDrops() const { return {}; }
  // A stackable kind and its count field.
  struct Stackable {
    int kind;
    int Vgamecontainer::*count;
    std::string_view key;
  };
  virtual std::vector<Stackable> stackables() const { return {}; }
  // The level's locked-target table, its lines in the order they are tried. The engine's: the
  // tables' own lines, then a line for each drop and lock step of a view, showing its message
  // while the view's counter stands just below the step.
  virtual std::span<const LockedTarget> lockedTargets() const = 0;
  // A code lock whose dials are buttons of the lock clip `Mc` (`clickSteps().openLock`).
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
  // The lock's wrong-code message (0: none) and the sound of its opening ("" none).
  virtual int wrongCodeMessage() const { return 0; }
  virtual std::string lockSound() const { return ""; }
  // The solve bar of the in-panel puzzles: in its view while the view's counter is below 2,
  // button `n1` shows the free tip on text hint page `tipPage`, `n2` plays the level effect
  // `resetSound` and runs the handler `reset` (the puzzle's own restart), `n3` asks for the skip
  // of `skipId`. The bar answers while the counter is below `solvedAt`.
  struct SolveBar {
    std::string view, counter;
    int tipPage;
    std::string resetSound, reset;
    int skipId;
    int solvedAt = 2;
  };
  virtual std::vector<SolveBar> solveBars() const { return {}; }
  // Kinds that get no glow while dragged, and the kind whose count text a keep-out sends back.
  virtual std::vector<int> noGlowKinds() const { return {17}; }
  virtual int countTextKind() const { return 6; }
  // Whether the window rules close a done window without setting its counter.
  virtual bool closeKeepsCounter() const { return false; }
  // Whether the item window opened in scene `lastFrame` shows its opening item again at its close:
  // not when it was opened on "zoom53".
  virtual bool closeShowsItem(std::string_view lastFrame) const { return lastFrame != "zoom53"; }
  // The message of a press on a room's bag clip (0: none).
  virtual int bagMessage() const { return 0; }
  // The empty frame of the item clips.
  virtual int LastFNo() const { return 1; }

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

  // The level's number of tasks (2 to 4; the last one leads to the end).
  virtual int taskCount() const { return 2; }
  // The goal of each task (entry k - 1 for task k): the counter and the value at which the step
  // that reaches it raises the task. Empty: the level's tasks have no goal that a resume checks.
  struct TaskGoal {
    std::string counter;
    int value;
  };
  virtual std::vector<TaskGoal> taskGoals() const { return {}; }
  // The task page the banner shows by the level's own rule, 0 to leave it as it is; none: the
  // engine's, the page of the first task not raised.
  virtual std::optional<int> taskPage() const { return std::nullopt; }
  // The banner page shown after task k is acknowledged.
  virtual int pageAfterTask(int k) const { return k + 1; }
  // Whether the banner stays in view after `taskStop`.
  virtual bool keepsBanner() const { return false; }
  // The tasks one answer of the shell acknowledges, of those raised: the engine's, the first
  // raised task while a tick page waits for its answer (`ticked`, 0 for none).
  virtual std::vector<int> tasksAnswered(int ticked) const { return {ticked}; }
  virtual ProgressRate progressRate() const { return {}; }
  // Whether the level's last task is raised, which fills the progress bar.
  virtual bool barFull() const { return false; }

  // The level's story pages and chunks, with the rules that follow a closed chunk or a skip.
  virtual StoryData storyData() const { return {}; }
  // The text key of message n ("" for a number the level does not show).
  virtual std::string messageKey(int /*message*/) const { return ""; }
  // The music class of a scene ("" for none), and the cutscenes that play it at half volume.
  virtual std::string sceneMusic(std::string_view /*scene*/) const { return ""; }
  virtual std::vector<std::string> cutscenes() const { return {}; }
  // The rooms whose music plays at full volume; none listed: every room.
  virtual std::vector<std::string> loudRooms() const { return {}; }
  virtual double roomMusicDelayMs() const { return 1000; }
  // The UI sound a room change plays at once. A level that names none answers the press on its
  // door with the level's click, so that going through a door is never silent.
  virtual std::string roomChangeSound() const { return "Marrowsnd"; }
  // The scenes of `main2Arr`, position 1 first: the same in every level.
  virtual std::vector<std::string> main2Arr() const {
    return {"zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"};
  }

  // The level's web videos (none: no walkthrough and no puzzle videos).
  virtual const VideoLinks* levelVideos() const { return nullptr; }
  // The level's walkthrough link for the current mode and route. The engine's: from
  // levelVideos(), the hard mode's other way once the no way is taken.
  virtual std::string walkthroughLink() const = 0;
  // The puzzle-video links of the level for the current mode: entry i for skip id i, entry 0 "".
  // The engine's: from levelVideos().
  virtual std::vector<std::string> skipVideoRow() const = 0;
  // How the level's puzzle-complete screen "zoom58" differs from the common one.
  virtual PuzzleCompleteForm puzzleCompleteForm() const { return {}; }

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
  // The level's decision tree: its rules in the engine's rule language with the settings they
  // need (hint_rules.h), or, for a level that builds its tree itself, its branches. Then its text
  // pages' texts, its slides and the layout of its text hint pages.
  virtual std::span<const HintRules> hintRules() const { return {}; }
  virtual HintSettings hintSettings() const { return {}; }
  virtual std::vector<HintBranch> hintTree() const { return {}; }
  virtual std::map<int, std::string> hintTexts() const { return {}; }
  virtual std::vector<HintSlide> hintSlides() const { return {}; }
  virtual TextHintLayout textHintLayout() const { return {}; }

  // ---- 2. What a level gives: its rule steps ----

  // Registers the level's named steps (`addHandler`, `addOwnStep`, `addViewSetup`); runs before
  // the scenes are bound.
  virtual void addSceneHandlers() {}
  // The level's own flags: their fresh values, and their restore from the record.
  virtual void resetLevelFlags() {}
  virtual void restoreLevelFlags() {}
  // The scene entered at the start in place of the resume scene ("" none: the resume scene).
  virtual std::string introScene() const { return ""; }
  // The start rule after the first scene and the medium presets: intro and end redirects.
  virtual void startRule() {}
  // The room's own step of its entry (before its refresh), the room's own refresh after its
  // view, and its own step at the end of its entry, after the refresh and the progress bar
  // (story openers and task rules).
  virtual void roomStep(std::string_view /*room*/) {}
  virtual void roomRefresh(std::string_view /*room*/) {}
  virtual void roomEntered(std::string_view /*room*/) {}
  // The music volume of a scene with the overlay hidden. The engine's: 0.5 in a cutscene, 1 in a
  // loud room, else 0.3; at 0.3 (and with the overlay shown) the HUD's hint label is dimmed too.
  virtual double sceneVolume(std::string_view scene) const = 0;
  // Runs after a glide-to-marker find has set its counter.
  virtual void afterFind() {}
  // The level's own follow-ups after every landing.
  virtual void landingRules() {}
  // A dial button of the open lock was pressed (the level may show the press).
  virtual void dialPressed(int) {}
  // The level's end rule, run by every `taskStop` (with its own delays).
  virtual void taskEndRule() {}
  // What a granted skip does on the current scene or open panel.
  virtual void skipOutcome() {}
  // The room the close button of the current puzzle screen leads to. The engine's: the room the
  // screen was entered from (`backFrame`).
  virtual std::string puzzleRoom() const = 0;
  // The rule card of the current puzzle screen; no frame for a screen without one.
  virtual RuleText ruleText() const { return {}; }
  // The follow-up of the solved puzzle scene `puzzle` after its completion animation.
  virtual void solvedPuzzleExit(std::string_view /*puzzle*/) {}
  // The route question answered.
  virtual void routeChosen(bool /*yes*/) {}
  // What follows a closed story chunk, and the story box's skip.
  void storyFollowUp(const StoryChunk& /*chunk*/) override {}
  void storySkipRule() override {}
  // The engine's steps a level extends (calling the engine's in its own): the HUD's task
  // button, its menu button, and the scene "cong".
  virtual void tasknewfun() = 0;
  virtual void onclickMenu() = 0;
  virtual void congHandler() = 0;
  // The refresh's last step (`SupFun`, outside "cong"): the engine recomputes the hint count's
  // text `totalcount`.
  virtual void supFunHintCount() = 0;
};

}  // namespace quorlin

// Passes, among the members of level n's script, the level's data (declared by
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

// Declares, among the members of a level's script, the rule steps every level writes in its own
// files: its start rule, its end of the tasks, what a skipped puzzle does, the room a puzzle
// screen returns to and its rule card, a solved puzzle's exit, its story pages and what each
// chunk leads to, and its drop table (the engine's rows and the level's own).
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
