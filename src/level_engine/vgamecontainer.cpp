// The frame of the level script: scene dispatch, the hand-over and the start scene.
#include "level_engine/vgamecontainer.h"

#include "level_engine/clip_helpers.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace quorlin {

// The parts get lambdas rather than values, so the level's hooks are asked when a part needs them,
// not during construction. The clock's first one holds only while play is not paused, the scene is
// not "cong" and the settings clip is not showing.
Vgamecontainer::Vgamecontainer()
    : record_(*this, {[this] { return progressCounters(); }, [this] { resetLevelFlags(); },
                      [this] { restoreLevelFlags(); }, [this] { return LastFNo(); }}),
      clock_(*this, record_,
             {[this] { return !(pausevar || sceneLabel() == "cong" || (settingMc && settingMc->visible())); },
              [this] { sounds().soundcontrolfun(); }, [this] { return mcGamePlayUI; }, [this] { return progressRate(); },
              [this] { return barFull(); }}),
      roomsPart_(std::make_unique<RoomsAndPanels>(*this)),
      viewSteps_(std::make_unique<ViewSteps>(*this)) {
  // The keys follow the pattern `<scene label>Handler`, which `addFrameScriptsToLabels` rebuilds
  // from the stage clip's labels; a label without a matching key gets no script.
  addHandler("emptyHandler", [this] { emptyHandler(); });
  addHandler("startHandler", [this] { startHandler(); });
  addHandler("gameHandler", [this] { gameHandler(); });
  addHandler("resetHandler", [this] { resetHandler(); });
  addHandler("congHandler", [this] { congHandler(); });
}

Vgamecontainer::~Vgamecontainer() = default;

void Vgamecontainer::setup() {
  gameMc = findAs<MovieClip>("gameMc");
  titilepage = findAs<MovieClip>("titilepage");
  for (const Room& room : rooms())
    addHandler(room.label + "Handler", [this, label = room.label] { roomsPart().enterRoom(label); });
  // An item window of the tables is set up when the overlay enters its frame.
  for (const tables::View& v : levelTables().views)
    if (v.room.empty()) addHandler(std::string(v.label) + "Handler", [this, vp = &v] { viewSteps().setUpView(*vp); });
  // Comes after the rooms and item windows, so a handler the level registers under the same name
  // replaces theirs.
  addSceneHandlers();
  // Has to be last: it copies the handlers found at this moment into the frame scripts.
  addFrameScriptsToLabels();
}

// Without timers, which the hand-over creates, `fn` is dropped rather than run at once.
void Vgamecontainer::later(double ms, std::function<void()> fn) {
  if (auto* t = timers()) t->timeout(ms, std::move(fn));
}

void Vgamecontainer::addHandler(std::string name, std::function<void()> fn) {
  handlers_[std::move(name)] = std::move(fn);
}

bool Vgamecontainer::runHandler(std::string_view name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  // Runs a copy, so that a handler which replaces its own table entry does not destroy the
  // function being executed.
  auto fn = it->second;
  fn();
  return true;
}

void Vgamecontainer::addFrameScriptsToLabels() {
  if (!gameMc) {
    trace("level script '" + className() + "' has no stage clip gameMc");
    return;
  }
  // The rewind precedes the binding, so none of the handlers bound below runs here; the first
  // scene is entered by `getAccess`.
  gameMc->gotoAndStop(1);
  for (const auto& [label, frame] : gameMc->labels()) {
    // The label "start", for example, finds "startHandler". Registering that name again later
    // changes what `runHandler` calls, but not the copy held by this frame.
    auto it = handlers_.find(label + "Handler");
    if (it == handlers_.end()) continue;
    gameMc->addFrameScript(frame, [this, scene = label, handler = it->second] {
      handler();
      answerCutsceneSkip(scene);
    });
  }
}

