// The shell's side of the adverts, analytics, promotions, support texts and settings: the one
// ServicesHost the services reach the shell through, and the shell operations of those services
// as one-line calls into the part that owns them.
#include "level_engine/vgamecontainer.h"
#include "platform/settings.h"
#include "runtime/stage.h"
#include "services/game_services.h"
#include "services/services_host.h"
#include "services/support_mail_texts.h"
#include "shell/shell.h"

namespace quorlin {

// Keeps nothing but a reference to the shell and looks everything up at the moment of the call, so
// a service sees the level running now and not the one that ran when the host was made.
class ShellServicesHost : public ServicesHost {
 public:
  explicit ShellServicesHost(Shell& shell) : shell_(shell) {}

  ShellState& state() override { return shell_.state_; }
  MainSave& mainSave() override { return shell_.save_; }
  const Settings& settings() override { return shell_.services_.settings; }
  Scheduler& scheduler() override { return shell_.services_.stage.scheduler(); }
  Tweener& tweens() override { return shell_.services_.stage.tweens(); }
  MovieClip& root() override { return shell_; }
  MovieClipPtr libraryClip(std::string_view className) override { return shell_.getClass(className); }
  std::shared_ptr<ClassSpace> classes() override { return shell_.classes_; }
  // Adverts, analytics, HTTP, storage and the games service are handed on as pointers, as the
  // shell holds them, so a service has to test them before use; links come as a reference.
  Adverts* adverts() override { return shell_.services_.adverts; }
  Analytics* analytics() override { return shell_.services_.analytics; }
  Links& links() override { return shell_.services_.links; }
  HttpClient* http() override { return shell_.services_.http; }
  Storage* storage() override { return shell_.services_.storage; }
  GamesService* gamesService() override { return shell_.services_.gamesService; }
  void playSound(std::string_view className) override { shell_.Playsound(className); }
  void stopAllSounds() override { shell_.stopAllSounds(); }
  void menuMusic() override { shell_.gamesound1(); }
  bool levelLoaded() override { return shell_.levelLoaded(); }
  // The empty text stands for no running level.
  std::string levelScene() override { return shell_.runningLevel() ? shell_.runningLevel()->sceneLabel() : ""; }
  // Without a level container the acknowledgement is dropped.
  void levelTaskAcknowledged() override {
    if (shell_.gamecontainer()) shell_.gamecontainer()->tasks().funActionTaskCompleted();
  }
  // Silent without a running level, whereas menuMusic goes to the shell's own gamesound1.
  void levelMusic() override {
    if (shell_.runningLevel()) shell_.runningLevel()->gamesound();
  }
  MovieClipPtr levelSettingsClip() override {
    return shell_.gamecontainer() ? shell_.gamecontainer()->settingMc : nullptr;
  }
  // The same path as the app going to the background. On shell frame 4 or later it stops the
  // sounds, shows the cover, freezes a loaded level and saves; on frames 1 to 3 it ends the app,
  // so a service must not call it that early. continueFun takes the cover away again.
  void deActivate() override { shell_.deActivate(); }
  void continueFun() override { shell_.continueFun(); }
  void displayToStartGame() override { shell_.displayToStartGame(); }
  void releaseHeldLevel() override { shell_.releaseHeldLevel(); }
  void rewardWatched() override { shell_.doWatchVideoAction(); }
  // Builds the clip path from the panel's name: "mcEarnCoins" gives "Emc1.mcEarnCoins",
  // "mcHintPuzzleContainer" gives "Hmc1.mcHintPuzzleContainer", and any other name is looked for
  // under "Smc1.".
  MovieClipPtr economyPanel(std::string_view name) override {
    const std::string holder = name == "mcEarnCoins" ? "Emc1." : name == "mcHintPuzzleContainer" ? "Hmc1." : "Smc1.";
    return shell_.clip(holder + std::string(name));
  }
  void login() override { shell_.login(); }
  void switchAccounts() override { shell_.SwitchBetweenAccounts(); }
  void checkSnapShots() override { shell_.CheckSnapShots(); }
  void showLoginPopup() override { shell_.showLoginPopup(); }

 private:
  Shell& shell_;
};

// Made at first use, by whichever of the calls below comes first. The host is created before the
// services because they are built on a reference to it; the shell keeps both in members, so the
// host must not be replaced while the services are in use.
GameServices& Shell::gameServices() {
  if (!gameServices_) {
    servicesHost_ = std::make_shared<ShellServicesHost>(*this);
    gameServices_ = std::make_shared<GameServices>(*servicesHost_);
  }
  return *gameServices_;
}

void Shell::onConnection(bool available) { gameServices().adverts.onConnection(available); }
void Shell::InitAdverts() { gameServices().adverts.InitAdverts(); }
void Shell::ShowFun() { gameServices().adverts.ShowFun(); }
void Shell::TaskcompletedFun() { gameServices().adverts.TaskcompletedFun(); }
// keyUnit chooses between the two rewarded advert calls: true takes displayIncentivizedAd1, false
// displayIncentivizedAd.
void Shell::displayIncentivizedAd(bool keyUnit) {
  if (keyUnit) {
    gameServices().adverts.displayIncentivizedAd1();
  } else {
    gameServices().adverts.displayIncentivizedAd();
  }
}
// The namespace has to be written out: inside the member function the plain name would find
// Shell::ContactDetails, which takes no argument. deleteOutdatedPackages is called in the same
// way.
void Shell::ContactDetails() { quorlin::ContactDetails(state_); }
void Shell::newGamePromotion1() { gameServices().promotion.newGamePromotion1(); }
void Shell::newgamepromotionHandler() { gameServices().promotion.newgamepromotionHandler(); }
void Shell::newGamePromotion() { gameServices().promotion.newGamePromotion(); }
void Shell::logLanguageEvent(const std::string& identifier) { gameServices().analytics.logLanguageEvent(identifier); }
void Shell::onclicksetting() { gameServices().settings.onclicksetting(); }
void Shell::settingFFun1() { gameServices().settings.settingFFun1(); }
void Shell::onclicknews() { gameServices().news.onclicknews(); }
void Shell::ContactFun1() { gameServices().contact.ContactFun1(); }
void Shell::bgsoundvarcheck() { gameServices().settings.bgsoundvarcheck(); }
void Shell::effectsoundvarcheck() { gameServices().settings.effectsoundvarcheck(); }
void Shell::voicesoundvarcheck() { gameServices().settings.voicesoundvarcheck(); }
void Shell::panelsoundvarcheck() { gameServices().settings.panelsoundvarcheck(); }
void Shell::panelsoundcheck() { gameServices().settings.panelsoundcheck(); }
void Shell::rateusFun() { gameServices().rate.rateusFun(); }
void Shell::rFun() { gameServices().rate.rFun(); }
void Shell::rateuspanell() { gameServices().rate.rateuspanell(); }
void Shell::credit_btnFun() { gameServices().settings.credit_btnFun(); }
void Shell::support(int k) { gameServices().contact.support(k); }
// The same contact call as support(k), with the second argument set to true instead of left at its
// default.
void Shell::supportUnlessStars(int k) { gameServices().contact.support(k, true); }
void Shell::WappFOrv1() { gameServices().contact.open(MakerLink::MessengerChat); }

}  // namespace quorlin
