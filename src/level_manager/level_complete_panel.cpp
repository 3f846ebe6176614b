/*
 * Takes the level-complete panel from its start to the player's next move. congpanstop prepares
 * the panel and then either goes to the follow-up prompts, leaves rewardcheck set for
 * rewardvisible, or wires the buttons at once. A reward runs as frame scripts on the overlay's
 * box: it waits for the claim tap, claimReward pays, and rewardEnd marks the level as rewarded and
 * returns to the panel. The steps share ShellState, where ssst is the level just played, nextstop
 * holds back the buttons that leave the panel, and the "Rew" entries of the completion map keep a
 * rewarded level from being offered its reward again.
 */
#include "level_manager/level_complete_panel.h"

#include <array>
#include <cmath>
#include <span>

#include "economy/economy.h"
#include "level_engine/vgamecontainer.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_manager_host.h"
#include "level_manager/level_selection.h"
#include "persistence/main_save.h"
#include "platform/games_service.h"
#include "platform/links.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// One reward rate for the places within a block of fifty levels up to and including upTo. The
// first band that reaches the level wins, so a table must list its bands in ascending order.
struct RewardBand {
  int upTo;
  double rate;
};
constexpr RewardBand kHintBands[] = {{5, 0.1}, {10, 0.1}, {15, 0.1}, {20, 0.1}, {25, 0.1}, {30, 0.1}, {35, 0.1}, {50, 0.1}};
constexpr RewardBand kSkipBands[] = {{5, 0.1}, {10, 0.1}, {15, 0.1}, {20, 0.1}, {25, 0.1}, {50, 0.1}};
constexpr int kLevelsCategory = 50;

// Levels are folded into places 1 to 50: level 53 counts as 3, and level 100 as 50 rather than 0.
// The product is cut, not rounded, and raised to at least 1, so 37 spent at rate 0.1 gives 3,
// while 5 spent gives 1.
int rewardAmount(std::span<const RewardBand> bands, int spent, int level) {
  const int v = level % kLevelsCategory == 0 ? kLevelsCategory : level % kLevelsCategory;
  for (const RewardBand& b : bands)
    if (b.upTo >= v) return std::max(1, static_cast<int>(std::trunc(spent * b.rate)));
  return 1;
}

// A star total that opens a milestone once, with the value Plpanx takes when it is reached. Row i
// belongs to the flag hcount[i + 1], so reordering or inserting rows would detach saved flags from
// their milestones.
struct Milestone {
  int stars;
  double position;
};
constexpr Milestone kMilestones[] = {{9, 0}, {21, -836}, {45, -1428}, {60, -2125}, {75, -2719}, {105, -3303}, {135, -3303}};

bool shownClip(const DisplayObjectPtr& o) { return o && o->visible(); }

}  // namespace

int NumofHintRewardsGiven(int spent, int level) { return rewardAmount(kHintBands, spent, level); }
int NumofSkipRewardsGiven(int spent, int level) { return rewardAmount(kSkipBands, spent, level); }

LevelCompletePanel::LevelCompletePanel(LevelManagerHost& host) : host_(host), timers_(host.scheduler()) {}

// Looks the panel up afresh at each call, since the running level that owns it may be gone by the
// time a tap or timer arrives.
MovieClipPtr LevelCompletePanel::congPanel() {
  Vgamecontainer* running = host_.runningLevel();
  return running ? running->levelEnd().mcGameCong : nullptr;
}

void LevelCompletePanel::congpanstop() {
  ShellState& state = host_.state();
  const int n = state.ssst;
  auto panel = congPanel();
  if (panel) {
    auto star = panel->findAs<MovieClip>("star");
    if (star) star->setVisible(true);
    host_.toLanguageFrame(*panel, {"txt7"});
    for (const char* shown : {"dtxt", "lnum", "wingsdepth.startdepth.f3"})
      if (auto o = panel->find(shown)) o->setVisible(true);
    putText(panel.get(), "lnum.txt", std::to_string(n));
    if (star) star->gotoAndStop("s1");
  }
  // shared_object raised this flag while it recorded the completion; from here Next, Play again
  // and Home act on taps again.
  state.nextstop = false;
  if (state.levelComplete) return congpanelvisible();
  const bool rewarded = completionMap(state)->get("Rew" + std::to_string(n)).toBoolean();
  starnewfun();
  // The last level carries no reward, so it goes on to the buttons like a level already rewarded.
  // Otherwise rewardcheck stays set until rewardvisible uses it up.
  if (n < ShellState::kLevels && !rewarded) {
    state.rewardcheck = true;
    return;
  }
  completionMap(state)->set("SGame" + std::to_string(n), Value(true));
  Nxtadd();
}

