// What a rewarded advert pays, decided by the panel that is open, and the re-check that resumes
// a spend waiting for more balance once the balance covers its price.
#include <optional>

#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

void PendingSpend::doWatchVideoAction() {
  ShellState& s = e_.state();
  const bool earnHidden = !e_.earn.isOpen();
  // The open panel's balance (and the field that saves it) one up, or, without one, the advert
  // counted towards the videos' reward.
  auto spendRow = [&](std::int32_t* balance, std::optional<SavedField> key) {
    s.videoseen = true;
    if (balance) {
      *balance = intAdd(*balance, 1);
      e_.store({*key});
    } else {
      e_.balances.advertProgress();
    }
    e_.MainStorage();
    e_.balances.updateCoins();
  };
  if (earnHidden && e_.hints.container().shown()) {
    spendRow(&s.NewTotalHintCount, SavedField("NewTotalHintCount"));
  } else if (earnHidden && e_.skips.container().shown()) {
    spendRow(&s.NewTotalSkipCount, SavedField("NewTotalSkipCount"));
    s.REQUIRED_SKIP_PUZZLE_COINS = 2;
  } else if (earnHidden && e_.levelSkips.container().shown()) {
    spendRow(&s.NewTotalSkipCount, SavedField("NewTotalSkipCount"));
  } else if (earnHidden && (e_.videos.walkthroughPanel().shown() || e_.videos.videoContainer().shown())) {
    spendRow(nullptr, std::nullopt);
  } else if (earnHidden && e_.wheel.isOpen()) {
    e_.wheel.advertSpin();
    return;
  } else if (earnHidden && e_.lock.view().shown()) {
    s.NewTotalKeyCount = intAdd(s.NewTotalKeyCount, 1);
    e_.store({"NewTotalKeyCount"});
    e_.MainStorage();
    e_.balances.updateCoins();
    return;
  } else {
    return WatchVideoSuccess();
  }
  checkYouHaveEnoughCoins();
}

void PendingSpend::WatchVideoSuccess() {
  ShellState& s = e_.state();
  auto inner = e_.earn.inner();
  switch (inner ? inner->currentFrame() : 1) {
    case 2:
      s.NewTotalHintCount = intAdd(s.NewTotalHintCount, 1);
      e_.store({"NewTotalHintCount"});
      break;
    case 3:
      s.NewTotalSkipCount = intAdd(s.NewTotalSkipCount, 1);
      e_.store({"NewTotalSkipCount"});
      break;
    case 4:
      e_.balances.advertProgress();
      PanelView{inner, s.Language}.frame("videopopup.txt", s.videoadcount + 1);
      break;
    case 5:
      s.NewTotalKeyCount = intAdd(s.NewTotalKeyCount, 1);
      e_.store({"NewTotalKeyCount"});
      break;
    default:
      break;
  }
  e_.MainStorage();
  e_.balances.updateCoins();
  checkYouHaveEnoughCoins();
  e_.host().CheckNetBeforeSave();
}

void PendingSpend::resume(void (Economy::*replay)()) {
  for (const PanelView& p : {e_.levelSkips.container(), e_.hints.container(), e_.skips.container(),
                             e_.videos.walkthroughPanel(), e_.videos.videoContainer()})
    p.show("", false);
  (e_.*replay)();
  e_.earn.showCoinsPanel(false);
  e_.state().LevelID = 0;
}

void PendingSpend::checkYouHaveEnoughCoins() {
  ShellState& s = e_.state();
  if (s.LevelID != 0) s.selectedState = s.LevelID;
  e_.balances.updateCoins();
  if (e_.hints.container().shown()) s.selectedState = 2;
  if (e_.skips.container().shown()) s.selectedState = 3;
  if (e_.levelSkips.container().shown()) s.selectedState = 4;
  if (s.selectedState == 18) {
    PanelView{e_.levelSkips.container().clip("mcSkiplevel"), s.Language}.text("Kpanel.txtCoins", s.totalCoins);
  }
  switch (s.selectedState) {
    case 0:
      e_.balances.updateCoins();
      if (EconomyLevel* level = e_.host().level()) {
        level->setPausevar(false);
        level->SupFun();
      }
      break;
    case 2:
      if (s.NewTotalHintCount >= s.REQUIRED_HINT_PUZZLE_COINS) resume(&Economy::HintupdatePanel);
      break;
    case 3:
      if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_PUZZLE_COINS) resume(&Economy::updatePanel);
      break;
    case 4:
      if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_LEVEL_COINS) resume(&Economy::updatelevelPanel);
      break;
    case 5:
      if (s.TotalGemCount >= s.REQUIRED_WALKTHROUGH_COINS) resume(&Economy::deductWalkthroughCoins);
      break;
    case 6:
      if (s.TotalGemCount >= s.REQUIRED_VIDEO_PUZZLE_COINS) resume(&Economy::deductvideoPuzzleCoins);
      break;
    default:
      break;
  }
  e_.MainStorage();
}

}  // namespace quorlin
