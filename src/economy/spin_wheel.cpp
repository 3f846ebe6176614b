// The free spin wheel: one spin for completing level 1 and every fifth level, one more for a
// rewarded advert; the stop angle comes from a shuffled bag of nine angles per difficulty mode
// and the segment under the pointer decides the reward.
#include "economy/economy.h"
#include "runtime/stage.h"
#include "runtime/tween.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

// Entry k - 1 describes the numbered clips of segment k: its label "ss", hit area "h" and reward
// clip "s". The order must follow the artwork, or the wheel would pay something other than what it
// shows.
struct Segment {
  int value;
  std::int32_t ShellState::*balance;  // the balance it pays, and the field that saves it
  SavedField field;
  const char* sound;  // when the wheel stops on it; null: none
  const char* fly;    // the fly animation inside the reward clip
};

constexpr auto kHints = &ShellState::NewTotalHintCount;
constexpr auto kSkips = &ShellState::NewTotalSkipCount;
constexpr auto kVideos = &ShellState::TotalGemCount;
// `balance` and `field` must name the same ShellState member: reward() adds through the pointer
// and saves by the name, so a mismatch would leave the new balance unsaved.
constexpr Segment kSegments[] = {
    {2, kSkips, "NewTotalSkipCount", "rrpop", "gemanimationspin"},
    {2, kHints, "NewTotalHintCount", "rrpop", "coinanimationspin"},
    {3, kHints, "NewTotalHintCount", "rrpop", "gemanimationspin"},
    {1, kSkips, "NewTotalSkipCount", "rrpop", "coinanimationspin"},
    {3, kVideos, "TotalGemCount", "spingift", "coinanimationspin"},
    {1, kHints, "NewTotalHintCount", "rrpop", "coinanimationspin"},
    {3, kVideos, "TotalGemCount", "rrpop", "gemanimationspin"},
    {2, kSkips, "NewTotalSkipCount", nullptr, "gemanimationspin"}};

// The nine stop angles of a spin: two whole turns and then 0 to 8 eighths of a turn.
ArrayPtr stopAngles() {
  auto a = std::make_shared<Array>();
  // Gives 720, 765 and so on up to 1080. As 1080 is 720 plus a whole turn, both rest at the same
  // place, so that place comes up twice in a bag of nine.
  for (int k = 0; k <= 8; ++k) a->push(Value(720 + 45 * k));
  return a;
}

constexpr int kRewardFrame = 10;

std::string numberedName(const char* family, int k) { return family + std::to_string(k); }

}  // namespace

PanelView SpinWheel::panel() const { return PanelView{panel_, e_.state().Language}; }

bool SpinWheel::isOpen() const { return e_.shellPanel("spinmcfree").shown(); }

// Makes the logo and panel anew and starts both modes with an empty bag. If either clip class is
// missing it returns before the bags are touched. Each bag shares its list with the shell state,
// so a later shuffle shows there too.
void SpinWheel::renew() {
  ShellState& s = e_.state();
  if (!(logo_ = e_.host().getClass("spinlogofree")) || !(panel_ = e_.host().getClass("spinPanelfree"))) return;
  logo_->setName("spinlogfree");
  panel_->setName("spinmcPanelfree");
  s.originalArrayfreeh = stopAngles();
  s.originalArrayfreem = stopAngles();
  s.shuffledArrayfreeh = std::make_shared<Array>();
  s.shuffledArrayfreem = std::make_shared<Array>();
  hard_ = {s.shuffledArrayfreeh, {}};
  medium_ = {s.shuffledArrayfreem, {}};
  spinvisiblefree();
}

// The count is written while the spinner is on frame 1, its spin page; on frame 2, the advert
// page, it is left alone. Callers that want the number refreshed must set the frame first.
void SpinWheel::countText(const PanelView& p) const {
  p.lang({"spinner.spinsstxt"});
  if (p.currentFrame("spinner") == 1) p.text("spinner.ssr.sptxt", e_.state().spincountfree);
}

// Adding and removing must use the same event, owner and handler name, as these identify the
// listener to remove.
void SpinWheel::wireSpinner(bool on) {
  auto spinner = panel().object("spinner");
  if (!spinner) return;
  if (on) spinner->addEventListener(EventType::Click, this, "freespinstart", [this](Event&) { freespinstart(); });
  else spinner->removeEventListener(EventType::Click, this, "freespinstart");
}

