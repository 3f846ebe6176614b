/*
 * Works out a sound's length from its WAV bytes and imitates an audio device with timers. play
 * logs the call, records the voice and, unless it is endless, sets one timer for all its repeats;
 * when that fires, the end is logged, the voice removed and the finished handler told. stop and
 * stopAll cancel the timers, so a stopped voice reports no end.
 */
#include "runtime/audio_backend.h"

#include <cstring>

#include "runtime/value.h"

namespace quorlin {

namespace {

// Assembled byte by byte, so neither the host's byte order nor the pointer's alignment matters.
std::uint32_t readLe32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

double soundDurationMs(const SoundData& sound) {
  const auto& b = sound.bytes;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
      std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return kDefaultSoundMs;
  }
  std::uint32_t byteRate = 0;
  std::size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const std::uint8_t* chunk = b.data() + pos;
    std::uint32_t size = readLe32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= b.size()) {
      // The byte rate follows the format tag, channel count and sample rate (2 + 2 + 4 bytes).
      byteRate = readLe32(chunk + 8 + 8);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without a rate from an earlier format chunk the length cannot be computed, so the default
      // is used.
      if (byteRate == 0) break;
      // A data size past the end of the bytes (a stream written without its final size) counts
      // what is there.
      std::size_t avail = b.size() - (pos + 8);
      std::size_t bytes = size < avail ? size : avail;
      // For example, 88200 bytes at 44100 bytes per second give 2000 ms.
      return static_cast<double>(bytes) * 1000.0 / byteRate;
    }
    pos += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
  }
  return kDefaultSoundMs;
}

VoiceId RecordingAudioBackend::play(const SoundDataPtr& sound, int plays, double volume) {
  if (!sound) return 0;
  VoiceId id = next_++;
  bool endless = plays == kEndlessLoops;
  if (plays < 1) plays = 1;
  log_.push_back("play " + sound->className + " plays=" + std::to_string(plays) +
                 " volume=" + numberToString(volume));
  TimerId end = 0;
  if (!endless) {
    end = timers_.timeout(soundDurationMs(*sound) * plays, [this, id] {
      auto it = voices_.find(id);
      if (it == voices_.end()) return;
      log_.push_back("end " + it->second.className);
      // Erased before the handler runs, so the handler already finds this voice gone and may start
      // another.
      voices_.erase(it);
      if (finished_) finished_(id);
    });
  }
  voices_.emplace(id, Voice{sound->className, volume, end});
  return id;
}

void RecordingAudioBackend::setVolume(VoiceId voice, double volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  log_.push_back("volume " + it->second.className + " " + numberToString(volume));
}

void RecordingAudioBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  log_.push_back("stop " + it->second.className);
  timers_.cancel(it->second.end);
  voices_.erase(it);
}

void RecordingAudioBackend::stopAll() {
  log_.push_back("stop all");
  timers_.cancelAll();
  voices_.clear();
}

double RecordingAudioBackend::volumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1 : it->second.volume;
}

}  // namespace quorlin
