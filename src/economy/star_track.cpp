// The star-milestone track: seven milestones on a strip scrolled sideways, each reached one paid
// once when tapped, and the popup that announces a milestone reached by a level completion.
#include "economy/economy.h"
#include "runtime/touch_scroller.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

struct Milestone {
  int stars;
  const char* animation;
  int skips, hints, videos;  // granted in the order skips, hints, videos
};

constexpr Milestone kMilestones[] = {{9, "gani", 2, 0, 0},   {21, "cani", 0, 2, 0},  {45, "cgani", 1, 0, 2},
                                     {60, "gani", 2, 0, 0},  {75, "cgani", 1, 0, 1}, {105, "gani", 1, 0, 0},
                                     {135, "vani", 0, 0, 1}};

std::string named(const char* family, int k) { return family + std::to_string(k); }

// The strip follows the finger in 0.1 s with an exponential ease-out once it has moved 1 px,
// flings on release, and leaves gestures that move more than 10% of the window up or down.
constexpr TouchScrollerSettings kStripScrolling{
    .ease = Ease::expoOut, .followSeconds = 0.1, .holdArea = 1, .stickToTouch = false, .yPercentage = 10};

}  // namespace

PanelView StarTrack::panel() const { return PanelView{piggy_, e_.state().Language}; }

bool StarTrack::isOpen() const { return piggy_ && piggy_->visible(); }

void StarTrack::piggyfun() {
  ShellState& s = e_.state();
  MovieClip& shell = e_.host().shellClip();
  if (!piggy_) {
    if (!(piggy_ = e_.host().getClass("PiggyMc"))) return;
    piggy_->setName("piggy");
    shell.addChild(piggy_);
    const PanelView p = panel();
    p.lang({"ptxt"});
    for (const char* a : {"cani", "gani", "cgani", "vani"})
      if (auto c = p.clip(a)) {
        c->gotoAndStop(1);
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
      }
    p.onPress("but", this, "piggyclose", [this] { piggyclose(); });
  }
  const PanelView p = panel();
  shell.bringToTop(*piggy_);
  piggy_->setVisible(true);
  p.lang({"ptxt"});
  e_.host().SttarCountFun();
  e_.balances.showOn(p);
  const PanelView strip{strip_, s.Language};
  if (!strip) return;
  if (auto holder = p.clip("SwapMc")) holder->addChild(strip_);
  strip.frame("", 1);
  strip.frame("lbar", 1);
  // Each milestone from its first frames: its stars so far (its threshold once reached),
  // reached or not, claimed or not, and its caption in the language on the frame it ends on.
  for (int k = 1; k <= 7; ++k) {
    const Milestone& m = kMilestones[k - 1];
    const bool reached = s.totalstarcount >= m.stars;
    for (const char* family : {"hs", "ha", "hb"}) strip.frame(named(family, k), 1);
    strip.text(named("hb", k) + ".t1", reached ? m.stars : s.totalstarcount);
    if (reached) {
      strip.frame(named("hs", k), 2);
      strip.frame(named("ha", k), 2);
    }
    if (s.Hpsuccess[static_cast<std::size_t>(2 * k - 1)]) strip.frame(named("ha", k), 3);
    strip.lang({named("ha", k) + ".txt.txt5"});
  }
  strip_->setX(s.Plpanx == s.Plpanx ? s.Plpanx : 0);
  strip.frame("lbar", s.totalstarcount + 1);
  psetScroller();
}

void StarTrack::psetScroller() {
  ShellState& s = e_.state();
  strip_->addEventListener(EventType::PointerDown, this, "ponTouchDown", [this](Event& e) { ponTouchDown(e); });
  stageListeners_.listen(e_.host().stage(), EventType::MouseUp, "ponTouchUp", [this](Event& e) { ponTouchUp(e); });
  if (!scroller_)
    scroller_ = TouchScroller::create(e_.host().stage(), strip_, Rect{0, 0, s.PMASK_WIDTH, s.PMASK_HEIGHT},
                                      kStripScrolling);
}

void StarTrack::ponTouchDown(Event& e) {
  ShellState& s = e_.state();
  if (s._pmouseOver) return;
  s._pmouseOver = true;
  s.PDownMove = e.stageX;
}

void StarTrack::ponTouchUp(Event& e) {
  ShellState& s = e_.state();
  s._pmouseOver = false;
  s.PUpMove = e.stageX;
  if (s.PDownMove == s.PUpMove && strip_)
    for (int k = 1; k <= 7; ++k)
      if (auto button = strip_->find(named("hh", k)))
        button->addEventListener(EventType::Click, this, "hpiggypurchase", [this, k](Event&) { claim(k); });
  if (strip_) {
    s.Plpanx = strip_->x();
    e_.store({"Plpanx"});
  }
}

void StarTrack::claim(int k) {
  ShellState& s = e_.state();
  const auto flag = static_cast<std::size_t>(2 * k - 1);
  const PanelView strip{strip_, s.Language};
  if (s.Hpsuccess[flag] || strip.currentFrame(named("hs", k)) != 2) return;
  const Milestone& m = kMilestones[k - 1];
  panel().play(m.animation, 2);
  e_.host().Playsound("coin");
  s.Hpsuccess[flag] = true;
  e_.store({SavedField::member(FieldFamily::Hp, static_cast<int>(flag))});
  strip.frame(named("ha", k), 3);
  if (m.skips) e_.balances.SkipGet1(m.skips);
  if (m.hints) e_.balances.HintGet1(m.hints);
  if (m.videos) e_.balances.VideoGet1(m.videos);
  e_.balances.updateCoins();
  strip.lang({named("ha", k) + ".txt.txt5"});
}

void StarTrack::piggyclose() {
  if (strip_) strip_->removeFromParent();
  if (piggy_) piggy_->setVisible(false);
  e_.ClickSound();
}

void StarTrack::piggypopfun() {
  MovieClip& shell = e_.host().shellClip();
  if (!popup_) {
    if (!(popup_ = e_.host().getClass("PiggyBankMc"))) return;
    popup_->setName("piggypop");
    shell.addChild(popup_);
  }
  shell.bringToTop(*popup_);
  popup_->setVisible(true);
  const PanelView p{popup_, e_.state().Language};
  p.onPress("btnClose1", this, "piggypopclosefun", [this] {
    e_.ClickSound();
    popup_->setVisible(false);
  });
  p.onPress("gotopiggy", this, "gotopiggyfun", [this] {
    e_.ClickSound();
    popup_->setVisible(false);
    piggyfun();
  });
  p.lang({"txt1", "txt2", "gotopiggy.txt5"});
}

}  // namespace quorlin
