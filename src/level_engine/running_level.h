// What the shell's lifecycle, back key and language screen need of a running level script. The
// level manager puts the level it hands over here (and takes it away when the level is left).
#pragma once

#include <string>

#include "runtime/value.h"

namespace quorlin {

class RunningLevel {
 public:
  virtual ~RunningLevel() = default;
  // The stage clip `gameMc`'s scene label.
  virtual std::string sceneLabel() const = 0;
  // The HUD's progress text `mcGamePlayUI.progressbar.Txt`.
  virtual std::string progressText() const = 0;
  virtual void setPausevar(bool paused) = 0;
  // Clears the clock interval `id`.
  virtual void clearClock() = 0;
  // The HUD pause clip `pauseMc` to its first frame.
  virtual void pauseMcToFirstFrame() = 0;
  // Takes the clock and the input handlers off, stops every sound.
  virtual void removel() = 0;
  // Registers the slot, press, release and leave handlers and a new 1 s clock (`UrateusFun`).
  virtual void rearm() = 0;
  virtual int pcount() const = 0;
  // The level save record `sharedobj.data`.
  virtual ObjectPtr recordData() const = 0;
  virtual void soundComplete() = 0;
  virtual void gamesound() = 0;
  // The legacy coin balance into the level's HUD coin texts.
  virtual void updateCoins() = 0;
};

}  // namespace quorlin
