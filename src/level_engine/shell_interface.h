// The shell as a level script sees it: every request a level (its engine, its mini-games and its
// own scenes) may make of the app shell. The level reaches the shell through this alone, as
// `parentContainer`; the shell reaches the level only through `RunningLevel`.
//
// Of the shell's state fields, the whole application state, a level sees only the few it may use
// (`ShellFields`): the language, the platform, the mode, the level numbers, the legacy coins, the
// switches, the paid-once lists of hints and skips, the link tables, the completion fields and
// the records `Game<n>`. It writes only the legacy coins, the link tables and the completion
// fields; every other change of shell state is an operation of the shell.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/movie_clip.h"
#include "runtime/sound.h"
#include "runtime/value.h"

namespace quorlin {

class Stage;

// The shell state fields a level may use, under their own names.
class ShellFields {
 public:
  // Level numbers run from 1 to kLevels.
  static constexpr int kLevels = 50;

  virtual const std::string& Language() const = 0;
  virtual const std::string& Platform() const = 0;
  virtual bool Hardmode() const = 0;
  virtual bool Mediummode() const = 0;
  // The level chosen, and the running level's number for its walkthrough and its charges.
  virtual int ssst() const = 0;
  virtual int walkNO() const = 0;
  virtual int WalkThrough_url_no() const = 0;
  // The legacy coin balance.
  virtual std::int32_t& TotalHintCount() = 0;
  // The music, effects and voice switches.
  virtual bool bgsoundon() const = 0;
  virtual bool effctsound() const = 0;
  virtual bool voicesound() const = 0;
  // The app's version number (NaN: none) and the task-completion switch.
  virtual double isVersionNumber() const = 0;
  virtual bool isTaskCompletedshow() const = 0;
  // The paid-once lists of hints and puzzle skips, per mode.
  virtual const ArrayPtr& ZSarrShownHint_Hard() const = 0;
  virtual const ArrayPtr& ZSarrShownHint_Medium() const = 0;
  virtual const ArrayPtr& SSKarrShownHint_Hard() const = 0;
  virtual const ArrayPtr& SSKarrShownHint_Medium() const = 0;
  // The link tables, by level number: the walkthroughs and the rows of the puzzle videos.
  virtual ArrayPtr& arrWalkthroughUrl() = 0;
  virtual ArrayPtr& arrskipvideoUrl() = 0;
  // The completion fields a level's end fills for the shell's completion record.
  virtual double& starCount() = 0;
  virtual std::int32_t& timeValue() = 0;
  virtual bool& dynamicgame5() = 0;
  // The level save record `Game<n>`; null when absent.
  virtual ObjectPtr record(int n) const = 0;

 protected:
  ~ShellFields() = default;
};

class ShellInterface {
 public:
  virtual ~ShellInterface() = default;

  // The state fields a level may use.
  virtual ShellFields& state() = 0;
  // The stage the level plays on: its clock, timeouts and tweens.
  virtual Stage& stage() = 0;

  // A new instance of a UI-library clip class; null when no loaded movie defines it.
  virtual MovieClipPtr getClass(std::string_view name) = 0;
  // A UI-library sound, by class name.
  virtual Sound uiSound(std::string_view name) = 0;
  // A sound or voice class `<name>_<n>` of the loaded level package.
  virtual Sound getClass1(std::string_view name) = 0;
  // Stops every sound of the app.
  virtual void stopAllSounds() = 0;
  // The clip cache: the shared in-level clip kept under a property `Pellimor_<clip>` for the run.
  virtual MovieClipPtr& sharedClip(const std::string& property) = 0;

  // Files the running level's record as `Game<ssst>` in its bucket file.
  virtual void storeData1(const ObjectPtr& record) = 0;
  // An empty hook the level calls after a paid hint was recorded.
  virtual void cloudFun(int level) = 0;
  // Whether the shell's difficulty differs from the one a record belongs to.
  virtual bool isChanged(bool hard, bool medium) const = 0;

  // The start scene's hooks: `outerfalse` does nothing, `levelplaycontxy` moves the start
  // scene's holders out of view.
  virtual void outerfalse() = 0;
  virtual void levelplaycontxy() = 0;

  // Paid help. Each callback is called with true once granted or paid, with false when the
  // confirmation is closed, and not at all when the balance is short.
  virtual void reduceSkip(std::function<void(bool)> callback, int level, int skipId) = 0;
  virtual void deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) = 0;
  // What `deductSkipPuzzleCoins` charges in skips while the level shows the scene `scene`.
  virtual int puzzleSkipCharge(const std::string& scene) const = 0;
  virtual void deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int chargeId,
                                     int kind) = 0;
  virtual void deductSkiplevelkeys(int level, std::function<void(bool)> callback) = 0;
  virtual void walkthroughFun(int level) = 0;
  virtual void PuzzleVideoFun() = 0;
  // The earn panel with no pending help request.
  virtual void EarnPanelFun() = 0;

  // A task was raised: the shell's task-completion stage, which ends with the level's
  // `funActionTaskCompleted`.
  virtual void TaskcompletedFun() = 0;
  // The level's end: the completion record of level n with its score (`ClearShar` does nothing).
  virtual void ClearShar() = 0;
  virtual void shared_object(int level, int score) = 0;
  // Leaves the level for the level selection.
  virtual void MainMenu() = 0;
};

}  // namespace quorlin
