// Level 4's rooms, close-up panels a1 to a39 and item windows iner1 to iner9 with their steps,
// its openable items, presets, locked-target lines, sockets and counters.
#include "levels/level4/level4_tables.h"

#include <algorithm>

#include "level_engine/step_makers.h"

namespace quorlin::level4 {

namespace {

using namespace tables::step_makers;
using A = Act;

// Both zones are named `hit`, so a view may hold just one of them: `panel` adds this one when an
// item is dropped or socketed in the view, and `kLocked` when the view only waits for something
// done elsewhere.
const Thing kHit{"hit", "Use an item here", 150, 40};
const Thing kLocked{"hit", "Not yet: find a way first", 200, 40};

// The hint slides' names and what each shows: the solution, once the text hint was read.
std::string_view slideName(int k) {
  // Entry 0 is a filler, as slides are numbered from 1 like the `k` of `slideRows`. `k` indexes
  // the array directly, so it must stay within 0 to 8; a ninth slide needs a new entry here and in
  // `slideNote`.
  static constexpr std::string_view kNames[] = {"", "slide1", "slide2", "slide3", "slide4", "slide5", "slide6", "slide7", "slide8"};
  return kNames[k];
}
std::string_view slideNote(int k) {
  // The notes repeat answers held in other tables, so a changed answer must be changed here too.
  // Slides 1, 4, 5 and 6 quote the second number list of `dialLocks` (a5 has 1 3 2 1, a18 has 2 3
  // 6 7), and slide 3 quotes `puz2Final`, 1 3 2 4.
  static constexpr std::string_view kNotes[] = {"",
                                                "Note: the dials read 1 3 2 1",
                                                "Note: light the lamps the goal row shows",
                                                "Note: pictures 1 3 2 4, left to right",
                                                "Note: the dials read 2 3 6 7",
                                                "Note: the dials read 5 1",
                                                "Note: the dials read 3 4 5 2",
                                                "Note: each part fits its own outline",
                                                "Note: move each token onto its own mark"};
  return kNotes[k];
}

// Looks at the panel name alone and ignores the counter ranges, so one row in `lockedTargets` is
// enough. It is also true for views that take an item, such as a1, which is why `panel` tests for
// drops first.
bool waits(std::string_view view) {
  for (const LockedTarget& t : lockedTargets())
    if (t.panel == view) return true;
  return false;
}

// A panel with its labels and steps. A view that waits for an item shows the tap zone `hit` of
// its target and a sparkle slot; one that waits for a step elsewhere shows the zone only.
View panel(std::string_view label, std::string_view room, std::string_view counter, std::string_view caption,
           std::vector<std::string_view> labels, std::vector<Step> steps, std::vector<Thing> inClip = {},
           std::vector<RoomPickup> onOpening = {}, std::vector<tables::Cue> cues = {}) {
  // A view takes items either through a Drop step or through a row in `sockets`. The second test
  // is needed for a30 and iner7: they have no Drop step, and without it they would get the
  // `kLocked` zone, since both are also in `lockedTargets`.
  const bool drops = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.act == A::Drop; }) ||
                     std::any_of(sockets().begin(), sockets().end(), [&](const Socket& s) { return s.view == label; });
  // The order of the two tests matters. a1 has a drop and a locked line and gets `kHit` with the
  // sparkle; a5, a7, a18, a35 and a38 have only the locked line and get `kLocked`; a9 has neither
  // and gets no zone. The zones go in front of the things the caller passed.
  if (drops)
    inClip.insert(inClip.begin(), {kHit, kSpark});
  else if (waits(label))
    inClip.insert(inClip.begin(), kLocked);
  // The view's hint slide: in the panel's holder, or in an item window's clip.
  std::vector<Thing> inPanel;
  // An empty room marks an item window. Of the views with a slide only iner7 is one, so `slide8`
  // is added at the end of its clip, behind the zone, the items and the three tokens; the slides
  // of a5, a7 and the others go to `inPanel`.
  for (const tables::SlideRow& row : slideRows())
    if (row.view == label) (room.empty() ? inClip : inPanel).push_back({slideName(row.k), slideNote(row.k), 300, 44, true});
  return {label, room, counter, !room.empty(), caption, std::move(labels), std::move(steps), std::move(cues),
          std::move(inClip), std::move(inPanel), std::move(onOpening)};
}
// A panel whose set-up gives one item each time it opens, until its counter reaches 1.
View givingPanel(std::string_view label, std::string_view room, std::string_view counter, std::string_view caption,
                 std::string_view obj, int kind, std::string_view itemCaption) {
  // Built without `panel`, so such a view gets no tap zone, sparkle or hint slide even if a row in
  // `lockedTargets`, `sockets` or `slideRows` names it; none does now. The same `obj` and
  // `counter` go into the shown thing and the pickup, which keeps the two in step: a4 shows `obj5`
  // and gives item 5 until `puzzle4` is 1.
  return {label, room, counter, true, caption, {}, {}, {}, {}, {{obj, itemCaption, 110, 70, true}},
          {{obj, counter, kind, 1}}};
}
// `obj` must be spelled as in the pickup or two-item step that hands the item out: in a1,
// `item("obj4", ...)` belongs to `pickup("a2", 2, "obj4", 4)`.
Thing item(std::string_view obj, std::string_view caption) { return {obj, caption, 110, 70, true}; }

