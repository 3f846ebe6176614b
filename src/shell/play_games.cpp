// The games service from the shell: the availability check and initialisation, automatic and
// button sign-in, sign-out as an account switch, the leaderboard and the sign-in popup.
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/cloud_sync.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

// Milliseconds between a confirmed sign-out and the sign-in that follows it.
constexpr double kSignInAfterSignOutMs = 250;

}  // namespace

// gamesAvailable calls this at every check, so the flag keeps the listener from being built and
// set twice.
void Shell::installGamesListener() {
  if (listenersInstalled_) return;
  listenersInstalled_ = true;
  std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
  // Wraps a handler so that it holds the shell only weakly: an answer that comes after the shell
  // is gone does nothing.
  auto on = [weak](auto fn) {
    return [weak, fn](auto&&... args) {
      if (auto s = weak.lock()) fn(*s, args...);
    };
  };
  GamesServiceListener l;
  l.initialised = on([](Shell& s) { s.initialisedHandler(); });
  l.signInSuccess = on([](Shell& s) { s.signInSuccessHandler(); });
  // A failure counts only once initialisedHandler has run; one reported before that leaves
  // isSignInFailed as it was.
  l.signInFailed = on([](Shell& s, const std::string&) {
    if (s.signInListening_) s.state_.isSignInFailed = true;
  });
  l.signOutSuccess = on([](Shell& s) { s.gameServices_signOutSuccessHandler(); });
  l.playerLoaded = on([](Shell& s, const Player& p) { s.cloud_->setCurrentPlayer(p.id); });
  l.listSuccess = on([](Shell& s, const std::vector<SavedGame>& g) { s.cloud_->loadSuccessHandler(g); });
  // A failed listing does not end the check: it goes on with OpenSaveGame, while open, create and
  // save errors go to cloudCheckFailed.
  l.listError = on([](Shell& s, const std::string&) { s.cloud_->OpenSaveGame(); });
  l.openSuccess = on([](Shell& s, const std::vector<SavedGame>& g) { s.cloud_->savedGamesOpenSuccessHandler(g); });
  l.openError = on([](Shell& s, const std::string& e) { s.cloud_->cloudCheckFailed("open: " + e); });
  l.createSuccess = on([](Shell& s, const std::vector<SavedGame>& g) { s.cloud_->savedGamesCreateSuccessHandler(g); });
  l.createError = on([](Shell& s, const std::string& e) { s.cloud_->cloudCheckFailed("create: " + e); });
  l.saveSuccess = on([](Shell& s) { s.cloud_->savedGamesSaveSuccessHandler(); });
  // The automatic flag is cleared first, so cloudCheckFailed already runs with it off.
  l.saveError = on([](Shell& s, const std::string& e) {
    s.state_.isAutoCheck = false;
    s.cloud_->cloudCheckFailed("upload: " + e);
  });
  l.conflict = on([](Shell& s, const SavedGame&) { s.cloud_->cloudCheckFailed("upload: conflict"); });
  services_.gamesService->setListener(std::move(l));
}

// The listener is set before the check, so it is in place before a caller initialises or signs in.
// False means no service, one not offered, or a check without success; a resolvable failure also
// opens the service's dialog.
bool Shell::gamesAvailable() {
  GamesService* games = services_.gamesService;
  if (!games || !games->offered()) return false;
  installGamesListener();
  Availability a = games->checkAvailability();
  if (a.code == AvailabilityCode::Success) return true;
  // The next entry of the title tries again.
  if (a.resolvable) games->showResolutionDialog(a.code);
  return false;
}

// The answer arrives later in initialisedHandler, which decides whether to sign in.
void Shell::CheckPlayGamesServices() {
  if (!gamesAvailable()) return;
  services_.gamesService->initialise(true);
}

void Shell::CheckPlayGamesIntalled() {
  if (gamesAvailable()) services_.gamesService->signIn();
}

