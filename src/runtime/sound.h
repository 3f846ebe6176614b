// Library sounds and their channels. Movies register their sounds by class name in a
// SoundLibrary; a Sound is created by class name and played as a SoundChannel, whose volume can
// change while it plays, which can be stopped on its own, and which reports when it has played to
// its end. SoundSystem::stopAll silences every channel at once. A play names the player's channel
// it goes on ("music", "effect", ...), and a watcher of the system hears of every sound that
// starts, with that name: the play runner's record of sounds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/audio_backend.h"
#include "runtime/media_data.h"

namespace quorlin {

class SoundLibrary {
 public:
  void add(SoundDataPtr sound);  // replaces a sound of the same class name
  void remove(std::string_view className);
  SoundDataPtr find(std::string_view className) const;

 private:
  std::unordered_map<std::string, SoundDataPtr> sounds_;
};

class SoundSystem;

class SoundChannel {
 public:
  bool playing() const { return voice_ != 0; }
  double volume() const { return volume_; }
  void setVolume(double volume);  // 0..1, also while playing
  void stop();                    // no complete event follows
  // Runs once when the sound has played all its loops to the end (never after stop).
  void onSoundComplete(std::function<void()> handler) {
    complete_ = std::move(handler);
    completeOwner_.reset();
    completeTied_ = false;
  }
  // The same, tied to owner (a display object passing `this`, held by a shared_ptr): the
  // handler never runs once owner is freed.
  template <class T>
  void onSoundComplete(T* owner, std::function<void()> handler) {
    onSoundComplete(std::move(handler));
    if (owner) completeOwner_ = owner->weak_from_this();
    completeTied_ = !completeOwner_.expired();
  }

 private:
  friend class SoundSystem;
  SoundSystem* system_ = nullptr;
  VoiceId voice_ = 0;
  double volume_ = 1;
  std::function<void()> complete_;
  std::weak_ptr<const void> completeOwner_;
  bool completeTied_ = false;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

class Sound {
 public:
  // False for a sound whose class was not found: playing it does nothing.
  bool valid() const { return data_ != nullptr; }
  const std::string& className() const { return className_; }
  // Plays `loops` times (0 and 1: once; kEndlessLoops = 2147483647: endless) at a volume 0..1,
  // on the player's channel named `channel`. Always returns a channel; for an invalid sound it
  // is one that never plays.
  SoundChannelPtr play(int loops = 0, double volume = 1, std::string_view channel = "ui");

 private:
  friend class SoundSystem;
  SoundSystem* system_ = nullptr;
  std::string className_;
  SoundDataPtr data_;
};

class SoundSystem {
 public:
  SoundSystem(AudioBackend& backend, const SoundLibrary& library);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // A missing class gives an invalid sound and a debug trace.
  Sound create(std::string_view className);
  void stopAll();
  std::size_t playingCount() const { return playing_.size(); }
  // Called with the channel's name and the sound's class name for every sound that starts
  // playing (none for an invalid sound or one the device could not start); empty: none.
  using StartWatcher = std::function<void(std::string_view channel, std::string_view className)>;
  void watchStarts(StartWatcher watcher) { startWatcher_ = std::move(watcher); }

 private:
  friend class Sound;
  friend class SoundChannel;
  SoundChannelPtr start(const SoundDataPtr& data, int loops, double volume, std::string_view channel);
  void finished(VoiceId voice);

  AudioBackend& backend_;
  const SoundLibrary& library_;
  // Playing channels stay alive here until they end or are stopped.
  std::unordered_map<VoiceId, SoundChannelPtr> playing_;
  StartWatcher startWatcher_;
};

}  // namespace quorlin