// Built once, on the first call. The build runs `panel`, which reads `sockets`, `lockedTargets`
// and `slideRows`; these are function statics too, so they are ready whenever they are asked for.
// None of them may call `views` in turn, because that would enter this initialisation again while
// it is still running.
const std::vector<View>& table() {
  // Item numbers tie the rows together across views and tables. Opening item 1 shows iner1, whose
  // pickup gives item 2; item 2 opens iner2, which gives item 3; item 3 is what a1 takes in its
  // drop. Likewise a14 gives item 11, iner3 takes it and gives item 10, and a15 takes that. To
  // renumber an item, change its pickup, its drops and its rows in `windows`, `sockets` and
  // `twoItemSteps` together.
  static const std::vector<View> v = {
      // Room main1.
      panel("a1", "main1", "puzzle1", "A locked cabinet", {"a1", "q1", "q2", "q3", "a2", "a3"},
            {drop("a1", 1, 3), pickup("a2", 2, "obj4", 4)}, {item("obj4", "A small key")}, {},
            {{"q1", "swap"}, {"q2", "objectdrop"}, {"q3", "Stick"}}),
      panel("a2", "main1", "puzzle2", "A wooden chest", {"a1", "q1", "q2", "a2", "a3"},
            {drop("a1", 1, 4), pickup("a2", 2, "obj6", 6)}, {item("obj6", "A crank")}, {},
            {{"q1", "swap"}, {"q2", "water"}}),
      panel("a3", "main1", "puzzle3", "A wall mechanism", {"a1", "q1", "a2", "q2", "q3", "a3"},
            {drop("a1", 1, 6), drop("a2", 2, 5), own("a3")}, {}, {}, {{"q1", "swap"}, {"q2", "water"}, {"q3", "erase"}}),
      givingPanel("a4", "main1", "puzzle4", "A shelf", "obj5", 5, "A gear"),
      panel("a5", "main1", "puzzle5", "A four-dial lock", {"a1", "a2"}, {own("a1", 1)}),
      // Room main2.
      // The switch `mc6` is a clip of two frames, off and on, without steps.
      {"a6", "main2", "puzzle6", true, "A switch box", {}, {}, {}, {}, {{"mc6", "The switch", 260, 90}}},
      panel("a7", "main2", "puzzle7", "The lamp board", {"a1", "q1", "a2", "q2", "a3", "q3", "a4", "a5"},
            {click("a1", 1, "fix"), click("a2", 2, "fix"), own("a3", 3), pickup("a4", 4, "obj7", 7)},
            {item("obj7", "A lens")}, {}, {{"q1", "metalslide"}, {"q2", "rock"}, {"q3", "rock"}}),
      panel("a8", "main2", "puzzle8", "The picture tiles", {"a1", "q1", "a2", "q2", "a3", "q3", "q4", "q5", "a4", "a5"},
            {drop("a1", 1, 7), click("a2", 2, "fix"), own("a3", 3), pickup("a4", 4, "obj8", 8)},
            {item("obj8", "A pendant")}, {},
            {{"q1", "swap"}, {"q2", "pendent"}, {"q3", "Lighg"}, {"q4", "rock"}, {"q5", "Lighg"}}),
      panel("a9", "main2", "puzzle9", "Clue 1", {"a1", "a2"}, {own("a1"), own("a2", 1)}),
      panel("a10", "main2", "puzzle10", "Clue 2", {"a1", "a2"}, {own("a1"), own("a2", 1)}),
      panel("a11", "main2", "puzzle11", "Clue 3", {"a1", "a2"}, {own("a1"), own("a2", 1)}),
      panel("a12", "main2", "puzzle12", "Clue 4", {"a1", "a2"}, {own("a1"), own("a2", 1)}),
      // Room main3.
      panel("a13", "main3", "puzzle13", "A crate", {"a1", "q1", "a2", "q2", "a3", "a4"},
            {click("a1", 1, "fix"), own("a2", 2), own("a3", 3)},
            {item("obj9", "A tin box"), item("obj10", "A torch")}),
      givingPanel("a14", "main3", "puzzle14", "A tool rack", "obj11", 11, "A screwdriver"),
      panel("a15", "main3", "puzzle15", "A dark niche", {"a1", "q1", "q2", "q3", "a2"}, {drop("a1", 1, 10), own("a2")},
            {}, {}, {{"q1", "swap"}, {"q2", "pendent"}, {"q3", "Lighg"}}),
      givingPanel("a16", "main3", "puzzle16", "A pot", "obj12", 12, "A hook"),
      panel("a17", "main3", "puzzle17", "A lever", {"a1", "q1", "a2"}, {click("a1", 1, "fix"), own("a2")}, {}, {},
            {{"q1", "screenopening"}}),
      panel("a18", "main3", "puzzle18", "A safe with four dials", {"a1", "q1", "a2", "q2", "a3", "a4"},
            {click("a1", 1, "fix"), own("a2", 2), own("a3")},
            {item("obj14", "A music box"), item("obj15", "A fuse")}, {}, {{"q1", "metalslide"}, {"q2", "Wooden"}}),
      panel("a19", "main3", "puzzle19", "A well", {"a1", "q1", "q2", "q3", "a2", "a3"},
            {drop("a1", 1, 12), pickup("a2", 2, "obj13", 13)}, {item("obj13", "A bucket")}, {},
            {{"q1", "swap"}, {"q2", "imortal"}, {"q3", "hit"}}),
      panel("a20", "main3", "puzzle20", "A power box", {"a1", "q1", "a2", "q2", "q3", "a3", "q4", "q5", "a4"},
            {drop("a1", 1, 15), drop("a2", 2, 16), own("a3"), own("a4")}, {{"zoom51", "Play the slider", 130, 60, true}}, {},
            {{"q1", "key"}, {"q2", "metal"}, {"q3", "swap"}, {"q4", "pendent"}, {"q5", "rose"}}),
      // Room main4.
      givingPanel("a21", "main4", "puzzle21", "A gift shelf", "obj17", 17, "A gift box"),
      panel("a22", "main4", "puzzle22", "A door lock", {"a1", "q1", "a2", "q2", "q3", "a3", "q6", "q4", "a4"},
            {drop("a1", 1, 18), drop("a2", 2, 20), drop("a3", 3, 19), own("a4")}, {}, {},
            {{"q1", "swap"}, {"q2", "Stick"}, {"q3", "Stickex"}, {"q6", "match stick"}, {"q4", "fire"}}),
      panel("a23", "main4", "puzzle23", "A stone gate", {"a1", "a2", "a3"}, {drop("a1", 1, 39), own("a2")},
            {{"zoom52", "Play the hub", 130, 60, true}}),
      panel("a24", "main4", "puzzle24", "A left stand", {"a1", "q1", "q2", "a2"}, {drop("a1", 1, 29), own("a2")}, {}, {},
            {{"q1", "swap"}, {"q2", "pendent"}}),
      panel("a25", "main4", "puzzle25", "A right stand", {"a1", "q1", "q2", "a2"}, {drop("a1", 1, 28), own("a2")}, {}, {},
            {{"q1", "swap"}, {"q2", "pendent"}}),
      givingPanel("a26", "main4", "puzzle26", "The altar", "mc26.obj38", 38, "The crystal"),
      givingPanel("a27", "main4", "puzzle27", "A basket", "obj21", 21, "A handle"),
      // Room main5.
      panel("a28", "main5", "puzzle28", "A machine", {"a1", "q1", "a2", "q2", "q3", "a3"},
            {drop("a1", 1, 21), click("a2", 2, "lever"), own("a3")}, {}, {},
            {{"q1", "swap"}, {"q2", "key"}, {"q3", "magicglo"}}),
      panel("a29", "main5", "puzzle29", "A hatch", {"a1", "q1", "q2", "q3", "a2"}, {click("a1", 1, "fix"), own("a2")}, {}, {},
            {{"q1", "swap"}, {"q2", "key"}, {"q3", "magicglo"}}),
      panel("a30", "main5", "puzzle30", "The four-part socket", {"a1", "q1", "a2", "q2", "a3", "a4"},
            {click("a1", 1, "swap"), own("a2", 2), own("a3", 3), own("a4")},
            {{"i1", "Part 1 in place", 90, 50, true}, {"i2", "Part 2 in place", 90, 50, true},
             {"i3", "Part 3 in place", 90, 50, true}, {"i4", "Part 4 in place", 90, 50, true}},
            {}, {{"q1", "swap"}, {"q2", "magicglo"}}),
      panel("a31", "main5", "puzzle31", "A console", {"a1", "q1", "a2", "q2", "q3", "a3", "q4", "q5", "a4", "a5"},
            {drop("a1", 1, 36), click("a2", 2, "metalslide"), drop("a3", 3, 40), own("a4")},
            {item("obj28", "A red stone"), item("obj29", "A blue stone")}, {},
            {{"q1", "swap"}, {"q2", "key"}, {"q3", "spider"}, {"q4", "pendent"}, {"q5", "metalslide"}}),
      panel("a32", "main5", "puzzle32", "A prize case", {"a1", "q1", "q2", "q3", "a2", "a3"}, {own("a1"), own("a2")},
            {item("obj27", "A card")}, {}, {{"q1", "metalslide"}, {"q2", "swap"}, {"q3", "Lighg"}}),
      // Room main6.
      givingPanel("a33", "main6", "puzzle33", "A bookshelf", "obj31", 31, "A book"),
      panel("a34", "main6", "puzzle34", "A cupboard", {"a1", "a2", "a3"},
            {click("a1", 1, "Drawer"), pickup("a2", 2, "obj30", 30)}, {item("obj30", "A match box")}),
      panel("a35", "main6", "puzzle35", "A two-dial box", {"a1", "q1", "a2", "a3", "a4"},
            {click("a1", 1, "fix"), own("a2", 2), pickup("a3", 3, "obj32", 32)}, {item("obj32", "A gold token")}, {},
            {{"q1", "douwoo"}}),
      givingPanel("a36", "main6", "puzzle36", "A vase", "obj33", 33, "A silver token"),
      panel("a37", "main6", "puzzle37", "A fireplace", {"a1", "q1", "a2"}, {drop("a1", 1, 30), own("a2")}, {}, {},
            {{"q1", "erase"}}),
      panel("a38", "main6", "puzzle38", "A safe with four dials", {"a1", "a2", "a3", "a4"},
            {click("a1", 1, "fix"), own("a2", 2), pickup("a3", 3, "obj34", 34)}, {item("obj34", "A bronze token")}),
      panel("a39", "main6", "puzzle39", "A note on the wall", {"a1"}, {}),
      // Item windows.
      panel("iner1", "", "ipuzzle1", "A sealed box", {"a1", "q1", "a2", "a3"},
            {click("a1", 1, "fix"), pickup("a2", 2, "obj2", 2)}, {item("obj2", "A pouch")}, {}, {{"q1", "metalslide"}}),
      panel("iner2", "", "ipuzzle2", "A pouch", {"a1", "q1", "a2", "a3"},
            {click("a1", 1, "fix"), pickup("a2", 2, "obj3", 3)}, {item("obj3", "A cabinet key")}, {}, {{"q1", "boxop"}}),
      panel("iner3", "", "ipuzzle3", "A tin box", {"a1", "q1", "q2", "a2", "a3"},
            {drop("a1", 1, 11), pickup("a2", 2, "obj10", 10)}, {item("obj10", "A torch")}, {},
            {{"q1", "swap"}, {"q2", "pendent"}}),
      panel("iner4", "", "ipuzzle4", "A music box", {"a1", "a2", "a3"},
            {drop("a1", 1, 13), pickup("a2", 2, "obj16", 16)}, {item("obj16", "A wire")}),
      panel("iner5", "", "ipuzzle5", "A gift box", {"a1", "a2", "a3"},
            {click("a1", 1, "gift"), own("a2")},
            {item("obj18", "A bolt"), item("obj19", "A plate")}),
      panel("iner6", "", "ipuzzle6", "A book", {"a1", "a2"}, {click("a1", 1, "book"), own("a2")}),
      panel("iner7", "", "ipuzzle7", "A token board", {"a1", "a2", "a3", "a4", "a5"},
            {click("a1", 1, "fix"), own("a2", 2), own("a3", 3), own("a4")},
            {item("obj36", "A star key"), item("obj37", "A card case"), {"i1", "Gold token in place", 90, 50, true},
             {"i2", "Bronze token in place", 90, 50, true}, {"i3", "Silver token in place", 90, 50, true}}),
      panel("iner8", "", "ipuzzle8", "A door piece", {"a1", "a2", "a3"},
            {click("a1", 1, "swap"), pickup("a2", 2, "obj39", 39)}, {item("obj39", "A stone wedge")}),
      panel("iner9", "", "ipuzzle9", "A card case", {"a1", "q1", "a2", "a3"},
            {drop("a1", 1, 27), pickup("a2", 2, "obj40", 40)}, {item("obj40", "A chip")}, {}, {{"q1", "pendent"}}),
  };
  return v;
}

}  // namespace