// Only the first entry of `cutscenes()` counts as the intro; for other scenes this does nothing.
void Vgamecontainer::answerCutsceneSkip(const std::string& scene) {
  const std::vector<std::string> scenes = cutscenes();
  if (!gameMc || scenes.empty() || scenes.front() != scene) return;
  // The intro's skip button leaves it at once; its press is answered by the level's click, as
  // the ways into a scene are, rather than by silence.
  for (const DisplayObjectPtr& child : gameMc->children()) {
    auto skip = child->name() == "stxt" ? nullptr : clipAt(std::dynamic_pointer_cast<MovieClip>(child), "skipbtn");
    if (!skip) continue;
    // Taken off before it is added, so entering the intro again still leaves one listener and one
    // click sound per press.
    skip->removeEventListener(EventType::MouseDown, this, "skipclick");
    skip->addEventListener(EventType::MouseDown, this, "skipclick", [this](Event&) { playsound("Marrowsnd"); });
  }
}

void Vgamecontainer::toScene(std::string_view label) {
  if (gameMc) gameMc->gotoAndStop(label);
}

std::string Vgamecontainer::sceneLabel() const { return gameMc ? gameMc->currentLabel() : ""; }

MovieClipPtr Vgamecontainer::stageClip(std::string_view path) const {
  return gameMc ? gameMc->findAs<MovieClip>(path) : nullptr;
}

// The order matters: the timers must exist before the record and the clock are attached to them,
// and `parentContainer` and `bbj` must be set before the move to "empty", which leads on to
// `startHandler`, where both are read. The callbacks hold the shell by reference, so it must
// outlive their use.
void Vgamecontainer::getAccess(ShellInterface& shell, ObjectPtr context, std::string language, int level) {
  hints_.loadHintRules();
  Language = std::move(language);
  parentContainer = &shell;
  obj = std::move(context);
  WalkThrough_url_no = level;
  if (!timers_) timers_.emplace(shell.stage().scheduler());
  record_.attach({[&shell](const ObjectPtr& r) { shell.storeData1(r); },
                  [&shell] { shell.cloudFun(shell.state().walkNO()); },
                  [&shell] { return std::pair{shell.state().effctsound(), shell.state().bgsoundon()}; }, &*timers_});
  clock_.attach(*timers_);
  bbj = shell.state().record(level);
  // The hand-over passes through "empty" even when the stage clip rests on it (its first frame).
  if (gameMc && gameMc->frameOf("empty") == gameMc->currentFrame())
    emptyHandler();
  else
    toScene("empty");
}

void Vgamecontainer::emptyHandler() { toScene("start"); }

namespace {

// A start-screen clip made anew into its holder of the stage clip.
MovieClipPtr placeInHolder(Vgamecontainer& level, std::string_view className, std::string_view holder) {
  // The clip is returned even when the holder is missing, and is then on no parent; null means the
  // class could not be made.
  MovieClipPtr made = level.getClass(className);
  auto into = level.gameMc ? level.gameMc->findAs<MovieClip>(holder) : nullptr;
  if (made && into) into->addChild(made);
  return made;
}

void onPressOf(const MovieClipPtr& button, Vgamecontainer& level, std::string_view name,
               std::function<void()> fn) {
  if (button) button->addEventListener(EventType::MouseDown, &level, name, [fn](Event&) { fn(); });
}

// Must be given the same level and name as `onPressOf`, since these identify the listener to
// remove.
void offPressOf(const MovieClipPtr& button, Vgamecontainer& level, std::string_view name) {
  if (button) button->removeEventListener(EventType::MouseDown, &level, name);
}

}  // namespace

