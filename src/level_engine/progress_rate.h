// How many progress points a solved step gives in each mode.
#pragma once

namespace quorlin {

// One solved step's progress points in one mode: `below` points while `procount` is under
// `switchAt`, then `after`.
struct ModeRate {
  int below;
  int switchAt;
  int after;
};
// The progress rates of the two modes.
struct ProgressRate {
  ModeRate medium{2, 60, 1};
  ModeRate hard{1, 0, 1};
};

}  // namespace quorlin
