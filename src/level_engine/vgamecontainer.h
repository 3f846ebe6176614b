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
#include "level_engine/hint_rules.h"
#include "level_engine/level_hooks.h"
#include "level_engine/level_media.h"
#include "level_engine/level_tables.h"
#include "level_engine/puzzle_complete_form.h"
#include "level_engine/puzzle_game.h"
#include "level_engine/running_level.h"
#include "level_engine/shell_interface.h"
#include "runtime/movie_clip.h"
#include "runtime/scroll_bar.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/text_field.h"
#include "ui_library/locked_targets.h"
#include "ui_library/message_box.h"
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
  static constexpr int kInventorySlots = 34;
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
  // The HUD's task button: drops the banner while the last task is open.
  void tasknewfun() override;
  // The HUD's menu button: the settings panel drops from 150 below into place over 0.8 s
  // (elastic), input off meanwhile.
  void onclickMenu() override;
  // The scene "cong": the level-complete panel, the result handed to the shell, a fresh level.
  void congHandler() override;

  // ---- Tasks, the puzzle HUD with its skips and exits, and the level end ----
  // Tasks (tasks.cpp). The banner `taskcompl` drops to kBannerShownY and lifts to kBannerAwayY.
  static constexpr double kBannerShownY = 500, kBannerAwayY = -400;
  static constexpr double kTaskStageDelayMs = 2000;
  // Shows the banner for the task state: the first open task's page, or the tick page of a
  // raised task, whose completion stage begins 2 s later.
  void taskappearfun();
  // The shell's end of a task's completion stage: the task whose tick page is shown is
  // acknowledged; an answer with no tick page waiting does nothing.
  void funActionTaskCompleted();
  // Raises task k when it is open: `tasvar<k>` := 1 (saved) and the banner's tick page.
  void raiseTask(int k);
  // The first room's opener: the intro story from its page 1 while its chunk's flag `storyFlag`
  // is unset, else the task list while it was never shown.
  void introStoryOrTasks(std::string_view storyFlag);
  // The first task raised and not yet acknowledged (0: none).
  int pendingTask() const;
  // At the start of play: a task whose goal was reached but whose raise never ran (the level
  // left while the step's animation played on) is raised, and a task raised and left
  // unacknowledged shows its tick page again.
  void resumeTasks();
  void TaskAdShow();
  // The end of every banner drop and acknowledgement: marks the banner seen, runs the level's
  // end rule and lifts the banner 1 s later.
  void taskStop();

  // Puzzle HUD, puzzle skips and puzzle exits (puzzle_hud.cpp).
  // A puzzle screen's entry: the scene recorded, the room to go back to, the text box hidden and
  // (with `resetPanel`) the rule panel closed, the close button armed, the game HUD hidden, and
  // the puzzle's hint charge id and rule page.
  void enterPuzzleScreen(const std::string& scene, const std::string& room, int chargeId, int textPage,
                         bool resetPanel = true);
  // A cutscene's entry: the scene recorded, its music, the room its back button leads to, the
  // task banner hidden and the overlay closed.
  void enterCutscene(const std::string& scene, const std::string& room);
  // Arms the puzzle HUD of a puzzle screen; the screen runs its set-up `setup` itself.
  void startpuzzz(int skipId, std::string setup);
  // A puzzle screen's whole entry: the screen entered as above; with a follow-up, entered while
  // `puzzle75a` is set (the level was left during the completion animation), the follow-up in
  // place of the puzzle, and the rule panel left as it is; else the puzzle HUD armed with the
  // skip id and the set-up `setupName` run.
  struct PuzzleScreen {
    std::string scene, room;
    int chargeId, textPage, skipId;
    std::string setupName;
  };
  void enterPuzzle(const PuzzleScreen& screen, const std::function<void()>& setup, std::function<void()> followUp);
  void add_skipfun();
  void yes_skip();
  // The shell's answer to a skip request; also the intro's skip button (always granted).
  void funskip1Puzzle(bool granted);
  void resetbtfun();
  void identyFun1();
  void closezoomfun51();
  // The way out of a solved puzzle, at the end of the puzzle-complete animation.
  void puzzlefun2();
  // The puzzle HUD's coin text; the bag and its scroll bar hidden.
  void updateCoinsPuzzle();
  // A negative legacy coin balance of the shell becomes 0.
  void countValue1();
  // The game HUD, the bag and its scroll bar shown (or hidden), the puzzle HUD the other way; a
  // puzzle HUD shown names on its Back button the room the button returns to.
  void showGameHud(bool shown);
  void nameWayBack();
  // The paid-once keys: the level number followed by the skip id `videoID1` or the hint id
  // `zoomID`, and whether the level's mode has paid them.
  std::string skipChargeKey() const;
  std::string hintChargeKey() const;
  bool skipPaid() const;
  bool hintPaid() const;
  int zoomID = 0;
  std::string funSuccess;
  MovieClipPtr puzzlecompleted;

  // Level end (level_end.cpp).
  static constexpr int OverAllTime = 600;
  struct LevelResult {
    int stars;
    int score;
  };
  // Stars and score of a play time in seconds against the par time.
  static LevelResult levelResult(int playSeconds);
  double scoreValue = 0;
  MovieClipPtr mcGameCong;
  // ---- end of tasks, puzzle HUD and level end ----

  // ---- The level's side of its mini-games (src/minigames/) ----
  // A mini-game the level carries on a puzzle screen of its own; it must outlive the level's
  // handlers, as a member of the level does.
  void addPuzzleGame(PuzzleGame& game) { puzzleGames_.push_back(&game); }
  // The text page of the current text hint (a puzzle screen's rule page).
  int hintId = 0;
  // A puzzle scene entered while `puzzle75a` is set (the level was left during its completion
  // animation): the flag cleared, the game HUD back and, 50 ms later, the puzzle's follow-up in
  // place of the puzzle. False, and nothing done, when the flag is clear.
  bool finishInterruptedCompletion(std::function<void()> followUp);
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
  int tickedTask = 0;  // the task whose tick page waits for the shell's answer (in memory only)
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
  std::optional<XmlElement> Textxml;

  // Shared in-level clips, taken from the shell's clip cache.
  MovieClipPtr tweenbox, newinv1, invUI_mc, taskpan, zoomUI1, solveUI1, settingMc, Hand_mc1,
      hintGlow, hintGlow1, hintGlow2, puzzle_design, mcGamePlayUI, GlowObjMc, level_comps, pauseMc,
      hintpanel, gamezoom1;
  std::array<MovieClipPtr, 8> spark{};  // spark1 .. spark7
  MovieClipPtr _mcScrollbar, _tween;

  // ---- Level texts and sounds ----------------------------------------------------------------
  // The text host of the level's text boxes: the shell's `Language` and the text table `Textxml`.
  std::string shellLanguage() const override;
  std::string levelText(std::string_view key) const override;
  // Shows message n in the message box `Mtxt` for 3000 ms, by the level's mapping `messageKey`;
  // nothing before the game scene has made the box.
  void MFuntxt(int n);
  // The locked-target message: the message of the level's `lockedTargets` line for the view
  // `panell` shows and that view's counter; nothing when no line matches.
  void needobjtext();
  // The story box `stxt`, made by the game scene from the level's `storyData`; null before.
  StoryBox* storyBox() const { return story_.get(); }

  // A UI sound of the UI library, on a channel of its own, while the effects switch is on.
  void playsound(std::string_view name) override;
  // A level effect `<name>_<level>` on the effect channel, cutting the one playing there, while
  // the effects switch is on.
  void playsoundk(std::string_view name);
  // A voice line `<name>_<level>` on the voice channel while the voice switch is on; the music
  // stops until it ends. With voices off, or a line the package lacks, the line counts as ended.
  void playsoundChar(const std::string& name) override;
  void soundCompleteHandler();
  // The story box's first page shows its buttons (the voice line is over): the paging buttons,
  // and close and skip where they act.
  void soundComplete() override;
  void stopVoice() override;
  // The music of the scene shown (`sceneMusic`), looped at volume 1 while the music switch is on.
  void gamesound() override;
  // The sound cues `sound1`, `sound2`, ...: the level effect "sound<k>".
  void sound(int k) { playsoundk("sound" + std::to_string(k)); }
  // The volume rule of the music and the HUD's hint label, at every counting tick of the clock.
  void soundcontrolfun();
  double mySoundVolume = 1;
  SoundChannelPtr mySoundChanel, mySoundChanelk, mySoundChanelChar;

 private:
  // The message and story boxes on the game scene's stage clip.
  void makeTextBoxes();
  // A new level sound `<name>_<level>`.
  Sound levelSound(std::string_view name);
  std::unique_ptr<MessageBox> messages_;
  std::unique_ptr<StoryBox> story_;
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
  // The HUD's bag button: the messages, the tiles shown by the filling, and the drawer slid in on
  // the panel (x 810 over 1.5 s) or out (x -750 over 2 s), input off during the slide.
  void hiddenboxfun();
  void hiddenboxstop();
  // The drawer `hiddenbox` is slid in (at x 0 or less), or absent; or out (at x 0 or more).
  bool drawerClosed() const;
  bool drawerOut() const;
  // Slides the drawer in (x -750 over 2 s) and then runs `hiddenboxstop`, input left as it is:
  // the room refresh while the drawer is out, and the end of the solving tile's animation.
  void slideDrawerIn();
  // A tile pressed, its drag kept off the HUD, and its release on the panel's target.
  void numberpuzi(int k);
  void numberenteri();
  void numberpuziup();
  // Tile k (`hiddenbox.i<k>`) and its counter `puzzle7<k>`.
  MovieClipPtr tile(int k) const;
  static std::string tileCounter(int k);
  MovieClipPtr numbMci;
  int stk1i = 0, stk2i = 0, stk3i = 0, stk4i = 0;
  // Makes `clip` follow the pointer at the offset it was grabbed by, under the stage listener
  // `listener`; false when it is not on the stage.
  bool followPointer(const MovieClipPtr& clip, std::string_view listener);
  void stopFollowing(std::string_view listener);
  // Whether `o` touches one of the HUD's keep-out zones `hit1` to `hit4`, where no dragged
  // piece may go.
  bool overKeepOut(const DisplayObject& o) const;

 private:
  bool onHiddenBoxPanel() const;
  void hideUsedTiles();
  bool tileOnKeepOut() const;

  // The route prompt (route_prompt.cpp).
 public:
  // Shows the question on the current language with its two buttons armed.
  void showRoutePrompt();
  // The answers: the prompt hidden, the answer and the route saved, then the level's own effects.
  void yesfun();
  void nofun();

 private:
  void answerRoute(bool yes);

  // The in-level menu and the coin displays (level_menu.cpp).
 public:
  // The puzzle HUD's menu button: the settings panel shown where it stands.
  void onclickMenuSET();
  // The shell's legacy coin balance into the HUD's and the puzzle HUD's coin texts.
  void updateCoins() override;
  // The hint glows' sounds.
  void glowsound();
  void glowsound1();
  std::string totalcount;

 protected:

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
  // The request (hint_request.cpp).
  void BghintFun();
  // The level's decision tree: marks cleared, then the first unmet test of the view's branch.
  void HintCountFun1();
  // A scene's own hand (a free hint): the clip at `path` shown and played from frame 2 with input
  // off; 600 ms later input is back and the hand hidden at its last frame.
  void sceneHand(const std::string& path);
  static constexpr double kSceneHandMs = 600;
  // Shows one leaf: a charged one fills the hint leaf record and goes to `ShowHintCheckzoom`.
  void emitHint(const HintLeaf& leaf);
  // Reads the level's hint rules, once; rule text the language refuses throws `HintRuleError`.
  void loadHintRules();
  // The view the tree is keyed by: the overlay's label while it shows, else the scene's.
  std::string hintView() const;
  void ShowHintCheckzoom();
  void funHintCallBackFunction(bool paid);
  void hintfuncom();
  void hintCountFun();
  // The hint leaf record.
  int ComeId = 0, DummyNo = 0, dragId = 0;
  bool invDrag = false;
  std::string backGoLabel;

  // The display (hint_display.cpp).
  void showHint();
  void BGHintGlow();
  void InventoryDisplay();
  void InvenHintVis();
  void GlowInventory();
  void TYROncompleteFunction();
  void DummyHandVis();
  void DownVisible();
  void hideHint();
  void mcHintAdd();
  void GlowVisFalseFun() override;
  // The text box `mcHintContainer` on `frame` with its language layout; `key` (when not "") is
  // the level text written into `Txtbox1`, grown from its top-left or its middle and centred on
  // the field's laid-out middle; a text taller than the laid-out field grows down from its top.
  void showTextBox(int frame, const std::string& key, bool centred);
  bool GolwDISINV = false, GetFin = false;
  int GetFinNo = 0, FHitHHno = 0, HitHHno = 0, checkhitNo = 0, kMLL = 0;
  double IMX = 0, IMY = 0;
  // `Txtbox1` as the art lays it out (its top and height), noted the first time it is filled:
  // each text is laid out afresh from there, never from the size of the text before it.
  struct LaidOutField {
    std::weak_ptr<TextField> field;
    double y = 0, height = 0;
  } textBoxField;

 protected:
  // The hidden-box case of the item hint: the panel and the counter that is 0 while its solving
  // tile is not placed.
  std::pair<std::string, std::string> hiddenBoxHint() const {
    const std::optional<HiddenBox> box = hiddenBox();
    return box ? std::pair{box->panel, tileCounter(box->solvingTile)} : std::pair<std::string, std::string>{};
  }
  // The item hint on the hidden-box panel with its tile not placed: the item counts as found in
  // slot 1 at the first visible position, and its cell does not blink.
  bool hiddenBoxHintCase() const;

 private:
  // The branch of `view` that the level's rules give.
  HintBranch ruleBranch(const std::string& view);
  std::shared_ptr<const HintRuleTree> hintRuleTree_;
  // ---- end of hints ----

 protected:
  // Every slot's highlight clip `oc` to frame 1 without filters.
  void resetSlotHighlights();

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
  // The bag.
  void hideinventary();
  void armInventoryInput();
  void Goreverse();
  void rearrange();
  void restore();
  void SetFrame();
  int checkGroupplace(int kind);
  int checkEmpyplace1() const;
  int checkEmpyplace() const;
  void visiblefalse(int kind);
  void visibletrue(int kind);
  void GetLastBox();
  void Groupinerfun();
  void GroupObjFun();
  void NewClickFun();
  void mouseOut();
  void ScrollbarContentExampleView();
  void update(double pos);
  // The HUD's bag buttons `prevbtn` and `nextbtn`: the bar scrolls one view of slots (as many as
  // the hint marks `Hhit<j>` over them) back or on, and its scroll bar follows.
  void scrollBag(int views);
  // Slots whose middle lies outside the bar's view at scroll `offset` (along the strip) are not
  // drawn and take no taps, as a masked bar shows them; 0 when the art marks no view.
  void showSlotsInView(double offset);
  // The HUD's `bagView` beside the bag buttons: which held items the bar shows and how many are
  // held ("11-17 of 17"); empty while every held item is in view.
  void showBagView();
  int slotsInView() const;
  double slotStep() const;
  // Slot k's item clip `i<k>` and its cell `cell<k>`; null when absent.
  MovieClipPtr itemClip(int k) const;
  MovieClipPtr cellClip(int k) const;
  // The kind slot k shows (`LastFNo` when empty).
  int slotKind(int k) const;
  bool placedAt(int k) const { return k >= 1 && k <= kInventorySlots && placed[static_cast<std::size_t>(k)]; }
  // Empties slot k: flag false, hidden, the empty frame, its cell at frame 1.
  void emptySlot(int k);
  // The name of item `kind`: text `txt<70 + kind>` of the level text table.
  std::string itemName(int kind) const;
  bool isOpenable(int kind) const;
  std::array<bool, kInventorySlots + 1> placed{};
  std::vector<double> posXarray, posYarray;
  MovieClipPtr globalMc, mcObj;
  std::shared_ptr<ScrollBar> scrollbar;

  // Pick-ups: slot n (1 to 9) arms `clip` to give `kind`, setting `counter` to `value` + 1.
  void object_takenfun(int n, const MovieClipPtr& clip, int kind, std::string counter, int value);
  void clickFunction(int kind, std::string counter, int value);
  // The level's bag message, for a press on a room's `bag` clip.
  void bagfuntxt();
  // The slot a flight of a stackable kind lands on (its count at least 1); 0 for a new slot.
  int stackSlot(int kind);
  void OncompleteFunction3(int slot, int kind, std::string counter);
  void OncompleteFunction(int slot, int kind, std::string counter);
  void OncompleteFunction2(int slot, int kind, std::string counter);
  static constexpr int kPickupSlots = 9;
  struct PickupSlot {
    MovieClipPtr clip;
    int kind = 0;
    std::string counter;
    int value = 0;
  };
  std::array<PickupSlot, kPickupSlots + 1> pickups{};
  int CCnum = 0, obj1 = 0;
  bool EnterTween = false;
  // The flying clip, kept while it is off the stage clip between flights.
  MovieClipPtr _tween12;

  // Item windows and the landing follow-ups.
  void openItemWindow(int slot, int kind);
  void OncompleteFunction1();
  void inerwindowfun();
  bool windowDone(const ItemWindow& w) const;
  std::string CFrameLabel() const;

  // Press, drag and drop.
  void downFun(const MovieClipPtr& item);
  void hitchecksfun();
  // The HUD's hint button takes `BghintFun` again once a drag is over.
  void rearmHintButton();
  void upFun();
  void upFun1();
  // Puts the shared solve bar into the slot `solveUI2` of `holder` and arms it for this level;
  // takes it out again.
  void mountSolveBar(const MovieClipPtr& holder);
  void removeSolveBar();
  void solveBarPress(const std::string& button);
  // A drag under way when the level is taken down ends with the item at home, so that no
  // release after the pause meets the drop table with it.
  void endItemDrag();
  // One drop row tried against the released item; true when it applied.
  bool objectHitFunction(const DropRow& row);
  bool multiDrop(const MultiDrop& drop);
  bool slotDrop(const SlotDrop& drop);
  void invdis();
  bool clicked = false;
  std::string num, lastobj1;
  int CFrameL = 0, invDisNo = 0;
  MovieClipPtr hmc;
  bool reomvFin1 = false;

  // Click steps and code locks.
  void Click_Movefun(const MovieClipPtr& played, const MovieClipPtr& target, std::string counter,
                     std::string label, std::string sound, int value);
  void openLock(CodeLock lock);
  void clk_fun(int k);
  void checkfun_open();
  MovieClipPtr Clk_Mcl, Clk_Mcn;
  std::string Clk_vstr, Clk_curLabel, Soundstr;
  int Clk_value = 0;
  CodeLock lock;

 protected:
  // A press on a code-lock dial that is its own button: the dial glows yellow with input off for
  // `ms`, then shows its next number (its first after its last), the free pointer hint goes, and
  // `turned` runs (the lock's check).
  void pressDial(const MovieClipPtr& dial, std::string_view sound, double ms, std::function<void()> turned = {});
  // A code lock with a check of the level's own, solved: input off, the hint glows gone, an open
  // text hint box closed on its first page, `counter` raised to `value` and `clip` played on
  // from `label`.
  void ownLockSolved(const MovieClipPtr& clip, std::string_view counter, int value, std::string_view label);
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
  void readTextTable();
  // An open text hint box hidden and back on its first page.
  void closeTextHintBox();
  // The scene `startgame` resumes in: `currentlabel`, or the first room when it names none.
  std::string resumeScene();
  void startClock();

  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, int, std::less<>> counters_;
  int pcount_ = 0;
  std::optional<TimerScope> timers_;
  // The mini-games the level carries, owned by the level's own members.
  std::vector<PuzzleGame*> puzzleGames_;
  // The one whose scene shows; null when none.
  PuzzleGame* puzzleGameShown() const;
};

}  // namespace quorlin
