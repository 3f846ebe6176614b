// Click steps and code locks, armed by the step scripts of panels and item windows: a click step
// is solved by one press on its target; a lock by turning its dials to the answer and pressing
// its button once the clue was seen. Solving turns input off, saves the step's counter and plays
// the step on; the next step script turns input on again. It owns the armed click step and the
// open lock.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class ClickSteps {
 public:
  explicit ClickSteps(Vgamecontainer& level);
  ~ClickSteps();
  ClickSteps(const ClickSteps&) = delete;
  ClickSteps& operator=(const ClickSteps&) = delete;

  // A press on `target` raises `counter` to `value` + 1, plays `sound` ("" none) and plays
  // `played` on from `label`; a new click step replaces the armed one.
  void Click_Movefun(const MovieClipPtr& played, const MovieClipPtr& target, std::string counter,
                     std::string label, std::string sound, int value);
  // Arms the lock's dial buttons and its open button (the level's code lock).
  template <class Lock>
  void openLock(Lock armed);
  void clk_fun(int k);
  void checkfun_open();
  // A press on a code-lock dial that is its own button: the dial glows yellow with input off for
  // `ms`, then shows its next number (its first after its last), the free pointer hint goes, and
  // `turned` runs (the lock's check).
  void pressDial(const MovieClipPtr& dial, std::string_view sound, double ms, std::function<void()> turned = {});
  // A code lock with a check of the level's own, solved: input off, the hint glows gone, an open
  // text hint box closed on its first page, `counter` raised to `value` and `clip` played on
  // from `label`.
  void ownLockSolved(const MovieClipPtr& clip, std::string_view counter, int value, std::string_view label);

 private:
  // An open text hint box hidden and back on its first page.
  void closeTextHintBox();

  Vgamecontainer& level_;
  MovieClipPtr Clk_Mcl, Clk_Mcn;
  std::string Clk_vstr, Clk_curLabel, Soundstr;
  int Clk_value = 0;
  // The open lock; null while none is open.
  struct OpenLock;
  std::unique_ptr<OpenLock> lock;
};

}  // namespace quorlin
