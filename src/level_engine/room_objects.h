// Room objects: animation clips placed in a room scene that play once a trigger is reached and
// change the room (a door that opens, stones that move aside, a passage that appears). Each
// object's clip is cut by the step labels "a1" (waiting) and "a2" (its end), and optionally a
// resting label after them. At "a1" a done object passes to "a2"; an object whose trigger holds
// turns input off, plays its start sound (after `soundDelayMs`) and plays from "a1"; any other
// rests. At "a2" the end of the object's own animation (trigger held, done flag still 0) gives
// input back and sets the done flag (saved); the follow-ups run at every arrival at "a2". Only
// the done flag is saved: an object left while it played plays again on the next room entry.
// A level lists its objects as data and binds a room's objects at every refresh of that room;
// the step that sets a trigger starts the object at once with `start`.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_tables.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct RoomObject {
  std::string room;
  std::string clip;  // below the stage clip
  // The trigger: every counter at least its value.
  std::vector<std::pair<std::string, int>> trigger;
  std::string done;  // the done flag
  std::string sound = {};
  double soundDelayMs = 0;
  std::vector<tables::Cue> cues = {};
  // Once done, "a1" plays the clip on again to "a2" at every entry, silent and with input left on.
  bool replays = false;
  // What "a2" does at every arrival, after the done flag.
  std::function<void(const MovieClipPtr& clip)> followUp = {};
  // A label after "a2" where the clip rests while `restsWhen` holds (else it goes back to "a2").
  std::string restLabel = {};
  std::function<bool()> restsWhen = {};
};

class RoomObjects {
 public:
  RoomObjects(Vgamecontainer& level, std::vector<RoomObject> objects);
  RoomObjects(const RoomObjects&) = delete;
  RoomObjects& operator=(const RoomObjects&) = delete;

  // Binds the steps and cues of every object of `room` to its clip on the stage clip; a clip
  // standing on a bound label runs that step on the next frame.
  void bind(std::string_view room);
  // Runs the first step of the object on clip `clip` now (the step that set its trigger).
  void start(std::string_view clip);
  bool triggered(const RoomObject& o) const;
  const RoomObject* find(std::string_view clip) const;

 private:
  void first(const RoomObject& o, const MovieClipPtr& clip);
  void end(const RoomObject& o, const MovieClipPtr& clip);

  Vgamecontainer& level_;
  std::vector<RoomObject> objects_;
  // The objects whose delayed start is pending.
  std::set<std::string> starting_;
};

}  // namespace quorlin
