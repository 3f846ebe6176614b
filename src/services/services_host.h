// What the adverts, analytics, promotions and settings need of the shell, and nothing more: the
// state fields and the main save object, the shell's root clip (its stage clips and holders are
// found from it by path), classes by name, sounds, the running level's few hooks, the lifecycle
// steps an advert runs, and the neighbours' operations the panels' buttons lead to. The shell
// implements it once; the services never include the shell.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

class ShellState;
class MainSave;
class Scheduler;
class Tweener;
class ClassSpace;
struct Settings;
class Adverts;
class Analytics;
class Links;
class HttpClient;
class Storage;
class GamesService;

class ServicesHost {
 public:
  virtual ~ServicesHost() = default;

  virtual ShellState& state() = 0;
  virtual MainSave& mainSave() = 0;
  virtual const Settings& settings() = 0;
  virtual Scheduler& scheduler() = 0;
  virtual Tweener& tweens() = 0;

  // The shell's root clip; its current label is the shell's screen.
  virtual MovieClip& root() = 0;
  // A new instance of a class of the loaded movies or the app (`getClass`); null when none.
  virtual MovieClipPtr libraryClip(std::string_view className) = 0;
  // The app's own class space (where the UI library and the design movie were loaded).
  virtual std::shared_ptr<ClassSpace> classes() = 0;

  // Platform services; a null one is not offered on this device.
  virtual Adverts* adverts() = 0;
  virtual Analytics* analytics() = 0;
  virtual Links& links() = 0;
  virtual HttpClient* http() = 0;
  virtual Storage* storage() = 0;
  virtual GamesService* gamesService() = 0;

  // `Playsound`: a library sound once, while effects are on.
  virtual void playSound(std::string_view className) = 0;
  virtual void stopAllSounds() = 0;
  // `gamesound1`: the menu music, when music is on.
  virtual void menuMusic() = 0;

  // The running level: whether one is loaded (`MC1` holds its movie), its scene label ("" when
  // none), its task acknowledgement `funActionTaskCompleted`, its music `gamesound` and its
  // in-level settings clip `settingMc` (null when none).
  virtual bool levelLoaded() = 0;
  virtual std::string levelScene() = 0;
  virtual void levelTaskAcknowledged() = 0;
  virtual void levelMusic() = 0;
  virtual MovieClipPtr levelSettingsClip() = 0;

  // The lifecycle steps an advert runs: the pause as at deactivation, the resume, the
  // hand-over's `displayToStartGame`, and the start of a level held for an advert only (a level
  // in play is left as it is).
  virtual void deActivate() = 0;
  virtual void continueFun() = 0;
  virtual void displayToStartGame() = 0;
  virtual void releaseHeldLevel() = 0;

  // The economy: what a watched rewarded advert pays (`doWatchVideoAction`), and the panels that
  // ask for rewarded adverts ("mcEarnCoins", "mcHintPuzzleContainer", "mcSkipPuzzleContainer");
  // null while a panel does not exist.
  virtual void rewardWatched() = 0;
  virtual MovieClipPtr economyPanel(std::string_view name) = 0;

  // The games service's buttons of the settings panel and its sign-in popup.
  virtual void login() = 0;
  virtual void switchAccounts() = 0;
  virtual void checkSnapShots() = 0;
  virtual void showLoginPopup() = 0;
};

}  // namespace quorlin