// The span points into the static vector of `table`, so it stays valid for the rest of the
// program.
std::span<const View> views() { return table(); }

// The openable items in the order every test takes them; the window is done (and its item used
// up) once its counter and companions are reached. The book of iner6 never reaches its done
// value: it holds the two-dial box's code, so it stays in the bag until that lock takes it.
std::span<const WindowRow> windows() {
  // The done value is that of the window's last step: iner1 has steps 1 and 2 and is done at 2.
  // iner5 and iner7 hand out two items with a counter each, so they name the second counter as
  // companion; without it iner5 would count as done when `obj18` is taken, with `obj19` still
  // inside. The last column equals the number of `a` labels in the window's view: three for iner1,
  // two for iner6, five for iner7.
  static const std::vector<WindowRow> w = {
      {1, "iner1", "ipuzzle1", 2, {}, 3},          {2, "iner2", "ipuzzle2", 2, {}, 3},
      {9, "iner3", "ipuzzle3", 2, {}, 3},          {14, "iner4", "ipuzzle4", 2, {}, 3},
      {17, "iner5", "ipuzzle5", 2, {"ipuzzle5a"}, 3}, {31, "iner6", "ipuzzle6", 2, {}, 2},
      {35, "iner7", "ipuzzle7", 4, {"ipuzzle7d"}, 5}, {26, "iner8", "ipuzzle8", 2, {}, 3},
      {37, "iner9", "ipuzzle9", 2, {}, 3},
  };
  return w;
}

