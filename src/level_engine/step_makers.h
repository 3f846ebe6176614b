// The shorthands a level's view tables write their steps with, one maker per kind of step: a tap
// (`click`, with its sound), an item drop (`drop`, with its locked-target message or its sound),
// a pick-up (`pickup`, through its slot), the view's code lock (`lockStep`), its find (`find`)
// and the level's own script (`own`). A view file says `using namespace tables::step_makers;`.
// A step marked `kKeepsInput` leaves input as it is when the clip comes to it (else the arrival
// turns input back on): a first step that waits for its view to open, or one whose script decides.
// The mark is a type of its own so that neither a number nor a sound's name is ever taken for it,
// and a bare `true` in its place does not build (it would pass for a number).
#pragma once

#include <concepts>
#include <string_view>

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

}  // namespace quorlin::tables::step_makers