void Vgamecontainer::startHandler() {
  MSharepopup = placeInHolder(*this, "MSharepop", "sharebtn");
  if (MSharepopup) MSharepopup->setVisible(false);
  btnPlay = placeInHolder(*this, "Mplaybtn", "playbt");
  onPressOf(btnPlay, *this, "btnPlayclickfun", [this] { btnPlayclickfun(); });
  btnContinue = placeInHolder(*this, "MbtnContinue", "btnCon");
  // With a record that `fcall` accepts, Continue is shown at full opacity and armed; otherwise it
  // is dimmed to 0.5 and gets no listener.
  if (record_.fcall(bbj)) {
    if (btnContinue) {
      btnContinue->setAlpha(1);
      btnContinue->setVisible(true);
    }
    stopbtnContinue();
  } else if (btnContinue) {
    btnContinue->setAlpha(0.5);
  }
  if (parentContainer) {
    parentContainer->outerfalse();
    parentContainer->levelplaycontxy();
  }
}

// Arms the Continue button's press, whatever the name suggests.
void Vgamecontainer::stopbtnContinue() {
  onPressOf(btnContinue, *this, "btnContinueclickfun", [this] { btnContinueclickfun(); });
}

namespace {

bool recordSaved(const ObjectPtr& record) {
  return record && record->get("saved").toBoolean();
}

}  // namespace

// With nothing saved, Play starts a new game directly. With a saved record it first opens the
// panel, where the player chooses between starting over (`btnPlayclickfun1`) and continuing.
void Vgamecontainer::btnPlayclickfun() {
  playsound("Marrowsnd");
  if (MSharepopup) MSharepopup->setVisible(false);
  if (!recordSaved(sharedobj.data)) {
    record_.resets();
    sharedobj.clear();
    toScene("game");
    return;
  }
  if (MSharepopup) MSharepopup->setVisible(true);
  onPressOf(clipAt(MSharepopup, "btnPlay"), *this, "btnPlayclickfun1", [this] { btnPlayclickfun1(); });
  onPressOf(clipAt(MSharepopup, "btnContinue"), *this, "btnContinueclickfun",
            [this] { btnContinueclickfun(); });
}

void Vgamecontainer::btnPlayclickfun1() {
  offPressOf(clipAt(MSharepopup, "btnPlay"), *this, "btnPlayclickfun1");
  if (MSharepopup) MSharepopup->setVisible(false);
  playsound("Marrowsnd");
  // The reset and the clearing come before the scene change, so the "game" handler already finds
  // the old progress gone.
  record_.resets();
  sharedobj.clear();
  toScene("game");
}

// Serves both the start screen's button and the panel's. Unlike the two ways of starting over, it
// leaves the record untouched.
void Vgamecontainer::btnContinueclickfun() {
  playsound("Marrowsnd");
  offPressOf(btnContinue, *this, "btnContinueclickfun");
  toScene("game");
}

MovieClipPtr Vgamecontainer::getClass(std::string_view name) {
  return parentContainer ? parentContainer->getClass(name) : nullptr;
}

void Vgamecontainer::SupFun() {
  if (sceneLabel() == "cong") return;
  // Lowering `sounBg` first makes this a one-time start: further calls skip the music until the
  // flag is raised again. While paused the flag is kept for a later call.
  if (!pausevar && sounBg) {
    sounBg = false;
    gamesound();
  }
  supFunHintCount();
}

void Vgamecontainer::supFunHintCount() { menu().walkCountFun(); }

void Vgamecontainer::Earn_btnfun() {
  reomvFin = false;
  GlowVisFalseFun();
  playsound("Marrowsnd");
  if (parentContainer) parentContainer->EarnPanelFun();
}

// Both switches are needed: one covers the stage clip itself, the other its children. Calls are
// not counted, so a single `enabletrue` undoes any number of these.
void Vgamecontainer::enablefalse() {
  if (!gameMc) return;
  gameMc->setMouseEnabled(false);
  gameMc->setMouseChildren(false);
}

void Vgamecontainer::enabletrue() {
  if (!gameMc) return;
  gameMc->setMouseEnabled(true);
  gameMc->setMouseChildren(true);
}

}  // namespace quorlin
