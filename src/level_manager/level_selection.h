// The level selection "selectionLevel": two pages of 25 level buttons showing each level's
// state, a third page of the maker's other games, the coming-soon notice for unreleased levels
// and the lock panel that opens a locked level with keys; and its rules: the state a level button
// shows, the key cost of a locked level, the opened-level lists and the completion map they are
// read from.
#pragma once

#include "runtime/movie_clip.h"
#include "runtime/value.h"
#include "persistence/shell_state.h"

namespace quorlin {

// The frames of a level button's state clip `Mc`.
enum class LevelButtonState { Locked = 1, Opened = 2, LastEntered = 3, Completed = 4, Started = 5 };

inline constexpr int kLevelsPerPage = 25;

// The keys that open locked level n: 2 for levels 1-5, one more for every five levels after.
inline int requiredOpenLevelKeys(int n) { return 2 + (n - 1) / 5; }

// Whether list holds level n (a missing list holds nothing).
bool listHas(const ArrayPtr& list, int n);
// Adds level n once; makes the list when it is missing. Returns whether it was added.
bool addLevel(ArrayPtr& list, int n);

// The completion map `completed` (made when missing) and whether `Game<n>` is true in it.
ObjectPtr completionMap(ShellState& state);
bool levelCompleted(const ShellState& state, int n);

// Opened, then started, then completed, then last entered unless completed: a later rule wins.
LevelButtonState levelButtonState(const ShellState& state, int n);

class LevelManagerHost;

// The selection's steps; it owns the level panel `levePanel`, made once and kept.
class LevelSelection {
 public:
  explicit LevelSelection(LevelManagerHost& host) : host_(host) {}
  LevelSelection(const LevelSelection&) = delete;
  LevelSelection& operator=(const LevelSelection&) = delete;

  // The level panel `level_mc`, made on the first entry and put into the holder `mMc2`; false
  // when the library has no such class.
  bool attachPanel();
  // The entry's first page: level 1 opened, the page counters reset, the buttons set.
  void enter();

  void setLevelSelection();
  void setText();
  void levelState();
  void NextpageFun();
  void prevpageFun();
  void goToMoregames();
  // The selection's own buttons: home, news, share, contact and the four earn shortcuts.
  void addListener_Levelselection();
  void removeListener_Levelselection();
  void onclcikHomebtn2();
  void onclcikmcearn();
  void onclcikmcearn11();
  void onclcikmcearn22();
  void onclcikmcearn13();
  void selectLevelFun(const MovieClipPtr& button);
  // `shown`: the pressed button's state frame.
  void LoadCheck1(int shown);
  void LoadCheck2();

 private:
  // The earn shortcuts: the click sound, no pending spend, and the earn panel on one tab.
  void earnShortcut(int tab);

  LevelManagerHost& host_;
  MovieClipPtr levePanel_;  // `levePanel`
};

}  // namespace quorlin
