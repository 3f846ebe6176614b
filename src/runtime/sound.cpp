/*
 * Plays library sounds through the audio backend and keeps a channel alive while its voice sounds.
 * create() looks up the class, play() passes the data to start(), and start() enters the channel
 * in playing_ under its voice. A channel leaves that table by stop(), stopAll() or the backend's
 * finished callback, and it is finished() that runs the completion handler.
 */
#include "runtime/sound.h"

#include <algorithm>
#include <cmath>

#include "runtime/trace.h"

namespace quorlin {

namespace {

// NaN fails both comparisons in std::clamp and would come through it, so it becomes silence here.
double clampVolume(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }

}  // namespace

void SoundLibrary::add(SoundDataPtr sound) {
  if (!sound) return;
  std::string name = sound->className;
  sounds_[name] = std::move(sound);
}

void SoundLibrary::remove(std::string_view className) { sounds_.erase(std::string(className)); }

SoundDataPtr SoundLibrary::find(std::string_view className) const {
  auto it = sounds_.find(std::string(className));
  return it == sounds_.end() ? nullptr : it->second;
}

void SoundChannel::setVolume(double volume) {
  volume_ = clampVolume(volume);
  if (voice_ && system_) system_->backend_.setVolume(voice_, volume_);
}

void SoundChannel::stop() {
  if (!voice_ || !system_) return;
  VoiceId voice = voice_;
  voice_ = 0;
  system_->backend_.stop(voice);
  system_->playing_.erase(voice);  // may destroy this channel: nothing after this line
}

SoundChannelPtr Sound::play(int loops, double volume, std::string_view channel) {
  if (!data_ || !system_) {
    auto inert = std::make_shared<SoundChannel>();
    inert->setVolume(volume);
    return inert;
  }
  return system_->start(data_, loops, volume, channel);
}

SoundSystem::SoundSystem(AudioBackend& backend, const SoundLibrary& library)
    : backend_(backend), library_(library) {
  backend_.setFinishedHandler([this](VoiceId voice) { finished(voice); });
}

SoundSystem::~SoundSystem() {
  // Cleared first, since the handler holds this system's address and must not be called once it is
  // gone.
  backend_.setFinishedHandler(nullptr);
  stopAll();
}

Sound SoundSystem::create(std::string_view className) {
  Sound sound;
  sound.system_ = this;
  sound.className_ = std::string(className);
  sound.data_ = library_.find(className);
  if (!sound.data_) trace("sound: no sound class \"" + sound.className_ + "\"");
  return sound;
}

SoundChannelPtr SoundSystem::start(const SoundDataPtr& data, int loops, double volume,
                                   std::string_view channelName) {
  auto channel = std::make_shared<SoundChannel>();
  channel->system_ = this;
  channel->volume_ = clampVolume(volume);
  channel->voice_ = backend_.play(data, loops, channel->volume_);
  // A voice of 0 means the backend did not start the sound; the caller still gets a channel, one
  // that is not playing.
  if (channel->voice_) {
    playing_[channel->voice_] = channel;
    if (startWatcher_) startWatcher_(channelName, data->className);
  }
  return channel;
}

void SoundSystem::stopAll() {
  backend_.stopAll();
  auto channels = std::move(playing_);
  playing_.clear();
  // Channels held elsewhere outlive the table; voice 0 makes their later stop() and setVolume()
  // leave the backend alone.
  for (auto& [voice, channel] : channels) channel->voice_ = 0;
}

void SoundSystem::finished(VoiceId voice) {
  auto it = playing_.find(voice);
  if (it == playing_.end()) return;
  SoundChannelPtr channel = std::move(it->second);
  playing_.erase(it);
  channel->voice_ = 0;
  // The handler may start or stop other sounds; it runs after the channel has left the table.
  auto complete = std::move(channel->complete_);
  channel->complete_ = nullptr;
  // Holding the locked pointer keeps the owner alive until its handler returns.
  std::shared_ptr<const void> owner = channel->completeOwner_.lock();
  if (channel->completeTied_ && !owner) return;  // its owner is gone
  if (complete) complete();
}

}  // namespace quorlin
