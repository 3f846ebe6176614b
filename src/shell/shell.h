// The shell: the root clip of the app, an 18-frame timeline whose labelled frames are the
// start-up steps and the screens (title, level loading page, level selection, language screen),
// with the frame scripts, overlays, back key, lifecycle and shell sounds.
//
// What the app provides (ShellServices): the stage, created first; the content folder with
// shell.json, PM_UI.json and DesignPanel.json; the save files over the storage folder; the
// sound library and system; the lifecycle (activate, deactivate and back key arrive through its
// listener, which the shell installs); links; the optional services; a text GET for the remote
// configuration. `Shell::create` loads the shell movie, adds the shell to the stage on frame 1
// and returns it; the start-up then runs on the scheduler. A content file that cannot be loaded,
// or a class that cannot be found, shows the error screen `errorScreen` and stops the start-up.
// After `lifecycle.exit()` the app ends its loop.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formats/xml_bridge.h"
#include "level_engine/running_level.h"
#include "persistence/level_records.h"
#include "persistence/main_save.h"
#include "runtime/class_space.h"
#include "runtime/movie_clip.h"
#include "runtime/movie_read_ahead.h"
#include "platform/games_service.h"
#include "platform/network_monitor.h"
#include "runtime/sound.h"
#include "shell/lifecycle_state.h"
#include "shell/notices.h"
#include "shell/shell_for_level.h"
#include "shell/shell_services.h"
#include "persistence/shell_state.h"

namespace quorlin {

class CloudSync;
class LevelCompletePanel;
class LevelCompletion;
class LevelHandOver;
class LevelManagerHost;
class LevelPackages;
class LevelSelection;
class Vgamecontainer;
class Economy;
class EconomyHost;
struct GameServices;
class ShellServicesHost;

class Shell : public MovieClip {
 public:
  static constexpr double kStartupHopMs = 500;
  static constexpr double kAnalyticsHopMs = 50;
  static constexpr double kTitleHopMs = 1000;
  static constexpr double kDesignLoadedHopMs = 10;

  static std::shared_ptr<Shell> create(ShellServices& services);
  explicit Shell(ShellServices& services);
  ~Shell() override;

  ShellState& state() { return state_; }
  MainSave& mainSave() { return save_; }
  LevelRecords& records() { return records_; }
  // The running level's save record (`Game<ssst>`); null when there is none.
  ObjectPtr currentRecord() const { return state_.record(state_.ssst); }
  PauseState pauseState() const { return pause_; }
  // The message of the error screen; empty while the shell runs normally.
  const std::string& errorText() const { return errorText_; }
  std::shared_ptr<ClassSpace> classes() const { return classes_; }
  Stage& stage() { return services_.stage; }
  // The app's sounds: the UI library's and the loaded level package's classes.
  SoundSystem& sounds() { return services_.sounds; }

  // A new instance of a class by name from the loaded movies, else the app's own classes;
  // null, with the error screen shown, when no class space defines the name.
  MovieClipPtr getClass(std::string_view name);

  // The level manager's hand-over: the running level (null when it is left).
  void setRunningLevel(std::shared_ptr<RunningLevel> level);
  // A level is loaded while the container `MC1` holds its movie and its script was handed over;
  // every "loaded" test of the shell is this one.
  bool levelLoaded() const;
  // The level the title's continue label shows and its button starts: `lastEntryNo`, limited
  // to 50, or `ssst` while `lastEntryNo` is 0 (a negative one counts as 0).
  int continueLevel();

  // Lifecycle and pause overlay.
  void deActivate();
  void Activate();
  void pauseGame();
  void continueFun();
  // The player closes the app (the desktop window): it leaves as Leave does; a second close
  // while it is leaving ends it at once.
  void closeRequested();

  // Back key and exit panel.
  void buttonPressed();
  // The exit panel's page for the level as it is now.
  void showExitPage();
  void quitFun();
  void Enter_in();
  void panelfalse();
  void askFun();
  void onclickyes();
  void langh();

