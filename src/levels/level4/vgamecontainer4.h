// Level 4's level script `Vgamecontainer4`: six rooms, 39 close-up panels, nine item windows, a
// route question, four tasks and the hint tree, run on the level engine from the tables of
// level4_tables.h. What is written here as code is only what level 4 does differently: its start
// rule (the conditional medium presets, the yes route's presets, the seen ending), its pick-up
// follow-ups (the first cutscene's trigger, tasks 3 and 4), its music and volume, its views' own
// steps and dial locks (view_steps.cpp), its room objects (room_scripts.cpp), its two story cutscenes
// with the route question (scenes.cpp), and its puzzle screens' outcomes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_engine/room_objects.h"
#include "level_engine/vgamecontainer.h"
#include "levels/level4/level4_tables.h"
#include "minigames/dial_lock.h"
#include "minigames/drag_fit.h"
#include "minigames/lamp_puzzle.h"
#include "minigames/neighbour_swap.h"
#include "minigames/node_slide_screen.h"
#include "minigames/pair_duel.h"
#include "minigames/puzzle_complete.h"
#include "minigames/token_grid_screen.h"

namespace quorlin::level4 {

class Vgamecontainer4 : public Vgamecontainer {
 public:
  // The medium presets that hold at one value only, and the yes route's presets; in memory.
  void levelPresets();
  // The pick-up follow-ups of level 4 after the engine's window rules.
  void landingRules() override;
  // The book (kind 31) holds the two-dial box's code: it leaves the bag once it was read and the
  // box opened, at a landing or a room entry, as a finished openable item does.
  void bookUsedUp();
  // Opens the prize case a32 over room main5 by itself, once unlocked (`puzzle32a` := 1): by the
  // socket's finish in medium mode, by the pair duel's win or skip in hard mode.
  void openPrizeCase();
  // The two story cutscenes (scenes.cpp): the step k of `cutscene1` (room main1, hard mode)
  // and of `cutscene2` (room main3), run on the clip as it stands.
  void cutscene1Step(int k);
  void cutscene2Step(int k);

  // The room objects of the rooms (room_scripts.cpp), bound at every refresh of their room.
  std::vector<RoomObject> roomObjectList();
  RoomObjects roomObjects{*this, roomObjectList()};

  // The mini-games (puzzles.cpp): the lamp board of panel a7, the picture tiles of a8, the
  // token board of window iner7, the socket parts of a30, and the three puzzle screens.
  LampPuzzle lamps{*this, lampLayout()};
  NeighbourSwap tiles{*this, tileLayout()};
  TokenGridScreen tokens{*this, tokenLayout()};
  DragFit socketParts{*this, 4, {"objectdrop", "buttonclick"}};
  NodeSlideScreen slider{*this, sliderLayout()};
  NodeSlideScreen hub{*this, hubLayout()};
  PairDuel duel{*this, "zm2", PairDuelRules(kDuelDefeatFrame, {17, 18}), "buttonclick"};
  PuzzleCompleteScreen puzzleComplete{*this};
  // What a solved or skipped puzzle screen leads to: "zoom51" panel a20 in the cellar playing
  // on, "zoom52" the stone room with its stones, "zoom4" panel a32 in the workshop.
  void puzzleScreenExit(std::string_view scene);
  // The duel's scene "zoom4" and its win.
  void zoom4Handler();
  void duelWon();

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(4)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  bool barFull() const override { return tasvar[4] >= 1; }
  // The level's four tasks (the engine's own `kTasks` counts the record's five task slots).
  int taskCount() const override { return level4::kTasks; }
  int pageAfterTask(int k) const override { return k == 2 && _Mediummode ? 4 : k + 1; }
  ProgressRate progressRate() const override { return {{3, 47, 2}, {2, 25, 1}}; }
  double roomMusicDelayMs() const override { return 2000; }
  std::string roomChangeSound() const override { return "boot"; }
  // The hard walkthrough by route, the medium one, none before a mode is chosen.
  std::string walkthroughLink() const override;
  // The rooms (room_scripts.cpp): their view rules, the hall's pick-up by mode, the study's story
  // opener, the stone room's final task, and the hall's task banner.
  std::vector<Shown> roomView(std::string_view room) const override;
  void roomRefresh(std::string_view room) override;
  void roomStep(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  PuzzleCompleteForm puzzleCompleteForm() const override {
    return PuzzleCompleteForm::byCounter({{"puzzle51", "zoom51"}, {"puzzle52", "zoom52"}});
  }
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  double sceneVolume(std::string_view scene) const override;
  // The two sockets: window iner7's three tokens and panel a30's four parts.
  std::vector<MultiDrop> multiDrops() const override;
  int bagMessage() const override { return 21; }
  HintSettings hintSettings() const override;
  // The text hint box's one text, put into page 4. Every page's layout follows the language; no
  // page has a language clip of its own. Once shown on a puzzle screen, a hint paid in the mode
  // being played hides its price tag, as the puzzle HUD's set-up does: waiting for it to be paid
  // in both modes would leave a price on a hint that is free to see again.
  std::map<int, std::string> hintTexts() const override { return {{4, "txt55"}}; }
  TextHintLayout textHintLayout() const override { return {HintPages::none(), HintPages::every()}; }
  std::vector<HintSlide> hintSlides() const override;
  std::optional<RoutePrompt> routePrompt() const override { return RoutePrompt{"puzzle50a", true, "", {}, "hot", "cold"}; }
  void routeChosen(bool yes) override;
  void storySkipped(const StoryChunk& chunk) override;

 private:
  // The puzzles' own steps, set-ups and screens, registered by name.
  void addPuzzleSteps();
  // The views' own steps and the dial locks (view_steps.cpp).
  void addViewSteps();
  void addDialLocks();
  void lockOpened(const std::string& view);
  // A step's locked target `hit`: shown with its message until the clue is met.
  void coverUnless(const MovieClipPtr& mc, bool clueMet);
  // A finished panel closing itself: its hotspot hidden, the overlay put away without a refresh.
  void closeInto(std::string_view hotspot);
  // A socket's step: its placed parts shown, the drop target armed; once full, on to `next`.
  void socketStep(const MovieClipPtr& mc, std::string_view view, const char* next);
  void socketFinish();
  // Panels 24 and 25 both done: the altar cover opens. Panels 28 and 29 both done: the passage.
  void pairCheck(int panel);
  void passageCheck(int panel);
  // The cutscenes' step scripts bound at a room's refresh.
  void bindCutscenes(std::string_view room);
  std::map<std::string, std::unique_ptr<quorlin::DialLock>> dialLocks_;
};

}  // namespace quorlin::level4
