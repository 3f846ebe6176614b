// Level 4's close-up panels a1 to a39 and item windows iner1 to iner9 with their steps.
#include "levels/level4/level4_tables.h"

#include <algorithm>

#include "level_engine/step_makers.h"

namespace quorlin::level4 {

namespace {

using namespace tables::step_makers;
using A = Act;

// Scripts find the zone by the name `hit`: puzzles.cpp, for one, hides it at step a3 of panel a30
// once the parts can be moved.
const Thing kHit{"hit", "Use an item here", 150, 40};
const Thing kLocked{"hit", "Not yet: find a way first", 200, 40};

// The hint slides' names and what each shows: the solution, once the text hint was read.
std::string_view slideName(int k) {
  // Slides count from 1, and the empty entry at 0 lets k be the index. Nothing checks k, so a
  // slide row has to keep it between 1 and 8, and a ninth slide needs an entry both here and in
  // kNotes. puzzles.cpp uses these names too: it hides slide2 in panel a7, slide3 in a8, slide7 in
  // a30 and slide8 in window iner7 when their puzzles are solved.
  static constexpr std::string_view kNames[] = {"", "slide1", "slide2", "slide3", "slide4", "slide5", "slide6", "slide7", "slide8"};
  return kNames[k];
}
std::string_view slideNote(int k) {
  // Entry k belongs to the slide of the same number in slideName. These are fixed texts, not built
  // from the puzzle tables: when a dial answer or the tile order changes there, the note has to be
  // changed by hand. Slide 3, for example, spells out the finished picture row of panel a8.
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

// The panels drawn inside the shared close-up frame; the others show their content without it.
bool framed(std::string_view label) {
  // A new panel is drawn without the frame until its label is added here. No item window is
  // listed, so iner1 to iner9 give false.
  static constexpr std::string_view kFramed[] = {"a5",  "a13", "a14", "a15", "a16", "a17", "a19", "a20",
                                                 "a22", "a23", "a24", "a25", "a26", "a27", "a30", "a32",
                                                 "a33", "a34", "a35", "a36", "a37", "a38"};
  // The entries are string views, so whole texts are compared: "a2" does not match "a22".
  return std::find(std::begin(kFramed), std::end(kFramed), label) != std::end(kFramed);
}

// True when at least one locked target names this view as its panel. panel() asks this only after
// it found no drop, so a view with both gets the drop zone.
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
  // A view takes items in two ways: through a Drop step, as panel a24 does with item 29, or
  // through a row of sockets(), whose parts go in in any order and so are not steps of the list.
  // Panel a30 has only click and own steps and gets its zone by the second test. This has to run
  // before `steps` is moved into the view below, or the first test would find an empty list.
  const bool drops = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.act == A::Drop; }) ||
                     std::any_of(sockets().begin(), sockets().end(), [&](const Socket& s) { return s.view == label; });
  // Zone and sparkle go in front of the things the row passes, which keep their order: panel a20
  // ends up with the zone, the sparkle slot, then zoom51. The two cases exclude each other because
  // kHit and kLocked share one name, and a lookup by name could not tell two `hit` children of a
  // clip apart.
  if (drops)
    inClip.insert(inClip.begin(), {kHit, kSpark});
  else if (waits(label))
    inClip.insert(inClip.begin(), kLocked);
  // The view's hint slide: in the panel's holder, or in an item window's clip.
  std::vector<Thing> inPanel;
  // An empty room marks an item window. The paths in puzzles.cpp depend on the place chosen here:
  // `panell.n7.slide2` lies beside the step clip `panell.n7.mc7`, while the slide of iner7 is
  // `panell.mc.slide8`, inside the clip. A view may have no row or several, and its slides follow
  // the things already in the list.
  for (const tables::SlideRow& row : slideRows())
    if (row.view == label) (room.empty() ? inClip : inPanel).push_back({slideName(row.k), slideNote(row.k), 300, 44, true});
  // The fields are filled by position, in another order than panel's own parameters: a caller
  // passes things, pick-ups on opening, then cues, while the view takes the cues first. That is
  // why the rows below write {} for the pick-ups before they give cues. The lists are moved out,
  // so nothing may read them after this. Label, room, counter and caption remain views of the
  // caller's text: the table passes literals, and a temporary string would leave them dangling.
  return {label, room, counter, framed(label), caption, std::move(labels), std::move(steps), std::move(cues),
          std::move(inClip), std::move(inPanel), std::move(onOpening)};
}
// A panel whose set-up gives one item each time it opens, until its counter reaches 1.
View givingPanel(std::string_view label, std::string_view room, std::string_view counter, std::string_view caption,
                 std::string_view obj, int kind, std::string_view itemCaption) {
  // Built directly and not through panel(), so no tap zone, sparkle or hint slide is added, even
  // if another table names the view. The item sits in the panel's holder, not in the step clip.
  // For a4, obj5 gives kind 5 and puzzle4 goes to 1. `obj` may also be a path: a26 uses
  // `mc26.obj38` for a crystal inside the clip mc26. Name and kind are passed separately, so the
  // caller has to keep them in agreement.
  return {label, room, counter, framed(label), caption, {}, {}, {}, {}, {{obj, itemCaption, 110, 70, true}},
          {{obj, counter, kind, 1}}};
}
// The name has to be the one the view's pickup step uses: panel a1 lists obj4 here and in
// pickup("a2", 2, "obj4", 4). If they differ, the step names a child the clip does not have. Items
// of views that handle them in own steps, such as obj9 and obj10 of a13, are listed the same way.
Thing item(std::string_view obj, std::string_view caption) { return {obj, caption, 110, 70, true, true}; }

