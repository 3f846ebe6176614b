// The level's sounds: UI sounds of the UI library, the level package's effects on the effect
// channel and voice lines on the voice channel, the scene music and its volume rule. The
// switches are the shell's, read at each request.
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

}  // namespace

Sound Vgamecontainer::levelSound(std::string_view name) {
  if (!parentContainer) return {};
  return parentContainer->getClass1(std::string(name) + "_" + std::to_string(WalkThrough_url_no));
}

void Vgamecontainer::playsound(std::string_view name) {
  if (!parentContainer || !parentContainer->state().effctsound()) return;
  parentContainer->uiSound(name).play(0, 1);
}

void Vgamecontainer::playsoundk(std::string_view name) {
  Sound effect = levelSound(name);
  if (!parentContainer || !parentContainer->state().effctsound() || !effect.valid()) return;
  stopChannel(mySoundChanelk);
  mySoundChanelk = effect.play(0, 1);
}

void Vgamecontainer::playsoundChar(const std::string& name) {
  Sound voice = levelSound(name);
  // A line the package lacks counts as heard, so that the story box stays usable.
  if (!parentContainer || !parentContainer->state().voicesound() || !voice.valid()) {
    soundComplete();
    return;
  }
  stopChannel(mySoundChanelChar);
  stopChannel(mySoundChanel);
  mySoundChanelChar = voice.play(0, 1);
  mySoundChanelChar->onSoundComplete(this, [this] { soundCompleteHandler(); });
}

void Vgamecontainer::soundCompleteHandler() {
  soundComplete();
  gamesound();
}

void Vgamecontainer::soundComplete() {
  auto box = stageClip("stxt");
  if (!box || box->currentFrame() != 1) return;
  for (const char* button : {"nextbtn", "prevbtn"})
    if (auto b = box->find(button)) b->setVisible(true);
  if (StoryBox* story = storyBox()) story->showButtons();
}

void Vgamecontainer::stopVoice() { stopChannel(mySoundChanelChar); }

void Vgamecontainer::gamesound() {
  stopChannel(mySoundChanel);
  mySoundChanel = nullptr;
  const std::string music = sceneMusic(sceneLabel());
  if (music.empty() || !parentContainer || !parentContainer->state().bgsoundon()) return;
  mySoundVolume = 1;
  mySoundChanel = parentContainer->getClass1(music).play(kEndlessLoops, mySoundVolume);
}

double Vgamecontainer::sceneVolume(std::string_view scene) const {
  if (listed(cutscenes(), scene)) return 0.5;
  const std::vector<std::string> loud = loudRooms();
  return (loud.empty() ? roomsPart().roomOf(scene).has_value() : listed(loud, scene)) ? 1 : kQuietVolume;
}

void Vgamecontainer::soundcontrolfun() {
  const std::string scene = sceneLabel();
  auto panell = stageClip("panell");
  const bool overlay = panell && panell->visible();
  mySoundVolume = overlay ? kQuietVolume : sceneVolume(scene);
  roomsPart().hintLabelAlpha(mySoundVolume <= kQuietVolume ? 0.5 : 1);
  if (mySoundChanel) mySoundChanel->setVolume(mySoundVolume);
}

}  // namespace quorlin