std::span<const Preset> mediumPresets() {
  // The values must agree with the steps of the views. `puzzle22` at 3 stands after the last of
  // a22's three drops, and `ipuzzle7` at 2 goes with `ipuzzle7a` to `ipuzzle7c` at 1, the state of
  // a filled token board. The counters of the giving panels are set to 1 so that they hand out
  // nothing, except `puzzle26`: the crystal on the altar is still to be taken.
  static const Preset p[] = {
      {"ipuzzle1", 2}, {"ipuzzle2", 2}, {"puzzle4", 1},   {"ipuzzle3", 2},  {"puzzle14", 1},  {"puzzle16", 1},
      {"puzzle19", 1}, {"puzzle21", 1}, {"puzzle22", 3},  {"puzzle23", 1},  {"puzzle22a", 1}, {"puzzle20a", 1},
      {"puzzle22b", 1}, {"puzzle27", 1}, {"puzzle28", 2}, {"puzzle29", 1},  {"puzzle28a", 1}, {"puzzle33", 1},
      {"puzzle34", 2}, {"puzzle35", 3}, {"puzzle36", 1},  {"puzzle37", 1},  {"puzzle38", 3},  {"ipuzzle5", 2},
      {"ipuzzle5a", 1}, {"ipuzzle6", 1}, {"ipuzzle8", 2}, {"ipuzzle7", 2},  {"ipuzzle7a", 1}, {"ipuzzle7b", 1},
      {"ipuzzle7c", 1},
  };
  return p;
}

