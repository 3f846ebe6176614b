// The shorthands a level's view tables write their steps with, one maker per kind of step: a tap
// (`click`, with its sound), an item drop (`drop`, with its locked-target message or its sound),
// a pick-up (`pickup`, through its slot), the view's code lock (`lockStep`), its find (`find`)
// and the level's own script (`own`); and the things drawn for them: the message area and the
// sparkle slot of a step that waits for an item, and a four-dial code lock's parts. A view file
// says `using namespace tables::step_makers;`.
// A step marked `kKeepsInput` leaves input as it is when the clip comes to it (else the arrival
// turns input back on): a first step that waits for its view to open, or one whose script decides.
// The mark is a type of its own so that neither a number nor a sound's name is ever taken for it,
// and a bare `true` in its place does not build (it would pass for a number).
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "level_engine/level_tables.h"

namespace quorlin::tables::step_makers {

struct KeepsInput {};
inline constexpr KeepsInput kKeepsInput{};

constexpr Step click(std::string_view label, int doneAt, std::string_view sound = {}) {
  return {label, doneAt, Act::Click, 0, 0, {}, 1, sound};
}
constexpr Step click(std::string_view label, int doneAt, std::string_view sound, KeepsInput) {
  return {label, doneAt, Act::Click, 0, 0, {}, 1, sound, true};
}
Step click(std::string_view, int, std::string_view, std::same_as<bool> auto) = delete;
// A tap on the step clip's child `obj`, not anywhere on the clip.
constexpr Step clickOn(std::string_view label, int doneAt, std::string_view obj, std::string_view sound) {
  return {label, doneAt, Act::Click, 0, 0, obj, 1, sound};
}

// A drop target for item `kind`; with no message its locked-target line comes from the level's
// own table.
constexpr Step drop(std::string_view label, int doneAt, int kind, int message = 0) {
  return {label, doneAt, Act::Drop, kind, message};
}
constexpr Step drop(std::string_view label, int doneAt, int kind, std::string_view sound) {
  return {label, doneAt, Act::Drop, kind, 0, {}, 1, sound};
}
constexpr Step drop(std::string_view label, int doneAt, int kind, KeepsInput) {
  return {label, doneAt, Act::Drop, kind, 0, {}, 1, {}, true};
}
Step drop(std::string_view, int, int, std::same_as<bool> auto) = delete;

// The step clip's child `obj` gives item `kind` through pick-up slot `slot`.
constexpr Step pickup(std::string_view label, int doneAt, std::string_view obj, int kind, int slot = 1) {
  return {label, doneAt, Act::Pickup, kind, 0, obj, slot};
}

constexpr Step lockStep(std::string_view label, int doneAt, int message = 0) {
  return {label, doneAt, Act::Lock, 0, message};
}

constexpr Step find(std::string_view label) { return {label, 0, Act::Find}; }

constexpr Step own(std::string_view label, int doneAt = 0) { return {label, doneAt, Act::Own}; }
constexpr Step own(std::string_view label, KeepsInput) { return {label, 0, Act::Own, 0, 0, {}, 1, {}, true}; }
Step own(std::string_view, std::same_as<bool> auto) = delete;

inline constexpr Thing kObjtext{"objtext", "Needs something", 150, 40};
inline constexpr Thing kSpark{"spark", "", 20, 20};

// How a four-dial lock is drawn: its dials' width, and whether buttons `n1`.. turn the dials
// (else a tap on the dial itself does, which the art then says on the dial).
struct DialLockLook {
  int dialWidth = 70;
  bool turnButtons = true;
};

// A four-dial lock's step clip: the message area, the dials `a1`.. ("Dial k"), their turn
// buttons `n1`.. ("Turn k"), the open button `lock1` and the item behind the lock.
inline std::vector<Thing> dialLock(Thing item, DialLockLook look = {}) {
  static constexpr std::string_view dials[] = {"a1", "a2", "a3", "a4"}, turns[] = {"n1", "n2", "n3", "n4"};
  static constexpr std::string_view dialCaptions[] = {"Dial 1", "Dial 2", "Dial 3", "Dial 4"};
  static constexpr std::string_view turnCaptions[] = {"Turn 1", "Turn 2", "Turn 3", "Turn 4"};
  std::vector<Thing> things{kObjtext};
  for (int k = 0; k < 4; ++k) things.push_back({dials[k], dialCaptions[k], look.dialWidth, 50});
  if (look.turnButtons)
    for (int k = 0; k < 4; ++k) things.push_back({turns[k], turnCaptions[k], 70, 40});
  things.push_back({"lock1", "Open", 80, 50});
  things.push_back(item);
  return things;
}

}  // namespace quorlin::tables::step_makers
