// What the level manager's parts (the level packages, the level hand-over, the level selection,
// the level completion and its panel) need of the app shell, and nothing more: the shell's state
// fields and main save object, its root clip and the clips below it, its clock, sounds and
// platform services, the running level, and the shell's own steps that a load, a selection or a
// completion takes. The shell implements LevelManagerHost and keeps the parts' operations as
// calls into them.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

class ClassSpace;
class Economy;
class GamesService;
class HttpClient;
class Links;
class MainSave;
class Scheduler;
class ShellInterface;
class ShellState;
class SoundLibrary;
class Storage;
class Vgamecontainer;
struct GameServices;
struct Settings;
struct XmlElement;

class LevelManagerHost {
 public:
  virtual ~LevelManagerHost() = default;
  virtual ShellState& state() = 0;
  virtual MainSave& save() = 0;
  // The shell's root clip: its labels, and the owner of the listeners on the shell's clips.
  virtual MovieClip& shellClip() = 0;
  // A child of the shell by path, as a clip; null when absent.
  virtual MovieClipPtr clip(std::string_view path) = 0;
  virtual void setVisible(std::string_view path, bool visible) = 0;
  // Listens to presses on the shell's child at path under the handler name.
  virtual void onPress(std::string_view path, std::string_view handler, std::function<void()> fn) = 0;
  // Shows every text child named in `paths` on the frame of the current language.
  virtual void toLanguageFrame(DisplayObjectContainer& parent, std::initializer_list<std::string_view> paths) = 0;
  // A new instance of a library class; null, with the error screen shown, when none.
  virtual MovieClipPtr getClass(std::string_view name) = 0;
  virtual Scheduler& scheduler() = 0;
  // The loaded movies' classes, and the sounds a level movie brings.
  virtual ClassSpace& classes() = 0;
  virtual SoundLibrary& soundLibrary() = 0;
  // The shell stopped on the error screen: steps waiting on a timer do nothing.
  virtual bool halted() const = 0;

  // Platform services; a null pointer: the platform has none.
  virtual Storage* storage() = 0;
  virtual HttpClient* http() = 0;
  virtual GamesService* gamesService() = 0;
  virtual const Settings& settings() = 0;
  virtual Links& links() = 0;
  virtual GameServices& gameServices() = 0;
  virtual Economy& economy() = 0;
  // The folder of the packages installed with the app.
  virtual std::filesystem::path levelsDir() = 0;
  // The headless stand-in's slow storage: a stored package's load never completes.
  virtual bool storedLoadsStall() = 0;
  // The level version list held now.
  virtual const XmlElement& levelVersionCheck() = 0;

  // The running level's script while a level is loaded; null otherwise.
  virtual Vgamecontainer* runningLevel() = 0;
  // The level script held (loaded or still being handed over); null when none.
  virtual Vgamecontainer* gamecontainer() = 0;
  // Hands a loaded package's movie to the level loading; whether a level is loaded after it.
  virtual bool FileAfterloaded(const MoviePtr& movie) = 0;
  // The shell as a level script reaches it (its `parentContainer`).
  virtual ShellInterface& forLevel() = 0;
  // The UI library's bridge pointed at this shell and at the level script, in the language of
  // the state; `bridgeLanguage` only brings the bridge's language up to date.
  virtual void handOverBridge(Vgamecontainer& script) = 0;
  virtual void bridgeLanguage() = 0;

  // Sounds.
  virtual void Playsound(std::string_view className) = 0;
  virtual void ClickSound() = 0;
  virtual void levelarrowSound() = 0;
  virtual void stopAllSounds() = 0;
  virtual void gamesound1() = 0;
  virtual void congsound() = 0;

  // Shell steps the level selection's buttons take.
  virtual void GameLoadfun1() = 0;
  virtual void cantUsefun() = 0;
  virtual void onclicknews() = 0;
  virtual void shareGameFun() = 0;
  virtual void ContactFun1() = 0;
  // The earn panel opened on a tab (0 hints, 1 skips, 2 videos, 3 keys) with no pending spend; it
  // plays no sound of its own beyond the tab switch's click.
  virtual void openEarnPanel(int tab) = 0;

  // Shell steps a level completion and its panel take.
  virtual void MainMenu() = 0;
  virtual void updateCoins() = 0;
  virtual void newgamepromotionHandler() = 0;
  virtual void submitScore() = 0;
  virtual void CheckNetBeforeSave() = 0;
  // The daily offer's timer, started after a hand-over while an offer is bought.
  virtual void dailyofferinitTime() = 0;
  // Recounts `totalstarcount` from the star flags.
  virtual void SttarCountFun() = 0;
  // The panel's buttons: rate, the maker's other games, the piggy bank, the social openers.
  virtual void rFun() = 0;
  virtual void promotionFun() = 0;
  virtual void pfunn() = 0;
  virtual void support(int k) = 0;
  virtual void EmailOrv() = 0;
  // The follow-up prompts: a star milestone, the rate panel, the games-service sign-in.
  virtual void piggypopfun() = 0;
  virtual void rateuspanell() = 0;
  virtual void showLoginPopup() = 0;
};

}  // namespace quorlin
