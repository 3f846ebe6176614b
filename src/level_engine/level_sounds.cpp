// The level's sounds: UI sounds of the UI library, the level package's effects on the effect
// channel and voice lines on the voice channel, the scene music and its volume rule. The
// switches are the source's, read at each request.
#include "level_engine/level_sounds.h"

#include <algorithm>

#include "level_engine/vgamecontainer.h"

namespace quorlin {

namespace {

// The music's volume where it plays quietly, with the hint label dimmed.
constexpr double kQuietVolume = 0.3;

bool listed(const std::vector<std::string>& scenes, std::string_view scene) {
  return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

void stopChannel(const SoundChannelPtr& channel) {
  if (channel) channel->stop();
}

// The shell's sounds and switches once it has handed the level over; before, no sound and every
// switch off.
class ShellSounds final : public SoundSource {
 public:
  explicit ShellSounds(const Vgamecontainer& level) : level_(level) {}
  Sound packageSound(std::string_view className) override {
    return shell() ? shell()->getClass1(className) : Sound{};
  }
  Sound uiSound(std::string_view name) override { return shell() ? shell()->uiSound(name) : Sound{}; }
  bool bgsoundon() const override { return shell() && shell()->state().bgsoundon(); }
  bool effctsound() const override { return shell() && shell()->state().effctsound(); }
  bool voicesound() const override { return shell() && shell()->state().voicesound(); }

 private:
  ShellInterface* shell() const { return level_.parentContainer; }
  const Vgamecontainer& level_;
};

}  // namespace

LevelSounds::LevelSounds(Vgamecontainer& level)
    : level_(level), shellSource_(std::make_unique<ShellSounds>(level)), source_(*shellSource_) {}

LevelSounds::LevelSounds(Vgamecontainer& level, SoundSource& source) : level_(level), source_(source) {}

LevelSounds::~LevelSounds() = default;

Sound LevelSounds::levelSound(std::string_view name) {
  return source_.packageSound(std::string(name) + "_" + std::to_string(level_.WalkThrough_url_no));
}

void LevelSounds::playsound(std::string_view name) {
  if (!source_.effctsound()) return;
  source_.uiSound(name).play(0, 1, "ui");
}

void LevelSounds::playsoundk(std::string_view name) {
  Sound effect = levelSound(name);
  if (!source_.effctsound()) return;
  // Every request cuts the effect playing, one the package lacks too.
  stopChannel(mySoundChanelk);
  if (effect.valid()) mySoundChanelk = effect.play(0, 1, "effect");
}

void LevelSounds::playsoundChar(const std::string& name) {
  Sound voice = levelSound(name);
  if (source_.voicesound()) stopChannel(mySoundChanelChar);
  // A line the package lacks counts as heard, so that the story box stays usable.
  if (!source_.voicesound() || !voice.valid()) {
    soundComplete();
    return;
  }
  stopChannel(mySoundChanel);
  mySoundChanelChar = voice.play(0, 1, "voice");
  mySoundChanelChar->onSoundComplete(&level_, [this] { soundCompleteHandler(); });
}

void LevelSounds::soundCompleteHandler() {
  soundComplete();
  gamesound();
}

void LevelSounds::soundComplete() {
  auto box = level_.stageClip("stxt");
  if (!box || box->currentFrame() != 1) return;
  for (const char* button : {"nextbtn", "prevbtn"})
    if (auto b = box->find(button)) b->setVisible(true);
  if (StoryBox* story = level_.texts().storyBox()) story->showButtons();
}

void LevelSounds::stopVoice() { stopChannel(mySoundChanelChar); }

void LevelSounds::stopMusic() { stopChannel(mySoundChanel); }

void LevelSounds::gamesound() {
  stopChannel(mySoundChanel);
  mySoundChanel = nullptr;
  const std::string music = level_.sceneMusic(level_.sceneLabel());
  if (music.empty() || !source_.bgsoundon()) return;
  mySoundVolume = 1;
  mySoundChanel = source_.packageSound(music).play(kEndlessLoops, mySoundVolume, "music");
}

void LevelSounds::soundcontrolfun() {
  const std::string scene = level_.sceneLabel();
  auto panell = level_.stageClip("panell");
  const bool overlay = panell && panell->visible();
  mySoundVolume = overlay ? kQuietVolume : level_.sceneVolume(scene);
  level_.roomsPart().hintLabelAlpha(mySoundVolume <= kQuietVolume ? 0.5 : 1);
  if (mySoundChanel) mySoundChanel->setVolume(mySoundVolume);
}

double Vgamecontainer::sceneVolume(std::string_view scene) const {
  if (listed(cutscenes(), scene)) return 0.5;
  const std::vector<std::string> loud = loudRooms();
  return (loud.empty() ? roomsPart().roomOf(scene).has_value() : listed(loud, scene)) ? 1 : kQuietVolume;
}

}  // namespace quorlin