std::span<const Preset> routePresets() {
  // These rows cover room main3 and the tin box found there. `puzzle19` goes to 2, past the pickup
  // of the bucket, while the medium presets leave it at 1, with the hook used and the bucket still
  // in the well.
  static const Preset p[] = {{"puzzle13", 3}, {"puzzle14", 1}, {"puzzle15", 1},
                             {"ipuzzle3", 2}, {"puzzle16", 1}, {"puzzle19", 2}};
  return p;
}

std::span<const LockedTarget> lockedTargets() {
  static constexpr std::string_view kClues[] = {"puzzle9", "puzzle10", "puzzle11", "puzzle12"};
  // An upper bound no counter here comes near, so the second a8 row holds from 1 onwards. That row
  // also names the counters of the clue panels a9 to a12.
  constexpr int kAny = 1 << 30;
  static const LockedTarget t[] = {
      {"a1", "puzzle1", 0, 0, 2},      {"a2", "puzzle2", 0, 0, 1},       {"a3", "puzzle3", 0, 1, 3},
      {"a5", "puzzle3", 0, 1, 6},      {"a7", "puzzle6", 0, 0, 5},       {"a8", "puzzle8", 0, 0, 4},
      {"a8", "puzzle8", 1, kAny, 6, kClues},
      {"a15", "puzzle15", 0, 0, 9},    {"a20", "puzzle20", 0, 0, 10},    {"a20", "puzzle20", 1, 1, 9},
      {"a19", "puzzle19", 0, 0, 11},   {"a18", "puzzle17", 0, 0, 12},    {"a22", "puzzle22", 0, 0, 13},
      {"a22", "puzzle22", 1, 1, 22},   {"a22", "puzzle22", 2, 2, 23},    {"a24", "puzzle24", 0, 0, 14},
      {"a25", "puzzle25", 0, 0, 14},   {"a23", "puzzle23", 0, 0, 25},    {"a28", "puzzle28", 0, 0, 15},
      {"a30", "puzzle30", 0, 1, 16},   {"a31", "puzzle31", 0, 0, 17},    {"a31", "puzzle31", 2, 2, 9},
      {"a37", "puzzle37", 0, 0, 18},   {"a38", "puzzle37", 0, 0, 6},     {"a35", "puzzle35", 0, 1, 6},
      {"iner3", "ipuzzle3", 0, 0, 8},  {"iner7", "ipuzzle7", 0, 1, 24},  {"iner7", "puzzle39", 0, 0, 6},
      {"iner4", "ipuzzle4", 0, 0, 26}, {"iner9", "ipuzzle9", 0, 0, 26},
  };
  return t;
}

