#include "platform/desktop/sdl_audio_backend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "runtime/trace.h"

namespace quorlin {

namespace {

// The mixer's finished callback is a plain function: it reaches the one open backend here.
std::atomic<SdlAudioBackend*> current{nullptr};

int mixVolume(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// Runs fn with standard error sent nowhere: the sound library writes its own lines there when
// it finds no device, and the game says so in one line of its own instead.
template <typename Fn>
auto quietly(Fn fn) {
  std::fflush(stderr);
  int saved = ::dup(STDERR_FILENO);
  int null = ::open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
  if (null >= 0) ::close(null);
  auto result = fn();
  std::fflush(stderr);
  if (saved >= 0) {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  return result;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(Scheduler& scheduler) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    startedAudio_ = quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; });
  }
  SdlAudioBackend* none = nullptr;
  if ((startedAudio_ || SDL_WasInit(SDL_INIT_AUDIO)) &&
      current.compare_exchange_strong(none, this) &&
      quietly([] { return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024); }) == 0) {
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&SdlAudioBackend::channelFinished);
  } else {
    if (current.load() == this) current = nullptr;
    trace(std::string("sound: no sound device (") + Mix_GetError() + "); the game plays in silence");
    // While its audio driver runs SDL looks for new devices every few seconds; the game does not
    // try again, so it stops that too, beside the start: the driver's stop touches nothing but
    // the audio (the subsystem itself is let go at the end, once the driver has stopped).
    if (startedAudio_) stopping_ = std::thread([] { SDL_AudioQuit(); });
    silence_ = std::make_unique<RecordingAudioBackend>(scheduler);
  }
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    current = nullptr;
  }
  if (stopping_.joinable()) stopping_.join();
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::channelFinished(int channel) {
  SdlAudioBackend* self = current.load();
  if (!self || channel < 0 || channel >= kChannels) return;
  VoiceId voice = self->voiceOn_[static_cast<std::size_t>(channel)].exchange(0);
  if (!voice) return;
  std::lock_guard<std::mutex> lock(self->queueLock_);
  self->ended_.push_back(voice);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const SoundDataPtr& sound) {
  auto it = chunks_.find(sound.get());
  if (it != chunks_.end()) return it->second.chunk;
  if (sound->bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size()));
  // Closed here rather than by the mixer, which leaks it when the bytes do not decode.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    std::fprintf(stderr, "quorlin: sound %s does not decode: %s\n", sound->className.c_str(),
                 Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(sound.get(), Cached{sound, chunk});
  return chunk;
}

VoiceId SdlAudioBackend::play(const SoundDataPtr& sound, int plays, double volume) {
  if (silence_) return silence_->play(sound, plays, volume);
  if (!sound) return 0;
  Mix_Chunk* chunk = chunkFor(sound);
  if (!chunk) return 0;
  int loops = plays == kEndlessLoops ? -1 : std::max(plays, 1) - 1;
  // A channel is free once the mixer has reported its end (or it was stopped): the voice is
  // set on it before it starts, so the audio thread always knows whose end it reports.
  int channel = -1;
  for (int ch = 0; ch < kChannels && channel < 0; ++ch) {
    if (voiceOn_[static_cast<std::size_t>(ch)] == 0 && !Mix_Playing(ch)) channel = ch;
  }
  if (channel < 0) return 0;  // every channel busy
  VoiceId voice = next_++;
  voiceOn_[static_cast<std::size_t>(channel)] = voice;
  Mix_Volume(channel, mixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loops) < 0) {
    voiceOn_[static_cast<std::size_t>(channel)] = 0;
    return 0;
  }
  channelOf_[voice] = channel;
  return voice;
}

void SdlAudioBackend::setVolume(VoiceId voice, double volume) {
  if (silence_) return silence_->setVolume(voice, volume);
  auto it = channelOf_.find(voice);
  if (it != channelOf_.end()) Mix_Volume(it->second, mixVolume(volume));
}

void SdlAudioBackend::stop(VoiceId voice) {
  if (silence_) return silence_->stop(voice);
  auto it = channelOf_.find(voice);
  if (it == channelOf_.end()) return;
  int channel = it->second;
  channelOf_.erase(it);
  // Clearing the voice first keeps the halt from being reported as an end.
  voiceOn_[static_cast<std::size_t>(channel)].compare_exchange_strong(voice, 0);
  Mix_HaltChannel(channel);
}

void SdlAudioBackend::stopAll() {
  if (silence_) return silence_->stopAll();
  for (auto& v : voiceOn_) v = 0;
  channelOf_.clear();
  Mix_HaltChannel(-1);
  std::lock_guard<std::mutex> lock(queueLock_);
  ended_.clear();
}

void SdlAudioBackend::setFinishedHandler(std::function<void(VoiceId)> handler) {
  if (silence_) return silence_->setFinishedHandler(std::move(handler));
  finished_ = std::move(handler);
}

void SdlAudioBackend::poll() {
  if (silence_) return;
  std::vector<VoiceId> ended;
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    ended.swap(ended_);
  }
  for (VoiceId voice : ended) {
    if (channelOf_.erase(voice) == 0) continue;  // stopped meanwhile
    if (finished_) finished_(voice);
  }
}

}  // namespace quorlin
