#include "platform/desktop/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/trace.h"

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

// A backend opened with the named SDL audio driver.
std::unique_ptr<SdlAudioBackend> openWith(const char* driver, Scheduler& clock) {
  ::setenv("SDL_AUDIODRIVER", driver, 1);
  auto backend = std::make_unique<SdlAudioBackend>(clock);
  ::unsetenv("SDL_AUDIODRIVER");
  return backend;
}

TEST(SdlAudioBackend, WithoutADeviceFallsBackToTimedSilence) {
  Scheduler clock;
  auto opened = openWith("no-such-driver", clock);
  SdlAudioBackend& backend = *opened;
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

// A device that SDL starts but cannot open (the disk driver writing where no folder is): the
// backend says so once, stops SDL's audio driver (beside the start, so that nothing goes on
// looking for devices; SDL's audio is wholly shut by the end), and later sounds do not try the
// device again.
TEST(SdlAudioBackend, ADeviceThatDoesNotOpenIsTracedOnceAndNotTriedAgain) {
  std::vector<std::string> traces;
  setTraceSink([&](std::string_view m) { traces.emplace_back(m); });
  ::setenv("SDL_DISKAUDIOFILE", "/no-such-folder/quorlin/audio.raw", 1);
  Scheduler clock;
  {
    auto opened = openWith("disk", clock);
    ::unsetenv("SDL_DISKAUDIOFILE");
    SdlAudioBackend& backend = *opened;
    EXPECT_TRUE(backend.silent());
    SoundLibrary library;
    library.add(wav("click", 40));
    SoundSystem sounds(backend, library);
    int ended = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      auto channel = sounds.create("click").play();
      channel->onSoundComplete([&] { ++ended; });
      backend.poll();
      clock.advance(40);
    }
    EXPECT_EQ(ended, 3);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(SDL_GetCurrentAudioDriver(), nullptr);
  setTraceSink(nullptr);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("no sound device"), std::string::npos) << traces[0];
}

// A backend on SDL's dummy device, which mixes as a sound card would, unheard.
struct SdlAudioDevice : ::testing::Test {
  void SetUp() override {
    if (backend.silent()) GTEST_SKIP() << "no dummy audio driver";
  }
  Scheduler clock;
  std::unique_ptr<SdlAudioBackend> opened = openWith("dummy", clock);
  SdlAudioBackend& backend = *opened;
  SoundLibrary library;
};

// With a device, every sound plays on a mixer channel of its own at the volume the game asks for,
// also when the volume changes while it plays: the engine's music, effect and voice at once.
TEST_F(SdlAudioDevice, EachSoundPlaysAtItsOwnVolume) {
  for (const char* name : {"music", "effect", "voice"}) library.add(wav(name, 2000));
  SoundSystem sounds(backend, library);
  auto playingVolumes = [] {
    std::multiset<int> out;
    for (int ch = 0; ch < SdlAudioBackend::kChannels; ++ch)
      if (Mix_Playing(ch)) out.insert(Mix_Volume(ch, -1));
    return out;
  };
  auto music = sounds.create("music").play(kEndlessLoops, 0.3);
  auto effect = sounds.create("effect").play(0, 1);
  auto voice = sounds.create("voice").play(0, 0.5);
  EXPECT_EQ(playingVolumes(), (std::multiset<int>{38, 64, 128}));
  music->setVolume(0.5);
  voice->setVolume(0);
  EXPECT_EQ(playingVolumes(), (std::multiset<int>{0, 64, 128}));
  sounds.stopAll();
}

TEST_F(SdlAudioDevice, PlaysStopsAndReportsEndsOnTheGameThread) {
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
