// The level behind the bare engine of the rooms and view steps parts: a few counters, the tables
// a test gives, the room hooks writing down, in order, what ran; and its stage clip's movie (three
// rooms, the overlay `panell` of four frames with its close button, its `setx`, a window step clip
// `mc` and panel 2's holder `n2` with its step clip `mc2` and frame slot `zoomUI2`; the hotspots
// `mov2` and `mov3`).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/bare_engine.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin::testing {

// The stage clip's movie. Step clip frames: "a1" at 2, "q1" (a cue) at 3, "a2" at 4, "a3" at 6.
inline constexpr std::string_view kRoomsMovie = R"([
    {"class":"Box","bounds":[0,0,10,10]},
    {"class":"Steps","bounds":[0,0,10,10],"frames":7,"labels":{"a1":2,"q1":3,"a2":4,"a3":6},
     "children":[{"symbol":"Box","name":"obj1"},{"symbol":"Box","name":"objtext"}]},
    {"class":"Holder","bounds":[0,0,100,100],"frames":2,
     "children":[{"symbol":"Steps","name":"mc2"},{"symbol":"Box","name":"zoomUI2"}]},
    {"class":"Panell","bounds":[0,0,100,100],"frames":4,
     "children":[{"symbol":"Box","name":"but"},{"symbol":"Box","name":"setx"},{"symbol":"Steps","name":"mc"},
                 {"symbol":"Holder","name":"n2"}]},
    {"class":"Stage","bounds":[0,0,200,200],"frames":3,"labels":{"main1":1,"main2":2,"main3":3},
     "children":[{"symbol":"Panell","name":"panell"},{"symbol":"Box","name":"mov2"},
                 {"symbol":"Box","name":"mov3"},{"symbol":"Box","name":"door"}]}])";

struct RoomsLevel : Vgamecontainer {
  using Vgamecontainer::Room;
  using Vgamecontainer::Shown;
  // The level's counters, fresh, and its tables.
  void start(std::vector<std::pair<std::string, int>> counters, tables::LevelTables t = {}) {
    fresh_ = std::move(counters);
    tables_ = t;
    gameMc->stop();
    record().resets();
  }
  MovieClipPtr clip(std::string_view path) const { return stageClip(path); }
  // A press on the clip at `path`.
  void press(std::string_view path) const {
    Event e(EventType::MouseDown);
    stageClip(path)->dispatchEvent(e);
  }

  std::vector<std::pair<std::string, int>> progressCounters() const override { return fresh_; }
  tables::LevelTables levelTables() const override { return tables_; }
  std::vector<Room> rooms() const override { return roomTable; }
  void roomStep(std::string_view room) override { ran.push_back("step " + std::string(room)); }
  std::vector<Shown> roomView(std::string_view room) const override {
    ran.push_back("view " + std::string(room));
    return view;
  }
  void roomRefresh(std::string_view room) override { ran.push_back("refresh " + std::string(room)); }
  void panelSetup(int k) override { ran.push_back("panel " + std::to_string(k)); }
  void roomEntered(std::string_view room) override { ran.push_back("entered " + std::string(room)); }

  std::vector<Room> roomTable;
  std::vector<Shown> view;
  mutable std::vector<std::string> ran;

 private:
  std::vector<std::pair<std::string, int>> fresh_;
  tables::LevelTables tables_;
};

}  // namespace quorlin::testing
