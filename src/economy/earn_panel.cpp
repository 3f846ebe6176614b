// The earn panel: the holder `mcEarnCoins` in the layer `Emc1`, its inner clip of the library
// class "earncoin_mc" with a page per balance (frames 2 to 5) and four tabs.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

// Ties an inner-clip frame to the names used on it. The table below is indexed by the request
// number while the clip is addressed by frame, so request 2 is frame 4; code must not mix the two.
struct Page {
  int frame;
  const char* child;
  const char* button;  // the watch-advert button inside the page child
  int badge;           // the frame of the reward badge `coinBox`
  const char* tab;
};

// Pages by `gemsvalue`: 0 hints, 1 skips, 2 videos, 3 keys.
constexpr Page kPages[] = {{2, "hintpopup", "mcWatchVideo1", 1, "p1"},
                           {3, "skippopup", "mcWatchVideo2", 2, "p2"},
                           {4, "videopopup", "mcWatchVideo3", 5, "p3"},
                           {5, "keypopup", "mcWatchVideo2", 7, "p6"}};

// Every tab's caption in the current language.
void tabCaptions(const PanelView& p) {
  for (const Page& each : kPages) p.lang({std::string(each.tab) + ".txt"});
}

const Page* pageOfFrame(int frame) {
  for (const Page& p : kPages)
    if (p.frame == frame) return &p;
  return nullptr;
}

// Any value outside 1 to 3, negative ones included, falls back to the hints page, so the table is
// never read out of range.
const Page& pageOfRequest(int gemsvalue) { return gemsvalue >= 1 && gemsvalue <= 3 ? kPages[gemsvalue] : kPages[0]; }

}  // namespace

MovieClipPtr EarnPanel::inner() const { return inner_; }

// The inner clip may exist while this is false, since calEarnPage leaves the holder hidden until
// showCoinsPanel shows it.
bool EarnPanel::isOpen() const { return holder_ && holder_->visible(); }

void EarnPanel::stopWaiting() const {
  if (auto pros = inner_ ? inner_->findAs<MovieClip>("pros1") : nullptr) {
    pros->setVisible(false);
    pros->gotoAndStop(1);
  }
}

// Builds the clips once and on later calls only attaches them again, hidden and on frame 1. If the
// library gives no clip, nothing is created and the next call tries again.
void EarnPanel::calEarnPage() {
  if (!inner_) {
    if (!(inner_ = e_.host().getClass("earncoin_mc"))) return;
    inner_->setName("mcEarnCoins");
    inner_->setPosition(120, 100);  // centred on the stage
    holder_ = std::make_shared<MovieClip>();
    holder_->setName("mcEarnCoins");
  }
  if (auto layer = e_.shellPanel("Emc1").root) layer->addChild(holder_);
  holder_->addChild(inner_);
  holder_->setVisible(false);
  inner_->setVisible(false);
  inner_->gotoAndStop(1);
}

void EarnPanel::pageSetup(const PanelView& inner, int frame) const {
  const Page* page = pageOfFrame(frame);
  if (!page) return;
  const PanelView p{inner.clip(page->child), inner.language};
  p.lang({"freecointtxt", "Mc2"});
  p.frame("q11", 1);
  p.frame("coinBox", page->badge);
  if (page->frame == 4) {
    // The progress frame is one ahead of the count: 0 adverts show frame 1 and 3 show frame 4.
    p.frame("txt", e_.state().videoadcount <= 0 ? 1 : e_.state().videoadcount + 1);
    p.frame("vtxt", 1);
    p.lang({"vtxt.txt"});
  }
}

// Puts every tab on frame 2 before the chosen one goes to frame 1, so no earlier choice stays
// marked. A frame without a page leaves all tabs on 2 and the page as it was.
void EarnPanel::selectTab(int frame) const {
  const PanelView p{inner(), e_.state().Language};
  for (const Page& each : kPages) p.frame(each.tab, 2);
  if (const Page* page = pageOfFrame(frame)) {
    p.frame("", page->frame);
    p.show(page->child, true);
    p.frame(std::string(page->child) + ".coinBox", page->badge);
    p.frame(page->tab, 1);
  }
  tabCaptions(p);
}

