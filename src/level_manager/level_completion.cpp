/*
 * Records a finished level and hands over to its level-complete panel. shared_object drives the
 * sequence: it empties the level's record, marks the completion, moves the spending into the
 * fields the reward is worked out from, fills the panel's texts, saves, and then starts the panel.
 * promouter writes the score, while starcountfun turns play time into star flags and SttarCountFun
 * recounts the total from them. All of it works on ShellState, and changed fields are stored by
 * name as they are written.
 */
#include "level_manager/level_completion.h"

#include <cmath>

#include "level_manager/level_complete_panel.h"
#include "level_engine/vgamecontainer.h"
#include "level_manager/level_manager_host.h"
#include "level_manager/level_packages.h"
#include "level_manager/level_selection.h"
#include "persistence/main_save.h"
#include "platform/games_service.h"
#include "services/game_services.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// The panel's play time: hours as a plain number, minutes and seconds with two digits.
std::string panelTime(int t) {
  // For example, 3725 seconds gives "1:02:05": 3725 / 3600 is 1, 62 whole minutes leave 2, and 5
  // seconds remain.
  if (t <= 0) return "00 : 00 : 00";
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(t / 3600) + ":" + two(t / 60 % 60) + ":" + two(t % 60);
}

// Entry n of a spending list as an integer, then reset to 0.
int takeSpent(const ArrayPtr& list, int n) {
  if (!list) return 0;
  const int spent = static_cast<int>(std::trunc(list->get(n).toNumber()));
  list->set(n, Value(0));
  return spent;
}

}  // namespace

void putText(DisplayObjectContainer* parent, std::string_view path, std::string text) {
  if (auto t = parent ? parent->findAs<TextField>(path) : nullptr) t->setText(std::move(text));
}

int shellStars(int seconds) { return seconds <= 2400 ? 3 : seconds <= 3600 ? 2 : 1; }

void LevelCompletion::shared_object(int level, int) {
  // Levels count from 1; anything outside the range is dropped before it can reach a record, a map
  // entry or a counter.
  if (level < 1 || level > ShellState::kLevels) return;
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  const std::string n = std::to_string(level);
  if (!state.DeleteCheckArray) state.DeleteCheckArray = std::make_shared<Array>();
  state.DeleteCheckArray->push(Value(level));
  save.store("DeleteCheckArray");
  packages_.DeleteFileCheck(level);
  state.setRecord(level, std::make_shared<Object>());
  Vgamecontainer* running = host_.runningLevel();
  // The running level lets go of its old data too, as the saved record has just been replaced by
  // an empty one.
  if (running) running->sharedobj.data = nullptr;
  completionMap(state)->set(ShellState::keyGame(level), Value(true));
  save.store("completed");
  // Holds back the panel's leaving buttons until congpanstop clears the flag. A level with
  // levelComplete already set is not held.
  if (!state.levelComplete) state.nextstop = true;
  int completed = 0;
  for (int k = 1; k <= ShellState::kLevels; ++k) completed += levelCompleted(state, k) ? 1 : 0;
  state.LearderValue = completed;
  save.store("LearderValue");
  if (completed == 3 && !state.remindLater) host_.newgamepromotionHandler();
  // The amounts are read for the analytics event before takeSpent resets them to 0 below; reading
  // them afterwards would report nothing spent.
  const int hintsSpent = state.SpentCount ? static_cast<int>(std::trunc(state.SpentCount->get(level).toNumber())) : 0;
  const int skipsSpent =
      state.SpentCount_Skip ? static_cast<int>(std::trunc(state.SpentCount_Skip->get(level).toNumber())) : 0;
  host_.gameServices().analytics.logSpendCoinsEvent(std::to_string(hintsSpent), std::to_string(skipsSpent), n);
  // These two fields carry the spending on to rewardvisible, because the list entries start again
  // from 0 for the next play.
  state.UseCoinCount = takeSpent(state.SpentCount, level);
  state.UseSkipCount = takeSpent(state.SpentCount_Skip, level);
  save.store("SpentCount");
  save.store("SpentCount_Skip");
  promouter();
  state.starplay = false;
  // Null unless the level stands on its "cong" scene. The record and the saving go ahead without a
  // panel; only its texts and clips are skipped.
  const MovieClipPtr panel = running && running->sceneLabel() == "cong" ? running->levelEnd().mcGameCong : nullptr;
  putText(panel.get(), "timeText", panelTime(running ? running->timeCount : 0));
  putText(panel.get(), "starText", std::to_string(state.NewTotalHintCount));
  putText(panel.get(), "starTextgem", std::to_string(state.TotalGemCount));
  putText(panel.get(), "starTextskip", std::to_string(state.NewTotalSkipCount));
  if (running) running->clearClock();
  // Without keys, finishing a level opens the next one directly, and the last entry moves on with
  // it.
  if (state.hidekey) {
    addLevel(state.RarrWaitingRemove, level + 1);
    addLevel(state.LevelOpenedArr, level + 1);
    state.lastEntryNo = level + 1;
    save.store({"RarrWaitingRemove", "LevelOpenedArr", "lastEntryNo"});
  }
  save.MainStorage();
  if (panel)
    if (auto reward = panel->find("reward")) reward->setVisible(false);
  host_.stopAllSounds();
  host_.congsound();
  host_.gameServices().analytics.logLevelEndEvent("Level" + n + " Completed");
  save.MainStorage();
  GamesService* games = host_.gamesService();
  if (games && games->offered() && games->isSignedIn()) host_.submitScore();
  if (panel)
    if (auto star = panel->findAs<MovieClip>("star")) star->gotoAndStop("s1");
  host_.CheckNetBeforeSave();
  panel_.congpanstop();
  starcountfun();
  if (panel && state.levelComplete)
    if (auto reward = panel->find("reward")) reward->setVisible(false);
  // Wires the buttons whichever way congpanstop ended, including the cases where it returned early
  // for the reward or the prompts.
  panel_.Nxtadd();
  if (panel) panel_.congPromotion(*panel, level);
}