// Each part has an item number, a counter of its own and the thing that shows it in place; the
// last two fields are the view's counter and the value it has once the parts are in. The order 32,
// 34, 33 in iner7 is needed: `i2` is captioned as the bronze token, which is item 34, and `i3` as
// the silver one, item 33.
std::span<const Socket> sockets() {
  static const std::vector<Socket> s = {
      {"iner7", "a2", {{32, "ipuzzle7a", "i1"}, {34, "ipuzzle7b", "i2"}, {33, "ipuzzle7c", "i3"}}, "ipuzzle7", 2},
      {"a30", "a2",
       {{22, "puzzle30a", "i1"}, {23, "puzzle30b", "i2"}, {24, "puzzle30c", "i3"}, {25, "puzzle30d", "i4"}},
       "puzzle30", 2},
  };
  return s;
}

// Each item has its own counter and value, so that taking one does not hide that the other is
// still there. In a18, `obj14` brings `puzzle18` to 3 and `obj15` brings `puzzle18a` to 1. The
// step at the named label is an `own` without a number in `table`, so the values are found only
// here.
std::span<const TwoItemStep> twoItemSteps() {
  static const TwoItemStep t[] = {
      {"a18", "a3", {{"obj14", "puzzle18", 14, 1, 3}, {"obj15", "puzzle18a", 15, 2, 1}}},
      {"a31", "a4", {{"obj28", "puzzle31", 28, 1, 4}, {"obj29", "puzzle31a", 29, 2, 1}}},
      {"iner5", "a2", {{"obj18", "ipuzzle5", 18, 1, 2}, {"obj19", "ipuzzle5a", 19, 2, 1}}},
      {"iner7", "a4", {{"obj36", "ipuzzle7", 36, 1, 4}, {"obj37", "ipuzzle7d", 37, 2, 1}}},
  };
  return t;
}

