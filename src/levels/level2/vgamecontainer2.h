// Level 2's level script `Vgamecontainer2`: five rooms, seventeen close-up panels, seven item
// windows, two cutscenes, two hidden-object searches, the dial-and-lamps and tile-swap puzzles
// and the push board that levels 1 to 6 carry, run on the level engine from the tables of
// level2_tables.h. What is written here as code is only what does more than the engine's rules:
// the room refresh and entry rules, the room objects, the view steps with a script of their own,
// the two code locks, the cutscenes and the puzzle screens' ways in and out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levels/level2/level2_tables.h"
#include "minigames/board_level.h"
#include "minigames/dial_lamps.h"
#include "minigames/hidden_search.h"
#include "minigames/tile_swap.h"

namespace quorlin::level2 {

class Vgamecontainer2 : public BoardLevel {
 public:
  Vgamecontainer2();

  // The cutscenes (scenes.cpp).
  void zoom1Handler();
  void zoom2Handler();
  void leaveIntro();
  void leavePassage();
  // The puzzle screens' entries (puzzles.cpp).
  void zoom51Handler();
  void zoom52Handler();
  // What a solved or skipped puzzle opens: item window iner6 in main4, or panel a6 in main2.
  void openStarBook();
  void openPaintShelf();
  // The two code locks (puzzles.cpp).
  void armDialLock(const MovieClipPtr& mc);
  void keyclickln8(int dial);
  void keycheckln8();
  void pp12(const MovieClipPtr& lock);
  void click2(int button);
  void checkfun22();

 protected:
  void addSceneHandlers() override;
  QUORLIN_LEVEL_DATA_HOOKS(2)
  QUORLIN_LEVEL_RULE_STEPS()
  std::vector<std::pair<std::string, int>> progressCounters() const override { return freshCounters(counters()); }
  std::span<const LockedTarget> lockedTargets() const override { return level2::lockedTargets(); }
  void roomStep(std::string_view room) override;
  void roomRefresh(std::string_view room) override;
  void roomEntered(std::string_view room) override;
  // An item window's close shows its opening item again only when it was opened on "zoom51".
  bool closeShowsItem(std::string_view lastFrame) const override { return lastFrame == "zoom51"; }
  double roomMusicDelayMs() const override { return 2000; }
  ProgressRate progressRate() const override { return {{3, 89, 1}, {2, 85, 1}}; }
  bool barFull() const override { return tasvar[3] >= 1; }
  std::string introScene() const override;
  int taskCount() const override { return 3; }
  // Task 1 and, beside it, task 2 or else task 3, as level 7 answers them.
  std::vector<int> tasksAnswered(int /*ticked*/) const override { return taskOneAndTwoOrThreeAnswered(); }
  bool keepsBanner() const override { return tasvar[3] >= 1; }
  void storySkipped(const StoryChunk& chunk) override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1", "zoom2"}; }
  std::vector<std::string> loudRooms() const override { return {"main1", "main2", "main3"}; }
  std::vector<int> noGlowKinds() const override { return {}; }
  int countTextKind() const override { return 0; }
  void landingRules() override;
  int bagMessage() const override { return 19; }
  HintSettings hintSettings() const override;
  std::vector<HintSlide> hintSlides() const override;
  // No page of the text hint box turns a language clip of its own; every page's language box does.
  TextHintLayout textHintLayout() const override { return {HintPages::none(), HintPages::every()}; }
  PuzzleCompleteForm puzzleCompleteForm() const override { return PuzzleCompleteForm::kept(); }

 private:
  // The view set-ups and own steps of the tables, registered by name (view_steps.cpp).
  void addViewSteps();
  // Opens the story box at page p; with `hideOverlay` the overlay is hidden first.
  void openStory(int page, bool hideOverlay = false);
  // Opens close-up panel k from a rule: the overlay on its frame with its close button shown
  // and armed, the panel set up.
  void openPanel(int k);
  // Kind 18 serves two windows: out of the bag once both have used it, else given back.
  void funnelRule();
  // The room objects (room_objects.cpp).
  void roomObjects(std::string_view room);
  void mc1Step(const std::string& label);
  void mc8Step(const std::string& label);
  void coinStep(const std::string& label);
  // The push board's and the searches' outcomes.
  void boardSolved();
  void searchCollected(bool first);
  bool isMedium() const { return _Mediummode; }

  TileSwap tileSwap_;
  DialLamps dialLamps_;
  HiddenSearch search3_;
  HiddenSearch search5_;
  // The combination lock's wheel settings (1 to 10), in memory only.
  std::array<int, 5> wheels_{};
};

}  // namespace quorlin::level2
