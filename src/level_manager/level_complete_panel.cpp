// The level-complete panel after the completion record: its start, its buttons (next level, play
// again, home, rate, promotions, share, social), the level reward on the reward overlay, and the
// follow-up prompts (star milestones, rate panel, free spin, games-service sign-in).
#include <array>
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_selection.h"
#include "platform/links.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "economy/economy.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

struct RewardBand {
  int upTo;
  double rate;
};
constexpr RewardBand kHintBands[] = {{5, 0.1}, {10, 0.1}, {15, 0.1}, {20, 0.1}, {25, 0.1}, {30, 0.1}, {35, 0.1}, {50, 0.1}};
constexpr RewardBand kSkipBands[] = {{5, 0.1}, {10, 0.1}, {15, 0.1}, {20, 0.1}, {25, 0.1}, {50, 0.1}};
constexpr int kLevelsCategory = 50;

int rewardAmount(std::span<const RewardBand> bands, int spent, int level) {
  const int v = level % kLevelsCategory == 0 ? kLevelsCategory : level % kLevelsCategory;
  for (const RewardBand& b : bands)
    if (b.upTo >= v) return std::max(1, static_cast<int>(std::trunc(spent * b.rate)));
  return 1;
}

struct Milestone {
  int stars;
  double position;
};
constexpr Milestone kMilestones[] = {{9, 0}, {21, -836}, {45, -1428}, {60, -2125}, {75, -2719}, {105, -3303}, {135, -3303}};

bool shownClip(const DisplayObjectPtr& o) { return o && o->visible(); }

}  // namespace

int NumofHintRewardsGiven(int spent, int level) { return rewardAmount(kHintBands, spent, level); }
int NumofSkipRewardsGiven(int spent, int level) { return rewardAmount(kSkipBands, spent, level); }

MovieClipPtr Shell::congPanel() const {
  return levelLoaded() && gamecontainer_ ? gamecontainer_->mcGameCong : nullptr;
}

void Shell::congpanstop() {
  const int n = state_.ssst;
  auto panel = congPanel();
  if (panel) {
    auto star = panel->findAs<MovieClip>("star");
    if (star) star->setVisible(true);
    toLanguageFrame(*panel, {"txt7"});
    for (const char* shown : {"dtxt", "lnum", "wingsdepth.startdepth.f3"})
      if (auto o = panel->find(shown)) o->setVisible(true);
    putText(panel.get(), "lnum.txt", std::to_string(n));
    if (star) star->gotoAndStop("s1");
  }
  state_.nextstop = false;
  if (state_.levelComplete) return congpanelvisible();
  const bool rewarded = completionMap(state_)->get("Rew" + std::to_string(n)).toBoolean();
  starnewfun();
  if (n < ShellState::kLevels && !rewarded) {
    state_.rewardcheck = true;
    return;
  }
  Nxtadd();
}

void Shell::Nxtadd() {
  auto panel = congPanel();
  if (!panel) return;
  const int n = state_.ssst;
  if (auto next = panel->find("mcNext")) next->setVisible(n < ShellState::kLevels);
  if (auto more = panel->find("nmoreg")) more->setVisible(true);
  if (auto promo2 = panel->find("promo2a.promo2")) promo2->setVisible(n != 1 && n < ShellState::kLevels);
  auto wire = [&panel, this](const char* path, const char* handler, std::function<void()> fn) {
    if (auto b = panel->find(path)) b->addEventListener(EventType::MouseDown, this, handler, [fn](Event&) { fn(); });
  };
  wire("mcNext", "NextlevelFun", [this] { NextlevelFun(); });
  wire("playagnbtn1", "Nplayagnfn", [this] { Nplayagnfn(); });
  wire("Home_btn", "Home_btnCong", [this] {
    ClickSound();
    if (!state_.nextstop) MainMenu();
  });
  wire("Rate_Mc", "RateCongFun", [this] {
    rFun();
    ClickSound();
  });
  wire("nmoreg", "promotionFun", [this] { promotionFun(); });
  wire("piggyclick", "pfunn", [this] { pfunn(); });
  wire("sharebtn", "shareGameFun", [this] { shareGameFun(); });
  for (int k = 1; k <= 4; ++k)
    wire(("x" + std::to_string(k)).c_str(), "support", [this, k] { support(k); });
  wire("x5", "EmailOrv", [this] { EmailOrv(); });
}

