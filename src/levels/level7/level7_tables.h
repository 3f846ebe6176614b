// Level 7's rules as data, as the level engine runs them: its progress counters, medium presets,
// item windows, items and openable kinds, drop rows and slot rules, locked-target lines, puzzle
// screens and their exits (level7_rules.cpp), its hint decision tree in the engine's rule
// language (level7_hint_rules.cpp), and its english texts, messages, story pages, web videos and
// sounds (level7_texts.cpp). Its rooms, close-up panels and puzzle screens are scenes built on
// these tables; where a rule needs a scene's step, the level script names the hook.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_data.h"
#include "ui_library/locked_targets.h"

namespace quorlin::level7 {

using tables::Preset;
using tables::WindowRow;

inline constexpr int kItemKinds = 44;   // frames of the item clip that may hold an item
inline constexpr int kEmptyFrame = 45;  // `LastFNo`
inline constexpr int kStoryPages = 12;
inline constexpr int kMessages = 25;
inline constexpr int kTextCount = 120;

// The tables: its rooms (level7_rooms.cpp), its close-up panels and item windows
// (level7_views.cpp); its counters (its panels, item windows, room objects, story flags and
// puzzle screens), item windows, medium presets (applied at every start in medium mode, in memory
// only, only ever raising) and locked-target lines (`needobjtext`, tried in order;
// level7_rules.cpp); its hint tree and marks; its texts and videos (level7_texts.cpp).
QUORLIN_LEVEL_DATA()

// An item kind: its name is txt<70 + kind>; the window it opens ("" none); whether it stacks.
struct Item {
  int kind;
  std::string_view opens = {};
  bool stacks = false;
};
std::span<const Item> items();
const Item* item(int kind);
// The kinds held from the start while panel a28 has not taken them: kind 31 + i while `puzzle28`
// is at most i.
inline constexpr int kStartKinds[] = {31, 32, 33};

// A single-target drop: in room `room` (any scene for an item window: ""), with the overlay on
// `view` and its step clip (`clip` below the view's holder, "" the step clip itself) at `label`,
// kind `kind` touching the step clip raises `counter` by one and plays `played` ("" the step
// clip) from `playFrom`. `alsoAtLeast` is a further counter that must be at least `alsoValue`.
struct DropEntry {
  std::string_view row;
  std::string_view room;
  std::string_view view;
  std::string_view label;
  int kind;
  std::string_view counter;
  std::string_view played = {};
  std::string_view playedAt = {};  // the label the played clip must stand at ("" any)
  std::string_view sound = {};
  std::string_view alsoCounter = {};
  int alsoValue = 0;
  std::string_view hitChild = {};  // the hit area, a child of the step clip ("" the clip)
};
std::span<const DropEntry> dropRows();

// A slot rule of a panel: slot clips each taking one piece of its kind while the step clip stands
// at `label`; each filled slot's flag goes to 1, and once every flag is 1 the panel's counter
// goes to 1. `needCounter` must be at least `needValue` first ("" none). A stackable kind uses
// one piece per slot.
struct SlotRule {
  std::string_view row;
  std::string_view room;
  std::string_view view;
  std::string_view label;
  struct Slot {
    std::string_view clip;
    int kind;
    std::string_view flag;
  };
  std::vector<Slot> slots;
  std::string_view counter;
  std::string_view needCounter = {};
  int needValue = 0;
  bool slotAtRest = true;      // a slot takes a piece only while it stands at "a1"
  bool oneSlotPerDrop = false;  // one slot at most per drop (r2 only when r1 takes nothing)
};
std::span<const SlotRule> slotRules();

// A puzzle screen of the frame: its skip id, its hint charge id and paid text hint page, its
// info card (hint box frame, rule text, centred), the room its close button leads to, and the
// room and panel its solve or skip hands over to.
struct PuzzleFrame {
  std::string_view scene;
  std::string_view counter;
  int skipId;
  int chargeId;
  int hintPage;
  int infoFrame;
  int infoText;
  bool centred;
  std::string_view closeRoom;
  std::string_view exitRoom;
  int exitPanel;
};
std::span<const PuzzleFrame> puzzleFrames();
const PuzzleFrame* puzzleFrame(std::string_view scene);
// Panel a30's sliding tiles: skip id 10, done (`puzzle30`) at 2.
inline constexpr int kTilesSkipId = 10;

// Panel a30's board: two rows of three cells (1 2 3 above 4 5 6), pieces 1 to 5 and the empty
// frame 6, each cell's neighbours, the start (piece k in cell k) and the goal (cells 3 and 6 not
// tested: 0). The waypoint of a move is `b<n>` of the board.
inline constexpr int kBoardEmpty = 6;
inline constexpr int kBoardStart[] = {1, 2, 3, 4, 5, 6};
inline constexpr int kBoardGoal[] = {4, 5, 0, 2, 3, 0};
std::vector<std::vector<int>> boardLinks();
int boardWaypoint(int from, int to);

// Puzzle screen "zoom51": ten tiles, picture and turn at the start and in the goal, and the
// nine swap pairs of its buttons `s1` .. `s9`.
struct TurnTile {
  int picture, rotation;
};
inline constexpr TurnTile kTurnStart[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}};
inline constexpr TurnTile kTurnGoal[] = {{1, 90}, {8, 0}, {7, 0}, {9, 90}, {6, 0}, {5, 90}, {10, 0}, {4, 90}, {2, 0}, {3, 0}};
inline constexpr std::pair<int, int> kSwapPairs[] = {{1, 6}, {1, 7}, {2, 7}, {3, 7}, {3, 8}, {3, 9}, {4, 9}, {5, 9}, {5, 10}};