void SpinWheel::spinvisiblefree() {
  ShellState& s = e_.state();
  const PanelView p = panel();
  const PanelView button = e_.shellPanel("spinpackfree");
  if (button && logo_) button.root->addChild(logo_);
  p.show("spinner.ssr", true);
  e_.balances.showOn(p);
  countText(p);
  // The labels come from the table that reward() pays from, so the amount shown and the amount
  // paid cannot drift apart.
  for (int k = 1; k <= 8; ++k) p.text(numberedName("spinner1.ss", k), kSegments[k - 1].value);
  const bool left = s.spincountfree > 0;
  button.show("", left);
  e_.shellPanel("spinpacktxtfree").show("", left);
  e_.shellPanel("spinpacktxtfree").lang({""});
  for (int k = 1; k <= 8; ++k) p.frame(numberedName("s", k), 1);
  button.onPress("", this, "spin_funfree", [this] { spin_funfree(); });
  p.onPress("sbtnClose", this, "closspinfree", [this] {
    e_.ClickSound();
    closespinpanelfree();
  });
  p.frame("spinner", 1);
  // The last spin does not unhook this listener: coincollect1free() moves the spinner to frame 2
  // with it in place, and the next press then reaches the advert branch of freespinstart().
  wireSpinner(left);
}

void SpinWheel::showGranted() {
  const PanelView holder = e_.shellPanel("spinmcfree");
  if (holder && panel_) holder.root->addChild(panel_);
  panel().lang({"spinner.spinsstxt"});
  spinvisiblefree();
  // Shown last, once the labels, count and buttons have been brought up to date.
  holder.show("", true);
}

void SpinWheel::spin_funfree() {
  ShellState& s = e_.state();
  e_.ClickSound();
  const PanelView holder = e_.shellPanel("spinmcfree");
  if (holder && panel_) holder.root->addChild(panel_);
  const PanelView p = panel();
  p.frame("spinner", 1);
  countText(p);
  e_.balances.showOn(p);
  holder.show("", true);
  wireSpinner(s.spincountfree > 0);
}

// Draws without repeats: the nine entries of a mode's bag are used up before it is shuffled again.
// Hard and medium keep separate bags, so changing mode does not disturb the other's remaining
// draws.
int SpinWheel::getRandomNumberfree() {
  Bag& bag = e_.state().Hardmode ? hard_ : medium_;
  if (!bag.shuffled) bag.shuffled = std::make_shared<Array>();
  if (bag.draws.empty()) {
    auto& a = bag.shuffled->dense;
    if (a.empty()) a = stopAngles()->dense;
    // Shuffles in place from the back. With i = 9 and a random number of 0.5, j is 4, so a[8] and
    // a[4] change places. The std::min keeps j in range should the random number be 1, and
    // stopping at i = 1 keeps the unsigned index from wrapping.
    for (std::size_t i = a.size(); i >= 1; --i) {
      auto j = static_cast<std::size_t>(e_.host().random() * static_cast<double>(i));
      std::swap(a[i - 1], a[std::min(j, i - 1)]);
    }
    // The draws are a copy, so taking angles off them leaves the shared list whole for the next
    // shuffle.
    for (const Value& v : a) bag.draws.push_back(static_cast<int>(v.toNumber()));
  }
  const int angle = bag.draws.back();
  bag.draws.pop_back();
  return angle;
}

// One press handler for two pages: frame 1 spins the wheel, any other frame offers the advert,
// unless freespinwatchadcount says that an advert spin is already under way.
void SpinWheel::freespinstart() {
  ShellState& s = e_.state();
  e_.ClickSound();
  const PanelView p = panel();
  if (p.currentFrame("spinner") == 1) {
    countText(p);
    // Input stays off during the spin, so a second press cannot draw another angle.
    // coincollect1free() turns it on again, so each way a spin can end has to reach that method.
    e_.host().stage().setMouseChildren(false);
    e_.host().Playsound("spinwheelrotate");
    auto wheel = p.clip("spinner1");
    if (!wheel) return stopspinnerfree();
    e_.host().stage().tweens().to(wheel, 1, {{TweenProperty::Rotation, double(getRandomNumberfree())}},
                                  TweenOptions().owner(this, alive_).onComplete([this] { stopspinnerfree(); }));
  } else if (s.freespinwatchadcount < 1) {
    p.lang({"spinner.spinsstxt"});
    e_.ClickSound();
    p.play("spinner.pros1", 2);
    e_.host().displayIncentivizedAd(false);
  }
}

