// The level script's base, written once for every level: `Vgamecontainer<n>` derives from it and
// brings its level's data and scenes. The level script is a clip of its package's art; its stage
// clip `gameMc` shows one labelled frame per scene, and each label L runs the script's handler
// "LHandler" when entered (scene dispatch). The base holds the hand-over from the shell
// (`getAccess`), the flow scenes "empty", "start", "game", "reset" and "cong", the level save
// record and its start, restore and clearing, the game scene set-up with the shell's clip cache,
// the play clock, the press dispatcher and the progress points.
//
// What differs per level is data or one step, given by overriding the level hooks of its base
// `LevelHooks`: level_hooks.h says, in the order a level is written, what a level gives (its
// data, tables and rule steps) and what it may call (the building blocks below and the parts'
// accessors); README.md beside it says what each file of a level folder holds.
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
#include "level_engine/item_drag.h"
#include "level_engine/item_pickup.h"
#include "level_engine/item_windows.h"
#include "level_engine/level_end.h"
#include "level_engine/level_hooks.h"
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

// The level save record as the level reaches it: `data` is the record (null while the shell
// holds the level's end), `clear` the level's `clean`.
struct SharedObj {
  ObjectPtr data;
  std::function<void()> clear;
};

class Vgamecontainer : public MovieClip, public RunningLevel, public LevelHooks {
 public:
  static constexpr int kInventorySlots = InventoryBar::kInventorySlots;
  static constexpr int kTasks = 5;
  static constexpr int kSlides = 8;

  Vgamecontainer();
  ~Vgamecontainer() override;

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

  // The engine's defaults of the level hooks that read its tables or state (level_hooks.h); a
  // level that overrides one calls the engine's as `Vgamecontainer::dropTable()`.
  std::vector<Room> rooms() const override;
  void panelSetup(int k) override;
  std::vector<ItemWindow> itemWindows() const override;
  std::vector<DropRow> dropTable() const override;
  std::span<const LockedTarget> lockedTargets() const override;
  std::string walkthroughLink() const override;
  std::vector<std::string> skipVideoRow() const override;
  double sceneVolume(std::string_view scene) const override;
  std::string puzzleRoom() const override { return backFrame; }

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
  // The engine's steps a level extends (level_hooks.h): the HUD's task and menu buttons, "cong".
  void tasknewfun() override { tasks_.tasknewfun(); }
  void congHandler() override { levelEnd_.congHandler(); }
  void onclickMenu() override { menu_.onclickMenu(); }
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

 private:
  friend class LevelTexts;
  friend class LevelSounds;
  LevelTexts texts_{*this};
  LevelSounds sounds_{*this};
  // ---- end of level texts and sounds ---------------------------------------------------------

 protected:
  void setup() override;

  // The room of that label; null for any other scene.
  std::optional<Room> roomOf(std::string_view label) const;
  // Writes walkthroughLink() into the shell's table at the running level's number: at the start
  // of play, and again once the route question has chosen the way through.
  void writeWalkthroughLink();

  // The hidden box (hidden_box.cpp).
 public:
  HiddenBoxDrawer& drawer() { return drawer_; }
  const HiddenBoxDrawer& drawer() const { return drawer_; }

 private:
  friend class HiddenBoxDrawer;