void LevelCompletePanel::Nxtadd() {
  auto panel = congPanel();
  if (!panel) return;
  const int n = host_.state().ssst;
  if (auto next = panel->find("mcNext")) next->setVisible(n < ShellState::kLevels);
  if (auto more = panel->find("nmoreg")) more->setVisible(true);
  if (auto promo2 = panel->find("promo2a.promo2")) promo2->setVisible(n != 1 && n < ShellState::kLevels);
  MovieClip* owner = &host_.shellClip();
  // The listener stores a copy of fn and nothing of the local panel pointer, which the lambda only
  // borrows by reference while this method runs.
  auto wire = [&panel, owner](const char* path, const char* handler, std::function<void()> fn) {
    if (auto b = panel->find(path)) b->addEventListener(EventType::MouseDown, owner, handler, [fn](Event&) { fn(); });
  };
  wire("mcNext", "NextlevelFun", [this] { NextlevelFun(); });
  wire("playagnbtn1", "Nplayagnfn", [this] { Nplayagnfn(); });
  wire("Home_btn", "Home_btnCong", [this] {
    host_.ClickSound();
    if (!host_.state().nextstop) host_.MainMenu();
  });
  wire("Rate_Mc", "RateCongFun", [this] {
    host_.rFun();
    host_.ClickSound();
  });
  wire("nmoreg", "promotionFun", [this] { host_.promotionFun(); });
  wire("piggyclick", "pfunn", [this] { host_.pfunn(); });
  wire("sharebtn", "shareGameFun", [this] { host_.shareGameFun(); });
  for (int k = 1; k <= 4; ++k)
    wire(("x" + std::to_string(k)).c_str(), "support", [this, k] { host_.support(k); });
  wire("x5", "EmailOrv", [this] { host_.EmailOrv(); });
}

void LevelCompletePanel::congPromotion(MovieClip& panel, int n) {
  ShellState& state = host_.state();
  MovieClip* owner = &host_.shellClip();
  if (auto promo2 = panel.find("promo2a.promo2")) {
    if (n == 1) promo2->setVisible(false);
    else promo2->addEventListener(EventType::MouseDown, owner, "promotionFun", [this](Event&) { host_.promotionFun(); });
  }
  if (auto area = panel.find("promo1a")) area->setVisible(n != 1);
  auto promo1 = panel.findAs<MovieClip>("promo1a.promo1");
  if (promo1) promo1->gotoAndStop(static_cast<int>(state.fpromo1));
  // The frame is shown before the counter moves on, so successive panels step through frames 1 to
  // 12: at 12 the next value would be 13 and wraps to 1.
  state.fpromo1 = state.fpromo1 + 1 >= 13 ? 1 : state.fpromo1 + 1;
  host_.save().store("fpromo1");
  if (auto btn = promo1 ? promo1->find("btn") : nullptr) {
    // The button lies inside promo1, so a strong pointer in its listener would make the clip keep
    // itself alive. The link is chosen by the frame showing at the time of the tap.
    std::weak_ptr<MovieClip> weak = promo1;
    btn->addEventListener(EventType::MouseDown, owner, "newpromocongfun", [this, weak](Event&) {
      host_.ClickSound();
      auto p = weak.lock();
      const ShellState& st = host_.state();
      if (p && st.newpromarr) host_.links().openLink(st.newpromarr->get(p->currentFrame()).toString());
    });
  }
}

// Records the finished level as the last entry, returns to the menu, then decides what to open.
// The order of the checks matters: an unreleased level gets its notice even if it would otherwise
// be open, and only then is an open level loaded or the key panel shown.
void LevelCompletePanel::NextlevelFun() {
  host_.ClickSound();
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  if (state.nextstop) return;
  const int n = state.ssst;
  state.lastEntryNo = n;
  save.store("lastEntryNo");
  host_.MainMenu();
  // With hidekey set each accepted tap moves on one level. Without it nextlvl lets ssst rise once,
  // so after level 7 the first tap gives 8, and while nextlvl stays set a further tap keeps 8
  // instead of skipping to 9.
  const bool advance = state.hidekey || !state.nextlvl;
  if (!state.hidekey && advance) state.nextlvl = true;
  if (advance) {
    state.ssst = n + 1;
    save.store("ssst");
  }
  if (state.ssst > state.releasedLevels) {
    if (auto panel = host_.clip("cantUse_Panel")) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
      host_.toLanguageFrame(*panel, {"mc"});
    }
    return;
  }
  if (state.hidekey || listHas(state.RarrWaitingRemove, state.ssst)) {
    host_.ClickSound();
    return host_.GameLoadfun1();
  }
  state.st = state.ssst;
  state.REQUIRED_OPEN_LEVEL_KEYS = requiredOpenLevelKeys(state.st);
  if (auto panel = host_.clip("cantUse_Panel")) {
    panel->setVisible(true);
    panel->gotoAndStop(3);
  }
  host_.cantUsefun();
}

