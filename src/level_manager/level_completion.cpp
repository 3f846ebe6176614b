// The record of a completed level: the level's save record emptied, the completion map and the
// completed-level count, the next level opened where levels open in turn, the spending counters,
// the stars by play time and their flags, the analytics events, saving, the leaderboard, the
// clean-up of downloaded packages, and the level-complete panel filled before its own start.
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_selection.h"
#include "services/game_services.h"
#include "runtime/text_field.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

// The panel's play time: hours as a plain number, minutes and seconds with two digits.
std::string panelTime(int t) {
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

void Shell::shared_object(int level, int) {
  if (level < 1 || level > ShellState::kLevels) return;
  const std::string n = std::to_string(level);
  if (!state_.DeleteCheckArray) state_.DeleteCheckArray = std::make_shared<Array>();
  state_.DeleteCheckArray->push(Value(level));
  save_.store("DeleteCheckArray");
  DeleteFileCheck(level);
  state_.setRecord(level, std::make_shared<Object>());
  Vgamecontainer* running = levelLoaded() ? gamecontainer_.get() : nullptr;
  if (running) running->sharedobj.data = nullptr;
  completionMap(state_)->set(ShellState::keyGame(level), Value(true));
  save_.store("completed");
  if (!state_.levelComplete) state_.nextstop = true;
  int completed = 0;
  for (int k = 1; k <= ShellState::kLevels; ++k) completed += levelCompleted(state_, k) ? 1 : 0;
  state_.LearderValue = completed;
  save_.store("LearderValue");
  if (completed == 3 && !state_.remindLater) newgamepromotionHandler();
  const int hintsSpent = state_.SpentCount ? static_cast<int>(std::trunc(state_.SpentCount->get(level).toNumber())) : 0;
  const int skipsSpent =
      state_.SpentCount_Skip ? static_cast<int>(std::trunc(state_.SpentCount_Skip->get(level).toNumber())) : 0;
  gameServices().analytics.logSpendCoinsEvent(std::to_string(hintsSpent), std::to_string(skipsSpent), n);
  state_.UseCoinCount = takeSpent(state_.SpentCount, level);
  state_.UseSkipCount = takeSpent(state_.SpentCount_Skip, level);
  save_.store("SpentCount");
  save_.store("SpentCount_Skip");
  promouter();
  state_.starplay = false;
  const MovieClipPtr panel = running && running->sceneLabel() == "cong" ? running->mcGameCong : nullptr;
  putText(panel.get(), "timeText", panelTime(running ? running->timeCount : 0));
  putText(panel.get(), "starText", std::to_string(state_.NewTotalHintCount));
  putText(panel.get(), "starTextgem", std::to_string(state_.TotalGemCount));
  putText(panel.get(), "starTextskip", std::to_string(state_.NewTotalSkipCount));
  if (running) running->clearClock();
  if (state_.hidekey) {
    addLevel(state_.RarrWaitingRemove, level + 1);
    addLevel(state_.LevelOpenedArr, level + 1);
    state_.lastEntryNo = level + 1;
    for (const char* key : {"RarrWaitingRemove", "LevelOpenedArr", "lastEntryNo"}) save_.store(key);
  }
  save_.MainStorage();
  if (panel)
    if (auto reward = panel->find("reward")) reward->setVisible(false);
  stopAllSounds();
  congsound();
  gameServices().analytics.logLevelEndEvent("Level" + n + " Completed");
  save_.MainStorage();
  GamesService* games = services_.gamesService;
  if (games && games->offered() && games->isSignedIn()) submitScore();
  if (panel)
    if (auto star = panel->findAs<MovieClip>("star")) star->gotoAndStop("s1");
  CheckNetBeforeSave();
  congpanstop();
  starcountfun();
  if (panel && state_.levelComplete)
    if (auto reward = panel->find("reward")) reward->setVisible(false);
  Nxtadd();
  if (panel) congPromotion(*panel, level);
}

void Shell::promouter() {
  Vgamecontainer* running = levelLoaded() ? gamecontainer_.get() : nullptr;
  if (running && running->sceneLabel() == "cong" && running->mcGameCong) {
    running->mcGameCong->gotoAndStop(1);
    const int stars = static_cast<int>(state_.starCount);
    const int bonus = stars >= 3 && stars <= 5 ? 6723 : stars == 0 ? 4339 : 0;
    putText(running->mcGameCong.get(), "scorepan.score1",
            state_.levelComplete ? "0" : std::to_string(std::lround(running->scoreValue) + bonus));
  }
  if (auto popup = clip("loginpopup")) toLanguageFrame(*popup, {"txt1", "txt2", "txt4", "loginBtn1.txt"});
}

void Shell::starcountfun() {
  const int seconds = levelLoaded() && gamecontainer_ ? gamecontainer_->timeCount : 0;
  const int stars = shellStars(seconds);
  const int n = state_.ssst;
  state_.starCount = stars;
  auto& flags = state_.Levelstar[static_cast<std::size_t>(n)];
  state_.starplay = stars == 1 || !flags[static_cast<std::size_t>(stars)];
  if (flags[static_cast<std::size_t>(stars)] || state_.levelComplete) return;
  for (int k = 1; k <= stars; ++k) {
    flags[static_cast<std::size_t>(k)] = true;
    save_.store(ShellState::keyLevelStar(n, k));
  }
  SttarCountFun();
}

void Shell::SttarCountFun() {
  setMouseChildren(true);
  int count = 0;
  for (int k = 1; k <= ShellState::kLevels; ++k)
    for (int j = 1; j <= 3; ++j) count += state_.Levelstar[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] ? 1 : 0;
  if (count > 0) {
    state_.totalstarcount = count;
    save_.store("totalstarcount");
  }
}

}  // namespace quorlin