void Shell::congPromotion(MovieClip& panel, int n) {
  if (auto promo2 = panel.find("promo2a.promo2")) {
    if (n == 1) promo2->setVisible(false);
    else promo2->addEventListener(EventType::MouseDown, this, "promotionFun", [this](Event&) { promotionFun(); });
  }
  if (auto area = panel.find("promo1a")) area->setVisible(n != 1);
  auto promo1 = panel.findAs<MovieClip>("promo1a.promo1");
  if (promo1) promo1->gotoAndStop(static_cast<int>(state_.fpromo1));
  state_.fpromo1 = state_.fpromo1 + 1 >= 13 ? 1 : state_.fpromo1 + 1;
  save_.store("fpromo1");
  if (auto btn = promo1 ? promo1->find("btn") : nullptr) {
    std::weak_ptr<MovieClip> weak = promo1;
    btn->addEventListener(EventType::MouseDown, this, "newpromocongfun", [this, weak](Event&) {
      ClickSound();
      auto p = weak.lock();
      if (p && state_.newpromarr) services_.links.openLink(state_.newpromarr->get(p->currentFrame()).toString());
    });
  }
}

void Shell::congsound() {
  if (!levelLoaded() || level_->sceneLabel() != "cong") return;
  if (!state_.effctsound) {
    if (musicChannel_) musicChannel_->stop();
    return;
  }
  if (!(state_.ssst == 1 && state_.levelComplete)) Playsound("congg");
}

void Shell::NextlevelFun() {
  ClickSound();
  if (state_.nextstop) return;
  const int n = state_.ssst;
  state_.lastEntryNo = n;
  save_.store("lastEntryNo");
  MainMenu();
  const bool advance = state_.hidekey || !state_.nextlvl;
  if (!state_.hidekey && advance) state_.nextlvl = true;
  if (advance) {
    state_.ssst = n + 1;
    save_.store("ssst");
  }
  if (state_.ssst > state_.releasedLevels) {
    if (auto panel = clip("cantUse_Panel")) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
      toLanguageFrame(*panel, {"mc"});
    }
    return;
  }
  if (state_.hidekey || listHas(state_.RarrWaitingRemove, state_.ssst)) {
    ClickSound();
    return GameLoadfun1();
  }
  state_.st = state_.ssst;
  state_.REQUIRED_OPEN_LEVEL_KEYS = requiredOpenLevelKeys(state_.st);
  if (auto panel = clip("cantUse_Panel")) {
    panel->setVisible(true);
    panel->gotoAndStop(3);
  }
  cantUsefun();
}

void Shell::Nplayagnfn() {
  ClickSound();
  if (state_.nextstop) return;
  state_.lastEntryNo = state_.ssst;
  save_.store("lastEntryNo");
  save_.MainStorage();
  stopAllSounds();
  if (gamecontainer_) {
    gamecontainer_->playsound("Marrowsnd");
    gamecontainer_->resets();
    gamecontainer_->sharedobj.clear();
  }
  MainMenu();
  gotoAndStop("game page");
}