void LevelCompletePanel::Nplayagnfn() {
  host_.ClickSound();
  ShellState& state = host_.state();
  if (state.nextstop) return;
  state.lastEntryNo = state.ssst;
  host_.save().store("lastEntryNo");
  host_.save().MainStorage();
  host_.stopAllSounds();
  if (Vgamecontainer* level = host_.gamecontainer()) {
    // Started after stopAllSounds, which would otherwise cut it off.
    level->playsound("Marrowsnd");
    level->record().resets();
    level->sharedobj.clear();
  }
  host_.MainMenu();
  host_.shellClip().gotoAndStop("game page");
}

// Offers the reward for what was spent in the level, using the UseCoinCount and UseSkipCount that
// shared_object set aside. It needs rewardcheck from congpanstop; without it, or without an
// overlay, control passes straight to the prompts.
void LevelCompletePanel::rewardvisible() {
  ShellState& state = host_.state();
  const int n = state.ssst;
  if (n >= ShellState::kLevels) return;
  state.numRewardsHint = NumofHintRewardsGiven(state.UseCoinCount, n);
  state.numRewardsSkip = NumofSkipRewardsGiven(state.UseSkipCount, n);
  auto overlay = host_.clip("reward");
  const bool rewarded = completionMap(state)->get("Rew" + std::to_string(n)).toBoolean();
  if (rewarded || !state.rewardcheck || !overlay) {
    if (overlay) {
      overlay->gotoAndStop(1);
      overlay->setVisible(false);
    }
    return congpanelvisible();
  }
  // Cleared before the box starts, so a second call cannot open the same reward again.
  state.rewardcheck = false;
  overlay->setVisible(true);
  overlay->gotoAndStop(2);
  // Where levels open by keys, the reward includes keys and uses "box"; otherwise "box1" is used
  // and the key display is hidden.
  const bool keys = !state.hidekey;
  auto box = overlay->findAs<MovieClip>(keys ? "box" : "box1");
  if (auto other = overlay->find(keys ? "box1" : "box")) other->setVisible(false);
  host_.toLanguageFrame(*overlay, {"txt"});
  putText(overlay.get(), "starText", std::to_string(state.NewTotalHintCount));
  putText(overlay.get(), "starTextskip", std::to_string(state.NewTotalSkipCount));
  if (auto key11 = overlay->find("key11")) key11->setVisible(keys);
  putText(overlay.get(), "key11.starTextkey", std::to_string(state.NewTotalKeyCount));
  if (!box) return;
  box->setVisible(true);
  box->gotoAndStop(1);
  // The scripts are kept by the box itself, so they hold it weakly to avoid a cycle of ownership.
  std::weak_ptr<MovieClip> weak = box;
  auto step = [weak](auto fn) {
    return [weak, fn] {
      if (auto b = weak.lock()) fn(*b);
    };
  };
  MovieClip* owner = &host_.shellClip();
  box->addFrameScript("a1", step([](MovieClip& b) { b.gotoAndPlay(2); }));
  // The box stands here until the claim tap; claimReward plays it on towards the z labels, which
  // refresh the balances, and a3, which ends the reward.
  box->addFrameScript("a2", step([this, keys, owner](MovieClip& b) {
    b.stop();
    const ShellState& st = host_.state();
    putText(&b, "htxt", std::to_string(st.numRewardsHint));
    putText(&b, "stxt", std::to_string(st.numRewardsSkip));
    host_.toLanguageFrame(b, {"claim.txt"});
    if (auto claim = b.find("claim"))
      claim->addEventListener(EventType::MouseDown, owner, "calimclosefun", [this, keys](Event&) { claimReward(keys); });
  }));
  // The balance is held by reference and read when the label is passed, so it shows the amount
  // after the claim. The field must therefore outlive the box and be exactly a std::int32_t, as
  // another type would bind to a temporary.
  auto refresh = [this](const char* path, const std::int32_t& balance) {
    return [this, path, &balance] { putText(host_.clip("reward").get(), path, std::to_string(balance)); };
  };
  box->addFrameScript("z1", refresh("starText", state.NewTotalHintCount));
  box->addFrameScript("z2", refresh("starTextskip", state.NewTotalSkipCount));
  if (keys) box->addFrameScript("z3", refresh("key11.starTextkey", state.NewTotalKeyCount));
  box->addFrameScript("p1", [this] { host_.Playsound("coinboxsnd"); });
  box->addFrameScript("a3", step([this](MovieClip& b) {
    b.stop();
    rewardEnd();
  }));
}

