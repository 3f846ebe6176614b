// The level-complete panel `mcGameCong` after the completion record: its start, its buttons
// (next level, play again, home, rate, promotions, share, social), the star animation, the level
// reward on the reward overlay, and the follow-up prompts (star milestones, rate panel, free
// spin, games-service sign-in). Its delayed steps end with it.
#pragma once

#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class LevelManagerHost;

class LevelCompletePanel {
 public:
  explicit LevelCompletePanel(LevelManagerHost& host);
  LevelCompletePanel(const LevelCompletePanel&) = delete;
  LevelCompletePanel& operator=(const LevelCompletePanel&) = delete;

  void congpanstop();
  void Nxtadd();
  void NextlevelFun();
  void Nplayagnfn();
  void rewardvisible();
  void congpanelvisible();
  // The star animation's step scripts on the panel's star clip.
  void starnewfun();
  // The completion's promotion areas of the panel of level n.
  void congPromotion(MovieClip& panel, int n);

 private:
  // The running level's panel; null when none.
  MovieClipPtr congPanel();
  void claimReward(bool keys);
  void starResult(MovieClip& star);
  void rewardEnd();

  LevelManagerHost& host_;
  TimerScope timers_;
};

}  // namespace quorlin