void Shell::rewardvisible() {
  const int n = state_.ssst;
  if (n >= ShellState::kLevels) return;
  state_.numRewardsHint = NumofHintRewardsGiven(state_.UseCoinCount, n);
  state_.numRewardsSkip = NumofSkipRewardsGiven(state_.UseSkipCount, n);
  auto overlay = clip("reward");
  const bool rewarded = completionMap(state_)->get("Rew" + std::to_string(n)).toBoolean();
  if (rewarded || !state_.rewardcheck || !overlay) {
    if (overlay) {
      overlay->gotoAndStop(1);
      overlay->setVisible(false);
    }
    return congpanelvisible();
  }
  state_.rewardcheck = false;
  overlay->setVisible(true);
  overlay->gotoAndStop(2);
  const bool keys = !state_.hidekey;
  auto box = overlay->findAs<MovieClip>(keys ? "box" : "box1");
  if (auto other = overlay->find(keys ? "box1" : "box")) other->setVisible(false);
  toLanguageFrame(*overlay, {"txt"});
  putText(overlay.get(), "starText", std::to_string(state_.NewTotalHintCount));
  putText(overlay.get(), "starTextskip", std::to_string(state_.NewTotalSkipCount));
  if (auto key11 = overlay->find("key11")) key11->setVisible(keys);
  putText(overlay.get(), "key11.starTextkey", std::to_string(state_.NewTotalKeyCount));
  if (!box) return;
  box->setVisible(true);
  box->gotoAndStop(1);
  std::weak_ptr<MovieClip> weak = box;
  auto step = [weak](auto fn) {
    return [weak, fn] {
      if (auto b = weak.lock()) fn(*b);
    };
  };
  box->addFrameScript("a1", step([](MovieClip& b) { b.gotoAndPlay(2); }));
  box->addFrameScript("a2", step([this, keys](MovieClip& b) {
    b.stop();
    putText(&b, "htxt", std::to_string(state_.numRewardsHint));
    putText(&b, "stxt", std::to_string(state_.numRewardsSkip));
    toLanguageFrame(b, {"claim.txt"});
    if (auto claim = b.find("claim"))
      claim->addEventListener(EventType::MouseDown, this, "calimclosefun", [this, keys](Event&) { claimReward(keys); });
  }));
  auto refresh = [this](const char* path, const std::int32_t& balance) {
    return [this, path, &balance] { putText(clip("reward").get(), path, std::to_string(balance)); };
  };
  box->addFrameScript("z1", refresh("starText", state_.NewTotalHintCount));
  box->addFrameScript("z2", refresh("starTextskip", state_.NewTotalSkipCount));
  if (keys) box->addFrameScript("z3", refresh("key11.starTextkey", state_.NewTotalKeyCount));
  box->addFrameScript("p1", [this] { Playsound("coinboxsnd"); });
  box->addFrameScript("a3", step([this](MovieClip& b) {
    b.stop();
    rewardEnd();
  }));
}

void Shell::claimReward(bool keys) {
  auto overlay = clip("reward");
  auto box = overlay ? overlay->findAs<MovieClip>(keys ? "box" : "box1") : nullptr;
  if (!box) return;
  if (auto claim = box->find("claim")) claim->removeEventListener(EventType::MouseDown, this, "calimclosefun");
  box->play();
  Playsound("coinboxsnd");
  state_.NewTotalHintCount += state_.numRewardsHint;
  state_.NewTotalSkipCount += state_.numRewardsSkip;
  if (keys) state_.NewTotalKeyCount += 2;
  for (const char* key : {"NewTotalHintCount", "NewTotalSkipCount", "NewTotalKeyCount"}) save_.store(key);
}

void Shell::rewardEnd() {
  if (auto overlay = clip("reward")) {
    overlay->gotoAndStop(1);
    overlay->setVisible(false);
  }
  updateCoins();
  timers_.timeout(50, [this] { Nxtadd(); });
  congpanelvisible();
  updateCoins();
  completionMap(state_)->set("Rew" + std::to_string(state_.ssst), Value(true));
  congsound();
  Nxtadd();
}

void Shell::congpanelvisible() {
  const int n = state_.ssst;
  bool milestone = false;
  for (std::size_t i = 0; i < std::size(kMilestones); ++i) {
    if (state_.totalstarcount < kMilestones[i].stars || state_.hcount[i + 1]) continue;
    state_.hcount[i + 1] = true;
    state_.Plpanx = kMilestones[i].position;
    save_.store("hcount" + std::to_string(i + 1));
    save_.store("Plpanx");
    milestone = true;
  }
  if (milestone) piggypopfun();
  const bool milestoneFree = !shownClip(find("piggypop"));
  if (!state_.ULrateusstar && milestoneFree && n % 4 == 0) rateuspanell();
  if ((n % 5 == 0 || n == 1) && !state_.levelfinish[static_cast<std::size_t>(n)]) {
    state_.levelfinish[static_cast<std::size_t>(n)] = true;
    state_.spincountfree = 1;
    save_.store(ShellState::keyLevelfinish(n));
    save_.store("spincountfree");
    timers_.timeout(1000, [this] { economy().wheel.showGranted(); });
  }
  const bool rateFree = !shownClip(find("rateuspanel"));
  GamesService* games = services_.gamesService;
  if (milestoneFree && rateFree && games && games->offered() && !games->isSignedIn() && n % 3 == 0 && n <= 18)
    showLoginPopup();
}


}  // namespace quorlin
