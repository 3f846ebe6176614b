// The shell and the level manager's parts: the host they reach the shell through, the shell's
// one-line calls into the packages, the hand-over, the selection and the completion, and the
// steps the shell takes itself (leaving a level, the reset request, the loading page's entry).
#include "economy/economy.h"
#include "level_engine/vgamecontainer.h"
#include "level_manager/level_complete_panel.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_hand_over.h"
#include "level_manager/level_manager_host.h"
#include "level_manager/level_packages.h"
#include "level_manager/level_selection.h"
#include "runtime/stage.h"
#include "shell/common_code.h"
#include "shell/exit_panel_page.h"
#include "shell/shell.h"

namespace quorlin {

// The one object through which the hand-over, packages, selection, completion and complete panel
// reach the shell. It adds almost no logic of its own, and it holds a plain reference, so the
// shell must outlive it and the parts built on it.
class ShellLevelManagerHost : public LevelManagerHost {
 public:
  explicit ShellLevelManagerHost(Shell& shell) : shell_(shell) {}
  ShellState& state() override { return shell_.state_; }
  MainSave& save() override { return shell_.save_; }
  MovieClip& shellClip() override { return shell_; }
  MovieClipPtr clip(std::string_view path) override { return shell_.clip(path); }
  void setVisible(std::string_view path, bool visible) override { shell_.setVisible(path, visible); }
  void onPress(std::string_view path, std::string_view handler, std::function<void()> fn) override {
    shell_.onPress(path, handler, std::move(fn));
  }
  void toLanguageFrame(DisplayObjectContainer& parent, std::initializer_list<std::string_view> paths) override {
    shell_.toLanguageFrame(parent, paths);
  }
  MovieClipPtr getClass(std::string_view name) override { return shell_.getClass(name); }
  Scheduler& scheduler() override { return shell_.services_.stage.scheduler(); }
  ClassSpace& classes() override { return *shell_.classes_; }
  SoundLibrary& soundLibrary() override { return shell_.services_.soundLibrary; }
  bool halted() const override { return shell_.halted_; }

  Storage* storage() override { return shell_.services_.storage; }
  HttpClient* http() override { return shell_.services_.http; }
  GamesService* gamesService() override { return shell_.services_.gamesService; }
  const Settings& settings() override { return shell_.services_.settings; }
  Links& links() override { return shell_.services_.links; }
  GameServices& gameServices() override { return shell_.gameServices(); }
  Economy& economy() override { return shell_.economy(); }
  std::filesystem::path levelsDir() override { return shell_.services_.levelsDir; }
  bool storedLoadsStall() override { return shell_.services_.storedLoadsStall; }
  const XmlElement& levelVersionCheck() override { return shell_.levelVersionCheck_; }

  // Null unless a level is loaded, whereas `gamecontainer` below passes on whatever script the
  // hand-over holds without that test. Use this one where the level has to be loaded.
  Vgamecontainer* runningLevel() override { return shell_.levelLoaded() ? shell_.gamecontainer() : nullptr; }
  Vgamecontainer* gamecontainer() override { return shell_.gamecontainer(); }
  // The shell's method returns nothing, so success is read from whether a level is loaded
  // afterwards.
  bool FileAfterloaded(const MoviePtr& movie) override {
    shell_.FileAfterloaded(movie);
    return shell_.levelLoaded();
  }
  ShellInterface& forLevel() override { return shell_.forLevel_; }
  // Connects script and bridge in both directions. The script gets a plain pointer, which stays
  // valid because the bridge is a function-local static; the bridge gets the shell as a weak
  // reference, so it does not keep the shell alive. Until `rootAccess` is set here, the bridge's
  // operations find no shell.
  void handOverBridge(Vgamecontainer& script) override {
    CommonCode& bridge = CommonCode::getInstance();
    script.objCommon = &bridge;
    bridge.rootAccess = std::static_pointer_cast<Shell>(shell_.self());
    bridgeLanguage();
  }
  // The bridge keeps its own copies of both texts, so a change in the shell's state reaches the
  // clips only after this has run again.
  void bridgeLanguage() override {
    CommonCode& bridge = CommonCode::getInstance();
    bridge.Language = shell_.state_.Language;
    bridge.Langstr = shell_.state_.Langstr;
  }

  void Playsound(std::string_view className) override { shell_.Playsound(className); }
  void ClickSound() override { shell_.ClickSound(); }
  void levelarrowSound() override { shell_.levelarrowSound(); }
  void stopAllSounds() override { shell_.stopAllSounds(); }
  void gamesound1() override { shell_.gamesound1(); }
  void congsound() override { shell_.congsound(); }