  // ---- Rooms, close-up panels, step scripts and sound cues (rooms_and_panels.cpp, step_scripts.cpp) ----
 public:
  // Room entry, run by every room's handler (the engine registers "<room>Handler" for each room
  // of the table; a level's own handler of that name takes its place): the resume scene
  // recorded, the overlay, banner, message box, fail panel and route prompt hidden, `labclose`,
  // the music, the used-up items, the HUD back, the story box reset, the room's own step, the
  // panel the hidden overlay rests on set up, the room refresh and the progress bar.
  void enterRoom(std::string_view room);
  // The room refresh (`updatecheckFun`): the room's hotspots `mov<k>` armed to open their panels,
  // the room's view from the counters (`roomView`), the room's pick-ups and toys of the level's
  // tables, the hint label undimmed, then the room's own refresh.
  void updatecheckFun();
  // Opens close-up panel k over the room (`phitfun`, then `paneltweenend`): the hint label
  // dimmed, the hint marks cleared, "panel", the overlay on frame k with `str` = k, its close
  // button `but` to `closezoom`, the panel set up, input on.
  void phitfun(int k);
  // The overlay shown on panel k (`str` := k) with its close button armed, as a step or a puzzle
  // exit shows it: no sound, no set-up (the caller runs it once).
  void showPanelFrame(int k);
  // The panel dispatch (`moviefun`): the set-up of the panel the overlay stands on, when the
  // current room owns it.
  void moviefun();
  // Closes the overlay (the close button `but`, or a finished step): back into the room, which
  // is refreshed, when the room owns the panel; otherwise only hidden and reset.
  void closezoom();
  // The panel frame overlay `zoomUI` put into the slot `zoomUI2` of a view's holder; the slot
  // takes no input either way.
  void mountPanelFrame(const MovieClipPtr& holder, bool withOverlay);
  // Panel k's clip `panell.n<k>` and its animation clip `panell.n<k>.mc<k>`.
  MovieClipPtr panelClip(int k) const;
  MovieClipPtr panelContent(int k) const;
  std::string str;  // the open panel's number

  // Binds the steps to their labels of `clip`, all counting on `counter`.
  void bindSteps(const MovieClipPtr& clip, const std::string& counter, std::vector<StepScript> steps);
  // The common actions: a click step on the clip itself with its sound; a pick-up of the child
  // `object` (slot n, item kind) hidden once taken; a drop target waiting with its sparkle and
  // its cover `objtext` showing the view's locked-target message (the drop table does the rest).
  StepScript clickStep(std::string label, int doneAt, std::string sound, std::string target = "");
  StepScript pickupStep(std::string label, int doneAt, int slot, std::string object, int kind);
  StepScript dropStep(std::string label, int doneAt);
  // A sound cue script bound to a label of a clip: it plays the cue's level effect. One script
  // per cue name serves every clip that binds it.
  void bindCue(const MovieClipPtr& clip, std::string_view label, std::string cue);
  // The cue script `cue`: its effect (`soundCues`, else the cue's own name) on the effect channel.
  void soundCue(const std::string& cue);

 protected:
  // Conditions on a counter for the room view.
  std::function<bool()> atLeast(std::string counter, int value) const;
  std::function<bool()> below(std::string counter, int value) const;
  // ---- end of rooms, panels, step scripts and sound cues ----