  // Leaving a level for the level selection, and the other steps of the level manager the
  // shell reaches (level_manager_calls.cpp).
  void MainMenu();
  void main_langfun();
  void TaskcompletedFun();
  void FromccodeNplayagnfn();
  void GameLoadfun1();
  // The level packages (LevelPackages): installed, stored or downloaded,
  // verified, loaded with progress, retry and home; the next level prefetched; clean-up.
  void CheckFileValidate();
  void Llod();
  void jusDisplay();
  void myDelayedFunction();
  void DownloadFile();
  void jusDownloadDisplayError(const std::string& why);
  void LHomebtn_fun();
  void CheckNextlevelValidate();
  void DeleteFileCheck(int n);
  // The level selection (LevelSelection): the pages, the button states and a button press.
  void setLevelSelection();
  void setText();
  void levelState();
  void NextpageFun();
  void prevpageFun();
  void goToMoregames();
  void addListener_Levelselection();
  void removeListener_Levelselection();
  void onclcikHomebtn2();
  void onclcikmcearn();
  void onclcikmcearn11();
  void onclcikmcearn22();
  void onclcikmcearn13();
  void selectLevelFun(const MovieClipPtr& button);
  void LoadCheck1(int shown);
  void LoadCheck2();
  // The lock panel that opens a locked level with keys (economy_calls.cpp).
  void cantUsefun();
  void openfunn();

