// Checks that hold for every level's view tables: each step and cue label a view binds stands on
// its step clip, the first step first and the steps in clip order; every glow, pointer and hand
// its hint tree gives has a place drawn, and none is drawn that no hint gives; a room's pointers
// lie on things of that room the player can tap.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "level_engine/hint_rules.h"
#include "level_engine/level_tables.h"

namespace quorlin::testing {

inline void expectStepsOnTheirClips(std::span<const tables::View> views) {
  for (const tables::View& v : views) {
    SCOPED_TRACE(std::string(v.label));
    if (v.clipLabels.empty()) {
      EXPECT_TRUE(v.steps.empty());
      continue;
    }
    EXPECT_EQ(v.clipLabels.front(), "a1");
    std::ptrdiff_t last = -1;
    for (const tables::Step& s : v.steps) {
      auto at = std::find(v.clipLabels.begin(), v.clipLabels.end(), s.label);
      ASSERT_NE(at, v.clipLabels.end()) << s.label;
      EXPECT_GT(at - v.clipLabels.begin(), last) << "steps out of clip order at " << s.label;
      last = at - v.clipLabels.begin();
    }
    for (const tables::Cue& c : v.cues)
      EXPECT_NE(std::find(v.clipLabels.begin(), v.clipLabels.end(), c.label), v.clipLabels.end()) << c.label;
  }
}

// The glow, pointer and hand leaves of one view's rules, as (kind, frame).
inline std::vector<std::pair<char, int>> markLeaves(std::string_view rules) {
  static const std::regex leaf(R"((?:^|[ >,(])(H|P|D)(\d*)(?:/(\d+))?(?=$|[ ;)#]))");
  std::vector<std::pair<char, int>> out;
  const std::string text(rules);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), leaf); it != std::sregex_iterator(); ++it) {
    const char kind = (*it)[1].str()[0];
    out.emplace_back(kind, std::stoi(kind == 'D' ? (*it)[3].str() : (*it)[2].str()));
  }
  return out;
}

inline std::string_view viewOfPlace(std::string_view place) { return place.substr(0, place.find('/')); }

// A glow, pointer or hand the tree gives with no place drawn would show the player nothing, and
// a glow given "in" a room with no place in that room would glow on nothing there. `marks`: the
// level's mark places (each with `kind`, `frame` and `place`), one per kind and frame, except that
// a glow or pointer frame may have one per view.
template <typename Mark>
void expectHintMarksPlaced(std::span<const Mark> marks, std::span<const HintRules> rules) {
  std::set<std::pair<char, int>> marked;
  std::set<std::tuple<char, int, std::string_view>> perView;
  for (const Mark& m : marks) {
    if (m.kind == 'P' || m.kind == 'H')
      EXPECT_TRUE(perView.insert({m.kind, m.frame, viewOfPlace(m.place)}).second) << m.kind << m.frame << " " << m.place;
    else
      EXPECT_FALSE(marked.count({m.kind, m.frame})) << m.kind << m.frame;
    marked.insert({m.kind, m.frame});
  }
  std::set<std::pair<char, int>> given;
  static const std::regex glowIn(R"(\bH(\d+) in (\w+))");
  for (const HintRules& r : rules) {
    for (const auto& [kind, frame] : markLeaves(r.rules)) {
      given.insert({kind, frame});
      EXPECT_TRUE(marked.count({kind, frame})) << r.view << ": " << kind << frame << " has no place";
    }
    const std::string text(r.rules);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), glowIn); it != std::sregex_iterator(); ++it) {
      const int frame = std::stoi((*it)[1].str());
      const std::string room = (*it)[2].str();
      if (marked.count({'H', frame})) {
        EXPECT_TRUE(perView.count({'H', frame, room})) << r.view << ": H" << frame << " in " << room << " has no place there";
      }
    }
  }
  for (const auto& [kind, frame] : marked) EXPECT_TRUE(given.count({kind, frame})) << kind << frame << " is never given";
}

// Every pointer a room's rules give shows on a thing of that room the player can tap (or on a room
// object whose parts are taps), and so does
// every pointer any view's rule gives after it says "go <room>" (in the room it goes to): the
// frame's mark for that room where the frame has one per scene, else its only mark.
template <typename Mark>
void expectRoomPointersOnTappables(std::span<const Mark> marks, std::span<const HintRules> rules,
                                   std::span<const tables::Room> rooms) {
  for (const HintRules& r : rules) {
    SCOPED_TRACE(std::string(r.view));
    const auto room = std::find_if(rooms.begin(), rooms.end(), [&](const tables::Room& m) { return m.label == r.view; });
    const std::string all(r.rules);
    for (std::size_t from = 0; from < all.size();) {
      const std::size_t end = std::min(all.find(';', from), all.size());
      const std::string rule = all.substr(from, end - from);
      from = end + 1;
      const tables::Room* in = room == rooms.end() ? nullptr : &*room;
      static const std::regex go(R"(\bgo (\w+))");
      if (std::smatch m; std::regex_search(rule, m, go))
        for (const tables::Room& other : rooms)
          if (other.label == m[1].str()) in = &other;
      if (!in) continue;
      for (const auto& [kind, frame] : markLeaves(rule)) {
        if (kind != 'P') continue;
        const Mark* shown = nullptr;
        int onFrame = 0;
        for (const Mark& m : marks) {
          if (m.kind != 'P' || m.frame != frame) continue;
          ++onFrame;
          if (onFrame == 1 || viewOfPlace(m.place) == in->label) shown = &m;
        }
        ASSERT_NE(shown, nullptr) << in->label << ": P" << frame;
        SCOPED_TRACE(std::string(in->label) + ": P" + std::to_string(frame) + " on " + std::string(shown->place));
        ASSERT_EQ(viewOfPlace(shown->place), in->label);
        const std::string_view path = shown->place.substr(in->label.size() + 1);
        const auto thing = std::find_if(in->things.begin(), in->things.end(),
                                        [&](const tables::RoomThing& t) { return t.name == path.substr(0, path.find('.')); });
        ASSERT_NE(thing, in->things.end());
        // A thing inside a picture (an item lying in it) takes the tap itself; a pointer on a
        // whole room object whose parts say what a tap does points at those parts.
        const std::string_view inner = path.find('.') == std::string_view::npos ? "" : path.substr(path.find('.') + 1);
        const bool onChild = std::any_of(thing->children.begin(), thing->children.end(), [&](const tables::Thing& c) {
          return inner.empty() ? !c.caption.empty() : c.name == inner;
        });
        EXPECT_TRUE(thing->takesTaps || onChild);
      }
    }
  }
}

}  // namespace quorlin::testing
