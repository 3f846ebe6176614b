// Level 2's data, as the level engine runs it: its five rooms with what lies in them, its
// seventeen close-up panels and seven item windows with their steps and cues, its openable items,
// hint slides, tap-animation toys, medium presets and progress counters (level2_rooms.cpp,
// level2_views.cpp), its texts, messages, story pages and sounds (level2_texts.cpp) and its hint
// decision tree in the engine's rule language (level2_hint_rules.cpp).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/hint_rules.h"
#include "level_engine/level_media.h"
#include "level_engine/level_tables.h"
#include "minigames/dial_lamps.h"
#include "minigames/tile_swap.h"

namespace quorlin::level2 {

using tables::Act;
using tables::Cue;
using tables::Preset;
using tables::Room;
using tables::RoomPickup;
using tables::RoomThing;
using tables::SlideRow;
using tables::Step;
using tables::StepClip;
using tables::Thing;
using tables::Toy;
using tables::View;
using tables::WindowRow;

// Everything the engine runs of level 2 as tables.
tables::LevelTables allTables();
std::span<const Room> rooms();
std::span<const View> views();
const View* view(std::string_view label);
const Room* room(std::string_view label);
std::span<const WindowRow> windows();
std::span<const SlideRow> slideRows();
std::span<const Toy> toys();
std::span<const Preset> mediumPresets();
// The locked-target table: the open view, its counter's range and the message a tap on the
// view's `objtext` shows.
std::span<const LockedTarget> lockedTargets();
// Every progress counter of the level, with its fresh value 0.
std::span<const std::string_view> counters();

// The puzzle layouts (level2_puzzles.cpp).
TileSwapLayout tileLayout();
DialLampsLayout lampLayout();

// The hint decision tree (level2_hint_rules.cpp) and the room of each hotspot glow `HID`.
std::span<const HintRules> hintRules();
std::string_view hotspotRoom(int hid);

// Texts of the level text table, english: `txt<n>` for n in 1 .. kTextCount ("" where unused).
std::string_view englishText(int n);
// Message n (1 to 20) is txt<30 + n> up to 17, then txt49, txt50 and txt69; 0 outside.
int messageText(int n);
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

// The level's web videos: the walkthrough of each mode, and the dial puzzle's video (skip id 1).
const VideoLinks& videos();

// The scene music classes, created by their names as they stand.
inline constexpr std::string_view kFirstRoomMusic = "MsoundBg1";
inline constexpr std::string_view kRoomMusic = "MsoundBg2";
const LevelSounds& sounds();

}  // namespace quorlin::level2
