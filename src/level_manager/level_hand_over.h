// `LevelHandOver`: the level manager's hand-over of a loaded level package, and the level it
// holds. It owns the level movie, its document `MainRefMc`, the level script `gamecontainer` and
// the shell's view of the running level. A hand-over records the level as opened, puts the
// document into the level container `MC1`, sets up the UI library's bridge, lets the level script
// take over (`getAccess`), decides the difficulty, and starts the level at once or holds it behind
// a tap while an interstitial is on screen. The shell keeps the operations' names as calls into
// this part.
#pragma once

#include <memory>

#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class LevelManagerHost;
class RunningLevel;
class Vgamecontainer;

class LevelHandOver {
 public:
  explicit LevelHandOver(LevelManagerHost& host);
  LevelHandOver(const LevelHandOver&) = delete;
  LevelHandOver& operator=(const LevelHandOver&) = delete;

  // Hands the loaded package's movie over. Without a level script in the package, or without
  // `MC1`, the movie is let go again and nothing is handed over.
  void FileAfterloaded(const MoviePtr& movie);
  // The level's start: at once, or, while an interstitial is on screen, held unseen behind a
  // cover until a tap or the interstitial's end (`displayToStartGame`).
  void hideGame();
  void displayToStartGame();
  // An advert that could not be shown lets a held level start; a level in play goes on as it
  // is, with whatever the player has open.
  void releaseHeldLevel();
  void levelplaycontxy();
  // The running level's title page: its buttons wired to the level's Play and Continue.
  void eneryadded();
  // The running level handed over again in the new language (`getAccess`).
  void handOverAgain();
  // Whether the shell's difficulty differs from the one a record belongs to.
  bool isChanged(bool hard, bool medium) const;
  // The level ends: its timers stop and everything held is let go.
  void unloadLevel();

  // The running level (null when it is left), as the shell sees it.
  RunningLevel* runningLevel() const { return level_.get(); }
  void setRunningLevel(std::shared_ptr<RunningLevel> level) { level_ = std::move(level); }
  // The loaded level movie `MainRefMc` and its level script `gamecontainer`; null when none.
  const MovieClipPtr& MainRefMc() const { return mainRefMc_; }
  Vgamecontainer* gamecontainer() const { return gamecontainer_.get(); }

 private:
  LevelManagerHost& host_;
  TimerScope timers_;  // the hand-over's delayed steps, which end with it
  std::shared_ptr<RunningLevel> level_;
  MoviePtr levelMovie_;
  MovieClipPtr mainRefMc_;  // `MainRefMc`
  std::shared_ptr<Vgamecontainer> gamecontainer_;
  bool held_ = false;  // the level waits unseen behind its cover
};

}  // namespace quorlin
