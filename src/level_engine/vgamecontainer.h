// The level script's base, written once for every level: `Vgamecontainer<n>` derives from it and
// brings its level's data and scenes. The level script is a clip of its package's art; its stage
// clip `gameMc` shows one labelled frame per scene, and each label L runs the script's handler
// "LHandler" when entered (scene dispatch). The base holds the hand-over from the shell
// (`getAccess`), the flow scenes "empty", "start", "game", "reset" and "cong", the game scene
// set-up with the shell's clip cache and the press dispatcher; it owns the level save record
// (`record()`) over the recorded level state it derives from (`LevelState`), and the play clock
// with the progress points (`clock()`).
//
// What differs per level is data or one step, given by overriding the level hooks of its base
// `LevelHooks`: level_hooks.h says, in the order a level is written, what a level gives (its
// data, tables and rule steps) and what it may call (the building blocks below and the parts'
// accessors); README.md beside it says what each file of a level folder holds.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/click_steps.h"
#include "level_engine/hidden_box.h"
#include "level_engine/hint_display.h"
#include "level_engine/hint_request.h"
#include "level_engine/inventory_bar.h"
#include "level_engine/item_drag.h"
#include "level_engine/item_pickup.h"
#include "level_engine/item_windows.h"
#include "level_engine/level_end.h"
#include "level_engine/level_hooks.h"
#include "level_engine/level_record.h"
#include "level_engine/level_state.h"
#include "level_engine/level_menu.h"
#include "level_engine/level_sounds.h"
#include "level_engine/level_tables.h"
#include "level_engine/play_clock.h"
#include "level_engine/level_texts.h"
#include "level_engine/puzzle_hud.h"
#include "level_engine/route_prompt.h"
#include "level_engine/running_level.h"
#include "level_engine/shell_interface.h"
#include "level_engine/solve_bar.h"
#include "level_engine/tasks.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"
#include "ui_library/locked_targets.h"

namespace quorlin {

class CommonCode;
class RoomsAndPanels;
class ViewSteps;

class Vgamecontainer : public MovieClip, public RunningLevel, public LevelHooks, public LevelState {
 public:
  static constexpr int kInventorySlots = InventoryBar::kInventorySlots;

  Vgamecontainer();
  ~Vgamecontainer() override;

  // ---- The engine's parts, each owning its own state (see level_hooks.h for what they do) ----
  LevelRecord& record() { return record_; }
  const LevelRecord& record() const { return record_; }
  PlayClock& clock() { return clock_; }
  LevelTexts& texts() { return texts_; }
  const LevelTexts& texts() const { return texts_; }
  LevelSounds& sounds() { return sounds_; }
  TaskBanner& tasks() { return tasks_; }
  const TaskBanner& tasks() const { return tasks_; }
  PuzzleHud& puzzleHud() { return puzzleHud_; }
  const PuzzleHud& puzzleHud() const { return puzzleHud_; }
  quorlin::SolveBar& solveBar() { return solveBar_; }
  LevelEnd& levelEnd() { return levelEnd_; }
  const LevelEnd& levelEnd() const { return levelEnd_; }
  RouteQuestion& route() { return route_; }
  LevelMenu& menu() { return menu_; }
  InventoryBar& bag() { return bag_; }
  const InventoryBar& bag() const { return bag_; }
  ItemPickup& pickups() { return pickups_; }
  ItemWindows& windows() { return windows_; }
  const ItemWindows& windows() const { return windows_; }
  ItemDrag& drag() { return drag_; }
  const ItemDrag& drag() const { return drag_; }
  ClickSteps& clickSteps() { return clickSteps_; }
  HiddenBoxDrawer& drawer() { return drawer_; }
  const HiddenBoxDrawer& drawer() const { return drawer_; }
  HintRequest& hints() { return hints_; }
  const HintRequest& hints() const { return hints_; }
  HintDisplay& hintDisplay() { return hintDisplay_; }
  const HintDisplay& hintDisplay() const { return hintDisplay_; }
  RoomsAndPanels& roomsPart() { return *roomsPart_; }
  const RoomsAndPanels& roomsPart() const { return *roomsPart_; }
  ViewSteps& viewSteps() { return *viewSteps_; }
  const ViewSteps& viewSteps() const { return *viewSteps_; }