  // ---- The level's tables and the step machine that runs them (level_tables.cpp, view_steps.cpp) ----
 public:
  // A view's set-up: its holder stopped, the panel frame mounted, its pick-ups armed, its hint
  // slide, the level's set-up step for the view; then its step clip rebuilt from the counters:
  // on its first frame, the things its steps hand out hidden, each step label bound to its step
  // script and each cue label to its sound, and the same for each further step clip.
  void setUpView(const tables::View& v);
  // The view of that label in the level's tables; null for none.
  const tables::View* viewOf(std::string_view label) const;
  // A view's holder (`panell.n<k>`, or the window clip `panell.mc`) and its step clip; null
  // when absent.
  MovieClipPtr viewHolder(const tables::View& v) const;
  MovieClipPtr viewStepClip(const tables::View& v) const;
  // Arms child `obj` of `parent` as a pick-up in slot `slot` while `counter` is below `doneAt`,
  // else hides it.
  void armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind, std::string_view counter, int slot,
                   int doneAt = 1);
  // Arms the shown room's own pick-ups from its room table.
  void armRoomPickups();
  // Sets a counter to `value` when it is lower.
  void raise(std::string_view name, int value);
  // Opens an item window by its label from a rule: the overlay at the window, its step clip
  // played from `step` ("" left where it stands), the tap dispatcher armed and the window's
  // set-up run.
  void openWindow(std::string_view label, std::string_view step = "");
  // The level's own steps, by name. A step handler registered as "view/step" ("a12/a3") runs
  // that own step, one registered as "view" every own step of the view without one of its own;
  // a view set-up runs at every set-up of its view before its steps are bound. The level adds
  // them in addSceneHandlers.
  using OwnStep = std::function<void(const tables::View&, const tables::Step&, const MovieClipPtr& clip)>;
  using ViewSetup = std::function<void(const tables::View&, const MovieClipPtr& holder)>;
  void addOwnStep(std::string name, OwnStep fn);
  void addViewSetup(std::string view, ViewSetup fn);

 protected:
  // The tables' medium presets, as the start of a medium game applies them.
  void applyMediumPresets();

 private:
  StepScript stepScript(const tables::View& v, const tables::Step& s);
  StepScript lockStep(const tables::View& v, const tables::Step& s);
  void bindStepClip(const MovieClipPtr& clip, const tables::View& v, std::string_view counter,
                    const std::vector<tables::Step>& steps, const std::vector<tables::Cue>& cues,
                    const tables::SlideRow* slideRow);
  void armFind(const tables::View& v);
  void showHintSlide(const tables::View& v, const tables::SlideRow& row, const MovieClipPtr& holder);
  void bindToys(std::string_view room);
  std::map<std::string, OwnStep, std::less<>> ownSteps_;
  std::map<std::string, ViewSetup, std::less<>> viewSetups_;
  mutable std::optional<std::vector<LockedTarget>> derivedTargets_;
  // ---- end of the level's tables and the step machine ----

  // ---- Hints: the request, its charge through the shell, the display and its clearing ----
 public:
  // The request and its charge, and the display and its clearing.
  HintRequest& hints() { return hints_; }
  const HintRequest& hints() const { return hints_; }
  HintDisplay& hintDisplay() { return hintDisplay_; }
  const HintDisplay& hintDisplay() const { return hintDisplay_; }
  void GlowVisFalseFun() override { hintDisplay_.GlowVisFalseFun(); }

 protected:
  // The hidden-box case of the item hint: the panel and the counter that is 0 while its solving
  // tile is not placed.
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

 protected:

 public:
  // A child of the stage clip by path, as a clip; null when absent.
  MovieClipPtr stageClip(std::string_view path) const;
  // The overlay `panell` of the panels and item windows hidden and back on its first frame.
  void closeOverlay();
  // The HUD's hint label `s_hint` at `alpha` (dimmed while a view is open).
  void hintLabelAlpha(double alpha);
  // The level's timers; null until the shell has handed the level over.
  TimerScope* timers() { return timers_ ? &*timers_ : nullptr; }
  // Runs `fn` once, `ms` from now, on the level's timers (so not once the level has stopped).
  void later(double ms, std::function<void()> fn);

  // ---- Inventory: the bag, pick-ups, item windows, drags and drops, click steps and locks ----
 public:
  // The bag, pick-ups and item windows (inventory_bar.h, item_pickup.h, item_windows.h).
  InventoryBar& bag() { return bag_; }
  const InventoryBar& bag() const { return bag_; }
  ItemPickup& pickups() { return pickups_; }
  ItemWindows& windows() { return windows_; }
  const ItemWindows& windows() const { return windows_; }

  // Press, drag and drop (item_drag.h).
  ItemDrag& drag() { return drag_; }
  const ItemDrag& drag() const { return drag_; }

  // Click steps and code locks (click_steps.h).
  ClickSteps& clickSteps() { return clickSteps_; }

 private:
  friend class ItemDrag;
  friend class ClickSteps;
  ItemDrag drag_{*this};
  ClickSteps clickSteps_{*this};
  HiddenBoxDrawer drawer_{*this, drag_};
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
};

}  // namespace quorlin