// The second field picks the name and note in `slideName` and `slideNote`, so it must be unique
// and within 1 to 8. The third equals the number of the view's `own` step that the slide helps
// with: a7 has `own("a3", 3)` and the value 3, a18 has `own("a2", 2)` and the value 2.
std::span<const tables::SlideRow> slideRows() {
  static const tables::SlideRow r[] = {{"a5", 1, 1},  {"a7", 2, 3},  {"a8", 3, 3},  {"a18", 4, 2},
                                       {"a35", 5, 2}, {"a38", 6, 2}, {"a30", 7, 3}, {"iner7", 8, 3}};
  return r;
}

tables::LevelTables allTables() {
  // The tables are matched by position, so the `{}` entries must stay: they hold the places of
  // tables this level leaves empty. Sockets, two-item steps, dial locks, route presets and
  // counters are not part of the bundle and are fetched through their own functions.
  return {rooms(), views(), {}, windows(), {}, slideRows(), {}, mediumPresets(), lockedTargets()};
}

std::span<const std::string_view> counters() {
  static const std::vector<std::string_view> names = [] {
    // Owns the text the returned views point to, so it has to be static like `names`; a local
    // vector would leave the views dangling once the lambda returns.
    static std::vector<std::string> owned;
    for (int k = 1; k <= 39; ++k) owned.push_back("puzzle" + std::to_string(k));
    for (int k = 1; k <= 9; ++k) owned.push_back("ipuzzle" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) owned.push_back("panel" + std::to_string(k));
    // Names outside the three numbered runs, mostly the companions with a letter at the end. A
    // counter newly used in a table has to be added here if the loops above do not produce it.
    static const char* const kMore[] = {
        "puzzle5a",  "puzzle8a",  "puzzle8b",  "puzzle8c",  "puzzle8d",  "puzzle15a", "puzzle18a", "puzzle20a",
        "puzzle22a", "puzzle22b", "puzzle23a", "puzzle24a", "puzzle25a", "puzzle28a", "puzzle30a", "puzzle30b",
        "puzzle30c", "puzzle30d", "puzzle31a", "puzzle32a", "puzzle35a", "puzzle36a", "puzzle38a", "puzzle38b",
        "puzzle40",  "puzzle44a", "puzzle44b", "puzzle44c", "puzzle44d", "puzzle47",  "puzzle50",  "puzzle50a",
        "puzzle51",  "puzzle51a", "puzzle52",  "puzzle60",  "puzzle79b", "puzzle79c", "ipuzzle5a", "ipuzzle7a",
        "ipuzzle7b", "ipuzzle7c", "ipuzzle7d"};
    owned.insert(owned.end(), std::begin(kMore), std::end(kMore));
    // The views are taken only now, when `owned` has its final size. A later insertion could move
    // the strings, and the text of a short string often lies inside the string object, so earlier
    // views would point to freed memory.
    return std::vector<std::string_view>(owned.begin(), owned.end());
  }();
  return names;
}

// Hotspots 1 to 39 carry the numbers of the panels a1 to a39, so these ranges must match the rooms
// given in `table`: a panel moved to another room needs a change in both. Hotspots 50 to 56 have
// no panel of that number and are assigned one by one, such as 51 to main4.
std::string_view hotspotRoom(int hid) {
  if ((hid >= 1 && hid <= 5) || hid == 50) return "main1";
  if (hid >= 6 && hid <= 12) return "main2";
  if (hid >= 13 && hid <= 20) return "main3";
  if ((hid >= 21 && hid <= 27) || hid == 51) return "main4";
  if ((hid >= 28 && hid <= 32) || (hid >= 52 && hid <= 55)) return "main5";
  if ((hid >= 33 && hid <= 39) || hid == 56) return "main6";
  // Reached for 0, negative numbers, 40 to 49 and anything above 56; callers get an empty name,
  // not an error.
  return "";
}

std::span<const DialLock> dialLocks() {
  // The second number list is the solution and has as many dials as the first. The tail holds a
  // counter with the value it must have reached, then the lock's own counter with its value once
  // solved: a5 needs `puzzle3` at 2 and then sets `puzzle5` to 1. The needed values fit
  // `lockedTargets`, where a5 waits while `puzzle3` is 0 or 1. For a35 the condition is `ipuzzle6`
  // at 1, the opened book.
  static const std::vector<DialLock> d = {
      {"a5", "panell.n5.mc5.a", {3, 2, 1, 3}, {1, 3, 2, 1}, true, false, "puzzle3", 2, "puzzle5", 1},
      {"a18", "panell.n18.mc18.leo.a", {1, 1, 1, 1}, {2, 3, 6, 7}, true, false, "puzzle17", 1, "puzzle18", 2},
      {"a35", "panell.n35.mc35.Hey.a", {3, 2}, {5, 1}, true, true, "ipuzzle6", 1, "puzzle35", 2},
      {"a38", "panell.n38.mc38.master.a", {4, 2, 1, 3}, {3, 4, 5, 2}, false, false, "puzzle37", 1, "puzzle38", 2},
  };
  return d;
}

