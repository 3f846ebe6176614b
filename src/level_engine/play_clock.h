// The play clock and the progress points of a running level. The clock counts the level's play
// seconds `timeCount` into the record and shows them on the HUD's `timeText`, once a second while
// the level counts; each solved step adds its progress points `procount`, which the HUD's
// progress bar shows.
#pragma once

#include <functional>
#include <string>

#include "level_engine/level_record.h"
#include "level_engine/level_state.h"
#include "level_engine/progress_rate.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class PlayClock {
 public:
  // What the clock asks of its level: whether a second counts (not while paused, on the level
  // end or under the settings), the level's step at each counting second (the music's volume
  // rule), the HUD that shows the clock and the progress bar (null before the game scene), the
  // level's progress rates, and whether its progress bar shows full.
  struct Level {
    std::function<bool()> counts;
    std::function<void()> tick;
    std::function<MovieClipPtr()> hud;
    std::function<ProgressRate()> progressRate;
    std::function<bool()> barFull;
  };

  PlayClock(LevelState& state, LevelRecord& record, Level level);
  PlayClock(const PlayClock&) = delete;
  PlayClock& operator=(const PlayClock&) = delete;
  // The level's timers, from the hand-over on; until then the clock does not run.
  void attach(TimerScope& timers) { timers_ = &timers; }

  // One second of the clock.
  void timerfun();
  // The text a clock of `seconds` shows: hours, minutes and seconds, each at least two digits.
  static std::string clockText(int seconds);
  // A new clock in place of the one running; a level not yet saved shows none counted, as every
  // second writes it.
  void startClock();
  void clearClock();
  // A solved step's progress points, saved, and the bar.
  void NProgresscheck();
  // The HUD's progress bar and its percentage from `procount`.
  void NProgresscheck1();

  TimerId id = 0;  // the clock's interval
  std::string sec = "00", min = "00";

 private:
  LevelState& state_;
  LevelRecord& record_;
  Level level_;
  TimerScope* timers_ = nullptr;
};

}  // namespace quorlin
