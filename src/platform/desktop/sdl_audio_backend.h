// Sound through SDL_mixer: sounds are decoded from the movie's bytes once and cached, each play
// takes a free mixer channel, volume 0..1 maps to 0..128. The mixer reports a finished channel
// on its audio thread; the report is queued and delivered on the game's thread by poll(), once a
// frame. When no audio device opens, it says so once in a debug trace, shuts SDL's audio down
// (which would otherwise go on looking for devices) and never tries again: it falls back to
// silence that still ends each sound on the scheduler after its length, so the game runs the same.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/audio_backend.h"

namespace quorlin {

class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  // Opens the audio device (SDL's audio subsystem is started here when needed).
  explicit SdlAudioBackend(Scheduler& scheduler);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool silent() const { return !open_; }

  VoiceId play(const SoundDataPtr& sound, int plays, double volume) override;
  void setVolume(VoiceId voice, double volume) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void setFinishedHandler(std::function<void(VoiceId)> handler) override;
  void poll() override;

 private:
  static void channelFinished(int channel);
  Mix_Chunk* chunkFor(const SoundDataPtr& sound);

  bool open_ = false;
  bool startedAudio_ = false;
  // Without a device: stops SDL's audio driver, whose device watcher takes up to a tenth of a
  // second to wake and end (the start does not wait for it).
  std::thread stopping_;
  std::unique_ptr<RecordingAudioBackend> silence_;  // when no device opened
  std::function<void(VoiceId)> finished_;
  struct Cached {
    SoundDataPtr sound;  // keeps the bytes alive as long as the chunk
    Mix_Chunk* chunk;
  };
  std::map<const SoundData*, Cached> chunks_;
  VoiceId next_ = 1;
  std::map<VoiceId, int> channelOf_;                   // playing voices
  std::array<std::atomic<VoiceId>, kChannels> voiceOn_{};  // read by the audio thread
  std::mutex queueLock_;
  std::vector<VoiceId> ended_;  // filled on the audio thread
};

}  // namespace quorlin
