/*
 * Fetches the promotion feed, decides from it and the saved answers whether to advertise another
 * game, and shows the stored promotion movie as a panel. The three checks end in `requestFeed`,
 * whose reply goes to `readFeed`; that fills the shell state, starts downloads and applies the
 * tests. Downloads pass through `fetchSigned`, which hands on bytes only after their signature
 * verifies. The panel's movie comes from storage, the icon's straight from the download. Button
 * answers go into the shell state and the main save, where later checks find them.
 */
#include "services/promotion.h"

#include <charconv>
#include <cmath>

#include "formats/xml_bridge.h"
#include "persistence/main_save.h"
#include "platform/package.h"
#include "platform/package_movie.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "runtime/scheduler.h"
#include "runtime/trace.h"
#include "services/analytics_events.h"
#include "services/contact_links.h"
#include "services/panel_helpers.h"
#include "services/services_host.h"
#include "services/settings_panel.h"
#include "persistence/shell_state.h"
#include "persistence/version_compare.h"

namespace quorlin {

namespace {

// Wraps a callback so that it runs only while `alive` still has an owner. A reply that arrives
// after the Promotion is gone is dropped before it can touch `this`. The wrapper is not mutable,
// so `fn` must be callable as const.
template <class F>
auto guarded(const std::shared_ptr<bool>& alive, F fn) {
  std::weak_ptr<bool> token = alive;
  return [token, fn](auto&&... args) {
    if (token.lock()) fn(std::forward<decltype(args)>(args)...);
  };
}

constexpr int kRemindLimit = 5;   // from this count on only the leave-level check shows
constexpr int kCloseFrom = 4;     // from this count on the panel offers close for remind later

}  // namespace

// The bounds belong to the later band: an age of exactly one `kDayMs` is "2ND", exactly two is
// "2+". A negative age, as after the clock was set back, counts as "1ST".
std::string dayBand(double ageMs) {
  if (ageMs < Promotion::kDayMs) return "1ST";
  if (ageMs < 2 * Promotion::kDayMs) return "2ND";
  return "2+";
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", "+5", an empty
// text or an overflow gives 0.
int feedInteger(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

Promotion::Promotion(ServicesHost& host, AnalyticsEvents& events) : host_(host), events_(events) {}

Promotion::~Promotion() {
  if (HttpClient* http = host_.http()) {
    http->cancel(iconRequest_);
    http->cancel(movieRequest_);
  }
}

std::string Promotion::movieUrl() const {
  return host_.settings().promotionStore + std::string(kPromotionFolder) + std::string(kPromotionMovieName);
}

// ---- The checks and the feed -------------------------------------------------------------

void Promotion::newGamePromotion1() { requestFeed(PromotionCheck::Icon); }

void Promotion::newgamepromotionHandler() {
  ShellState& st = host_.state();
  const double now = static_cast<double>(host_.scheduler().wallClockMs());
  // The first run, or the first after `resetCampaign` cleared `stvalue`, stamps the start time.
  // This has to precede `dayBand`, so that the age is then 0 and the band "1ST".
  if (!st.stvalue) {
    st.stvalue = true;
    st.entry = now;
    host_.mainSave().store("stvalue");
    host_.mainSave().store("entry");
  }
  st.day = dayBand(std::floor(now - st.entry));
  bookkeeping();
  requestFeed(PromotionCheck::Day);
}

void Promotion::newGamePromotion() {
  bookkeeping();
  requestFeed(PromotionCheck::LeaveLevel);
}

// `promoshowed` is 1 from the moment a panel is placed until a button answers it, then 2. Finding
// 1 here means the last panel was never answered. The checks call this before requesting the feed,
// so that `showTests` sees the updated counts.
void Promotion::bookkeeping() {
  ShellState& st = host_.state();
  if (st.promoshowed != 1) return;
  // A panel left unanswered counts as a remind-later.
  st.SessionNumber = 1;
  st.promoshowed = 2;
  st.SessionCheckFull = static_cast<std::int32_t>(st.SessionNumber);
  st.remindLater = true;
  st.remind_me += 1;
  host_.mainSave().store({"SessionNumber", "promoshowed", "SessionCheckFull", "remindLater", "remind_me"});
}

void Promotion::requestFeed(PromotionCheck check) {
  HttpClient* http = host_.http();
  const std::string& store = host_.settings().promotionStore;
  if (!http || store.empty()) return;
  // The time in the query makes the URL differ between requests, so a cache keyed by URL does not
  // answer with an old feed.
  const auto since = static_cast<long long>(host_.scheduler().now());
  const std::string url = store + std::string(kPromotionFolder) + std::string(kPromotionFeed) + "?" +
                          std::to_string(since);
  http->getText(url, HttpTextHandlers{nullptr, guarded(alive_, [this, check](std::string text) {
                                        auto feed = parseXml(text);
                                        if (!feed) return trace("promotion feed: " + feed.error());
                                        readFeed(check, feed.value());
                                      }),
                                      [](const std::string& error) { trace("promotion feed: " + error); }});
}

bool Promotion::gatePassed() const {
  const ShellState& st = host_.state();
  return host_.settings().ownStoreId != st.promotedStoreId && st.LearderValue >= 3;
}

bool Promotion::newCampaign() const {
  const ShellState& st = host_.state();
  return st.newGamelaunch == "YES" && st.ChangeIdNewCheck < st.ChangeIdNewgame;
}

void Promotion::resetCampaign() {
  ShellState& st = host_.state();
  // The day count restarts only if the player had been reminded at least once. Clearing `stvalue`
  // lets the next day check stamp a new start; `st.day` keeps its band until then.
  if (st.remind_me >= 1) {
    st.stvalue = false;
    st.entry = 0;
  }
  st.dont_showN = false;
  st.remindLater = false;
  st.remind_me = 0;
  st.get_now = false;
  host_.mainSave().store({"stvalue", "entry", "dont_showN", "remindLater", "remind_me", "get_now"});
}

// Each check reads only part of the feed. The Day check does not read `PromoID`, so its gate works
// with the id left in the state by an Icon or LeaveLevel check; the Icon check stops after its
// download and never shows a panel.
void Promotion::readFeed(PromotionCheck check, const XmlElement& feed) {
  ShellState& st = host_.state();
  auto value = [&feed](const char* element) { return feed.childAttribute(element, "id"); };
  st.newGamelaunch = value("NewGameLaunch");
  st.newGamelaunchLink = value("NewGamelink");
  st.MaxsessionIdNewgame = feedInteger(value("MaxsessionId"));
  if (check != PromotionCheck::Day) st.promotedStoreId = value("PromoID");
  if (check != PromotionCheck::Icon) {
    st.ChangeIdNewgame = value("ChangeId");
    st.NewgameNameId = value("NewGameName");
    st.FullPromotionVersion = value("Quorlin");
  }
  const bool otherGame = st.newGamelaunch == "YES" && host_.settings().ownStoreId != st.promotedStoreId;
  if (check == PromotionCheck::Icon) {
    if (otherGame) loadIcon();
    return;
  }
  // Nothing waits for this download. A panel shown further down may therefore still use the copy
  // stored earlier.
  if (check == PromotionCheck::Day && feedInteger(st.FullPromotionVersion) > st.FullPromotion)
    downloadFullPromotionString();
  if (!gatePassed()) return;
  if (otherGame) loadIcon();
  // The reset comes before `showTests`, so that old refusals and reminders do not hold back a new
  // campaign. On a Day check beyond the first band it ends the check without a panel.
  if (newCampaign()) {
    resetCampaign();
    if (check == PromotionCheck::Day && st.day != "1ST") return;
  }
  if (showTests(check)) showStoredPromotionMovie();
}

// Not a pure test: a true result can store `lastVer` or clear `remindLater`. In the first band
// each higher app version passes once: with `lastVer` 1.2 and the app at 1.3 it returns true and
// stores 1.3, and the next call falls through to the reminder rules. A version that is no decimal
// falls through as well.
bool Promotion::showTests(PromotionCheck check) {
  ShellState& st = host_.state();
  if (check == PromotionCheck::Day && st.day == "1ST") {
    if (auto version = readDecimal(st.CurrentVer); version && st.lastVer < *version) {
      st.lastVer = *version;
      host_.mainSave().store("lastVer");
      return true;
    }
  }
  const bool remindTest = check == PromotionCheck::LeaveLevel ? st.remind_me >= kRemindLimit
                                                              : st.remind_me < kRemindLimit;
  if (st.newGamelaunch != "YES" || st.dont_showN || !remindTest) return false;
  if (!st.remindLater) return true;
  // After a reminder the panel waits for a number of sessions set by the feed: with
  // `SessionCheckFull` 1 and a maximum of 3, it is due from session 5. The 64-bit sum cannot
  // overflow on a huge feed value.
  const auto due = static_cast<std::int64_t>(st.SessionCheckFull) + st.MaxsessionIdNewgame + 1;
  if (static_cast<std::int64_t>(st.SessionNumber) < due) return false;
  st.remindLater = false;
  host_.mainSave().store("remindLater");
  return true;
}

// ---- The promotion movie -----------------------------------------------------------------

void Promotion::fetchSigned(HttpRequestId& request, std::function<void(Bytes, Bytes)> done) {
  // Two requests run in sequence, the file and then its ".sig", and `done` runs only when both
  // have arrived and verify. `slot` points to the member holding the request id, so the second
  // request replaces the first there, and a new call or the destructor cancels whichever is in
  // progress. The guard keeps `slot` from being used after the object is gone.
  HttpClient* http = host_.http();
  if (!http || host_.settings().promotionStore.empty()) return;
  http->cancel(request);  // a load still in progress is replaced
  const std::string url = movieUrl();
  HttpRequestId* slot = &request;
  auto failed = [](const std::string& e) { trace("promotion movie: " + e); };
  request = http->get(
      url + "?", HttpHandlers{nullptr, guarded(alive_, [this, url, slot, done, failed](Bytes bytes) {
                                auto verify = [this, bytes, done](Bytes signature) {
                                  const auto& key = host_.settings().packagePublicKey;
                                  // With no public key configured every download is refused.
                                  if (!key || !verifyPackage(kPromotionMovieName, bytes, signature, *key))
                                    return trace("promotion movie: refused, its signature does not verify");
                                  done(bytes, signature);
                                };
                                *slot = host_.http()->get(
                                    url + ".sig?", HttpHandlers{nullptr, guarded(alive_, verify), failed});
                              }),
                              failed});
}

void Promotion::downloadFullPromotionString() {
  fetchSigned(movieRequest_, [this](Bytes bytes, Bytes signature) {
    Storage* storage = host_.storage();
    if (!storage) return;
    Status stored = storeDownloadedPackage(*storage, kPromotionMovieName, bytes, signature,
                                           host_.settings().packagePublicKey);
    if (!stored) return trace("promotion movie: not stored: " + stored.error());
    ShellState& st = host_.state();
    // Recorded only after the movie is stored. After a failure the old number stays, so the next
    // Day check sees the feed's version as newer and downloads again.
    st.FullPromotion = feedInteger(st.FullPromotionVersion);
    host_.mainSave().store("FullPromotion");
  });
}

// Loads the same file as the movie download but under its own request id, so neither cancels the
// other. The bytes are used from memory and not stored.
void Promotion::loadIcon() {
  fetchSigned(iconRequest_, [this](Bytes bytes, Bytes) {
    auto package = decodePackage(bytes);
    if (!package) return trace("promotion icon: " + package.error());
    MovieLoad load = loadPackageMovie(package.value());
    if (!load) return trace("promotion icon: " + load.error);
    iconMovie_ = load.movie;
    promotionClasses_ = std::make_shared<ClassSpace>();
    promotionClasses_->addMovie(iconMovie_);
    // `graphicsLoaded1`
    host_.state().newGameIconLoaded = true;
    iconmc_ = getClassA("newgame1");
    if (iconmc_) iconmc_->setName("iconmc");
  });
}

// Searches the promotion's classes first, then the shell's own. A clip made without a symbol
// counts as not found, and the search goes on.
MovieClipPtr Promotion::getClassA(std::string_view className) {
  for (const auto& space : {promotionClasses_, host_.classes()}) {
    if (!space) continue;
    auto clip = space->create(className);
    if (clip && clip.value()->symbol()) return std::move(clip).value();
  }
  return nullptr;
}

void Promotion::showStoredPromotionMovie() {
  Storage* storage = host_.storage();
  const std::string name(kPromotionMovieName);
  if (!storage || !storage->exists(name)) return;
  ShellState& st = host_.state();
  auto package = loadStoredPackage(*storage, name, host_.settings().packagePublicKey);
  if (!package) {
    trace("promotion movie: the stored copy is refused and deleted: " + package.error());
    // Any feed version from 1 up now counts as newer, so a later Day check fetches a fresh copy.
    st.FullPromotion = 0;
    host_.mainSave().store("FullPromotion");
    return;
  }
  MovieLoad load = loadPackageMovie(package.value());
  if (!load) return trace("promotion movie: " + load.error);
  NewgameComplete(load.movie);
}

void Promotion::NewgameComplete(MoviePtr movie) {
  ShellState& st = host_.state();
  // The campaign is marked as seen before the tests below, so `newCampaign` no longer reports it
  // even if no panel is placed this time.
  st.ChangeIdNewCheck = st.ChangeIdNewgame;
  host_.mainSave().store("ChangeIdNewCheck");
  const bool onLevelPage = host_.root().currentLabel() == "game page";
  // On the level page the panel may appear only while the loaded level is in its "cong" scene.
  if (onLevelPage && !(host_.levelLoaded() && host_.levelScene() == "cong")) return;
  // One panel at a time: a panel still on screen stays.
  if (panel_ && panel_->parent()) return;
  auto classes = std::make_shared<ClassSpace>();
  classes->addMovie(movie);
  auto made = classes->create(kPromotionMovieName);
  if (!made || !made.value()->symbol()) return trace("promotion movie: no panel symbol");
  MovieClipPtr root = std::move(made).value();
  auto holder = findClip(host_.root(), "NG");
  if (!holder) return;
  // Saved at once, so an app closed with the panel open is still recognised as unanswered by
  // `bookkeeping` on the next run.
  st.promoshowed = 1;
  host_.mainSave().store("promoshowed");
  events_.logMoreGameTitlePage(st.NewgameNameId + " " + st.day + "DAY " + "promotionshow");
  panelClasses_ = classes;
  panel_ = root;
  panel_->setName("promotion");
  holder->setVisible(true);
  holder->addChild(panel_);
  const std::string& lang = st.Language;
  languageFrames(*panel_, lang, {"txt", "remind_mc", "dont_mc", "newReleaseButton_mc.newReleaseButton"});
  wire(wires_, *panel_, "newReleaseButton_mc.newReleaseButton", EventType::Click, "newgamenavigate",
       [this] { newgamenavigate(); });
  wire(wires_, *panel_, "remind_mc", EventType::Click, "remindFun", [this] { remindFun(); });
  wire(wires_, *panel_, "dont_mc", EventType::Click, "dontmcFun", [this] { dontmcFun(); });
  // Close shares the handler of remind later, so closing the panel counts as a reminder.
  wire(wires_, *panel_, "close_mc", EventType::Click, "remindFun", [this] { remindFun(); });
  setVisibleAt(*panel_, "close_mc", false);
  setVisibleAt(*panel_, "remind_mc", false);
  if (auto intro = findClip(*panel_, "newReleaseButton_mc")) {
    // The answers stay hidden until the intro reaches its last frame, whose script reveals one of
    // them.
    intro->addFrameScript(intro->totalFrames(), [this] { newReleaseButton_mcFun(); });
    intro->gotoAndPlay(2);
  }
  refreshTitleBadge();
}

void Promotion::newReleaseButton_mcFun() {
  if (!panel_) return;
  if (auto intro = findClip(*panel_, "newReleaseButton_mc")) intro->stop();
  const ShellState& st = host_.state();
  setVisibleAt(*panel_, st.remind_me >= kCloseFrom ? "close_mc" : "remind_mc", true);
  languageFrames(*panel_, st.Language, {"close_mc", "remind_mc"});
}

void Promotion::refreshTitleBadge() {
  if (host_.root().currentLabel() != "Title") return;
  applyBadge(findClip(host_.root(), "exm").get(), host_.state());
}

// `panel_` keeps the clip after removal; `NewgameComplete` therefore tests for a parent, not for
// null.
void Promotion::takePanelOut() {
  if (panel_ && panel_->parent()) panel_->parent()->removeChild(*panel_);
}

// The band and "DAY" run together: name "Game", band "2ND" and tail "dont_show" give "Game 2NDDAY
// dont_show".
std::string Promotion::answerText(const std::string& tail) const {
  const ShellState& st = host_.state();
  return st.NewgameNameId + " " + st.day + "DAY " + tail;
}

void Promotion::newgamenavigate() {
  ShellState& st = host_.state();
  st.promoshowed = 2;
  host_.playSound("arrowsnd");
  openWebLink(host_, st.newGamelaunchLink);
  // Blocks the reminder rules until `resetCampaign` clears it; the once-per-version path of the
  // first band does not look at it.
  st.dont_showN = true;
  st.get_now = true;
  takePanelOut();
  host_.mainSave().store({"promoshowed", "dont_showN", "get_now"});
  events_.logMoreGameTitlePage(answerText(" installed remindme" + std::to_string(st.remind_me) + " time"));
}

void Promotion::remindFun() {
  ShellState& st = host_.state();
  st.promoshowed = 2;
  // Both counts restart from zero: with a feed maximum of 3 the panel is due again from session 4.
  st.SessionNumber = 0;
  st.SessionCheckFull = 0;
  st.remindLater = true;
  takePanelOut();
  glitterFun();
  // Raised before the save and the event, so both carry the new count: the second reminder is
  // logged as "remind_later 2".
  st.remind_me += 1;
  host_.mainSave().store({"promoshowed", "SessionNumber", "SessionCheckFull", "remindLater", "remind_me"});
  events_.logMoreGameTitlePage(answerText("remind_later " + std::to_string(st.remind_me)));
}

void Promotion::dontmcFun() {
  ShellState& st = host_.state();
  takePanelOut();
  st.promoshowed = 2;
  st.dont_showN = true;
  host_.mainSave().store({"promoshowed", "dont_showN"});
  glitterFun();
  events_.logMoreGameTitlePage(answerText("dont_show"));
}

void Promotion::glitterFun() {
  if (!glitter_) {
    glitter_ = host_.libraryClip("glitter");
    if (!glitter_) return;
    glitter_->setName("glitter");
  }
  auto holder = findClip(host_.root(), "GL");
  auto mc = findClip(*glitter_, "mc");
  if (!holder || !mc) return;
  holder->addChild(glitter_);
  // The scripts sit on a child of the effect; a strong pointer in them would let the clip keep
  // itself alive.
  std::weak_ptr<MovieClip> effect = glitter_;
  auto glitterFun1 = [effect] {
    if (auto g = effect.lock()) {
      g->setVisible(true);
      if (auto inner = findClip(*g, "mc")) inner->gotoAndPlay(2);
    }
  };
  mc->addFrameScript("a1", glitterFun1);
  // At "a2" the effect takes itself off the stage; `glitter_` still holds it for the next answer.
  mc->addFrameScript("a2", [effect] {
    auto g = effect.lock();
    if (!g) return;
    if (auto inner = findClip(*g, "mc")) inner->stop();
    g->setVisible(false);
    if (g->parent()) g->parent()->removeChild(*g);
  });
  glitterFun1();  // the effect stands on its label "a1"
}

}  // namespace quorlin
