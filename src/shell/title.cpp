// The title set-up frame "Maintitle" and the title screen "Title" with its buttons.
#include <algorithm>

#include "platform/links.h"
#include "runtime/text_field.h"
#include "shell/languages.h"
#include "economy/economy.h"
#include "services/contact_links.h"
#include "services/game_services.h"
#include "shell/shell.h"
#include "persistence/version_compare.h"

namespace quorlin {

namespace {

// One row per help panel: the clip name it gets, the class it is made from, the holder clip it
// goes into and the state fields to reset. The reset list does not own its values; they last as
// long as the table they are written in.
struct HelpPanel {
  const char* field;
  const char* className;
  const char* holder;
  std::initializer_list<std::pair<const char*, Value>> reset;
};

// A row's position is also its index in helpPanels_, so reordering rows changes which slot holds
// which panel, and a new row needs a slot there.
const HelpPanel kHelpPanels[] = {
    {"mcHintPuzzleContainer1", "mcHintPuzzleContainer_mc1", "Hmc2",
     {{"HpuzzNo1", 0}, {"isHintEnoughCoinAvaiable", false}, {"isHintEnoughCoinAvaiable1", false},
      {"BZoomID1", 0}}},
    {"mcSkipPuzzleContainer", "mcSkipPuzzleContainer_mc", "Smc1", {{"isEnoughCoinAvaiable", false}, {"SpuzzNo", 0}}},
    {"mcSkiplevelContainer", "levelskip_mc", "Lskip", {{"isLevelEnoughCoinAvaiable", false}}},
    {"mcWalkthrough", "mcWalkthrough_mc", "Wmc1", {{"isEnoughCoinAvaiable_Walkthrough", false}}},
    {"mcVideoPuzzleContainer", "mcVideoPuzzleContainer_mc", "Vmc1", {{"isEnoughCoinAvaiable1", false}}},
    {"mcHintPuzzleContainer", "mcHintPuzzleContainer_mc", "Hmc1", {{"HpuzzNo", 0}, {"BZoomID", 0}}},
};

// Valid indexes run from 0 to n - 1, so a caller that counts from 1 asks for one more than it
// needs.
ArrayPtr emptyTexts(std::size_t n) {
  auto a = std::make_shared<Array>();
  for (std::size_t i = 0; i < n; ++i) a->push(Value(""));
  return a;
}

}  // namespace

// Ends by timing the move to gotoLanguage1. A return before that, on a halt or a clip that cannot
// be made, leaves the timer unset.
void Shell::maintitleFrame() {
  state_.SessionNumber = state_.SessionNumber + 1;
  save_.store("SessionNumber");
  save_.MainStorage();
  // hidekey turns true only while hidekey2 is still false. With LearderValue 0 the else branch
  // sets hidekey2, so a later pass with LearderValue 3 gives hidekey false again; with 3 on the
  // first pass hidekey is true and hidekey2 stays false.
  if (state_.LearderValue != 0 && !state_.hidekey2) {
    state_.hidekey = true;
  } else {
    state_.hidekey = false;
    state_.hidekey2 = true;
  }
  save_.store("hidekey");
  save_.store("hidekey2");
  gameServices().analytics.logPlayerEntryEvent();
  if (auto offer = clip("offermc")) {
    offer->setVisible(false);
    offer->gotoAndStop(1);
  }
  if (state_.halfhrpurchase || state_.onehrpurchase)
    timers_.timeout(500, [this] {
      // The shell may halt during the 500 ms, so the flag is read when the timer fires.
      if (!halted_) dailyofferinitTime();
    });
  setVisible("playerpopup", false);
  if (state_.LangPanelSaw && !state_.playertype && !state_.adsshow) playerfun();

  if (!(slide_ = getClass("slide"))) return;
  slide_->setName("Slide");
  economy().stars.setStrip(slide_);
  state_._pmouseOver = false;
  calEarnPage();
  if (halted_) return;
  state_.gemsvalue = 0;
  state_.videoseen = false;

  for (std::size_t i = 0; i < std::size(kHelpPanels); ++i) {
    const HelpPanel& p = kHelpPanels[i];
    // A panel is made only while its slot is empty; a later pass keeps the same clip and only
    // hides, rewinds and resets it.
    if (!helpPanels_[i] && !(helpPanels_[i] = getClass(p.className))) return;
    helpPanels_[i]->setName(p.field);
    if (auto holder = clip(p.holder)) holder->addChild(helpPanels_[i]);
    helpPanels_[i]->setVisible(false);
    helpPanels_[i]->gotoAndStop(1);
    for (const auto& [field, value] : p.reset) (void)state_.set(field, value);
  }
  // One walkthrough link per level and the puzzle-video links per level; none published yet.
  state_.arrWalkthroughUrl = emptyTexts(static_cast<std::size_t>(ShellState::kLevels) + 1);
  // The links are reached as [1][level][k], with k from 0 to 5. Index 0 of both outer arrays is a
  // filler, so that levels count from 1.
  auto perLevel = std::make_shared<Array>();
  perLevel->push(Value(""));
  for (int n = 1; n <= ShellState::kLevels; ++n) perLevel->push(Value(emptyTexts(6)));
  state_.arrskipvideoUrl = std::make_shared<Array>(Array{Value(""), Value(perLevel)});
  state_.setlangvar = false;
  timers_.timeout(kTitleHopMs, [this] { gotoLanguage1(); });
}

// Runs from the title timer: a player who has not been through the language panel goes to
// "LangBg", the others to "Title".
void Shell::gotoLanguage1() {
  if (halted_) return;
  if (!state_.LangPanelSaw) {
    newgamepromotionHandler();
    gotoAndStop("LangBg");
    return;
  }
  // Moving from 1 to 2 makes the update popup show once: with 2 stored, the next pass skips it.
  if (state_.panelvis == 1) {
    state_.panelvis = 2;
    save_.store("panelvis");
    setVisible("updatepop", true);
  }
  newgamepromotionHandler();
  gotoAndStop("Title");
}

void Shell::titleFrame() {
  // Saves of an earlier release may still lead to its profile screen.
  if (state_.ProfileEnter.isBoolean() && !state_.ProfileEnter.asBoolean()) {
    // profilePanelFrame sets ProfileEnter to true and comes back to "Title", so the second entry
    // passes this test and does not loop.
    gotoAndStop("profilepanel");
    return;
  }
  // A player name from an earlier release's profile; a player without one gets the default.
  if (state_.nameStr.empty()) state_.nameStr = "Player0001";
  CheckPlayGamesServices();
  // Left by declarationFrame when a save was lost or restored; the reset keeps it from showing
  // again on the next visit to the title.
  if (startupNotice_) {
    ShowNotiPop(*startupNotice_);
    startupNotice_.reset();
  }
  const std::pair<const char*, void (Shell::*)()> buttons[] = {
      {"pigmc", &Shell::pfunn},          {"newsbtn", &Shell::onclicknews},
      {"setting_mc1", &Shell::onclicksetting}, {"mcearn", &Shell::onEarnFun2},
      {"mcearn2", &Shell::onEarnFun33},  {"mcearn3", &Shell::onEarnFun22},
      {"mcearn4", &Shell::onEarnFun24},  {"earnbtn2", &Shell::onEarnFun2}};
  // The name serves as both the clip's path and the listener's name. The handler is copied into
  // the lambda, since the table is gone once this method returns.
  for (const auto& [name, handler] : buttons)
    onPress(name, name, [this, handler = handler] { (this->*handler)(); });
  setVisible("privacy", false);
  setVisible("settingPanels", false);
  // The store pages of the maker's other games, for the level-complete panel's promotion bar.
  state_.newpromarr = emptyTexts(14);
  const auto& links = services_.settings.otherGameLinks;
  // Link k - 1 goes to slot k and slot 0 stays empty. With 3 links, slots 1 to 3 are filled and 4
  // to 13 keep their empty text.
  for (std::size_t k = 1; k <= 13 && k <= links.size(); ++k) state_.newpromarr->set(k, Value(links[k - 1]));
  // Written only when the save has no star array, so stars already earned are kept. Index 0 is a
  // filler, as levels count from 1.
  if (!save_.has("StarArray1")) {
    auto stars = std::make_shared<Array>();
    for (int n = 0; n <= ShellState::kLevels; ++n) stars->push(Value(0));
    state_.StarArray1 = stars;
    save_.store("StarArray1");
  }
  state_.CloudCheck1 = false;
  freeSpinWheel();
  if (halted_) return;
  if (auto box = clip("timebox")) box->gotoAndStop(1);
  timevis();
  timeformat();
  setVisible("creditpage", false);
  onPress("credit_btn", "credit_btnFun", [this] { credit_btnFun(); });
  onPress("creditpage.clbtn", "close", [this] {
    setVisible("creditpage", false);
    ClickSound();
  });
  // Holding the credits stops their scroll until the release: a hold acts on the press itself.
  if (auto hold = find("creditpage.hold11")) {
    hold->addEventListener(EventType::PointerDown, this, "hold_btnFun",
                           [this](Event&) { if (auto c = clip("creditpage")) c->stop(); });
    hold->addEventListener(EventType::MouseUp, this, "hold_btnFun11",
                           [this](Event&) { if (auto c = clip("creditpage")) c->play(); });
  }

  bool news = state_.LearderValue >= 3;
  setVisible("newsbtn", news);
  setVisible("News", news);
  setVisible("txt", news);
  if (auto exm = find("exm")) exm->setAlpha(news ? 1 : 0);

  onPress("promotion", "promotionFun", [this] { promotionFun(); });
  onPress("sharebtn", "shareGameFun", [this] { shareGameFun(); });
  setVisible("start_mc", true);
  updateCoins();
  // Cleared after use, so the call is made once for each time the flag is raised.
  if (state_.setlangvar) {
    settingFFun1();
    state_.setlangvar = false;
  }
  showBadge(*this);
  onPress("levelbtn", "levelbtnFun", [this] { levelbtnFun(); });

  // The label and onclickstartFun both ask continueLevel, so the number shown is the level that
  // starts.
  if (auto label = std::dynamic_pointer_cast<TextField>(find("start_mc.ltxt.vTxt2")))
    label->setText(std::to_string(continueLevel()));
  // A player who never opened a level has nothing to continue: the button reads "Play" until
  // the first level is loaded, and starts the level its label names either way.
  setVisible("start_mc.txt", state_.adsshow);
  setVisible("start_mc.firstTxt", !state_.adsshow);
  if (auto start = find("start_mc")) start->setMouseEnabled(true);
  onPress("start_mc", "onclickstartFun", [this] { onclickstartFun(); });
  toLanguageFrame(*this, {"showlead.txt", "txt1", "txt2", "txt3"});
  onPress("showlead", "showLeaderBoard", [this] { showLeaderBoard(); });
  if (auto v = std::dynamic_pointer_cast<TextField>(find("vTxt"))) v->setText(state_.ver_bit);
  deleteOutdatedPackages();
}

// Also writes the limited number back to the state, without saving it: 73 becomes 50, and -4
// becomes 0, which then gives ssst.
int Shell::continueLevel() {
  // A saved value is not trusted: above 50 it is the last level, below 0 it counts as unset.
  state_.lastEntryNo = std::clamp(state_.lastEntryNo, 0, ShellState::kLevels);
  return state_.lastEntryNo == 0 ? state_.ssst : state_.lastEntryNo;
}

void Shell::showBadge(DisplayObjectContainer& screen) {
  // The raw pointer is held by a temporary and is good only for the length of this call.
  applyBadge(std::dynamic_pointer_cast<MovieClip>(screen.find("exm")).get(), state_);
}

void Shell::onclickstartFun() {
  soundStop();
  ClickSound();
  // Must be set before the move: gamePageFrame picks the record and the info page by ssst, then
  // copies it to lastEntryNo.
  state_.ssst = continueLevel();
  save_.store("ssst");
  save_.MainStorage();
  gotoAndStop("game page");
}

void Shell::levelbtnFun() {
  soundStop();
  ClickSound();
  gotoAndStop("selectionLevel");
}

void Shell::promotionFun() {
  ClickSound();
  // The address is put in urlGet_ before askFun runs; no page is opened here directly.
  urlGet_ = services_.settings.developerPage;
  askFun();
}

void Shell::shareGameFun() {
  ClickSound();
  // With no text to share, the click is heard and nothing else happens.
  if (auto text = shareText(services_.settings.storePage)) services_.links.share(*text);
}

}  // namespace quorlin
