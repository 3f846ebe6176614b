// A dial lock on the clips of a view: the rules of a dial row (dial_row.h) played on a host
// clip whose dials `a1`, `a2`, ... show their value as their frame. A press on button `n<d>`
// (or, without buttons, on dial `a<d>` itself) plays the press sound, flashes the button for
// 100 ms and steps dial d one frame on, wrapping from the last frame to the first. The row is
// compared with the answer on a tap of the lock button `lock1`, or after every press for a lock
// without one. At the answer the hint marks clear, a lock button plays "buttonclick" and turns
// to its open frame 2, and `opened` runs; a wrong row does nothing (a lock that clicks on every
// try plays "buttonclick" first). Every arming puts the dials back to their start frames: dial
// positions are never saved. The lock tests no clue: the view's locked target gates it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/dial_row.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct DialLockLayout {
  std::string host;  // the host clip's path on the stage clip
  int frames;        // frames of each dial
  std::vector<int> start, answer;
  bool byButtons;     // buttons `n<d>` step the dials; else a tap on a dial steps it
  bool everyPress;    // compared after every press; else on a tap of `lock1`
  std::string pressSound;
  bool clicksEveryTry = false;  // the lock button plays "buttonclick" on every tap
};

class DialLock {
 public:
  DialLock(Vgamecontainer& level, DialLockLayout layout, std::function<void()> opened);
  DialLock(const DialLock&) = delete;
  DialLock& operator=(const DialLock&) = delete;

  // Arms the lock on its host: the host and `lock1` at frame 1, the dials at their start
  // frames, the buttons at rest, every press and the lock button listened to.
  void arm();
  void press(int d);
  // The lock button's tap (or the test after a press): true when the row shows the answer.
  bool tryOpen();

 private:
  MovieClipPtr host() const;
  void showDials();

  Vgamecontainer& level_;
  DialLockLayout layout_;
  std::function<void()> opened_;
  minigames::DialRow row_;
  bool done_ = false;  // opened since the last arming: further presses and taps do nothing
};

}  // namespace quorlin