// Puzzle screen "zoom52": 25 tiles in five rows of five, its ten lines (buttons `n1` .. `n5`
// shift the rows right, `n6` .. `n10` the columns down), the two stages' start pictures, and their
// goals: picture 1 on the top row and the middle column (a T), then picture 3 on both diagonals
// (an X).
std::vector<std::vector<int>> shiftLines();
inline constexpr int kShiftFirst[] = {4, 3, 2, 1, 1, 3, 2, 1, 2, 1, 4, 2, 3, 1, 5, 1, 4, 3, 4, 1, 5, 5, 1, 5, 1};
inline constexpr int kShiftSecond[] = {1, 4, 2, 3, 3, 4, 2, 3, 2, 3, 1, 2, 4, 3, 5, 3, 1, 4, 1, 3, 5, 5, 3, 5, 3};
inline constexpr int kShiftTee[] = {1, 2, 3, 4, 5, 8, 13, 18, 23};
inline constexpr int kShiftCross[] = {1, 7, 13, 19, 25, 5, 9, 17, 21};
// The fewest shifts of each stage, in order, by button (1 to 5 rows, 6 to 10 columns), which
// the screen's paid text hint shows.
inline constexpr int kShiftTeeMoves[] = {1, 1, 3, 10, 1, 10, 1, 4, 4, 8, 4, 10};
inline constexpr int kShiftCrossMoves[] = {4, 6, 8, 1, 2, 2, 9};

// Puzzle screen "zoom53": the wheels' start angles, left to the art: wheel 1 at 0, wheel 2 at
// 180, wheel 3 at -90 (its exit angle) and wheel 4 at 45. Each wheel's card shows its angle and
// the screen names the passing places and exit angles beside the wheels, so the way can be read
// off; the goal takes 22 presses from there (32 from four wheels at 0).
inline constexpr std::array<int, 4> kWheelStart = {0, 180, -90, 45};
// The fewest presses from there, in order, which the screen's paid text hint shows: turn
// buttons `n1`, `n2` and release buttons `v1`, `v2`.
struct WheelPress {
  bool release;
  int button;
};
inline constexpr WheelPress kWheelMoves[] = {
    {false, 2}, {false, 1}, {false, 1}, {false, 1}, {false, 1}, {false, 1}, {false, 2}, {false, 2},
    {false, 1}, {false, 1}, {false, 1}, {false, 2}, {false, 2}, {false, 2}, {false, 2}, {false, 2},
    {true, 1},  {false, 2}, {false, 1}, {false, 1}, {false, 1}, {true, 2}};

// The room of each hotspot glow `HID` of the hint tree.
std::string_view hotspotRoom(int hid);

// Story page p's body text number, its speaker's (0: narration) and its voice line.
int storyBody(int page);
int storySpeaker(int page);
std::string storyVoice(int page);
// The story chunks: the intro (page 1), the outro (pages 2 to 11) and the route page (12).
struct Chunk {
  int first, last;
  std::string_view flag;
};
std::span<const Chunk> storyChunks();

// The level's web videos (`videos()`) are hard mode's walkthrough of the route of panel a8's
// first slot, of the other route, medium mode's, and the puzzle screens' videos by skip id.
// The level's sounds: its effects `<name>_7`, its one music and its voice lines `txt<p>_7`.
const LevelSoundTable& sounds();
// The one music of every scene.
inline constexpr std::string_view kMusic = "MsoundBg1";

}  // namespace quorlin::level7