  // ---- Building blocks of the levels' steps ----
  // A progress counter of the level's set (0 for a name outside it), and its setting, written
  // into the record (false for an unknown name). `c` is the short form the levels' rules are
  // written with.
  int counter(std::string_view name) const { return record_.counter(name); }
  int c(std::string_view name) const { return counter(name); }
  bool setCounter(std::string_view name, int value) override { return record_.setCounter(name, value); }
  // The level's timers; null until the shell has handed the level over.
  TimerScope* timers() { return timers_ ? &*timers_ : nullptr; }
  // Runs `fn` once, `ms` from now, on the level's timers (so not once the level has stopped).
  void later(double ms, std::function<void()> fn);
  // A child of the stage clip by path, as a clip; null when absent.
  MovieClipPtr stageClip(std::string_view path) const;
  // Sends the stage clip to a scene (a request for the scene shown runs nothing).
  void toScene(std::string_view label);
  // Input on the stage clip and all its children.
  void enablefalse();
  void enabletrue();
  // A level effect `<name>_<level>` on the effect channel.
  void playsoundk(std::string_view name) { sounds_.playsoundk(name); }
  // Registers a scene or step handler under its name ("main1Handler"); a later registration of a
  // name takes the place of the earlier. Levels add theirs in addSceneHandlers, which runs before
  // the scenes are bound; a mini-game adds its scene's when it is made.
  void addHandler(std::string name, std::function<void()> fn);
  // Runs a handler registered under its name (an item window's set-up "iner7Handler"); false
  // when there is none.
  bool runHandler(std::string_view name);
  // Whether a handler of that name exists (for tests and the level's own checks).
  bool hasHandler(std::string_view name) const { return handlers_.count(std::string(name)) != 0; }
  // The level's own steps and view set-ups, as the view steps part runs them.
  using OwnStep = std::function<void(const tables::View&, const tables::Step&, const MovieClipPtr& clip)>;
  using ViewSetup = std::function<void(const tables::View&, const MovieClipPtr& holder)>;

  // ---- The flow: the hand-over, the start page, the game scene and the scene dispatch ----
  // Scene dispatch: every label L of `gameMc`, in label order, gets the handler "LHandler";
  // a label without one is passed over. Runs at construction.
  void addFrameScriptsToLabels();
  // After the handler of the level's intro (its first cutscene): a press on the intro's skip
  // button plays the level's click.
  void answerCutsceneSkip(const std::string& scene);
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
  // The refresh after the shell's balance pop-ups and payments, outside "cong": a pending music
  // restart (`sounBg`) while the level is not paused, then the level's last step, by default the
  // hint count's text `totalcount` (`walkCountFun`).
  void SupFun();
  void Earn_btnfun();
  // The game scene set-up.
  void gameHandler();
  void startgame();
  // The play clock started anew, and the coin texts.
  void interaction();
  void initStopMcs();
  void tweenanimation(const MovieClipPtr& clip, int mode = 1);
  void OncompleteFunctionend();
  void resetHandler();
  // The stage clip's tap dispatcher `zoomFun` (navigation), armed.
  void armZoomFun();
  void zoomFun(DisplayObject* pressed);
  // Cancels every timer of the level (its clock and pending delays) when it is unloaded.
  void stopTimers();

  // ---- RunningLevel and StoryHost: what the shell and the text boxes use of a running level ----
  std::string sceneLabel() const override;
  std::string progressText() const override;
  void setPausevar(bool paused) override { pausevar = paused; }
  void clearClock() override { clock_.clearClock(); }
  void pauseMcToFirstFrame() override;
  void removel() override;
  void rearm() override;
  int pcount() const override { return record_.pcount(); }
  ObjectPtr recordData() const override { return sharedobj.data; }
  void updateCoins() override { menu_.updateCoins(); }
  void GlowVisFalseFun() override { hintDisplay_.GlowVisFalseFun(); }
  std::string shellLanguage() const override { return texts_.shellLanguage(); }
  std::string levelText(std::string_view key) const override { return texts_.levelText(key); }
  void playsound(std::string_view name) override { sounds_.playsound(name); }
  void playsoundChar(const std::string& name) override { sounds_.playsoundChar(name); }
  void soundComplete() override { sounds_.soundComplete(); }
  void stopVoice() override { sounds_.stopVoice(); }
  void gamesound() override { sounds_.gamesound(); }