const PuzzleTables& puzzleTables() {
  static const PuzzleTables t = [] {
    PuzzleTables p;
    p.pet1 = {1, 1, 1, 1, 1, 2, 2, 2};
    // Two rows of five lamps; each pair button steps two neighbours, each row has a reset.
    p.lampButtons = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};
    // Lamps are numbered from 1 through both rows. No button joins lamps 5 and 6, so the rows do
    // not affect each other and can be solved one after the other.
    p.lampRows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    p.lampTarget = {2, 1, 1, 2, 1, 2, 1, 1, 2, 1};
    p.puz2Start = {4, 3, 2, 1};
    p.puz2Final = {1, 3, 2, 4};
    // Entry k - 1 lists the neighbours of place k, counted from 1. The four places form a line, so
    // picture 4, which starts in place 1 and belongs in place 4, has to pass through 2 and 3.
    p.puz2Adj = {{2}, {1, 3}, {2, 4}, {3}};
    // The token grid: 8 by 8, numbered row by row; the three tokens start in cells 13, 18, 38 and
    // move between orthogonal neighbours (the bottom row both ways, so no token is stuck there).
    p.tokenStart.assign(64, 4);
    // The index is the cell number less one, so 12 is cell 13. The value is the token, and the 4
    // assigned above marks a cell without one. The goals pair a cell with a token: token 1 starts
    // in cell 18 (row 3, column 2) and belongs in cell 34 (row 5, column 2).
    p.tokenStart[12] = 2;
    p.tokenStart[17] = 1;
    p.tokenStart[37] = 3;
    p.tokenGoal = {{34, 1}, {21, 2}, {31, 3}};
    p.slideStart = {2, 1, 2, 1, 2, 1, 2, 1, 3, 2, 1, 2, 1, 2, 1, 2, 1};
    p.slideLinks = {{4, 9, 15, 17, 2, 3}, {1, 3, 5, 10},     {1, 2, 6, 11},         {1, 9, 14, 17, 5, 6},
                    {4, 10, 2, 6},        {3, 11, 4, 5},     {12, 15, 8, 9, 10, 11}, {7, 10, 11, 9, 13, 16},
                    {7, 8, 10, 11, 14, 17, 4, 1}, {7, 8, 9, 11, 5, 2}, {7, 8, 9, 10, 3, 6}, {7, 15, 13, 14},
                    {8, 16, 12, 14},      {12, 13, 9, 17, 4, 1}, {7, 12, 16, 17},   {8, 13, 15, 17},
                    {9, 14, 15, 16}};
    // Start and goal hold the same pieces, eight 1s, eight 2s and a single 3, which is in place 9
    // both times. Keep these counts equal when changing either list, or moving pieces could not
    // reach the goal.
    p.slideGoal = {1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 1, 2, 2, 2, 2, 2, 2};
    p.hubStart = {3, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1};
    // The four 1s and the 3 of `hubStart` appear here again; the twelve places left for the 2s are
    // written as 0, a value `hubStart` does not use.
    p.hubGoal = {3, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    // Must come before the loops, which write to entries by index.
    p.hubLinks.resize(17);
    // Place 1 is the hub, 2 to 9 the inner places and 10 to 17 the outer ring. Each inner place
    // links to the hub and to the outer place 8 higher, 2 to 10 and 9 to 17, but not to its inner
    // neighbours.
    for (int k = 2; k <= 9; ++k) {
      p.hubLinks[0].push_back(k);
      p.hubLinks[k - 1] = {1, k + 8};
    }
    for (int k = 10; k <= 17; ++k) {
      // Closes the outer ring: place 17 is followed by 10, and 10 is preceded by 17. Place 10 thus
      // links to 2, 17 and 11, and place 17 to 9, 16 and 10.
      const int next = k == 17 ? 10 : k + 1, prev = k == 10 ? 17 : k - 1;
      p.hubLinks[k - 1] = {k - 8, prev, next};
    }
    return p;
  }();
  return t;
}

}  // namespace quorlin::level4
