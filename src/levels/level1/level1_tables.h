// Level 1's tables, in the level engine's schema (level_engine/level_tables.h): its rooms and
// what lies in them, its close-up panels and item windows with their step lists, its items,
// messages, story pages, medium presets and hint rules. The level script runs them on the level
// engine, and the package writer draws the level's movie from the same tables, so the art always
// carries every name, label and caption the script looks for.
//
// Where the game leaves the art to us, the choice is written here beside the table it belongs to:
// a room shows its things as captioned boxes in the order listed (hotspots first, then exits,
// pick-ups and room objects), a panel shows its animation clip in the middle with the things
// inside it in a row along its lower edge.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/level_data.h"

namespace quorlin::level1 {

// The schema's names, as the level's tables and script use them.
using namespace tables;

// An intro stop: stop k rests at label a<k+1> and opens pages first..last.
struct IntroStop {
  std::string_view flag;
  int first, last;
};

// The tables (level1_rooms.cpp, level1_views.cpp, level1_rules.cpp), the hint decision tree
// (level1_hint_rules.cpp) and its marks (level1_hint_marks.cpp), the videos and the texts
// (level1_texts.cpp).
QUORLIN_LEVEL_DATA()
std::span<const IntroStop> introStops();
std::span<const Cue> introCues();

// The room of a hotspot hint `HID`.
std::string_view hotspotRoom(int hid);

// The text table runs from txt1 to txt130. The item name of kind k is txt<70 + k>; message n is
// txt<20 + n> (33: txt62, 34: txt63). The fail panel's frames 1 to 5 show txt66 .. txt70.
inline constexpr int kItemKinds = 48;
inline constexpr int kEmptyFrame = 49;
inline constexpr int kMessages = 34;
inline constexpr int kStoryPages = 26;

// The connector wheel's art. Slot k sits at ring position `wheelPosition(k)` (0 at the top, then
// clockwise in steps of 30 degrees; slots 1 to 6 on the even positions, which the upper loader
// reaches, slots 7 to 12 on the odd ones, which the side loader reaches), turned so that its x
// axis runs clockwise along the ring. Piece f carries the connectors of kinds f and f + 6 on its
// clockwise edge and, on its other edge, the receptors that meet a piece f on one side and a
// piece f - 1 on the other. So a piece placed clockwise next to its twin joins kind f, and next
// to the following number (6 is followed by 1) kind f + 6: the ring 1 1 2 2 3 3 4 4 5 5 6 6,
// each loader laying its pieces on its own positions in order, joins all twelve kinds. Every
// other mark sits in a small grid in the middle of its slot, where it meets nothing.
struct MarkPlace {
  double x, y, size;
};
inline constexpr double kWheelRadius = 150;
inline constexpr double kSlotWidth = 70, kSlotHeight = 56;
int wheelPosition(int slot);
// The receptor mark `l<n>` that kind k's connector `h<k>` must meet.
int receptorOf(int kind);
MarkPlace connectorMark(int frame, int kind);
MarkPlace receptorMark(int frame, int mark);

// A way through the ring wheel from its start, as its buttons are pressed: `n<k>` turns a ring
// (1 left ring anticlockwise, 2 left clockwise, 3 right anticlockwise, 4 right clockwise), `a1`
// and `a2` swap the left and the right ring's piece with its spare. The paid text hint gives it.
inline constexpr std::string_view kRingWay[] = {
    "n2", "n2", "n2", "n2", "a1", "n2", "n2", "n2", "a1", "n2", "n2", "a1", "n2", "a1", "n1", "n1", "a1", "n1", "n1",
    "a1", "n1", "n1", "n1", "a1", "n2", "n3", "n3", "a2", "n3", "n3", "n3", "a2", "n4", "n4", "a2", "n3", "n3", "n3",
    "a2", "n3", "a2", "n4", "n4", "n4"};

// The level's web videos are the walkthrough of the mouse hole's way (yes) and of the cat's (no),
// and the puzzle videos by skip id (1 the ring wheel, 2 the connector wheel, 3 the sliding tiles,
// which has none).

// The scene music classes, created by their names as they stand.
inline constexpr std::string_view kRoomMusic = "MsoundBg1";
inline constexpr std::string_view kIntroMusic = "MsoundBg1a";
const LevelSoundTable& sounds();

}  // namespace quorlin::level1
