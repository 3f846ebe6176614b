// The level save record: binding at each entry of the start scene, the fresh start, the restore
// and the clearing, the level's progress counters and every write. The record is the shell's
// `Game<n>`; every recorded change is written into it at once, and the shell files it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_state.h"
#include "runtime/scheduler.h"
#include "runtime/value.h"

namespace quorlin {

class LevelRecord {
 public:
  // What the record asks of its level: its progress counters with their fresh values, its own
  // flags' fresh values and restore, and the empty frame of its item clips (every kind of the
  // level's items lies below it).
  struct Level {
    std::function<std::vector<std::pair<std::string, int>>()> progressCounters;
    std::function<void()> resetLevelFlags, restoreLevelFlags;
    std::function<int()> LastFNo;
  };
  // The shell's side, from the hand-over on: filing the record (`storeData1`), the level's cloud
  // copy (`cloudFun`), the sound switches a fresh start takes (effects, music), and the level's
  // timers.
  struct Shell {
    std::function<void(const ObjectPtr&)> storeData1;
    std::function<void()> cloudFun;
    std::function<std::pair<bool, bool>()> soundSwitches;
    TimerScope* timers = nullptr;
  };

  LevelRecord(LevelState& state, Level level);
  LevelRecord(const LevelRecord&) = delete;
  LevelRecord& operator=(const LevelRecord&) = delete;
  void attach(Shell shell) { shell_ = std::move(shell); }

  // Binds the record handed over and starts afresh (unsaved) or restores it; true when saved.
  bool fcall(ObjectPtr bound);
  void resets();
  void sharedfun();
  void clean();
  void saveCloud();
  // Writes a recorded field into the record (nothing while the record is absent).
  void writeRecord(std::string_view key, Value v);
  // A progress counter of the level's set; 0 for a name outside it.
  int counter(std::string_view name) const;
  // Sets a counter of the level's set (or the search's state) and writes it into the record; false
  // for an unknown name.
  bool setCounter(std::string_view name, int value);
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
  void fileRoomRecord();
  // The restored bag keeps only kinds of the level's items; the rest is refused, and traced.
  void keepHeldKinds();
  // The level's play count `pcount`.
  int pcount() const { return pcount_; }

 private:
  LevelState& state_;
  Level level_;
  Shell shell_;
  std::map<std::string, int, std::less<>> counters_;
  int pcount_ = 0;
  bool roomStoreDue_ = false;
};

}  // namespace quorlin
