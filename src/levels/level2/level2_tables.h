// Level 2's data, as the level engine runs it: its five rooms with what lies in them, its
// seventeen close-up panels and seven item windows with their steps and cues, its openable items,
// hint slides, tap-animation toys, medium presets and progress counters (level2_rooms.cpp,
// level2_views.cpp, level2_rules.cpp), its texts, messages, story pages and sounds
// (level2_texts.cpp) and its hint decision tree in the engine's rule language
// (level2_hint_rules.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/level_data.h"
#include "minigames/dial_lamps.h"
#include "minigames/tile_swap.h"

namespace quorlin::level2 {

// The schema's names, as the level's tables and script use them.
using namespace tables;

// The tables (level2_rooms.cpp, level2_views.cpp, level2_rules.cpp), with the locked-target
// table: the open view, its counter's range and the message a tap on the view's `objtext` shows;
// the hint decision tree (level2_hint_rules.cpp), the videos and the texts (level2_texts.cpp).
QUORLIN_LEVEL_DATA()

// The puzzle layouts (level2_rules.cpp).
TileSwapLayout tileLayout();
DialLampsLayout lampLayout();

// The room of each hotspot glow `HID`.
std::string_view hotspotRoom(int hid);

// The text table runs from txt1 to txt<kTextCount>. Message n (1 to 20) is txt<30 + n> up to 17,
// then txt49, txt50 and txt69.
// Story page p's body and speaker text numbers.
int storyBody(int page);
int storySpeaker(int page);
inline constexpr int kTextCount = 120;
inline constexpr int kItemKinds = 38;
inline constexpr int kEmptyFrame = 39;
inline constexpr int kMessages = 20;
inline constexpr int kStoryPages = 30;

// A story chunk: its pages, the pages its skip button ends it on, and its flag.
struct Chunk {
  int first, last;
  std::vector<int> skipOn;
  std::string_view flag;
};
std::span<const Chunk> storyChunks();

// The level's web videos are the walkthrough of each mode and the dial puzzle's video (skip id 1).

// The scene music classes, created by their names as they stand.
inline constexpr std::string_view kFirstRoomMusic = "MsoundBg1";
inline constexpr std::string_view kRoomMusic = "MsoundBg2";
const LevelSoundTable& sounds();

}  // namespace quorlin::level2
