// Level 1's tables: its rooms and what lies in them, its close-up panels and item windows with
// their step lists, its items, messages, story pages, medium presets and hint rules. The level
// script runs them on the level engine, and the package tool writes the level's movie from the
// same tables, so the art always carries every name, label and caption the script looks for.
//
// Where the game leaves the art to us, the choice is written here beside the table it belongs to:
// a room shows its things as captioned boxes in the order listed (hotspots first, then exits,
// pick-ups and room objects), a panel shows its animation clip in the middle with the things
// inside it in a row along its lower edge.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "level_engine/hint_rules.h"

namespace quorlin::level1 {

// What a step of a panel or item window waits for.
enum class Act {
  Click,   // a tap anywhere on the animation clip; plays `sound`
  Drop,    // item `kind` released over the animation clip; locked-target message `message`
  Pickup,  // a tap on child `obj` of the clip gives item `kind` through pick-up slot `slot`
  Lock,    // the panel's code lock (its own table)
  Own,     // the panel's own script
};

// One step: the clip rests at `label` until the view's counter reaches `doneAt`.
struct Step {
  std::string_view label;
  int doneAt;
  Act act;
  int kind = 0;
  int message = 0;
  std::string_view obj = {};
  int slot = 1;
  std::string_view sound = {};
};

// A sound cue: the clip plays level effect `sound` as it passes `label`.
struct Cue {
  std::string_view label;
  std::string_view sound;
};

// A thing drawn in a view: a captioned box the player sees (and taps where it takes taps).
struct Thing {
  std::string_view name;
  std::string_view caption;
  int w = 120, h = 80;
};

// A close-up panel a<k> (room `room`) or an item window iner<k> (room "").
struct View {
  std::string_view label;    // "a7", "iner3"
  std::string_view room;     // the owning room; "" for an item window
  std::string_view counter;  // the view's progress counter
  bool frameOverlay;         // the shared panel frame overlay is mounted in `zoomUI2`
  std::string_view caption;  // what the view shows, for the player
  // The animation clip's labels in clip order (step labels and cue labels); empty: no clip.
  std::vector<std::string_view> clipLabels;
  std::vector<Step> steps;
  std::vector<Cue> cues;
  std::vector<Thing> inClip;   // children of the animation clip
  std::vector<Thing> inPanel;  // children of the panel clip n<k> (or of the window clip)
};

// A code lock of a panel: `dials` dials `a1`.. (or buttons `n1`..), answer frames, clue counter.
struct Lock {
  std::string_view view;
  std::string_view buttonPrefix;
  std::string_view dialPrefix;
  std::vector<int> answer;  // entry k - 1 for dial k
  int frames;               // frames of each dial
  std::string_view clue;
};

// A room pick-up: `clip` gives `kind` through pick-up slot `slot` while `counter` is 0.
struct RoomPickup {
  std::string_view clip;
  std::string_view counter;
  int kind;
  int slot;
};

// A clip of a room: a hotspot, an exit, a pick-up or a room object with its stage labels.
struct RoomThing {
  std::string_view name;
  std::string_view caption;
  std::vector<std::string_view> labels = {};  // a room object's stages; empty: one frame
  std::vector<Thing> children = {};
  bool takesTaps = true;
};

struct Room {
  std::string_view label;  // "main1"
  int number;
  std::string_view caption;
  int firstPanel, lastPanel;
  std::vector<RoomThing> things;  // hotspots, exits, pick-ups and room clips, drawn in order
};

// An item window and its opening item (the engine's openable table).
struct WindowRow {
  int kind;
  std::string_view label;
  std::string_view counter;
  int doneAt;
  std::vector<std::string_view> companions;
  int closeValue;
};

// A hidden-box find: tap `tile` in `view`, it glides onto `marker`, and `counter` becomes `found`.
struct HiddenFind {
  std::string_view view;
  std::string_view tile;
  std::string_view marker;
  std::string_view counter;
  int found;
};

// An intro stop: stop k rests at label a<k+1> and opens pages first..last.
struct IntroStop {
  std::string_view flag;
  int first, last;
};

// A counter the medium presets set at every start (in memory only): at least `value`.
struct Preset {
  std::string_view counter;
  int value;
};

std::span<const Room> rooms();
std::span<const View> views();
const View* view(std::string_view label);
const Room* room(std::string_view label);
std::span<const Lock> locks();
std::span<const RoomPickup> roomPickups(std::string_view room);
std::span<const WindowRow> windows();
std::span<const HiddenFind> hiddenFinds();
std::span<const IntroStop> introStops();
std::span<const Cue> introCues();
std::span<const Preset> mediumPresets();
// The hint decision tree, in the engine's rule language (level1_hint_rules.cpp).
std::span<const HintRules> hintRules();

// A hint mark's place (level1_hint_marks.cpp): the mark of `kind` ('H' the room hotspot glow,
// 'P' the free pointer, 'D' the end of the hand's path) on frame `frame` sits on `place`, written
// "view/path".
struct HintMark {
  char kind;
  int frame;
  std::string_view place;
};
std::span<const HintMark> hintMarks();
// The room of a hotspot hint `HID`.
std::string_view hotspotRoom(int hid);
// Every progress counter of the level, with its fresh value 0.
std::span<const std::string_view> counters();

// Texts of the level text table, english: `txt<n>` for n in 1 .. 130 ("" where unused).
std::string_view englishText(int n);
// The item name of kind k is txt<70 + k>; message n is txt<20 + n> (33: txt62, 34: txt63).
int messageText(int n);
// The fail panel's frames 1 to 5 show txt66 .. txt70.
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

// The level's web videos: the walkthrough of each way through it, and the videos of its puzzles
// by skip id (entry 0 unused; ids 1 the ring wheel, 2 the connector wheel, 3 the sliding tiles,
// which has none). Placeholders on the game's own example site until the videos exist.
struct VideoLinks {
  std::string_view hardYes, hardNo, medium;
  std::vector<std::string_view> hardPuzzles, mediumPuzzles;
};
const VideoLinks& videoLinks();

// The level sounds (effects, room music, voice lines) the package carries by name.
std::span<const std::string_view> effectSounds();

}  // namespace quorlin::level1
