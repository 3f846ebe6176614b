// What a rewarded advert pays, decided by the panel that is open, and the re-check that resumes
// a spend waiting for more balance once the balance covers its price.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

void oneMore(Economy& e, std::int32_t& balance, SavedField key) {
  balance = intAdd(balance, 1);
  e.store({key});
}

}  // namespace

void PendingSpend::doWatchVideoAction() {
  ShellState& s = e_.state();
  // With the earn panel open, the advert pays that panel's page.
  if (e_.earn.isOpen()) return WatchVideoSuccess();
  // The open spend panel's balance one up, or, for the video panels, the advert counted towards
  // the videos' reward; the wheel and the lock panel pay their own way.
  if (e_.hints.container().shown()) {
    oneMore(e_, s.NewTotalHintCount, "NewTotalHintCount");
  } else if (e_.skips.container().shown()) {
    oneMore(e_, s.NewTotalSkipCount, "NewTotalSkipCount");
    s.REQUIRED_SKIP_PUZZLE_COINS = 2;
  } else if (e_.levelSkips.container().shown()) {
    oneMore(e_, s.NewTotalSkipCount, "NewTotalSkipCount");
  } else if (e_.videos.walkthroughPanel().shown() || e_.videos.videoContainer().shown()) {
    e_.balances.advertProgress();
  } else if (e_.wheel.isOpen()) {
    return e_.wheel.advertSpin();
  } else if (e_.lock.view().shown()) {
    oneMore(e_, s.NewTotalKeyCount, "NewTotalKeyCount");
    return e_.balances.updateCoins();
  } else {
    return WatchVideoSuccess();
  }
  s.videoseen = true;
  e_.balances.updateCoins();
  checkYouHaveEnoughCoins();
}

void PendingSpend::WatchVideoSuccess() {
  ShellState& s = e_.state();
  auto inner = e_.earn.inner();
  switch (inner ? inner->currentFrame() : 1) {
    case 2:
      oneMore(e_, s.NewTotalHintCount, "NewTotalHintCount");
      break;
    case 3:
      oneMore(e_, s.NewTotalSkipCount, "NewTotalSkipCount");
      break;
    case 4:
      e_.balances.advertProgress();
      PanelView{inner, s.Language}.frame("videopopup.txt", s.videoadcount + 1);
      break;
    case 5:
      oneMore(e_, s.NewTotalKeyCount, "NewTotalKeyCount");
      break;
    default:
      break;
  }
  e_.balances.updateCoins();
  checkYouHaveEnoughCoins();
  e_.host().CheckNetBeforeSave();
}

void PendingSpend::resume(const std::function<void()>& replay) {
  for (const PanelView& p : {e_.levelSkips.container(), e_.hints.container(), e_.skips.container(),
                             e_.videos.walkthroughPanel(), e_.videos.videoContainer()})
    p.show("", false);
  replay();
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
      if (s.NewTotalHintCount >= s.REQUIRED_HINT_PUZZLE_COINS) resume([this] { e_.hints.HintupdatePanel(); });
      break;
    case 3:
      if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_PUZZLE_COINS) resume([this] { e_.skips.updatePanel(); });
      break;
    case 4:
      if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_LEVEL_COINS) resume([this] { e_.levelSkips.updatelevelPanel(); });
      break;
    case 5:
      if (s.TotalGemCount >= s.REQUIRED_WALKTHROUGH_COINS) resume([this] { e_.videos.deductWalkthroughCoins(); });
      break;
    case 6:
      if (s.TotalGemCount >= s.REQUIRED_VIDEO_PUZZLE_COINS) resume([this] { e_.videos.deductvideoPuzzleCoins(); });
      break;
    default:
      break;
  }
  e_.MainStorage();
}

}  // namespace quorlin
