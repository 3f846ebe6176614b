// The level's sounds: UI sounds of the UI library, the level package's effects on the effect
// channel and voice lines on the voice channel, the scene music and its volume rule. The sounds
// come from a `SoundSource` and obey its switches, read at each request; the level's own source is
// the shell, once it has handed the level over (before, nothing plays).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/sound.h"

namespace quorlin {

class Vgamecontainer;

// Where the level's sounds come from: the sound classes of its package and of the UI library, and
// the music, effects and voice switches.
class SoundSource {
 public:
  virtual ~SoundSource() = default;
  // A sound class of the level package (an effect or voice `<name>_<level>`, or a music class).
  virtual Sound packageSound(std::string_view className) = 0;
  virtual Sound uiSound(std::string_view name) = 0;
  virtual bool bgsoundon() const = 0;
  virtual bool effctsound() const = 0;
  virtual bool voicesound() const = 0;
};

class LevelSounds {
 public:
  // The sounds of the shell that hands the level over (`parentContainer`).
  explicit LevelSounds(Vgamecontainer& level);
  LevelSounds(Vgamecontainer& level, SoundSource& source);
  ~LevelSounds();
  LevelSounds(const LevelSounds&) = delete;
  LevelSounds& operator=(const LevelSounds&) = delete;

  // A UI sound of the UI library, on a channel of its own, while the effects switch is on.
  void playsound(std::string_view name);
  // A level effect `<name>_<level>` on the effect channel while the effects switch is on; every
  // request cuts the one playing there, a name the package lacks too.
  void playsoundk(std::string_view name);
  // The sound cues `sound1`, `sound2`, ...: the level effect "sound<k>".
  void sound(int k) { playsoundk("sound" + std::to_string(k)); }
  // A voice line `<name>_<level>` on the voice channel while the voice switch is on, cutting the
  // line playing there; the music stops until it ends. With voices off, or a line the package
  // lacks, the line counts as ended.
  void playsoundChar(const std::string& name);
  void soundCompleteHandler();
  // The story box's first page shows its buttons (the voice line is over): the paging buttons,
  // and close and skip where they act.
  void soundComplete();
  void stopVoice();
  // The music stops until the next `gamesound`.
  void stopMusic();
  // The music of the scene shown (`sceneMusic`), looped at volume 1 while the music switch is on.
  void gamesound();
  // The volume rule of the music and the HUD's hint label, at every counting tick of the clock:
  // the level's `sceneVolume`, or 0.3 with the overlay `panell` shown; at 0.3 the label is dimmed.
  void soundcontrolfun();

  double mySoundVolume = 1;
  SoundChannelPtr mySoundChanel, mySoundChanelk, mySoundChanelChar;

 private:
  // A new level sound `<name>_<level>`.
  Sound levelSound(std::string_view name);

  Vgamecontainer& level_;
  std::unique_ptr<SoundSource> shellSource_;  // the level's own source (null when one is handed)
  SoundSource& source_;
};

}  // namespace quorlin