// The prize follows from what the pointer touches, not from the angle drawn. Areas are tried from
// 1 to 8 and the first hit wins, so a pointer touching areas 3 and 4 pays segment 3.
void SpinWheel::stopspinnerfree() {
  const PanelView p = panel();
  auto pointer = p.object("sp");
  for (int k = 1; k <= 8; ++k) {
    auto area = p.object(numberedName("spinner1.h", k));
    if (!pointer || !area || !pointer->hitTestObject(*area)) continue;
    if (const char* sound = kSegments[k - 1].sound) e_.host().Playsound(sound);
    auto clip = p.clip(numberedName("s", k));
    if (!clip || clip->totalFrames() <= 1) return reward(k);
    // The reward waits for the last frame of the segment's clip; a clip with a single frame has
    // nothing to play and pays at once.
    clip->addFrameScript(clip->totalFrames(), [this, k] { reward(k); });
    clip->gotoAndPlay(1);
    return;
  }
  // No hit area under the pointer: the spin ends with nothing won.
  coincollect1free();
}

void SpinWheel::reward(int k) {
  ShellState& s = e_.state();
  const Segment& seg = kSegments[k - 1];
  const PanelView p = panel();
  const std::string name = numberedName("s", k);
  if (auto clip = p.clip(name)) {
    // Takes off the script set by stopspinnerfree(), so that reaching the last frame again does
    // not pay a second time.
    clip->addFrameScript(clip->totalFrames(), nullptr);
    clip->gotoAndStop(kRewardFrame);
  }
  p.text(name + "." + numberedName("ssb", k), seg.value);
  const std::string flyPath = name + "." + seg.fly;
  p.frame(flyPath, 1);
  // The spin is used up and the prize stored before the fly animation starts, so neither depends
  // on that animation reaching its end.
  s.spincountfree = intSub(s.spincountfree, 1);
  e_.store({"spincountfree"});
  p.text("spinner.ssr.sptxt", s.spincountfree);
  e_.host().Playsound("coinsmovement");
  s.*seg.balance = intAdd(s.*seg.balance, seg.value);
  e_.store({seg.field});
  auto fly = p.clip(flyPath);
  if (!fly || fly->totalFrames() <= 1) return coincollect1free();
  // The script removes itself before it ends the spin, so it runs once per reward.
  fly->addFrameScript(fly->totalFrames(), [this, fly] {
    fly->addFrameScript(fly->totalFrames(), nullptr);
    fly->stop();
    coincollect1free();
  });
  fly->gotoAndPlay(2);
}

// The common end of a spin. With spins left it returns early and the wheel stays ready; otherwise
// the spinner turns to the advert page.
void SpinWheel::coincollect1free() {
  ShellState& s = e_.state();
  const PanelView p = panel();
  e_.host().stage().setMouseChildren(true);
  for (int k = 1; k <= 8; ++k) p.frame(numberedName("s", k), 1);
  e_.balances.updateCoins();
  if (s.spincountfree > 0) return;
  s.spincountfree = 0;
  e_.store({"spincountfree"});
  p.frame("spinner", 2);
  p.lang({"spinner.spinsstxt"});
  p.text("spinner.ssr.sptxt", 0);
  // After an ordinary last spin the flag is 0 and the panel stays open on the advert page. After
  // an advert spin it is 1: it is reset, which lets another advert be asked for, and the panel
  // closes.
  if (s.freespinwatchadcount < 1) return;
  s.freespinwatchadcount = 0;
  e_.store({"freespinwatchadcount"});
  closespinpanelfree();
}

void SpinWheel::advertSpin() {
  ShellState& s = e_.state();
  s.spincountfree = 1;
  s.freespinwatchadcount = 1;
  e_.store({"spincountfree", "freespinwatchadcount"});
  // Must come before spinvisiblefree(), whose count text is written on frame 1 alone; the spinner
  // may still be on the advert page.
  panel().frame("spinner", 1);
  e_.host().stage().setMouseChildren(true);
  spinvisiblefree();
}

void SpinWheel::closespinpanelfree() {
  const bool left = e_.state().spincountfree > 0;
  const PanelView p = panel();
  e_.shellPanel("spinmcfree").show("", false);
  p.show("spinner.ssr", true);
  e_.shellPanel("spinpackfree").show("", left);
  e_.shellPanel("spinpacktxtfree").show("", left);
  e_.shellPanel("spinpacktxtfree").lang({""});
  for (int k = 1; k <= 8; ++k) p.frame(numberedName("s", k), 1);
}

}  // namespace quorlin