void EarnPanel::earnCoins(int code) {
  ShellState& s = e_.state();
  // The close button detaches the inner clip and so empties the holder; this puts the same clip
  // back for the next opening.
  if (!holder_ || holder_->numChildren() == 0) calEarnPage();
  const PanelView p{inner(), s.Language};
  if (!p) return;
  const Page& page = pageOfRequest(s.gemsvalue);
  // Passing through frame 1 makes the next step a real frame change even when the panel already
  // stands on that page.
  p.frame("", 1);
  p.frame("", page.frame);
  stopWaiting();
  pageSetup(p, page.frame);
  selectTab(page.frame);
  // The request is used up here, so the next opening without one starts on the hints page.
  s.gemsvalue = 0;
  for (int index = 0; index < 3; ++index)
    p.onPress(kPages[index].tab, this, kPages[index].tab, [this, index] { showPage(index); });
  p.onPress("p6", this, "p6", [this] { visiblekeypanell(); });
  p.onPress("pig", this, "pfunn", [this] {
    e_.ClickSound();
    e_.stars.piggyfun();
  });
  s.selectedState = s.LevelID != 0 ? s.LevelID : code;
  showCoinsPanel(true);
  p.root->addEventListener(EventType::MouseDown, this, "earnCoinsActivity", [this](Event& ev) { onPress(ev); });
  // Must follow showCoinsPanel(true), because updateCoins writes into this panel only while it is
  // open.
  e_.balances.updateCoins();
  LanSet();
}

void EarnPanel::showCoinsPanel(bool show) {
  auto panel = inner();
  if (holder_) holder_->setVisible(show);
  if (panel) panel->setVisible(show);
  EconomyLevel* level = e_.host().level();
  if (show) {
    if (level) e_.host().stopAllSounds();
    return;
  }
  // Closing brings the level's sound back, except on "cong", where the sounds are left as they
  // are.
  if (level && level->sceneLabel() != "cong") {
    e_.host().stopAllSounds();
    level->gamesound();
  }
  // The owner and the key must match those given to addEventListener in earnCoins, or the listener
  // would stay attached.
  if (panel) panel->removeEventListener(EventType::MouseDown, this, "earnCoinsActivity");
}

void EarnPanel::LanSet() {
  auto panel = inner();
  // Frame 1 is the closed state and has no page to caption.
  if (!panel || panel->currentFrame() == 1) return;
  const PanelView p{panel, e_.state().Language};
  tabCaptions(p);
  pageSetup(p, panel->currentFrame());
}

void EarnPanel::showPage(int page) {
  e_.ClickSound();
  // Must be set before earnCoins, which reads the request and clears it.
  e_.state().gemsvalue = page;
  earnCoins(0);
  selectTab(kPages[page].frame);
  LanSet();
}

// Only switches the page of a panel that is already open; it neither attaches nor shows it, so
// openFromButton calls earnCoins first.
void EarnPanel::visiblekeypanell() {
  e_.ClickSound();
  selectTab(kPages[3].frame);
  LanSet();
}

// Clearing LevelID makes earnCoins record its code argument in selectedState. Pages 1 and 2 go
// through showPage, page 0 opens directly, and page 3 opens the panel and then switches to the
// keys.
void EarnPanel::openFromButton(int page) {
  ShellState& s = e_.state();
  s.LevelID = 0;
  if (page < 3) s.gemsvalue = page;
  if (page == 1 || page == 2) return showPage(page);
  earnCoins(0);
  if (page == 3) visiblekeypanell();
}

void EarnPanel::onPress(Event& ev) {
  LanSet();
  const PanelView p{inner(), e_.state().Language};
  if (!p) return;
  // The panel is hidden, rewound and detached before the pending spend is re-checked. The inner_
  // member keeps the clip alive for the next opening.
  if (pressedOn(ev, p.object("btnClose"))) {
    showCoinsPanel(false);
    p.root->gotoAndStop(1);
    p.root->removeFromParent();
    e_.pending.checkYouHaveEnoughCoins();
    e_.ClickSound();
    return;
  }
  const Page* page = pageOfFrame(p.root->currentFrame());
  if (!page || !pressedOn(ev, p.object(std::string(page->child) + "." + page->button))) return;
  e_.ClickSound();
  auto look = p.clip(std::string(page->child) + ".q11");
  if (look) look->gotoAndStop(2);
  // The timer holds its own pointer to the clip, so closing the panel within the 200 ms does not
  // leave it dangling.
  e_.timers().timeout(200, [look] {
    if (look) look->gotoAndStop(1);
  });
  // The argument is true only for the keys page, frame 5; the other pages ask for the general
  // unit, as watchAdvert does.
  e_.host().displayIncentivizedAd(page->frame == 5);
}

}  // namespace quorlin