  // A running level's end (LevelCompletion), and its puzzle skips (economy_calls.cpp).
  void shared_object(int level, int score);
  void promouter();
  void starcountfun();
  void SttarCountFun();
  void ClearShar() {}
  // A skip paid before: granted at once.
  void reduceSkip(std::function<void(bool)> callback, int level, int skipId);
  // A skip to pay: granted once paid; nothing is called back when it cannot be paid.
  void deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId);
  // A paid hint leaf of kind `kind`: 1 hint, granted once paid; nothing is called back when the
  // balance is short. The charge key is keyed by the shell's own current level, not `level`.
  void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int chargeId, int kind);

  // Level loading and hand-over (LevelHandOver).
  void FileAfterloaded(const MoviePtr& movie);
  void hideGame();
  void displayToStartGame();
  void releaseHeldLevel();
  void levelplaycontxy();
  void eneryadded();
  void handOverAgain();
  bool isChanged(bool hard, bool medium) const;
  const MovieClipPtr& MainRefMc() const;
  Vgamecontainer* gamecontainer() const;
  // The shell as a level script reaches it (its `parentContainer`).
  ShellInterface& forLevel() { return forLevel_; }
  // The clip cache: the shared in-level clip kept under a property `Pellimor_<clip>`.
  MovieClipPtr& sharedClip(const std::string& property) { return clipCache_[property]; }
  void EarnPanelFun();
  void EarnPanelFun1();
  void EarnPanelFun2();
  void EarnPanelFun3();

  // Economy steps (economy_calls.cpp): calls into the economy, which owns balances and panels.
  Economy& economy() { return *economy_; }
  void dailyofferinitTime();
  void calEarnPage();
  void LanSet();
  void spinvisiblefree();
  void timevis();
  void timeformat();
  void pfunn();
  void onEarnFun2();
  void onEarnFun33();
  void onEarnFun22();
  void onEarnFun24();
  // The level-skip, walkthrough and puzzle-video spend panels.
  void deductSkiplevelkeys(int, std::function<void(bool)> callback);
  void walkthroughFun(int level);
  void PuzzleVideoFun();

  // Adverts, analytics, promotions, support texts and settings (services_calls.cpp): the part
  // that owns them, made on first use, and the shell's one-line calls into it.
  GameServices& gameServices();
  void onConnection(bool available);
  // A rewarded advert: of the key unit (the earn panel's keys tab) or of the general unit.
  void displayIncentivizedAd(bool keyUnit);
  // What a watched rewarded advert pays (the economy's).
  void doWatchVideoAction();
  void InitAdverts();
  void ShowFun();
  // The consent reminder's spinner ran to its end: the reminder hides.
  void consentReminderDone() { setVisible("consentrtpopup", false); }
  void ContactDetails();
  void newGamePromotion1();
  void newgamepromotionHandler();
  void newGamePromotion();
  void logLanguageEvent(const std::string& identifier);
  void onclicksetting();
  void settingFFun1();
  void onclicknews();
  void ContactFun1();
  // The hint spend panel's check box: the settings' don't-ask switch.
  void panelsoundcheck();
  // The switches of the in-level settings: each flips its field, stores it and writes the file.
  void bgsoundvarcheck();
  void effectsoundvarcheck();
  void voicesoundvarcheck();
  void panelsoundvarcheck();
  void rateusFun();
  void rFun();
  // `support1` .. `support5`: the maker's social, photo, microblog, messenger and mail links.
  void support(int k);
  // The social openers of the UI library's social strip: the support mail and the social, photo
  // and microblog pages, each nothing while the level-complete star animation runs (`nextstop`),
  // and the messenger chat.
  void EmailOrv() { supportUnlessStars(5); }
  void FbOrv() { supportUnlessStars(1); }
  void InstaOrv() { supportUnlessStars(2); }
  void TweetOrv() { supportUnlessStars(3); }
  void WappFOrv1();

  // What the level scripts call on the shell (level_hooks.cpp).
  void CalculateHintSpent(int n);
  void CalculateSkipSpent(int n);
  void shareGameFun();
  void langfun();
  void cloudFun(int) {}
  // The level-complete panel (LevelCompletePanel).
  void congpanstop();
  void Nxtadd();
  void NextlevelFun();
  void Nplayagnfn();
  void rewardvisible();
  void congpanelvisible();
  void congsound();
  void starnewfun();
  void piggypopfun();
  void rateuspanell();
  void outerfalse() {}
  void outertrue() {}

  // Sounds.
  void Playsound(std::string_view className);
  void ClickSound() { Playsound("arrowsnd"); }
  void btnSoundFun() { Playsound("arrowsnd"); }
  void panelSoundFun() { Playsound("panelpop"); }
  void levelarrowSound() { Playsound("levelarrow"); }
  void soundStop();
  void gamesound1();
  void stopAllSounds();
  // The logo clip's last frame.
  void logoEndFromClip() { logoEnd(); }

  // `selectLanguageFun`: the language of the clicked button `l<k>` becomes the current one.
  void selectLanguage(DisplayObject& button);

  // Level version list: requested once per start by the declaration frame; the list held now
  // (an empty element until one arrives, and for the whole run when none does).
  void levelVersionCheckFun();
  const XmlElement& levelVersionCheck() const { return levelVersionCheck_; }
  // The stale-package rule with the list held now (the title runs it at every entry).
  void deleteOutdatedPackages();

  // Games service: availability and initialisation, sign-in and sign-out, the leaderboard.
  void CheckPlayGamesServices();
  void signIn();
  void login();
  void signout();
  void SwitchBetweenAccounts();
  void submitScore();
  void showLeaderBoard();
  // The sign-in popup `loginpopup` with its texts on the language frame.
  void showLoginPopup();
  // The notice banner `RS_POP` (Notices); `caption` replaces its text for this showing.
  void ShowNotiPop(std::string_view caption = {});

  // Cloud saved game (CloudSync): the requests after progress (each behind a network probe of up to
  // 3000 ms), the manual check of the settings panel, and the steps of a check.
  void CheckNetBeforeSave();
  void CheckNetBeforeAutoSave();
  void AutoSave();
  void AutoCheckSnapShot();
  void CheckSnapShots();
  void LoadSavedGames();
  void UpdateSavedGames();
  void RestoreSuccess();
  void CheckTimeToSave();
  void CheckTimeToSaveEnd();
  void ShowRetrievePop();
  void ShowSyncPop(int page);
  const ObjectPtr& cloudCopy() const;
  const std::string& currentPlayerId() const;

  // Shows every text child named in `paths` on the frame of the current language.
  void toLanguageFrame(DisplayObjectContainer& parent, std::initializer_list<std::string_view> paths);
  // Shows the error screen over everything and stops the start-up.
  void showError(const std::string& message);

  // A child by path from the shell, as a clip; null when absent.
  MovieClipPtr clip(std::string_view path) const;
  void setVisible(std::string_view path, bool visible);
  // The title's balance texts.
  void updateCoins();

 protected:
  void setup() override;

 private:
  friend class UpdatePanel;
  friend class ShellEconomyHost;

  std::unique_ptr<EconomyHost> makeEconomyHost();
  // The earn panel opened by the level's earn buttons on a page (0 hints .. 3 keys).
  void earnPanelFor(int page);
  friend class ShellServicesHost;
  friend class ShellLevelManagerHost;

  // The level manager's parts and the host they reach the shell through.
  void makeLevelManager();

  void supportUnlessStars(int k);

  // Frame scripts, one per labelled frame.
  void splashFrame();
  void logoEnd();
  void declarationFrame();
  void purchaseFrame();
  void ganalyticsFrame();
  void admobFrame();
  void promoteFrame();
  void coremobFrame();
  void preloaderFrame();
  void maintitleFrame();
  void titleFrame();
  void gamePageFrame();
  void profilePanelFrame();
  void selectionLevelFrame();
  void langBgFrame();

  // Start-up helpers.
  static constexpr const char* kLibraryMovie = "PM_UI";
  // Adds the library movie `name` (a file `name`.json in the content folder) to the classes. A
  // required movie that cannot be loaded stops the start-up on the error screen; any other is
  // only traced, and the start-up goes on without its classes.
  bool loadLibraryMovie(std::string_view name, bool required = true);
  void loadDesignMovie();
  void graphicsLoaded();
  void gotoLanguage1();
  // A hop: after ms the shell goes to the label, wherever it then is, unless halted.
  void hop(double ms, std::string label);

  // Title and language screen handlers.
  void onclickstartFun();
  void levelbtnFun();
  void credit_btnFun();
  void promotionFun();
  void Titlecontinuefun1();
  // The player-type question: expert or beginner, asked once.
  void playerfun();
  void showBadge(DisplayObjectContainer& screen);
  // The free spin wheel's title icon and panel, made anew, with the angle lists of both modes.
  void freeSpinWheel();

  // Freezes a loaded level and writes its record (background and HUD pause).
  void freezeLevel(bool fromHud);
  // Drops the level movie, its classes and its level script after the level was left.
  void unloadLevel();
  // The running level; null when none.
  RunningLevel* runningLevel() const;
  // Entry `ssst` of `PROGRESS_COUNT` := the loaded level's `pcount`, stored.
  void recordProgress();
  // Writes the newest state again: the failed writes, the main save whole, the pending buckets.
  void saveAgain();
  // Quitting the app: while progress still cannot be saved after one more try, the player is
  // told and the app ends once the notice has gone (true); else false, and nothing is done.
  bool quitWhenTold();
  // Ends the app, once the player is told when progress cannot be saved.
  void leaveApp();
  void soundreset();
  void UrateusFun();

  // Listens to presses (mouse down) on the object at path.
  void onPress(std::string_view path, std::string_view handler, std::function<void()> fn);

  // Games-service events.
  void installGamesListener();
  bool gamesAvailable();
  void CheckPlayGamesIntalled();
  void initialisedHandler();
  void signInSuccessHandler();
  void signedInSetup(bool fromSignIn);
  void gameServices_signOutSuccessHandler();

  ShellServices& services_;
  ShellForLevel forLevel_{*this};
  ShellState state_;
  MainSave save_;
  LevelRecords records_;
  std::shared_ptr<ClassSpace> classes_;
  MoviePtr shellMovie_;
  // The UI library, read from the shell's start while the logo plays, taken on "purchase".
  MovieReadAhead libraryAhead_;
  TimerScope timers_;
  PauseState pause_ = PauseState::Running;
  // The level movie, its document, its script and the running level.
  std::unique_ptr<LevelHandOver> handOver_;
  std::map<std::string, MovieClipPtr> clipCache_;
  SoundChannelPtr effectChannel_;  // `mySoundChanel1`
  SoundChannelPtr musicChannel_;   // `mySoundChanel`
  bool backKeyRegistered_ = false;
  bool halted_ = false;
  // What the start-up read found of the saved game, told by the title's first entry: restored
  // from a copy (the main save's last good copy, or a bucket's copy in the main save), or lost.
  std::optional<std::string_view> startupNotice_;
  Notices notices_;
  std::string errorText_;
  std::string urlGet_;  // `UrlGet`: the link the ask panel's yes button opens
  MovieClipPtr langPanel_;   // `LangPanel`
  MovieClipPtr slide_;       // `Slide`: the star-milestone strip
  std::unique_ptr<NetworkMonitor> monitor_;    // `monitor`
  std::array<MovieClipPtr, 6> helpPanels_{};
  std::unique_ptr<EconomyHost> economyHost_;
  std::unique_ptr<Economy> economy_;

  XmlElement levelVersionCheck_;  // `LevelVersionCheck`
  std::unique_ptr<LevelManagerHost> levelHost_;
  std::shared_ptr<LevelPackages> packages_;
  std::unique_ptr<LevelSelection> selection_;
  std::unique_ptr<LevelCompletePanel> completePanel_;
  std::unique_ptr<LevelCompletion> completion_;
  bool listenersInstalled_ = false;
  bool signInListening_ = false, signOutListening_ = false;
  // Last, so they go first: the services hold the host, the host the shell; the cloud sync's
  // timers and listeners refer to the shell.
  std::shared_ptr<ShellServicesHost> servicesHost_;
  std::shared_ptr<GameServices> gameServices_;
  std::unique_ptr<CloudSync> cloud_;
};

}  // namespace quorlin
