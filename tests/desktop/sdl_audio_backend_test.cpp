#include "platform/desktop/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/sound.h"

namespace quorlin {
namespace {

// A mono 16-bit 8000 Hz silent WAV of the given length.
SoundDataPtr wav(const std::string& name, std::uint32_t ms) {
  std::uint32_t dataSize = 16 * ms;
  std::vector<std::uint8_t> b;
  auto le = [&](std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  tag("RIFF");
  le(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  le(16, 4);
  le(1, 2);
  le(1, 2);
  le(8000, 4);
  le(16000, 4);
  le(2, 2);
  le(16, 2);
  tag("data");
  le(dataSize, 4);
  b.resize(b.size() + dataSize);
  return std::make_shared<SoundData>(SoundData{name, b});
}

TEST(SdlAudioBackend, WithoutADeviceFallsBackToTimedSilence) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Scheduler clock;
  SdlAudioBackend backend(clock);
  ::unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(backend.silent());
  SoundLibrary library;
  library.add(wav("voice", 300));
  SoundSystem sounds(backend, library);
  bool done = false;
  auto channel = sounds.create("voice").play();
  channel->onSoundComplete([&] { done = true; });
  EXPECT_TRUE(channel->playing());
  clock.advance(300);
  EXPECT_TRUE(done);
}

TEST(SdlAudioBackend, PlaysStopsAndReportsEndsOnTheGameThread) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  Scheduler clock;
  SdlAudioBackend backend(clock);
  ::unsetenv("SDL_AUDIODRIVER");
  if (backend.silent()) GTEST_SKIP() << "no dummy audio driver";
  SoundLibrary library;
  library.add(wav("short", 50));
  library.add(wav("music", 1000));
  library.add(std::make_shared<SoundData>(SoundData{"broken", {'n', 'o', 'p', 'e'}}));
  SoundSystem sounds(backend, library);

  auto broken = sounds.create("broken").play();
  EXPECT_FALSE(broken->playing());  // undecodable bytes: nothing plays

  auto music = sounds.create("music").play(kEndlessLoops, 0.5);
  music->setVolume(0.25);
  bool musicEnded = false;
  music->onSoundComplete([&] { musicEnded = true; });
  auto stopped = sounds.create("short").play();
  bool stoppedEnded = false;
  stopped->onSoundComplete([&] { stoppedEnded = true; });
  stopped->stop();

  bool ended = false;
  auto effect = sounds.create("short").play();
  effect->onSoundComplete([&] { ended = true; });
  for (int i = 0; i < 300 && !ended; ++i) {
    SDL_Delay(10);
    backend.poll();
  }
  EXPECT_TRUE(ended);
  EXPECT_FALSE(stoppedEnded);
  EXPECT_TRUE(music->playing());
  sounds.stopAll();
  backend.poll();
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(musicEnded);
}

}  // namespace
}  // namespace quorlin
