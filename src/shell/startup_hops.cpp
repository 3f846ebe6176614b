// The start-up hops from "purchase" to "Maintitle": each frame does its group of duties and a
// one-shot timeout moves the shell on. The UI library and the design movie are loaded here.
#include "platform/analytics.h"
#include "platform/lifecycle.h"
#include "platform/push.h"
#include "runtime/stage.h"
#include "runtime/trace.h"
#include "persistence/restore.h"
#include "shell/cloud_sync.h"
#include "services/game_services.h"
#include "shell/shell.h"
#include "shell/shell_clips.h"

namespace quorlin {

bool Shell::loadLibraryMovie(std::string_view name, bool required) {
  MovieLoad load = libraryAhead_.take(services_.contentDir / (std::string(name) + ".json"));
  if (!load) {
    const std::string message = "The movie \"" + std::string(name) + "\" could not be loaded: " + load.error;
    if (required) showError(message);
    else trace("shell: " + message);
    return false;
  }
  classes_->addMovie(load.movie);
  registerShellClips(*classes_, *load.movie);
  for (const auto& [soundName, sound] : load.movie->sounds()) services_.soundLibrary.add(sound);
  return true;
}

void Shell::purchaseFrame() {
  if (!loadLibraryMovie(kLibraryMovie)) return;
  state_.designMovieList = std::make_shared<Array>(Array{Value("DesignPanel")});
  state_._appId = services_.lifecycle.descriptor().id;
  state_._urlStr = services_.settings.storePage;
  setVisible("settingPanels", false);
  hop(kStartupHopMs, "ganalytics");
}

void Shell::ganalyticsFrame() {
  if (state_.onehrpurchase)
    timers_.timeout(500, [this] {
      if (!halted_) dailyofferinitTime();
    });
  hintchange(state_, save_, [this] { updateCoins(); });
  // The games service's sign-in and the cloud save start from this state.
  state_.isSignInFailed = true;
  state_.isConnectedToGames = false;
  state_.isAutoCheck = false;
  state_.LoadAndSave = false;
  CheckPlayGamesServices();
  state_.isSaving = false;
  state_.isLoading = false;
  state_.CloudCoinCount = state_.CloudGemCount = state_.CloudLevelCount = 0;
  state_.CloudSkipCount = state_.CloudHintCount = state_.CloudKeyCount = 0;
  state_.CloudOrLocal = 0;
  if (auto page = clip("SYNC_POP.cloud_alert")) page->gotoAndStop(1);
  if (auto mc = clip("saveMc.mc")) mc->gotoAndStop(1);
  if (services_.analytics) services_.analytics->initialise();
  hop(kAnalyticsHopMs, "admob");
}

void Shell::admobFrame() {
  HttpClient* http = services_.http;
  // `monitor` follows the network for the adverts.
  if (http && !monitor_) {
    monitor_ = std::make_unique<NetworkMonitor>(*http, services_.stage.scheduler(), services_.settings.probe);
    monitor_->setStatusHandler([this](bool available) { onConnection(available); });
    monitor_->start();
  }
  state_.IWantToSeeVideoNow = false;
  state_.rewardbtnclk = false;
  state_.isNetworkFailed = false;
  state_.videoads = services_.settings.interstitialUnit;
  state_.Rewaredvideoads = services_.settings.rewardedUnit;
  state_.Rewaredvideoads1 = services_.settings.rewardedKeyUnit;
  InitAdverts();
  // The two monitors of the cloud-save probes; each runs only while a probe waits.
  if (http) cloud_->makeMonitors(*http);
  hop(kStartupHopMs, "promote");
}

void Shell::promoteFrame() {
  if (PushNotifications* push = services_.push; push && push->supported()) {
    PushConfig config;
    config.categories.push_back(
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}});
    config.channels.push_back({"test_channel", "Test Channel"});
    push->setup(config, [](AuthorisationStatus) {});
    switch (push->authorisationStatus()) {
      case AuthorisationStatus::Authorised:
        push->registerForNotifications([](const std::string&) {}, [](const std::string&) {});
        break;
      case AuthorisationStatus::NotDetermined:
        if (!state_.isNotificationDenied) push->requestAuthorisation();
        break;
      case AuthorisationStatus::Denied:
        state_.isNotificationDenied = true;
        save_.store("isNotificationDenied");
        save_.MainStorage();
        break;
    }
  }
  gameServices().adverts.consentInformation_checked();
  state_.s = false;
  hop(kStartupHopMs, "coremob");
}

void Shell::coremobFrame() {
  state_.version = services_.lifecycle.descriptor().versionNumber;
  state_.MyOS = state_.MyManufacturer = state_.MyModel = "";
  state_.MyMess = state_.GameName = state_.subj = state_.MySpecs = "";
  ContactDetails();
  hop(kStartupHopMs, "preloader");
}

void Shell::preloaderFrame() {
  backKeyRegistered_ = true;
  services_.lifecycle.setBackKeyDefaultSuppressed(true);
  setVisible("exit_panel", false);
  if (auto page = clip("exit_panel.mv2.mc")) page->gotoAndStop(1);
  onPress("adspanel.test_btn", "ShowFun", [this] { ShowFun(); });
  langh();
  state_.FullPromotionVersion = "";
  newGamePromotion1();
  state_.idvalue = 0;
  newgamepromotionHandler();
  state_.EFFNO = -1;
  loadDesignMovie();
  if (halted_) return;
  onPress("cantUse_Panel.closeBtn", "closepanel", [this] {
    setVisible("cantUse_Panel", false);
    ClickSound();
  });
  setVisible("cantUse_Panel", false);
  hop(kStartupHopMs, "Maintitle");
}

void Shell::loadDesignMovie() {
  state_.EFFNO = state_.EFFNO + 1;
  Value name = state_.designMovieList ? state_.designMovieList->get(static_cast<std::size_t>(state_.EFFNO))
                                      : Value();
  // The design movie only adds clips to the shell's screens: one that cannot be loaded is not
  // reported, and the start-up goes on by the preloader's own hop, without the menu music here.
  if (!name.isString() || !loadLibraryMovie(name.asString(), false)) return;
  graphicsLoaded();
}

void Shell::graphicsLoaded() {
  if (state_.designMovieList &&
      static_cast<std::size_t>(state_.EFFNO) + 1 < state_.designMovieList->length()) {
    loadDesignMovie();
    return;
  }
  timers_.timeout(kDesignLoadedHopMs, [this] {
    if (halted_) return;
    gamesound1();
    // A late completion only starts the music: the title set-up runs once.
    if (currentFrame() <= frameOf("Maintitle")) gotoAndStop("Maintitle");
  });
}

}  // namespace quorlin
