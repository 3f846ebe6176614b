/*
 * Checks when sounds start, end and fall silent, by playing small WAV files built in memory
 * through a backend that logs what it is told. Time comes from a scheduler, so a sound runs to its
 * end only when a test advances the clock, and its completion handler runs inside that call. The
 * library finds data by name, create wraps it in a sound, and play returns the channel that
 * controls one playback.
 */
#include "runtime/sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio_backend.h"
#include "runtime/scheduler.h"

namespace quorlin {
namespace {

// Appends the low n bytes of v, least significant first, so 8000 (0x1F40) in four bytes becomes 40
// 1F 00 00. n must not exceed 4, the width of v.
void putLe(std::vector<std::uint8_t>& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A mono 16-bit 8000 Hz WAV of the given length, with an extra chunk before "data".
SoundDataPtr wav(const std::string& name, std::uint32_t ms) {
  std::uint32_t byteRate = 8000 * 2;
  // For 250 ms this is 16000 * 250 / 1000 = 4000 bytes. The product is 32-bit and wraps for
  // lengths above 268,435 ms.
  std::uint32_t dataSize = byteRate * ms / 1000;
  std::vector<std::uint8_t> b;
  putTag(b, "RIFF");
  // Counts what follows this field: the WAVE tag, 24 bytes of "fmt ", 11 of LIST plus its pad
  // byte, and the data chunk with its 8-byte header.
  putLe(b, 4 + 24 + 11 + 1 + 8 + dataSize, 4);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  putLe(b, 16, 4);
  putLe(b, 1, 2);  // PCM
  putLe(b, 1, 2);  // mono
  putLe(b, 8000, 4);
  putLe(b, byteRate, 4);
  putLe(b, 2, 2);
  putLe(b, 16, 2);
  putTag(b, "LIST");
  // A reader that steps on by 3 instead of 4 lands on the pad byte and misses the "data" tag.
  putLe(b, 3, 4);  // odd size: padded to 4
  b.insert(b.end(), {'a', 'b', 'c', 0});
  putTag(b, "data");
  putLe(b, dataSize, 4);
  b.resize(b.size() + dataSize);
  return std::make_shared<SoundData>(SoundData{name, b});
}

TEST(SoundDuration, ReadsWavHeaderElseDefault) {
  EXPECT_DOUBLE_EQ(soundDurationMs(*wav("a", 250)), 250);
  EXPECT_DOUBLE_EQ(soundDurationMs(SoundData{"ogg", {'O', 'g', 'g', 'S', 0, 0, 0, 0}}),
                   kDefaultSoundMs);
  EXPECT_DOUBLE_EQ(soundDurationMs(SoundData{"silent", {}}), kDefaultSoundMs);
  // A header cut short inside its chunks, and a data size larger than the bytes present.
  auto cut = *wav("c", 250);
  // Byte 30 falls inside the body of the "fmt " chunk, which starts at 20, so no data chunk is
  // reached.
  cut.bytes.resize(30);
  EXPECT_DOUBLE_EQ(soundDurationMs(cut), kDefaultSoundMs);
  auto shortData = *wav("d", 250);
  // The header still claims 4000 bytes but 2400 remain, and 2400 / 16000 of a second is 150 ms.
  shortData.bytes.resize(shortData.bytes.size() - 8000 * 2 / 10);  // 100 ms missing
  EXPECT_DOUBLE_EQ(soundDurationMs(shortData), 150);
}

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    library.add(wav("bgSnd", 1000));
    library.add(wav("arrowsnd", 200));
  }
  // The order of these members matters: the backend is built on the clock, and the sound system on
  // the backend and the library.
  Scheduler clock;
  RecordingAudioBackend backend{clock};
  SoundLibrary library;
  SoundSystem sounds{backend, library};
};

TEST_F(SoundTest, CompleteFiresAfterAllLoopsOnTheClock) {
  int completes = 0;
  auto once = sounds.create("arrowsnd").play();
  once->onSoundComplete([&] { ++completes; });
  // The argument is the number of plays, not of extra repeats: three times 200 ms ends at 600,
  // checked below at 599 and 600.
  auto thrice = sounds.create("arrowsnd").play(3);
  int thriceDone = 0;
  thrice->onSoundComplete([&] { ++thriceDone; });

  clock.advance(199);
  EXPECT_TRUE(once->playing());
  clock.advance(1);
  EXPECT_FALSE(once->playing());
  EXPECT_EQ(completes, 1);
  clock.advance(399);
  EXPECT_EQ(thriceDone, 0);
  clock.advance(1);
  EXPECT_EQ(thriceDone, 1);
  clock.advance(5000);
  EXPECT_EQ(completes, 1);  // once only
  EXPECT_EQ(sounds.playingCount(), 0u);
}

TEST_F(SoundTest, AWatcherHearsEverySoundThatStartsWithItsChannel) {
  std::vector<std::string> started;
  sounds.watchStarts([&](std::string_view channel, std::string_view name) {
    started.push_back(std::string(channel) + " " + std::string(name));
  });
  sounds.create("bgSnd").play(kEndlessLoops, 1, "music");
  // With no channel named, the sound is reported under "ui".
  sounds.create("arrowsnd").play();
  sounds.create("missing").play(0, 1, "effect");  // no such class: nothing starts
  EXPECT_EQ(started, (std::vector<std::string>{"music bgSnd", "ui arrowsnd"}));
  sounds.watchStarts(nullptr);
  sounds.create("arrowsnd").play();
  EXPECT_EQ(started.size(), 2u);
}

TEST_F(SoundTest, EndlessLoopNeverCompletesUntilStopAll) {
  bool completed = false;
  auto music = sounds.create("bgSnd").play(kEndlessLoops);
  music->onSoundComplete([&] { completed = true; });
  auto effect = sounds.create("arrowsnd").play();
  clock.advance(3'600'000);
  EXPECT_TRUE(music->playing());
  EXPECT_FALSE(completed);

  auto e1 = sounds.create("arrowsnd").play();
  sounds.stopAll();
  EXPECT_FALSE(music->playing());
  EXPECT_FALSE(e1->playing());
  EXPECT_EQ(backend.activeCount(), 0u);
  clock.advance(10'000);
  EXPECT_FALSE(completed);  // stopping reports no end
}

TEST_F(SoundTest, StopOneChannelLeavesOthersPlaying) {
  auto first = sounds.create("arrowsnd").play();
  auto second = sounds.create("arrowsnd").play();
  bool firstDone = false, secondDone = false;
  first->onSoundComplete([&] { firstDone = true; });
  second->onSoundComplete([&] { secondDone = true; });
  second->stop();
  second->stop();  // a second stop is harmless
  clock.advance(200);
  EXPECT_TRUE(firstDone);
  EXPECT_FALSE(secondDone);
}

TEST_F(SoundTest, VolumeChangesWhilePlayingAndIsClamped) {
  auto music = sounds.create("bgSnd").play(kEndlessLoops, 1);
  music->setVolume(0.3);
  EXPECT_DOUBLE_EQ(music->volume(), 0.3);
  EXPECT_EQ(backend.log().back(), "volume bgSnd 0.3");
  music->setVolume(7);
  EXPECT_DOUBLE_EQ(music->volume(), 1);
  music->stop();
  music->setVolume(0.5);  // after stop: kept on the channel, nothing sent
  EXPECT_EQ(backend.log().back(), "stop bgSnd");
}

TEST_F(SoundTest, MissingClassIsASilentNoOp) {
  Sound missing = sounds.create("noSuchSound");
  EXPECT_FALSE(missing.valid());
  // Playing an invalid sound still returns a channel, so callers need no null check; it is not
  // playing and its calls tell the backend nothing.
  auto channel = missing.play(2, 0.5);
  ASSERT_NE(channel, nullptr);
  EXPECT_FALSE(channel->playing());
  channel->setVolume(1);
  channel->stop();
  EXPECT_TRUE(backend.log().empty());
}

TEST_F(SoundTest, CompleteHandlerMayStartTheNextSound) {
  // A voice line that ends restarts the music, as a level does.
  SoundChannelPtr music;
  auto line = sounds.create("arrowsnd").play();
  line->onSoundComplete([&] { music = sounds.create("bgSnd").play(kEndlessLoops); });
  clock.advance(200);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->playing());
}

TEST_F(SoundTest, ChannelOutlivesTheGameReferenceUntilItEnds) {
  bool done = false;
  // No pointer to the channel is kept past this statement, so the playing side has to keep it
  // alive until the sound ends.
  sounds.create("arrowsnd").play()->onSoundComplete([&] { done = true; });
  clock.advance(200);
  EXPECT_TRUE(done);
}

TEST_F(SoundTest, ACompleteHandlerTiedToAFreedOwnerNeverRuns) {
  struct Level : std::enable_shared_from_this<Level> {};
  auto level = std::make_shared<Level>();
  int tiedRuns = 0, keptRuns = 0;
  auto gone = sounds.create("arrowsnd").play();
  gone->onSoundComplete(level.get(), [&] { ++tiedRuns; });
  auto kept = sounds.create("arrowsnd").play();
  auto alive = std::make_shared<Level>();
  kept->onSoundComplete(alive.get(), [&] { ++keptRuns; });
  // Frees the only reference to the owner while its sound is still playing. The sound itself runs
  // out as usual, which the final playing count confirms; only the handler is dropped.
  level.reset();
  clock.advance(500);
  EXPECT_EQ(tiedRuns, 0);
  EXPECT_EQ(keptRuns, 1);
  EXPECT_EQ(sounds.playingCount(), 0u);
}

}  // namespace
}  // namespace quorlin
