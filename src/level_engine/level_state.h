// The recorded state of a running level: the engine's fields that the level save record keeps,
// each under its own name as its record key (`currentlabel` is recorded as `labelname`). The
// level script derives from it, so the levels' rules read and write them by name; the record
// (level_record.h) fills them at the start, restores them and writes them back.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace quorlin {

// The level save record as the level reaches it: `data` is the record (null while the shell
// holds the level's end), `clear` the record's `clean`.
struct SharedObj {
  ObjectPtr data;
  std::function<void()> clear;
};

struct LevelState {
  static constexpr int kTasks = 5;
  static constexpr int kSlides = 8;
  // The record key of `HidPuzvar`, which `counter` and the hint rules read by that name when the
  // level has no counter of its own under it.
  static constexpr std::string_view kSearchState = "HidPuzvar";

  SharedObj sharedobj;
  bool effctsound = true, bgsoundon = true;
  int timeCount = 0;
  std::string currentlabel = "main1";
  bool dynamicgame = false;
  bool _Hardmode = false, _Mediummode = false;
  ArrayPtr invFrameHint = std::make_shared<Array>();
  ArrayPtr arrShownHint = std::make_shared<Array>();
  int Gobj1 = 0, Gobj2 = 0;
  std::array<int, kSlides + 1> slide{};  // slide1 .. slide8
  int HidPuzvar = 0, labclose = 0, task1 = 0, procount = 0;
  std::array<int, kTasks + 1> tasvar{};  // tasvar1 .. tasvar5
  // The order of a level whose one answer of the shell acknowledges task 1 and, beside it, task 2,
  // else task 3: each raised task is answered, so a game that comes back with task 1 raised and
  // then raises task 2 leaves neither raised to take a later task's answer.
  std::vector<int> taskOneAndTwoOrThreeAnswered() const {
    std::vector<int> answered;
    if (tasvar[1] == 1) answered.push_back(1);
    if (tasvar[2] == 1)
      answered.push_back(2);
    else if (tasvar[3] == 1)
      answered.push_back(3);
    return answered;
  }
  double bagOffset = 0;  // the bar's scroll along its strip, as the view last showed it
  bool collected1 = false;
};

}  // namespace quorlin
