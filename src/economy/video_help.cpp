// The walkthrough of the running level (15 videos) and the solution video of the mini-game on
// screen (1 video): paid once per level, or level and puzzle, in each difficulty mode; paying
// opens the web video.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

// Compares by numeric value and skips entries that are not numbers, so a text "5" does not count
// as level 5. A null list holds no level.
bool listHasLevel(const ArrayPtr& list, int level) {
  if (!list) return false;
  for (const Value& v : list->dense)
    if (v.isNumeric() && v.toNumber() == level) return true;
  return false;
}

// The link at `index` of a link list, or "" when there is none.
std::string linkAt(const Value& list, int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index. Callers take the
  // empty result as nothing to open.
  if (!list.isArray() || index < 0) return "";
  Value v = list.asArray()->get(static_cast<std::size_t>(index));
  return v.isString() ? v.toString() : "";
}

// The confirmation page's lines: `txt1` shown, `txtb1` and `txtb2` hidden, all in the language.
void confirmPage(const PanelView& p) {
  p.show("txt1", true);
  p.show("txtb1", false);
  p.show("txtb2", false);
  p.lang({"txt1", "txt2", "txtb1", "txtb2"});
}

}  // namespace

PanelView VideoHelp::walkthroughPanel() const { return e_.shellPanel("Wmc1.mcWalkthrough"); }

PanelView VideoHelp::videoContainer() const { return e_.shellPanel("Vmc1.mcVideoPuzzleContainer"); }

// Answers for the level in walkthorughNum, so that field must be set before the call.
bool VideoHelp::walkthroughPaid() const {
  ShellState& s = e_.state();
  return listHasLevel(s.Hardmode ? s.arrWalkthroughEnabled_Hard : s.arrWalkthroughEnabled_Medium, s.walkthorughNum);
}

// Level 1 costs nothing while it runs and toturial4() is false; any other level is free once paid
// for in the current mode.
bool VideoHelp::walkthroughFree() const {
  EconomyLevel* level = e_.host().level();
  return (e_.state().ssst == 1 && level && !level->toturial4()) || walkthroughPaid();
}

// Reads gameIdNum and skippuzzleNum, which PuzzleVideoFun() sets. The key must be built just as in
// gotoskipvideoPage(), or a paid video would be charged again.
bool VideoHelp::puzzleVideoPaid() const {
  ShellState& s = e_.state();
  const ArrayPtr& list = s.Hardmode ? s.arrpuzzvideoEnabled_Hard : s.arrpuzzvideoEnabled_Medium;
  return list && list->indexOf(Value(chargeKey(s.gameIdNum, s.skippuzzleNum))) >= 0;
}

// A level found in the list common to both modes or in the current mode's list goes straight to
// its video; the rest pass through the payment page.
void VideoHelp::walkthroughFun(int level) {
  ShellState& s = e_.state();
  s.walkthorughNum = level;
  if (listHasLevel(s.arrWalkthroughEnabled, level) || walkthroughPaid()) return gotoWalkthroughPage(s.ssst);
  deductWalkthroughCoins();
}

// Picks the page by case: frame 1 asks for the charge, frame 2 says the balance is short, frame 3
// is free. At a charge of 15, a balance of 20 can pay, 7 gets frame 2, and 0 goes directly to the
// earning page.
void VideoHelp::deductWalkthroughCoins() {
  ShellState& s = e_.state();
  const PanelView p = walkthroughPanel();
  p.show("", true);
  p.frame("", 1);
  s.selectedState = s.ENABLE_WALKTHROUGH_COINS;
  s.REQUIRED_WALKTHROUGH_COINS = kWalkthroughCharge;
  // Nothing is charged during the unlimited window, yet gotoWalkthroughPage() records the level as
  // paid, so it stays open after the window ends.
  if (s.norestriction) {
    p.show("", false);
    gotoWalkthroughPage(s.ssst);
  } else if (walkthroughFree()) {
    p.frame("", 3);
    p.lang({"txt1"});
    s.isEnoughCoinAvaiable_Walkthrough = true;
  } else if (s.TotalGemCount >= s.REQUIRED_WALKTHROUGH_COINS) {
    // The charge is handed over as a callback; the confirmation page is set up here only if
    // asksFirst() returns true.
    if (e_.asksFirst(p, s.dontshow_videovar, [this] { deductCoinsWalkthrough(); })) {
      confirmPage(p);
      s.isEnoughCoinAvaiable_Walkthrough = true;
    }
  } else if (s.TotalGemCount == 0) {
    p.show("", false);
    e_.earn.showPage(2);
  } else {
    p.frame("", 2);
    p.lang({"txt1", "txt2"});
    s.isEnoughCoinAvaiable_Walkthrough = false;
  }
  // One listener on the panel's root serves all its buttons; onWalkthroughPress() works out which
  // was pressed.
  if (p) p.root->addEventListener(EventType::MouseDown, this, "mcWalkthroughAction", [this](Event& e) { onWalkthroughPress(e); });
}

