/*
 * Builds the app's root clip, binds its labelled frames to their scripts and holds small helpers
 * for finding, showing and wiring child clips. create() puts a shell on the stage even when
 * loading failed, so there is still a clip to carry the error screen. Failures in create() and
 * getClass() both end in showError(), which sets halted_. hop() tests that flag when its delay is
 * over, so a jump already scheduled cannot carry the timeline past an error.
 */
#include "shell/shell.h"

#include "shell/exit_panel_page.h"
#include "economy/economy.h"

#include "level_engine/level_classes.h"
#include "level_manager/level_complete_panel.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_hand_over.h"
#include "level_manager/level_manager_host.h"
#include "level_manager/level_packages.h"
#include "level_manager/level_selection.h"
#include "platform/lifecycle.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/cloud_sync.h"
#include "shell/scrollbar_clip.h"
#include "shell/shell_clips.h"

namespace quorlin {

std::shared_ptr<Shell> Shell::create(ShellServices& services) {
  auto classes = std::make_shared<ClassSpace>();
  // The factory keeps a reference to services, and the shell keeps the class space, so services
  // must outlive both.
  classes->registerClass("Shell", [&services] { return std::make_shared<Shell>(services); });
  MovieReadAhead libraryAhead;
  // Started before the shell movie is read, so that the library can load meanwhile; the reader is
  // handed to the shell below.
  libraryAhead.start(services.contentDir / (std::string(kLibraryMovie) + ".json"));
  MovieLoad load = loadMovieFile(services.contentDir / "shell.json");
  std::shared_ptr<Shell> shell;
  std::string error;
  if (load) {
    classes->addMovie(load.movie);
    registerShellClips(*classes, *load.movie);
    addLevelClasses(*classes);
    auto made = classes->createAs<Shell>("Shell");
    if (made)
      shell = std::move(made).value();
    else
      error = made.error();
  } else {
    error = load.error;
  }
  // A failed load or a failed creation leaves the pointer null. A plain Shell made outside the
  // class space then takes its place, so the caller gets an object either way.
  if (!shell) shell = std::make_shared<Shell>(services);
  // These members are filled before addChild, so whatever joining the stage sets off already finds
  // the classes through getClass().
  shell->classes_ = classes;
  shell->shellMovie_ = load.movie;
  shell->libraryAhead_ = std::move(libraryAhead);
  services.stage.addChild(shell);
  if (!error.empty()) shell->showError("The shell movie could not be loaded: " + error);
  return shell;
}

// Members are initialised in the order the class declares them, not the order of this list: state_
// comes before save_, and save_ before records_, because each is passed to the next. cloud_
// receives the shell while it is still being constructed.
Shell::Shell(ShellServices& services)
    : services_(services),
      save_(state_, services.saveFiles),
      records_(state_, save_, services.saveFiles),
      timers_(services.stage.scheduler()),
      notices_(services.stage, [this] { return find("RS_POP"); }),
      economyHost_(makeEconomyHost()),
      economy_(std::make_unique<Economy>(*economyHost_)),
      cloud_(std::make_unique<CloudSync>(*this, services)) {
  makeLevelManager();
}

Shell::~Shell() {
  services_.lifecycle.setListener({});
  // The flag keeps gamesService from being dereferenced when no listener was installed on it.
  if (listenersInstalled_) services_.gamesService->setListener({});
}

void Shell::setup() {
  addFrameScript(1, [this] { splashFrame(); });
  // The labels must match the movie's exactly. One that is missing is traced and its script never
  // runs, but the remaining frames are still bound.
  const std::pair<const char*, void (Shell::*)()> frames[] = {
      {"declaration", &Shell::declarationFrame}, {"purchase", &Shell::purchaseFrame},
      {"ganalytics", &Shell::ganalyticsFrame},   {"admob", &Shell::admobFrame},
      {"promote", &Shell::promoteFrame},         {"coremob", &Shell::coremobFrame},
      {"preloader", &Shell::preloaderFrame},     {"Maintitle", &Shell::maintitleFrame},
      {"Title", &Shell::titleFrame},             {"game page", &Shell::gamePageFrame},
      {"profilepanel", &Shell::profilePanelFrame}, {"selectionLevel", &Shell::selectionLevelFrame},
      {"LangBg", &Shell::langBgFrame},
  };
  for (const auto& [label, script] : frames)
    if (!addFrameScript(label, [this, script = script] { (this->*script)(); }))
      trace(std::string("shell movie has no frame labelled '") + label + "'");
}

// A class that can be created but has no symbol is treated like an unknown one: the instance is
// dropped and the error screen appears. Callers must therefore expect null, and a failed lookup
// also halts the shell.
MovieClipPtr Shell::getClass(std::string_view name) {
  std::string error;
  MovieClipPtr instance;
  if (classes_) {
    auto made = classes_->create(name);
    if (made)
      instance = std::move(made).value();
    else
      error = made.error();
  }
  // Every class the shell makes by name is a clip of the loaded movies: one without its art
  // and timeline cannot work either.
  if (instance && !instance->symbol()) {
    instance = nullptr;
    error = "no loaded movie has its art";
  }
  // The cast of a null instance gives null, so this is skipped after a failure.
  if (auto bar = std::dynamic_pointer_cast<Scrollbar>(instance)) bar->stageIns = &services_.stage;
  if (!instance) showError("The class \"" + std::string(name) + "\" could not be found." +
                           (error.empty() ? "" : " (" + error + ")"));
  return instance;
}

bool Shell::levelLoaded() const {
  auto mc1 = clip("MC1");
  return runningLevel() && mc1 && mc1->numChildren() > 0;
}

void Shell::showError(const std::string& message) {
  trace("shell: " + message);
  // Nothing here clears the flag again, so later hops do nothing.
  halted_ = true;
  errorText_ = message;
  // The player must be able to leave the error screen: the back key leaves the app again.
  services_.lifecycle.setBackKeyDefaultSuppressed(false);
  stop();
  // A second error reuses the field found by name and replaces its text, so the newest message is
  // the one shown.
  auto screen = std::dynamic_pointer_cast<TextField>(getChildByName("errorScreen"));
  if (!screen) {
    screen = std::make_shared<TextField>();
    screen->setName("errorScreen");
    screen->setFieldSize(1280, 720);
    screen->setFontSize(24);
    screen->setColor(0xFFFFFF);
    screen->setMultiline(true);
    screen->setWordWrap(true);
  }
  screen->setText("Quorlin cannot start.\n\n" + message +
                  "\n\nPlease reinstall the game. Your saved progress is kept.");
  addChild(screen);
  keepOnTop({screen});  // on top of everything, covers too
  // Buttons under the error screen get no pointer input from here on.
  setMouseChildren(false);
}

MovieClipPtr Shell::clip(std::string_view path) const {
  return std::dynamic_pointer_cast<MovieClip>(find(path));
}

void Shell::setVisible(std::string_view path, bool visible) {
  if (auto o = find(path)) o->setVisible(visible);
}

// A path that finds nothing is skipped silently, so a button that does not react may simply have a
// wrong path.
void Shell::onPress(std::string_view path, std::string_view handler, std::function<void()> fn) {
  if (auto o = find(path))
    o->addEventListener(EventType::MouseDown, this, handler, [fn](Event&) { fn(); });
}

// Paths are resolved from parent, not from the shell. The language value is used as a frame label,
// and paths that are absent or not movie clips are passed over.
void Shell::toLanguageFrame(DisplayObjectContainer& parent,
                            std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths)
    if (auto c = std::dynamic_pointer_cast<MovieClip>(parent.find(path)))
      c->gotoAndStop(std::string_view(state_.Language));
}

// The label is taken by value because the callback runs after this call has returned. With a hop
// of 500 ms and an error at 200 ms, the timer still fires at 500 ms but leaves the timeline where
// it stopped.
void Shell::hop(double ms, std::string label) {
  timers_.timeout(ms, [this, label] {
    if (!halted_) gotoAndStop(std::string_view(label));
  });
}

}  // namespace quorlin
