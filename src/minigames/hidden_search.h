// The hidden-object search, a mini-game a level carries as a member made from its layout, on a
// scene of its own that replaces the in-level HUD with the search's buttons. The search clip
// holds the objects with their slots in a row of marks, the background miss area `touch`, the
// miss counter text `txt`, the miss notice `tt` (labels "a1", "a2"), the hint button `fhint`, the
// skip button `skipbtn` (its price label `txt`, with the text field `txt`) and the reward panel `hidenpanel` (backdrop `panel`, button `collect`,
// reward clips `obj` (hard mode) and `obj1` (medium mode), each with labels "a1" and "a2").
//
// A tapped object glides in 0.5 s to its slot and counts as found (saved); taps on the background
// count the misses down, and at 0 the notice holds the search until it has played and the count
// starts again. Once every object is found (or the skip is granted) the state goes to 1 and the
// reward panel opens; collecting sets it to 2 and plays the reward clip, whose end hands the
// reward to the level (`delivered`, run again on an entry that finds it collected but not yet
// delivered). A search may have two stages: the second (frame 2 of the clip) shows once every
// object of the first is found. Found objects, the miss count and the state persist.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level_engine/puzzle_game.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct SearchObject {
  std::string clip;     // the object, e.g. "q1"
  std::string slot;     // its mark in the row, e.g. "i1"
  std::string counter;  // found: `foundAt`
  int stage = 1;        // the clip's frame it lies on
  int foundAt = 1;
};

struct HiddenSearchLayout {
  std::string scene;   // the search's scene label
  std::string clip;    // the search clip on the stage clip
  std::string state;   // 0 searching, 1 all found, 2 collected
  std::string misses;  // the misses left
  int missesMedium = 10, missesHard = 5;
  int skipId = 0;
  std::string backFrame;
  std::vector<SearchObject> objects;
  // A second stage: the slots of an unfound object of stage 2 show at this opacity once the goal
  // test has moved on to it; on entry only the slots of its found objects show. 0: one stage.
  double secondStageSlotAlpha = 0;
  // The slots of the unfound objects of the first stage show at this opacity (0: no mark until
  // found).
  double waitingSlotAlpha = 0.3;
  // The level effect as an object starts its glide ("" none).
  std::string glideSound = "sound90";
  // The level effect of the collect button.
  std::string collectSound = "sound111";
  // The collect button brings the HUD, the bag and its scroll bar back at once; false: they stay
  // hidden through the reward clip, until the room the search leads to shows them.
  bool hudBackOnCollect = true;
};

class HiddenSearch final : public PuzzleGame {
 public:
  // `found(k)` runs when object k (1-based, layout order) has reached its slot; `delivered` at
  // the end of the reward clip once collected.
  HiddenSearch(Vgamecontainer& level, HiddenSearchLayout layout, std::function<void(int)> found,
               std::function<void()> delivered);
  HiddenSearch(const HiddenSearch&) = delete;
  HiddenSearch& operator=(const HiddenSearch&) = delete;

  // The entry's search part (after the level has recorded the scene and set its music): the HUD
  // hidden, the buttons armed, the miss count and the found objects shown, and the reward panel
  // when the search is already done.
  void enter();
  // A press on object k, its arrival, the goal test, and a press on the background.
  void rodclick(int k);
  void checkfunn();
  void touchclick();
  // The collect button.
  void colfun();
  bool found(int k) const;
  bool allFound() const;
  int stage() const;

  std::string scene() const override { return layout_.scene; }
  RuleText ruleText() const override { return {}; }
  std::string exitRoom() const override { return layout_.backFrame; }
  // A granted skip: every object counts as found, the reward panel opens.
  void skipped() override;

 private:
  MovieClipPtr part(std::string_view path) const;
  int startMisses() const;
  void showMisses();
  void showStage(bool entering);
  void openReward();
  void bindRewardClip();

  Vgamecontainer& level_;
  HiddenSearchLayout layout_;
  std::function<void(int)> found_;
  std::function<void()> delivered_;
};

}  // namespace quorlin