void LevelCompletion::promouter() {
  const ShellState& state = host_.state();
  Vgamecontainer* running = host_.runningLevel();
  if (running && running->sceneLabel() == "cong" && running->levelEnd().mcGameCong) {
    running->levelEnd().mcGameCong->gotoAndStop(1);
    const int stars = static_cast<int>(state.starCount);
    // Three to five stars add 6723, none adds 4339, and one or two add nothing. A scoreValue of
    // 1200.4 with three stars shows 1200 + 6723 = 7923.
    const int bonus = stars >= 3 && stars <= 5 ? 6723 : stars == 0 ? 4339 : 0;
    putText(running->levelEnd().mcGameCong.get(), "scorepan.score1",
            state.levelComplete ? "0" : std::to_string(std::lround(running->levelEnd().scoreValue) + bonus));
  }
  if (auto popup = host_.clip("loginpopup")) host_.toLanguageFrame(*popup, {"txt1", "txt2", "txt4", "loginBtn1.txt"});
}

// Flags are cumulative and never cleared here: 3000 seconds earns two stars and sets flags 1 and
// 2, and a later run of 2000 seconds adds flag 3. A slower run afterwards finds its flag set and
// changes none. With levelComplete set, starCount and starplay are updated but no flag is written.
void LevelCompletion::starcountfun() {
  ShellState& state = host_.state();
  Vgamecontainer* running = host_.runningLevel();
  const int seconds = running ? running->timeCount : 0;
  const int stars = shellStars(seconds);
  const int n = state.ssst;
  state.starCount = stars;
  auto& flags = state.Levelstar[static_cast<std::size_t>(n)];
  // Decided before the flags are set below, since afterwards the new star would look already
  // earned.
  state.starplay = stars == 1 || !flags[static_cast<std::size_t>(stars)];
  if (flags[static_cast<std::size_t>(stars)] || state.levelComplete) return;
  for (int k = 1; k <= stars; ++k) {
    flags[static_cast<std::size_t>(k)] = true;
    host_.save().store(SavedField::member(FieldFamily::LevelStar, n, k));
  }
  SttarCountFun();
}

// Counts all flags anew instead of adding to the old total, so calling it repeatedly gives the
// same result. A count of 0 leaves the stored total as it is. congpanelvisible compares this total
// with its milestones.
void LevelCompletion::SttarCountFun() {
  host_.shellClip().setMouseChildren(true);
  ShellState& state = host_.state();
  int count = 0;
  for (int k = 1; k <= ShellState::kLevels; ++k)
    for (int j = 1; j <= 3; ++j) count += state.Levelstar[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] ? 1 : 0;
  if (count > 0) {
    state.totalstarcount = count;
    host_.save().store("totalstarcount");
  }
}

}  // namespace quorlin