// The list is built at the first call, not at program start. panel() reads sockets(),
// lockedTargets() and slideRows() from other source files, and the order in which globals of
// different files are set up is not fixed. Those three must not call views() in turn: entering a
// local static again while it is being built is undefined.
const std::vector<View>& table() {
  // A row gives the clip's labels in order, the steps that wait at some of them with the counter
  // value each reaches, and the sounds of labels passed between. In panel a1, item 3 goes in at
  // label a1 (puzzle1 becomes 1), q1 to q3 sound, item 4 is taken at a2 (puzzle1 becomes 2), and
  // a3 is the end, without a step. Items link the rows: window iner2 gives 3, panel a1 takes 3 and
  // gives 4, a2 takes 4 and gives 6, and a3 takes 6, then the 5 from a4.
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
      {"a6", "main2", "puzzle6", framed("a6"), "A switch box", {}, {}, {}, {}, {{"mc6", "The switch", 260, 90}}},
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
            {item("obj9", "A tin box"), item("obj10", "A torch")}, {}, {{"q1", "swap"}, {"q2", "Move"}}),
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
            {item("obj36", "A star key"), item("obj37", "A card case"), {"i1", "Gold token 1 in place", 90, 50, true},
             {"i2", "Bronze token 2 in place", 90, 50, true}, {"i3", "Silver token 3 in place", 90, 50, true}}),
      panel("iner8", "", "ipuzzle8", "A door piece", {"a1", "a2", "a3"},
            {click("a1", 1, "swap"), pickup("a2", 2, "obj39", 39)}, {item("obj39", "A stone wedge")}),
      panel("iner9", "", "ipuzzle9", "A card case", {"a1", "q1", "a2", "a3"},
            {drop("a1", 1, 27), pickup("a2", 2, "obj40", 40)}, {item("obj40", "A chip")}, {}, {{"q1", "pendent"}}),
  };
  return v;
}

}  // namespace

// The span stays valid for the whole run, as the list behind it is static and const. An own step
// is only named in it; its code is registered by view and label, as puzzles.cpp does for "a7/a3",
// "a8/a3", "a30/a3" and "iner7/a3". A label or value changed in the table has to change there too:
// the solved lamp board sets puzzle7 to 3, and from 3 up the step moves on to a4, matching
// own("a3", 3).
std::span<const View> views() { return table(); }

}  // namespace quorlin::level4