// Listening starts before the session test, so even when SessionNumber is 0 and nothing more
// happens here, a later sign-in by button is still handled.
void Shell::initialisedHandler() {
  signInListening_ = true;
  // Not before the title has counted a start, nor after a promotion's remind-later answer.
  if (state_.SessionNumber < 1) return;
  if (!services_.gamesService->isSignedIn()) {
    services_.gamesService->signIn();
    return;
  }
  signedInSetup(false);
}

void Shell::signInSuccessHandler() {
  if (signInListening_) signedInSetup(true);
}

// Shared end of both ways to be signed in: found so at initialisation (false) or after a sign-in
// (true). logcheck lets the score go out from here once, however often the player signs in again.
void Shell::signedInSetup(bool fromSignIn) {
  GamesService& games = *services_.gamesService;
  ShowNotiPop();
  state_.isSignInFailed = false;
  state_.isConnectedToGames = true;
  if (!state_.logcheck) {
    state_.logcheck = true;
    if (games.isSignedIn()) submitScore();
  }
  setVisible("settingPanels.switchAcc", true);
  setVisible("settingPanels.gplayLogin", false);
  // Only a fresh sign-in from shell frame 9 on closes the popup here.
  if (fromSignIn && currentFrame() >= 9) setVisible("loginpopup", false);
  // The player is asked for before the automatic check, whose decision needs to know who it is.
  games.loadCurrentPlayer();
  // The first sign-in sets CloudCheck1 in the main save and starts the automatic check; with the
  // flag already set, later ones only turn isAutoCheck off.
  if (!state_.CloudCheck1) {
    state_.CloudCheck1 = true;
    save_.store("CloudCheck1");
    state_.isAutoCheck = true;
    CheckNetBeforeAutoSave();
  } else {
    state_.isAutoCheck = false;
  }
}

void Shell::signIn() { CheckPlayGamesIntalled(); }

// The popup closes without waiting for the result of the sign-in.
void Shell::login() {
  signIn();
  setVisible("loginpopup", false);
}

// The flag goes up before the call, so the success handler accepts the answer even if it comes at
// once. The service must exist here; SwitchBetweenAccounts tests that first.
void Shell::signout() {
  signOutListening_ = true;
  services_.gamesService->signOut();
}

// Acts only on a sign-out begun by signout(). The current player is emptied before the new sign-in
// is timed, and signedInSetup asks for the player again once that succeeds.
void Shell::gameServices_signOutSuccessHandler() {
  if (!signOutListening_) return;
  ShowNotiPop();
  state_.isSignInFailed = true;
  cloud_->setCurrentPlayer("");
  timers_.timeout(kSignInAfterSignOutMs, [this] { signIn(); });
  setVisible("settingPanels.switchAcc", false);
  setVisible("settingPanels.gplayLogin", true);
  signOutListening_ = false;
}

void Shell::SwitchBetweenAccounts() {
  GamesService* games = services_.gamesService;
  if (games && games->offered() && games->isSignedIn()) {
    signout();
    return;
  }
  showLoginPopup();
}

// The value goes into the main save as text first, so it is kept there even without a service or
// leaderboards.
void Shell::submitScore() {
  save_.storeValue("LearderValue", Value(std::to_string(state_.LearderValue)));
  GamesService* games = services_.gamesService;
  if (games && games->leaderboardsSupported())
    games->submitScore(state_.Lead_ID, state_.LearderValue);
}

// Without a signed-in service the player gets the login popup in place of the leaderboard.
void Shell::showLeaderBoard() {
  GamesService* games = services_.gamesService;
  if (!games || !games->isSignedIn()) {
    panelSoundFun();
    showLoginPopup();
    return;
  }
  games->showLeaderboard(state_.Lead_ID);
}

void Shell::showLoginPopup() {
  auto popup = clip("loginpopup");
  if (!popup) return;
  popup->setVisible(true);
  toLanguageFrame(*popup, {"txt1", "txt2", "txt4", "loginBtn1.txt.txt3"});
}

void Shell::ShowNotiPop(std::string_view caption) { notices_.show(caption); }

}  // namespace quorlin