// Does not check the balance itself: deductWalkthroughCoins() has compared it with the charge
// beforehand. A balance of 20 less 15 leaves 5, stored before the video opens.
void VideoHelp::deductCoinsWalkthrough() {
  ShellState& s = e_.state();
  s.TotalGemCount = intSub(s.TotalGemCount, s.REQUIRED_WALKTHROUGH_COINS);
  e_.store({"TotalGemCount"});
  e_.balances.updateCoins();
  walkthroughPanel().show("", false);
  gotoWalkthroughPage(s.ssst);
}

void VideoHelp::gotoWalkthroughPage(int level) {
  ShellState& s = e_.state();
  s.walkthorughNum = level;
  // The mode's list comes paired with its field name, so the list added to below is the one that
  // gets stored.
  const Economy::ModeList mode = e_.modeList(s.arrWalkthroughEnabled_Hard, "arrWalkthroughEnabled_Hard",
                                              s.arrWalkthroughEnabled_Medium, "arrWalkthroughEnabled_Medium");
  if (!listHasLevel(mode.list, level)) {
    mode.list->push(Value(level));
    e_.store({mode.field});
  }
  e_.MainStorage();
  if (auto link = linkAt(Value(s.arrWalkthroughUrl), level); !link.empty()) e_.host().openLink(link);
}

void VideoHelp::onWalkthroughPress(Event& e) {
  ShellState& s = e_.state();
  const PanelView p = walkthroughPanel();
  if (pressedOn(e, p.object("btnConfirm"))) {
    e_.ClickSound();
    // On the page for a short balance the confirm button leads to earning instead, and LevelID
    // keeps what the player was trying to buy.
    if (!s.isEnoughCoinAvaiable_Walkthrough) {
      p.show("", false);
      s.LevelID = s.ENABLE_WALKTHROUGH_COINS;
      return e_.earn.showPage(2);
    }
    // Tested again at the press because the free page uses the same button, and must not fall
    // through to the charge.
    if (walkthroughFree()) {
      p.show("", false);
      return gotoWalkthroughPage(s.ssst);
    }
    deductCoinsWalkthrough();
  } else if (pressedOn(e, p.object("btnConfirm1"))) {
    e_.watchAdvert(p);
  } else if (pressedOn(e, p.object("btnClose"))) {
    e_.ClickSound();
    p.show("", false);
  } else if (auto box = p.clip("chk_box"); pressedOn(e, box)) {
    e_.ClickSound();
    e_.flipDontAsk(box, s.dontshow_videovar, "dontshow_videovar");
  }
}

void VideoHelp::PuzzleVideoFun() {
  ShellState& s = e_.state();
  EconomyLevel* level = e_.host().level();
  // Both numbers are set before anything else, since the paid check, the charge key and the link
  // lookup all read them. Without a running level the puzzle number is 0.
  s.skippuzzleNum = level ? level->videoID1() : 0;
  s.gameIdNum = s.ssst;
  if (puzzleVideoPaid()) gotoskipvideoPage();
  else deductvideoPuzzleCoins();
  e_.balances.updateCoins();
}