  // ---- The engine's defaults of the level hooks that read its tables or state (level_hooks.h);
  // a level that overrides one calls the engine's as `Vgamecontainer::dropTable()` ----
  std::vector<Room> rooms() const override;
  void panelSetup(int k) override;
  std::vector<ItemWindow> itemWindows() const override;
  std::vector<DropRow> dropTable() const override;
  std::span<const LockedTarget> lockedTargets() const override;
  std::string walkthroughLink() const override;
  std::vector<std::string> skipVideoRow() const override;
  double sceneVolume(std::string_view scene) const override;
  std::string puzzleRoom() const override { return backFrame; }
  void tasknewfun() override { tasks_.tasknewfun(); }
  void congHandler() override { levelEnd_.congHandler(); }
  void onclickMenu() override { menu_.onclickMenu(); }
  void supFunHintCount() override;

  // ---- The engine's fields ----
  // Frame fields.
  ShellInterface* parentContainer = nullptr;
  ObjectPtr obj;
  std::string Language = "english";
  int WalkThrough_url_no = 1;
  ObjectPtr bbj;
  CommonCode* objCommon = nullptr;
  MovieClipPtr gameMc, titilepage;
  MovieClipPtr btnPlay, btnContinue, MSharepopup;
  // Running fields.
  bool pausevar = false;
  // Set while the scene music waits to be restarted by the next refresh (`SupFun`).
  bool sounBg = false;
  std::string backFrame, lastFrame, lastobj;
  int clickBoxFNo = 0;
  int HID = 0;
  bool reomvFin = false;
  int inventaryitemcount = 0;
  int videoID1 = 0;
  // The text page of the current text hint (a puzzle screen's rule page).
  int hintId = 0;
  // Shared in-level clips, taken from the shell's clip cache.
  MovieClipPtr tweenbox, newinv1, invUI_mc, taskpan, zoomUI1, solveUI1, settingMc, Hand_mc1,
      hintGlow, hintGlow1, hintGlow2, puzzle_design, mcGamePlayUI, GlowObjMc, level_comps, pauseMc,
      hintpanel, gamezoom1;
  std::array<MovieClipPtr, 8> spark{};  // spark1 .. spark7
  MovieClipPtr _mcScrollbar, _tween;

 protected:
  void setup() override;
  // Writes walkthroughLink() into the shell's table at the running level's number: at the start
  // of play, and again once the route question has chosen the way through.
  void writeWalkthroughLink();
  // The hidden-box case of the item hint: the panel and the counter that is 0 while its solving
  // tile is not placed.
  std::pair<std::string, std::string> hiddenBoxHint() const {
    const std::optional<HiddenBox> box = hiddenBox();
    return box ? std::pair{box->panel, HiddenBoxDrawer::tileCounter(box->solvingTile)} : std::pair<std::string, std::string>{};
  }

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

  // The parts reach the engine's own steps and fields; each is made with the engine it serves.
  friend class TaskBanner;
  friend class PuzzleHud;
  friend class quorlin::SolveBar;
  friend class LevelEnd;
  friend class RouteQuestion;
  friend class LevelMenu;
  friend class LevelTexts;
  friend class LevelSounds;
  friend class HintRequest;
  friend class HintDisplay;
  friend class ItemDrag;
  friend class ClickSteps;
  friend class HiddenBoxDrawer;
  friend class InventoryBar;
  friend class ItemPickup;
  friend class ItemWindows;
  friend class RoomsAndPanels;
  friend class ViewSteps;
  TaskBanner tasks_{*this};
  PuzzleHud puzzleHud_{*this};
  quorlin::SolveBar solveBar_{*this};
  LevelEnd levelEnd_{*this};
  RouteQuestion route_{*this};
  LevelMenu menu_{*this};
  LevelTexts texts_{*this};
  LevelSounds sounds_{*this};
  HintRequest hints_{*this};
  HintDisplay hintDisplay_{*this};
  ItemDrag drag_{*this};
  ClickSteps clickSteps_{*this};
  HiddenBoxDrawer drawer_{*this, drag_};
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::optional<TimerScope> timers_;
  LevelRecord record_;
  PlayClock clock_;
  InventoryBar bag_{*this};
  ItemPickup pickups_{*this};
  ItemWindows windows_{*this};
  std::unique_ptr<RoomsAndPanels> roomsPart_;
  std::unique_ptr<ViewSteps> viewSteps_;
};

}  // namespace quorlin

// The parts hold the engine by reference and name its nested types, so they follow it.
#include "level_engine/rooms_and_panels.h"
#include "level_engine/view_steps.h"