  void GameLoadfun1() override { shell_.GameLoadfun1(); }
  void cantUsefun() override { shell_.cantUsefun(); }
  void onclicknews() override { shell_.onclicknews(); }
  void shareGameFun() override { shell_.shareGameFun(); }
  void ContactFun1() override { shell_.ContactFun1(); }
  // Goes straight to the earn page, without the panel sound and the delayed silence that
  // `earnPanelFor` adds.
  void openEarnPanel(int tab) override { shell_.economy_->earn.openFromButton(tab); }

  void MainMenu() override { shell_.MainMenu(); }
  void updateCoins() override { shell_.updateCoins(); }
  void newgamepromotionHandler() override { shell_.newgamepromotionHandler(); }
  void submitScore() override { shell_.submitScore(); }
  void CheckNetBeforeSave() override { shell_.CheckNetBeforeSave(); }
  void dailyofferinitTime() override { shell_.dailyofferinitTime(); }
  void SttarCountFun() override { shell_.SttarCountFun(); }
  void rFun() override { shell_.rFun(); }
  void promotionFun() override { shell_.promotionFun(); }
  void pfunn() override { shell_.pfunn(); }
  void support(int k) override { shell_.support(k); }
  void EmailOrv() override { shell_.EmailOrv(); }
  void piggypopfun() override { shell_.piggypopfun(); }
  void rateuspanell() override { shell_.rateuspanell(); }
  void showLoginPopup() override { shell_.showLoginPopup(); }

