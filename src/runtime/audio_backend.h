// What sound channels need of an audio device: start a sound, change its volume, stop it or all,
// and hear when one has played to its end. The desktop plays through SDL_mixer; headless runs use
// the recording backend, which plays nothing and ends each sound on the scheduler after its length.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "runtime/media_data.h"
#include "runtime/scheduler.h"

namespace quorlin {

using VoiceId = std::uint64_t;  // 0: no voice

// A play count of this value loops for ever.
inline constexpr int kEndlessLoops = std::numeric_limits<std::int32_t>::max();

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the sound `plays` times in a row (0 and 1: once; kEndlessLoops: endless) at a volume
  // 0..1. Returns 0 when nothing could start.
  virtual VoiceId play(const SoundDataPtr& sound, int plays, double volume) = 0;
  virtual void setVolume(VoiceId voice, double volume) = 0;
  // Stopping reports no end.
  virtual void stop(VoiceId voice) = 0;
  virtual void stopAll() = 0;
  // Called on the game's thread for a voice that has played to its end.
  virtual void setFinishedHandler(std::function<void(VoiceId)> handler) = 0;
  // Delivers pending ends; the desktop calls it once a frame.
  virtual void poll() {}
};

// Length of one play of a sound: from its WAV header when it has one that reads, else a default.
double soundDurationMs(const SoundData& sound);
inline constexpr double kDefaultSoundMs = 1000;

// Plays nothing; keeps a log of every call and ends each voice on the scheduler after
// plays x its length (never for endless voices).
class RecordingAudioBackend : public AudioBackend {
 public:
  explicit RecordingAudioBackend(Scheduler& scheduler) : timers_(scheduler) {}

  VoiceId play(const SoundDataPtr& sound, int plays, double volume) override;
  void setVolume(VoiceId voice, double volume) override;
  void stop(VoiceId voice) override;
  void stopAll() override;
  void setFinishedHandler(std::function<void(VoiceId)> handler) override {
    finished_ = std::move(handler);
  }

  // "play <class> plays=<n> volume=<v>", "volume <class> <v>", "stop <class>", "stop all",
  // "end <class>".
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  std::size_t activeCount() const { return voices_.size(); }
  // The volume a voice plays at, or -1 when it is not playing.
  double volumeOf(VoiceId voice) const;

 private:
  struct Voice {
    std::string className;
    double volume;
    TimerId end;
  };
  TimerScope timers_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  std::function<void(VoiceId)> finished_;
  std::vector<std::string> log_;
};

}  // namespace quorlin
