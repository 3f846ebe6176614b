// The schema of a level's tables, as the level engine runs them: its rooms with what lies in
// them, its close-up panels and item windows with their step lists and sound cues, its code
// locks, room pick-ups, item windows, glide-to-marker finds, hint slides, tap-animation toys and
// medium presets. A level passes them to the engine as `LevelTables` (Vgamecontainer's
// `levelTables()`); the engine's step machine sets the views up from them and derives from them
// the room table, the item windows, the drop table and the locked targets. The package writer
// draws the level's art from the same tables, so the art carries every name and label the
// script looks for.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_media.h"
#include "ui_library/locked_targets.h"

namespace quorlin::tables {

// What a step of a step clip waits for.
enum class Act {
  Click,   // a tap anywhere on the step clip (or on its child `obj`); plays `sound`
  Drop,    // item `kind` released over the step clip; locked-target message `message`
  Pickup,  // a tap on child `obj` of the clip gives item `kind` through pick-up slot `slot`
  Lock,    // the view's code lock (its own table)
  Find,    // the view's glide-to-marker find, armed at every arrival (else at the set-up)
  Own,     // the level's own script for the step (its step handler)
};

// One step: the clip rests at `label` until the clip's counter reaches `doneAt`. An own step
// runs its script at every arrival; `keepsInput` leaves input as it is (a first step that waits
// for the view to open).
struct Step {
  std::string_view label;
  int doneAt;
  Act act;
  int kind = 0;
  int message = 0;
  std::string_view obj = {};
  int slot = 1;
  std::string_view sound = {};
  bool keepsInput = false;
};

// A sound cue: the clip plays level effect `sound` ("" none) as it passes `label`, and with
// `blocksInput` takes input away until a later step gives it back.
struct Cue {
  std::string_view label;
  std::string_view sound;
  bool blocksInput = false;
};

// A thing drawn in a view: a captioned box the player sees (and taps where it takes taps).
// `startsHidden` keeps it out of sight until a step shows it; pick-up clips (`obj...`,
// `iobj...`) always start hidden. `given`: the level's own script gives it into the bag (the
// steps and pick-up rows say so of the rest), so it is drawn as an item.
struct Thing {
  std::string_view name;
  std::string_view caption;
  int w = 120, h = 80;
  bool startsHidden = false;
  bool given = false;
};

// A pick-up: the clip `clip` (a path below its parent) gives `kind` through pick-up slot `slot`
// while `counter` is below `doneAt`, and is hidden from then on.
struct RoomPickup {
  std::string_view clip;
  std::string_view counter;
  int kind;
  int slot;
  int doneAt = 1;
};

// A further step clip of a view, at `path` below the view's step clip, with its own counter.
struct StepClip {
  std::string_view path;
  std::string_view counter;
  std::vector<std::string_view> clipLabels;
  std::vector<Step> steps;
  std::vector<Cue> cues = {};
};

// A close-up panel a<k> (room `room`) or an item window (room ""). A panel is frame k of the
// overlay `panell`, its holder `n<k>`; an item window is the overlay's frame of its label, its
// holder the window clip `mc`.
struct View {
  std::string_view label;    // "a7", "iner3"
  std::string_view room;     // the owning room; "" for an item window
  std::string_view counter;  // the view's progress counter
  bool frameOverlay;         // the shared panel frame overlay is mounted in `zoomUI2`
  std::string_view caption;  // what the view shows, for the player
  // The step clip's labels in clip order (step labels and cue labels); empty: no step clip.
  std::vector<std::string_view> clipLabels;
  std::vector<Step> steps;
  std::vector<Cue> cues;
  std::vector<Thing> inClip;   // children of the step clip
  std::vector<Thing> inPanel;  // children of the holder
  // The pick-ups the set-up arms, below the holder (a panel with no steps gives its item so).
  std::vector<RoomPickup> pickups = {};
  // The step clip's path below the holder: "" for `mc<k>` of a panel, the window clip itself of
  // an item window; a nested clip is written "mc<k>.mc<k>a".
  std::string_view clip = {};
  std::vector<StepClip> parts = {};
};

// A code lock of a view: dials `<dialPrefix>1`.. turned by buttons `<buttonPrefix>1`.., one
// answer frame per dial, opened once the clue counter is at least 1; the step clip plays on
// with `openSound`.
struct Lock {
  std::string_view view;
  std::string_view buttonPrefix;
  std::string_view dialPrefix;
  std::vector<int> answer;  // entry k - 1 for dial k
  int frames;               // frames of each dial
  std::string_view clue;
  std::string_view openSound = "fix";
};

// A clip of a room: a hotspot, an exit, a pick-up or a room object with its stage labels.
struct RoomThing {
  std::string_view name;
  std::string_view caption;
  std::vector<std::string_view> labels = {};  // a room object's stages; empty: one frame
  std::vector<Thing> children = {};
  bool takesTaps = true;
};

// Shorthands of a room's things: a hotspot or a way out (a thing to tap), and a picture of
// progress that takes no taps, its stages its labels.
inline RoomThing hotspot(std::string_view name, std::string_view caption) { return {name, caption}; }
inline RoomThing exitTo(std::string_view room, std::string_view caption) { return {room, caption}; }
inline RoomThing picture(std::string_view name, std::string_view caption, std::vector<std::string_view> labels = {},
                         std::vector<Thing> children = {}) {
  return {name, caption, std::move(labels), std::move(children), false};
}

// The room clip `bag`: a press on it shows the level's bag message.
inline RoomThing bagClip() { return {"bag", "How to use the bag"}; }

// A room: its scene label, its number (`labclose`), the overlay frames of the panels it owns,
// what it shows, and the pick-ups lying in it (below the stage clip), armed at every refresh.
struct Room {
  std::string_view label;  // "main1"
  int number;
  std::string_view caption;
  int firstPanel, lastPanel;
  std::vector<RoomThing> things;  // hotspots, exits, pick-ups and room clips, drawn in order
  std::vector<RoomPickup> pickups = {};
};

// An item window and its opening item: pressing `kind` in the bag opens the overlay at `label`;
// the window is done when `counter` has reached `doneAt` and every companion counter is at least
// 1, and then closes with `counter` at `closeValue`. The opening item of a done window leaves the
// bag, unless it `staysInBag` (a step of the level takes it).
struct WindowRow {
  int kind;
  std::string_view label;
  std::string_view counter;
  int doneAt;
  std::vector<std::string_view> companions;
  int closeValue;
  bool staysInBag = false;
};

// A glide-to-marker find: tap `tile` in `view`, it glides onto `marker`, and `counter` becomes
// `found`. In an item window the find closes the window and uses its item up.
struct HiddenFind {
  std::string_view view;
  std::string_view tile;
  std::string_view marker;
  std::string_view counter;
  int found;
};

// A hint slide `slide<k>` of a view's holder, shown at the view's set-up while the hint left it
// (flag `slide<k>` at 1), the view's counter is below `shutBelow` and the close button shows;
// the step after the opening (done at `shutBelow` + 1) hides it, and with `lockStaysIn` shows
// the lock's button `lock1` pressed in.
struct SlideRow {
  std::string_view view;
  int k;
  int shutBelow;
  bool lockStaysIn = false;
};

// A tap-animation toy of a room: at "a1" it stops and takes presses; every press clears the hint
// marks, and one while its current label is "a1" (with `atRestOnly`, only while it stands on its
// first frame) plays it from "a1" with `pressSound` ("" none), its cues sound as it passes them,
// and at "a2" it goes back to "a1" (`rewinds`) or stays at its end picture until the room is
// shown again.
struct Toy {
  std::string_view room;
  std::string_view clip;
  std::string_view pressSound = {};
  std::vector<Cue> cues = {};
  bool rewinds = true;
  bool atRestOnly = false;
};

// A medium-mode preset, applied at every start in medium mode once the first scene is entered:
// the counter goes up to `value` when it is lower (or, `sets`, is set to it whatever it held), in
// memory only, or (`saved`) written into the level save record too.
struct Preset {
  std::string_view counter;
  int value;
  bool saved = false;
  bool sets = false;
};

// Everything a level passes to the engine as tables.
struct LevelTables {
  std::span<const Room> rooms;
  std::span<const View> views;
  std::span<const Lock> locks;
  std::span<const WindowRow> windows;
  std::span<const HiddenFind> finds;
  std::span<const SlideRow> slides;
  std::span<const Toy> toys;
  std::span<const Preset> presets;
  // Locked-target lines beyond the ones derived from the steps, tried first.
  std::span<const LockedTarget> lockedTargets;
};

// A hint mark's place: the mark of `kind` ('H' the room hotspot glow, 'P' the free pointer, 'D'
// the end of the hand's path) on frame `frame` sits on `place`, written "view/path". A pointer
// frame that serves several scenes has one mark per scene, each in its place's view; it shows in
// the scene (the open panel or window, else the room) its view names.
struct HintMark {
  char kind;
  int frame;
  std::string_view place;
};

// Lookups by label; null when the table has none.
const View* findView(std::span<const View> views, std::string_view label);
const Room* findRoom(std::span<const Room> rooms, std::string_view label);
const Lock* findLock(std::span<const Lock> locks, std::string_view view);

}  // namespace quorlin::tables
