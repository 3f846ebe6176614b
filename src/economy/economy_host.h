// What the economy needs of the app shell and of the running level, and nothing more: the
// shell's state fields and main save object, its clips and library classes, its clock, sounds,
// adverts, analytics, links and cloud save, and the few level-manager steps that opening a level
// with keys and the star panel take. The shell implements EconomyHost; while a level is loaded
// it hands out the running level as an EconomyLevel.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

class ShellState;
class MainSave;
class Scheduler;
class Stage;

// The running level as the economy sees it (the level interface, narrowed).
class EconomyLevel {
 public:
  virtual ~EconomyLevel() = default;
  // The stage clip `gameMc`'s scene label.
  virtual std::string sceneLabel() const = 0;
  virtual bool pausevar() const = 0;
  virtual void setPausevar(bool paused) = 0;
  virtual void SupFun() = 0;
  virtual void gamesound() = 0;
  virtual void enabletrue() = 0;
  // The level's own coin texts (the legacy coin balance).
  virtual void updateCoins() = 0;
  // `BghintFun` on the HUD hint button and `hideHint` on the text-hint box's close button.
  virtual void rearmHintInputs() = 0;
  // The shared clips: the HUD `mcGamePlayUI`, the level-complete panel `mcGameCong`, the
  // in-level settings `settingMc`; null when the level has none.
  virtual MovieClipPtr hud() const = 0;
  virtual MovieClipPtr congPanel() const = 0;
  virtual MovieClipPtr settingMc() const = 0;
  // The mini-game on screen, and level 1's tutorial flag.
  virtual int videoID1() const = 0;
  virtual bool toturial4() const = 0;
};

class EconomyHost {
 public:
  virtual ~EconomyHost() = default;
  virtual ShellState& state() = 0;
  virtual MainSave& save() = 0;
  // The shell's root clip: every shell panel is found below it by path.
  virtual MovieClip& shellClip() = 0;
  // A new instance of a library class, or null.
  virtual MovieClipPtr getClass(std::string_view name) = 0;
  virtual Scheduler& scheduler() = 0;
  virtual Stage& stage() = 0;
  // The running level; null while no level movie is loaded.
  virtual EconomyLevel* level() = 0;
  // `Playsound`: a library sound once, when effects are on.
  virtual void Playsound(std::string_view name) = 0;
  virtual void stopAllSounds() = 0;
  virtual void CheckNetBeforeSave() = 0;
  // The analytics event of help paid without its confirmation page ("HINT_CASH"), by kind.
  virtual void logHintcoinUsedEvent(const std::string& kind) = 0;
  virtual void openLink(const std::string& url) = 0;
  // A rewarded advert of the general unit, or of the key unit; its reward arrives as
  // Economy::doWatchVideoAction.
  virtual void displayIncentivizedAd(bool keyUnit) = 0;
  virtual void CalculateHintSpent(int n) = 0;
  virtual void CalculateSkipSpent(int n) = 0;
  // Level manager steps: the selection's button states, and the start of the picked level `st`.
  virtual void levelState() = 0;
  virtual void LoadCheck2() = 0;
  // Recounts `totalstarcount` from the star flags.
  virtual void SttarCountFun() = 0;
  // A uniform number in [0, 1) from the game's one seedable random source.
  virtual double random() = 0;
  // The local calendar date.
  virtual std::tm localDate() = 0;
};

}  // namespace quorlin
