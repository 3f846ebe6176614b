// Level 1's level script `Vgamecontainer1`: six rooms, 36 close-up panels, nine item windows,
// the intro, three mini-games and the hint tree, run on the level engine from the tables of
// level1_tables.h. What is written here as code is only what does more than the common rules:
// room entry and refresh, the step machine that runs every panel's and window's step list, the
// few steps with their own script, the room objects, the hidden box and the route question.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level_engine/vgamecontainer.h"
#include "levels/level1/level1_tables.h"
#include "minigames/push_board.h"
#include "minigames/puzzle_complete.h"

namespace quorlin::level1 {

class Vgamecontainer1 : public Vgamecontainer {
 public:
  // The hidden-box opening check (rooms.cpp).
  void HiddenBoxCheck();

  // A view's set-up (steps.cpp): its own work, its steps bound on the engine's step scripts and
  // its sound cues.
  void setUpView(const View& v);

  // The intro (intro.cpp).
  void zoom1Handler();
  void cutscfun(int label);

  // Puzzles (ring_wheel.cpp, connector_wheel.cpp, sliding_tiles.cpp).
  // The engine's puzzle-screen entry with input on at once; the rule panel is closed only while
  // the counter `puzzle75a` is below 1.
  void enterLevelPuzzle(const std::string& scene, const std::string& room, int chargeId, int textPage);
  void zoom51Handler();
  void puz42y();
  void pressLook(const MovieClipPtr& button);
  void carwheelfun(int button);
  void puz42_fun(int button);
  bool puz42_check();
  void ringWheelExit();
  void zoom52Handler();
  void swapSetup();
  void moveLoader(int loader);
  void rttt(int button);
  void connectorCheck();
  void connectorExit();
  void fun22();
  void puz41fun(int cell);
  void solvefun(const std::string& child);
  bool tilesSolved();

  // Move state of the mini-games (in memory only).
  std::array<int, 35> ringFaces{};
  std::array<int, 13> wheelSlots{};
  std::array<int, 15> loaderPiece{};
  std::array<int, 13> latched{};
  double wheelAngle = 0;
  std::array<int, 10> tiles{};
  std::vector<int> tileSelection;
  bool moving = false;

 protected:
  void addSceneHandlers() override;
  std::vector<std::pair<std::string, int>> progressCounters() const override;
  std::vector<Vgamecontainer::Room> rooms() const override;
  void roomStep(std::string_view room) override;
  void roomRefresh(std::string_view room) override;
  void panelSetup(int k) override;
  int LastFNo() const override { return kEmptyFrame; }
  bool barFull() const override { return tasvar[2] >= 1; }
  std::string walkthroughLink() const override;
  std::optional<HiddenBox> hiddenBox() const override;
  std::optional<RoutePrompt> routePrompt() const override { return RoutePrompt{"puzzle62", true, ""}; }
  void routeChosen(bool yes) override;
  void startRule() override;
  void taskEndRule() override;
  std::vector<std::string> skipVideoRow() const override;
  void skipOutcome() override;
  std::string puzzleRoom() const override;
  RuleText ruleText() const override;
  void solvedPuzzleExit(std::string_view puzzle) override;
  std::string messageKey(int n) const override;
  std::span<const LockedTarget> lockedTargets() const override;
  StoryData storyData() const override;
  void storyFollowUp(const StoryChunk& chunk) override;
  void storySkipRule() override;
  std::string sceneMusic(std::string_view scene) const override;
  std::vector<std::string> cutscenes() const override { return {"zoom1"}; }
  std::vector<ItemWindow> itemWindows() const override;
  std::vector<DropRow> dropTable() const override;
  std::vector<MultiDrop> multiDrops() const override;
  void landingRules() override;
  int wrongCodeMessage() const override { return 6; }
  std::string lockSound() const override { return "lock"; }
  void dialPressed(int k) override;
  std::span<const HintRules> hintRules() const override { return level1::hintRules(); }
  HintSettings hintSettings() const override;
  std::map<int, std::string> hintTexts() const override;
  std::vector<HintSlide> hintSlides() const override;

 private:
  // The animation clip of a view: `panell.n<k>.mc<k>`, or `panell.mc` of an item window.
  MovieClipPtr viewClip(const View& v) const;
  MovieClipPtr viewPanel(const View& v) const;
  // A view's own step scripts (steps.cpp).
  Vgamecontainer::StepScript stepScript(const View& v, const Step& s);
  void ownStep(const View& v, const Step& s);
  void armFind(const View& v);
  // Arms child `obj` of `parent` as a pick-up while `counter` is below `doneAt`, else hides it.
  void armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind, std::string_view counter, int slot,
                   int doneAt = 1);
  // The room objects (room_objects.cpp).
  void roomObjects(const std::string& room);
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
  // Sets a counter when it is lower.
  void raise(std::string_view name, int value);
  bool isMedium() const { return _Mediummode; }
  int c(std::string_view name) const { return counter(name); }

  // The shared mini-games the level carries: the push board with the common layout (no room of
  // the level leads to it) and the puzzle-complete screen, in its common form.
  PushBoard board_{*this, board::standardLayout()};
  PuzzleCompleteScreen completion_{*this};
};

}  // namespace quorlin::level1