void VideoHelp::deductvideoPuzzleCoins() {
  ShellState& s = e_.state();
  const PanelView box = videoContainer();
  box.frame("", 2);
  box.show("", true);
  // Looked up after the container has moved to frame 2, so that the clip is the one on that frame.
  const PanelView p{box.clip("mcVideoPuzzle"), s.Language};
  s.selectedState = s.VIDEO_PUZZLE_EARN_COINS;
  s.REQUIRED_VIDEO_PUZZLE_COINS = 1;
  if (s.norestriction) {
    s.isEnoughCoinAvaiable1 = true;
    box.show("", false);
    gotoskipvideoPage();
  } else if (puzzleVideoPaid()) {
    s.isEnoughCoinAvaiable1 = true;
    p.frame("", 3);
    p.lang({"txt1"});
  } else if (s.TotalGemCount >= s.REQUIRED_VIDEO_PUZZLE_COINS) {
    p.frame("", 1);
    if (e_.asksFirst(box, s.dontshow_puzzlevideovar, [this] { deductCoins1(); })) {
      confirmPage(p);
      s.isEnoughCoinAvaiable1 = true;
    }
  } else if (e_.offer.offered()) {
    e_.offer.showInstead(box);
  } else {
    box.show("", false);
    e_.earn.showPage(2);
  }
  if (auto panel = videoContainer().clip("mcVideoPuzzle"))
    panel->addEventListener(EventType::Click, this, "mcVideoPuzzleAction", [this](Event& e) { onVideoClick(e); });
}

void VideoHelp::deductCoins1() {
  ShellState& s = e_.state();
  s.TotalGemCount = intSub(s.TotalGemCount, s.REQUIRED_VIDEO_PUZZLE_COINS);
  e_.store({"TotalGemCount"});
  videoContainer().show("", false);
  e_.balances.updateCoins();
  gotoskipvideoPage();
}

void VideoHelp::gotoskipvideoPage() {
  ShellState& s = e_.state();
  const Economy::ModeList mode = e_.modeList(s.arrpuzzvideoEnabled_Hard, "arrpuzzvideoEnabled_Hard",
                                              s.arrpuzzvideoEnabled_Medium, "arrpuzzvideoEnabled_Medium");
  // Level and puzzle make one key, added once however often the video is opened.
  const Value charge(chargeKey(s.gameIdNum, s.skippuzzleNum));
  if (mode.list->indexOf(charge) < 0) {
    mode.list->push(charge);
    e_.store({mode.field});
  }
  e_.MainStorage();
  // The links are nested: entry 1, then the level, then the puzzle, so level 4 and puzzle 2 read
  // [1][4][2]. A gap at any step gives an empty link and nothing opens. The std::max keeps a
  // negative level from becoming a huge index.
  const Value perLevel = s.arrskipvideoUrl ? s.arrskipvideoUrl->get(1) : Value();
  const Value puzzles = perLevel.isArray() ? perLevel.asArray()->get(static_cast<std::size_t>(std::max(0, s.gameIdNum))) : Value();
  if (auto link = linkAt(puzzles, s.skippuzzleNum); !link.empty()) e_.host().openLink(link);
  e_.balances.updateCoins();
}

void VideoHelp::onVideoClick(Event& e) {
  ShellState& s = e_.state();
  const PanelView p{videoContainer().clip("mcVideoPuzzle"), s.Language};
  if (pressedOn(e, p.object("btnConfirm")) || pressedOn(e, p.object("btnConfirm2"))) {
    if (!s.isEnoughCoinAvaiable1) {
      videoContainer().show("", false);
      s.LevelID = s.VIDEO_PUZZLE_EARN_COINS;
      return e_.earn.showPage(2);
    }
    // Once deductCoins1() has recorded the key, a further press on confirm ends here and opens the
    // video without a second charge.
    if (puzzleVideoPaid()) {
      videoContainer().show("", false);
      return gotoskipvideoPage();
    }
    deductCoins1();
  } else if (pressedOn(e, p.object("btnConfirm1"))) {
    e_.watchAdvert(p);
  } else if (pressedOn(e, p.object("btnClose"))) {
    videoContainer().show("", false);
  } else if (auto box = p.clip("chk_box"); pressedOn(e, box)) {
    e_.flipDontAsk(box, s.dontshow_puzzlevideovar, "dontshow_puzzlevideovar");
  }
}

}  // namespace quorlin
