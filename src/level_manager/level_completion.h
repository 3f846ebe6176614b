// The record of a completed level (`shared_object`): the level's save record emptied, the
// completion map and the completed-level count, the next level opened where levels open in
// turn, the spending counters, the stars by play time and their flags, the analytics events,
// saving, the leaderboard, the clean-up of downloaded packages, and the level-complete panel
// filled before its own start. And its rules: the shell star rule and the level reward amounts.
#pragma once

#include <string>
#include <string_view>

#include "runtime/display_object.h"

namespace quorlin {

// Sets the text of the text field at path below parent; nothing when there is none.
void putText(DisplayObjectContainer* parent, std::string_view path, std::string text);

// Stars shown on the level-complete panel for a play time in seconds: 3 up to 2400 s, 2 up to
// 3600 s, else 1.
int shellStars(int seconds);

// The level reward from the hints (skips) spent in level n: a tenth of the spending, at least 1.
int NumofHintRewardsGiven(int spent, int level);
int NumofSkipRewardsGiven(int spent, int level);

class LevelCompletePanel;
class LevelManagerHost;
class LevelPackages;

class LevelCompletion {
 public:
  LevelCompletion(LevelManagerHost& host, LevelPackages& packages, LevelCompletePanel& panel)
      : host_(host), packages_(packages), panel_(panel) {}
  LevelCompletion(const LevelCompletion&) = delete;
  LevelCompletion& operator=(const LevelCompletion&) = delete;

  // The level completion of level n (the score is the level's `scoreValue`).
  void shared_object(int level, int score);
  // The panel's score text and the shell star rule with the star flags; the star total.
  void promouter();
  void starcountfun();
  void SttarCountFun();

 private:
  LevelManagerHost& host_;
  LevelPackages& packages_;
  LevelCompletePanel& panel_;
};

}  // namespace quorlin