void LevelCompletePanel::claimReward(bool keys) {
  auto overlay = host_.clip("reward");
  auto box = overlay ? overlay->findAs<MovieClip>(keys ? "box" : "box1") : nullptr;
  if (!box) return;
  // Removed before anything is paid, so that a second tap on the button does not add the reward
  // twice.
  if (auto claim = box->find("claim")) claim->removeEventListener(EventType::MouseDown, &host_.shellClip(), "calimclosefun");
  box->play();
  host_.Playsound("coinboxsnd");
  ShellState& state = host_.state();
  state.NewTotalHintCount += state.numRewardsHint;
  state.NewTotalSkipCount += state.numRewardsSkip;
  if (keys) state.NewTotalKeyCount += 2;
  host_.save().store({"NewTotalHintCount", "NewTotalSkipCount", "NewTotalKeyCount"});
}

// Closes the overlay, then runs the prompts and wires the buttons, both at once and again 50 ms
// later. The "Rew" entry makes a later completion of this level skip the reward.
void LevelCompletePanel::rewardEnd() {
  if (auto overlay = host_.clip("reward")) {
    overlay->gotoAndStop(1);
    overlay->setVisible(false);
  }
  host_.updateCoins();
  timers_.timeout(50, [this] { Nxtadd(); });
  congpanelvisible();
  host_.updateCoins();
  completionMap(host_.state())->set("Rew" + std::to_string(host_.state().ssst), Value(true));
  host_.congsound();
  Nxtadd();
}

void LevelCompletePanel::congpanelvisible() {
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  MovieClip& shell = host_.shellClip();
  const int n = state.ssst;
  bool milestone = false;
  for (std::size_t i = 0; i < std::size(kMilestones); ++i) {
    // Every row newly reached is flagged in one pass. With 46 stars and no flags set, the rows 9,
    // 21 and 45 all match, Plpanx ends at -1428 from the last of them, and the popup opens once.
    if (state.totalstarcount < kMilestones[i].stars || state.hcount[i + 1]) continue;
    state.hcount[i + 1] = true;
    state.Plpanx = kMilestones[i].position;
    save.store(SavedField::member(FieldFamily::Hcount, static_cast<int>(i) + 1));
    save.store("Plpanx");
    milestone = true;
  }
  if (milestone) host_.piggypopfun();
  // Read after piggypopfun, so a milestone popup that has just opened holds back the rate panel
  // and the sign-in prompt.
  const bool milestoneFree = !shownClip(shell.find("piggypop"));
  if (!state.ULrateusstar && milestoneFree && n % 4 == 0) host_.rateuspanell();
  // Level 1 and each fifth level grant a free spin; the saved flag limits it to one grant per
  // level, however often the level is completed.
  if ((n % 5 == 0 || n == 1) && !state.levelfinish[static_cast<std::size_t>(n)]) {
    state.levelfinish[static_cast<std::size_t>(n)] = true;
    state.spincountfree = 1;
    save.store(SavedField::member(FieldFamily::Levelfinish, n));
    save.store("spincountfree");
    timers_.timeout(1000, [this] { host_.economy().wheel.showGranted(); });
  }
  // Read after the rate panel had its chance to open. At level 12 both prompts are due, and a
  // visible rate panel keeps the sign-in popup away.
  const bool rateFree = !shownClip(shell.find("rateuspanel"));
  GamesService* games = host_.gamesService();
  if (milestoneFree && rateFree && games && games->offered() && !games->isSignedIn() && n % 3 == 0 && n <= 18)
    host_.showLoginPopup();
}

}  // namespace quorlin
