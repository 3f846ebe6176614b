// The shell's sound effects, which obey the effects switch, and the looped menu music, which
// obeys the music switch.
#include "runtime/audio_backend.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::Playsound(std::string_view className) {
  if (!state_.effctsound) return;
  Sound sound = services_.sounds.create(className);
  if (sound.valid()) effectChannel_ = sound.play(0, 1, "shell.effect");
}

void Shell::soundStop() {
  if (effectChannel_) effectChannel_->stop();
}

void Shell::stopAllSounds() { services_.sounds.stopAll(); }

void Shell::gamesound1() {
  stopAllSounds();
  if (!state_.bgsoundon) {
    if (musicChannel_) musicChannel_->stop();
    return;
  }
  Sound music = services_.sounds.create("bgSnd");
  if (!music.valid()) {
    trace("shell: the menu music bgSnd is missing");
    return;
  }
  musicChannel_ = music.play(kEndlessLoops, 1, "shell.music");
}

// The level-complete panel's fanfare: with effects off the menu music stops instead.
void Shell::congsound() {
  if (!levelLoaded() || runningLevel()->sceneLabel() != "cong") return;
  if (!state_.effctsound) {
    if (musicChannel_) musicChannel_->stop();
    return;
  }
  if (!(state_.ssst == 1 && state_.levelComplete)) Playsound("congg");
}

}  // namespace quorlin
