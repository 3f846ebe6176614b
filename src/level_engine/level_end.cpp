// The level end: the scene "cong" shows the level-complete panel, rates the play time with stars
// and a score, hands them to the shell's level completion and starts the level afresh in memory
// and in its save record. It also closes the in-level settings a level skip was paid from.
#include "level_engine/level_end.h"

#include <cmath>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"

namespace quorlin {

LevelEnd::LevelResult LevelEnd::levelResult(int t) {
  const int stars = t <= OverAllTime ? 5 : t <= OverAllTime + 300 ? 4 : t <= 2 * OverAllTime ? 3 : 0;
  return {stars, static_cast<int>(std::lround(4000.0 - (t - OverAllTime)))};
}

void LevelEnd::congHandler() {
  level_.enabletrue();
  // Nothing of the level's play stays over its end: the settings panel and the last task's
  // banner would cover the level-complete panel's buttons.
  show(level_.settingMc, false);
  show(level_.stageClip("taskcompl"), false);
  if (level_.parentContainer) {
    ShellInterface& shell = *level_.parentContainer;
    MovieClipPtr& cached = shell.sharedClip("Pellimor_mcGameCong");
    if (cached) {
      // Its first-frame set-up runs again.
      cached->gotoAndStop(2);
      cached->gotoAndStop(1);
    } else if ((cached = level_.getClass("MqgameCong"))) {
      cached->setName("mcGameCong");
    }
    mcGameCong = cached;
    if (auto holder = level_.stageClip("congUI"); holder && mcGameCong) holder->addChild(mcGameCong);
    ShellFields& s = shell.state();
    s.dynamicgame5() = level_.dynamicgame;
    const LevelResult result = levelResult(level_.timeCount);
    s.starCount() = result.stars;
    scoreValue = result.score;
    s.timeValue() = level_.timeCount;
    shell.ClearShar();
    if (auto score = mcGameCong ? mcGameCong->findAs<TextField>("scorepan.score1") : nullptr)
      score->setText(std::to_string(result.score));
    shell.shared_object(s.walkNO(), static_cast<int>(scoreValue));
  }
  level_.record().resets();
  level_.sharedobj.clear();
}

}  // namespace quorlin