 private:
  Shell& shell_;
};

// The order matters: each part takes a reference to the host, so the host comes first, and the
// completion also takes the packages and the complete panel, so it comes last. The forwarding
// methods below use these pointers without a null test, so this must run before any of them is
// called.
void Shell::makeLevelManager() {
  levelHost_ = std::make_unique<ShellLevelManagerHost>(*this);
  handOver_ = std::make_unique<LevelHandOver>(*levelHost_);
  packages_ = std::make_shared<LevelPackages>(*levelHost_);
  selection_ = std::make_unique<LevelSelection>(*levelHost_);
  completePanel_ = std::make_unique<LevelCompletePanel>(*levelHost_);
  completion_ = std::make_unique<LevelCompletion>(*levelHost_, *packages_, *completePanel_);
}

void Shell::FileAfterloaded(const MoviePtr& movie) { handOver_->FileAfterloaded(movie); }
void Shell::hideGame() { handOver_->hideGame(); }
void Shell::displayToStartGame() { handOver_->displayToStartGame(); }
void Shell::releaseHeldLevel() { handOver_->releaseHeldLevel(); }
void Shell::levelplaycontxy() { handOver_->levelplaycontxy(); }
// End of the title page's path: the page calls the bridge, `CommonCode::eneryadded` checks that it
// belongs to the running level, and only then does the call arrive here.
void Shell::eneryadded() { handOver_->eneryadded(); }
void Shell::handOverAgain() { handOver_->handOverAgain(); }
bool Shell::isChanged(bool hard, bool medium) const { return handOver_->isChanged(hard, medium); }
void Shell::unloadLevel() { handOver_->unloadLevel(); }
// The caller's share in the level is moved on to the hand-over; `runningLevel` gives back a plain
// pointer that owns nothing.
void Shell::setRunningLevel(std::shared_ptr<RunningLevel> level) { handOver_->setRunningLevel(std::move(level)); }
RunningLevel* Shell::runningLevel() const { return handOver_->runningLevel(); }
const MovieClipPtr& Shell::MainRefMc() const { return handOver_->MainRefMc(); }
Vgamecontainer* Shell::gamecontainer() const { return handOver_->gamecontainer(); }

void Shell::CheckFileValidate() { packages_->CheckFileValidate(); }
void Shell::Llod() { packages_->Llod(); }
void Shell::jusDisplay() { packages_->jusDisplay(); }
void Shell::myDelayedFunction() { packages_->myDelayedFunction(); }
void Shell::DownloadFile() { packages_->DownloadFile(); }
void Shell::jusDownloadDisplayError(const std::string& why) { packages_->jusDownloadDisplayError(why); }
void Shell::LHomebtn_fun() { packages_->LHomebtn_fun(); }
void Shell::CheckNextlevelValidate() { packages_->CheckNextlevelValidate(); }
void Shell::DeleteFileCheck(int n) { packages_->DeleteFileCheck(n); }

void Shell::setLevelSelection() { selection_->setLevelSelection(); }
void Shell::setText() { selection_->setText(); }
void Shell::levelState() { selection_->levelState(); }
void Shell::NextpageFun() { selection_->NextpageFun(); }
void Shell::prevpageFun() { selection_->prevpageFun(); }
void Shell::goToMoregames() { selection_->goToMoregames(); }
void Shell::addListener_Levelselection() { selection_->addListener_Levelselection(); }
void Shell::removeListener_Levelselection() { selection_->removeListener_Levelselection(); }
void Shell::onclcikHomebtn2() { selection_->onclcikHomebtn2(); }
void Shell::onclcikmcearn() { selection_->onclcikmcearn(); }
void Shell::onclcikmcearn11() { selection_->onclcikmcearn11(); }
void Shell::onclcikmcearn22() { selection_->onclcikmcearn22(); }
void Shell::onclcikmcearn13() { selection_->onclcikmcearn13(); }
void Shell::selectLevelFun(const MovieClipPtr& button) { selection_->selectLevelFun(button); }
void Shell::LoadCheck1(int shown) { selection_->LoadCheck1(shown); }
void Shell::LoadCheck2() { selection_->LoadCheck2(); }

void Shell::shared_object(int level, int score) { completion_->shared_object(level, score); }
void Shell::promouter() { completion_->promouter(); }
void Shell::starcountfun() { completion_->starcountfun(); }
void Shell::SttarCountFun() { completion_->SttarCountFun(); }

void Shell::congpanstop() { completePanel_->congpanstop(); }
void Shell::Nxtadd() { completePanel_->Nxtadd(); }
void Shell::NextlevelFun() { completePanel_->NextlevelFun(); }
void Shell::Nplayagnfn() { completePanel_->Nplayagnfn(); }
void Shell::rewardvisible() { completePanel_->rewardvisible(); }
void Shell::congpanelvisible() { completePanel_->congpanelvisible(); }
void Shell::starnewfun() { completePanel_->starnewfun(); }

// Leaves for the level selection, with or without a level loaded. With one, its record is taken
// first, while the level and the current frame are still in place, then its clips are removed, and
// the level itself is let go at the very end. Sounds are stopped at the start, so callers that
// want a button sound must play it after this returns.
void Shell::MainMenu() {
  stopAllSounds();
  if (levelLoaded()) {
    // Only a level left from play has progress the cloud does not hold yet.
    const bool fromPlay = levelSceneInPlay(runningLevel()->sceneLabel());
    // `currentFrame` has to be read here, because the `gotoAndStop` further down changes it.
    records_.storeData1(runningLevel()->recordData(), currentFrame());
    save_.MainStorage();
    // This only empties the display container; the script stays reachable until `unloadLevel`.
    // `fromPlay` was read before this point, so the choice below rests on the scene the player
    // left: "cong" gives false and skips the call, while a label outside the idle list gives true.
    if (auto mc1 = clip("MC1")) mc1->removeChildren();
    if (fromPlay) CheckNetBeforeSave();
    state_.LastEntryLevel = state_.ssst;
    save_.store("LastEntryLevel");
  }
  // Outside the level block, so the sound settings are stored even when no level was loaded.
  save_.store("effctsound");
  save_.store("bgsoundon");
  // `stopAllSounds` above also silenced the background sound, so it is started again here if the
  // setting is on.
  if (state_.bgsoundon) gamesound1();
  // The earlier `MainStorage` call ran before `LastEntryLevel` and the sound settings were stored,
  // and does not run at all without a level, so it is called again after them.
  save_.MainStorage();
  gotoAndStop("selectionLevel");
  // The level selection's set-up above may still reach the level just left (a reset request).
  unloadLevel();
}

// The level is hidden, not unloaded. `Titlecontinuefun1` can therefore still find it loaded, show
// "MC1" again and hand the level over once more in the chosen language. `langfun` plays its click
// after this call because the sounds are stopped here.
void Shell::main_langfun() {
  stopAllSounds();
  setVisible("MC1", false);
  gotoAndStop("LangBg");
}

// Clears the running level's record and its `sharedobj`. While `nextstop` is set nothing happens
// at all, not even the silence; without a level script the sounds stop but nothing is cleared.
void Shell::FromccodeNplayagnfn() {
  if (state_.nextstop) return;
  stopAllSounds();
  if (!gamecontainer()) return;
  // Played after `stopAllSounds`, which would otherwise cut it off.
  gamecontainer()->playsound("Marrowsnd");
  gamecontainer()->record().resets();
  gamecontainer()->sharedobj.clear();
}

// `levelComplete` is cleared and stored before the frame changes, so whatever runs on "game page"
// already finds it false.
void Shell::GameLoadfun1() {
  state_.levelComplete = false;
  save_.store("levelComplete");
  save_.MainStorage();
  gotoAndStop("game page");
}

}  // namespace quorlin
