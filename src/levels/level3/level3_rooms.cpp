// Level 3's five rooms with what lies in them, the toys, the story chunks and pages, the medium
// presets, the progress counters, the video links and the sounds.
#include "level_engine/level_media.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

namespace {

const std::vector<Room>& table() {
  static const std::vector<Room> r = {
      {"main1", 1, "The cellar", 1, 5,
       {hotspot("mov1", "Cellar door lock"), hotspot("mov2", "Box on the wall"), hotspot("mov3", "Dial chest"),
        hotspot("mov4", "Puzzle cupboard"), hotspot("mov5", "Note on the beam"), exitTo("main2", "Up to the hall"),
        {"obj4", "A rusty tin"}, picture("door", "Cellar door"), picture("mc2", "Wall box"),
        picture("mc3", "Chest", {"a1", "a2", "a3"}), picture("mc4", "Cupboard"), picture("mc5", "Beam"),
        {"ani1", "Wind chime", {"a1", "a2"}}, {"ani2", "Old clock", {"a1", "a2"}}, bagClip()},
       {{"obj4", "puzzle1a", 4, 2}}},
      {"main2", 2, "The hall", 6, 13,
       {hotspot("mov6", "Tile-lock cupboard"), hotspot("mov7", "The injured man"), hotspot("mov8", "Page on the wall"),
        hotspot("mov9", "Stuck window"), hotspot("mov10", "Fallen lamp"), hotspot("mov11", "Dial desk"),
        hotspot("mov12", "Needle-lock door"), hotspot("mov13", "Wooden crate"), exitTo("main1", "Down to the cellar"),
        exitTo("main3", "Into the workshop"), picture("mc6", "Cupboard"), picture("mc11", "Desk", {"a1", "a2", "a3"}),
        picture("door2", "Workshop door"),
        {"chair", "Rocking chair", {"a1", "s1", "s2", "a2", "s3", "s4", "a3"}},
        picture("light11", "Hanging lamp", {"a1", "a2", "a3"}, {{"bag11", "Pouch on the lamp", 140, 30}}),
        {"ani3", "Cuckoo clock", {"a1", "a2"}}, bagClip()}},
      {"main3", 3, "The workshop", 14, 18,
       {hotspot("mov14", "Scratched bench"), hotspot("mov15", "Dial toolbox"), hotspot("mov16", "Sheet on the wall"),
        hotspot("mov17", "Bell frame"), exitTo("main2", "Back to the hall"), exitTo("main4", "Into the kitchen"),
        {"obj17", "A locked case"}, {"obj18", "A red button"}, picture("mc15", "Toolbox", {"a1", "a2", "a3"}),
        picture("mc16", "Sheet"),
        picture("mc17", "Bells", {"a1", "a2"},
                {{"l1", "Silver bell", 90, 24}, {"l2", "Small bell", 90, 24}, {"l3", "Old bell", 90, 24}}),
        {"ani4", "Grinding wheel", {"a1", "a2"}}, {"ani5", "Vice", {"a1", "a2"}}, bagClip()}},
      {"main4", 4, "The kitchen", 19, 23,
       {hotspot("mov19", "Spice shelf"), hotspot("mov20", "Bread bin"), hotspot("mov21", "Cold lantern"),
        hotspot("mov22", "Stove crank"), hotspot("mov23", "Wall niche"), exitTo("main2", "Back to the hall"),
        exitTo("main3", "Back to the workshop"), exitTo("main5", "Out to the yard"), {"obj28", "A tin cup"},
        picture("mc19", "Shelf"), picture("mc20", "Bin"), picture("mc21", "Lantern", {"a1", "a2"}),
        picture("mc22", "Stove", {"a1", "a2"}, {{"obj25", "", 30, 20}}), bagClip()},
       {{"obj28", "puzzle1e", 28, 4}}},
      {"main5", 5, "The yard", 24, 24,
       {hotspot("mov24", "Dial lid"), exitTo("main4", "Back to the kitchen"),
        {"zoom53", "The stone board (tap to play)"}, picture("mc24", "Lid", {"a1", "a2"}, {{"obj29", "", 30, 20}}),
        {"mc25", "The yard gate", {"a1", "s1", "a2", "s2", "a3"}, {{"objtext", "Gate: needs something", 180, 40}}, false}, bagClip()}},
  };
  return r;
}

}  // namespace

std::span<const Room> rooms() { return table(); }

std::span<const Toy> toys() {
  static const std::vector<Toy> table = {
      {"main1", "ani1"}, {"main1", "ani2"}, {"main2", "ani3"}, {"main3", "ani4"}, {"main3", "ani5"}};
  return table;
}

std::span<const Preset> mediumPresets() {
  static const Preset table[] = {
      {"puzzle4", 1},  {"puzzle5", 1},  {"puzzle3", 2},  {"puzzle6", 1},   {"puzzle9", 1, true},
      {"puzzle13a", 1}, {"puzzle16", 1}, {"ipuzzle4", 2}, {"ipuzzle5", 2},  {"ipuzzle6", 2},
      {"ipuzzle6a", 1}, {"puzzle19", 1},
  };
  return table;
}

tables::LevelTables allTables() {
  return {rooms(), views(), locks(), windows(), {}, slideRows(), toys(), mediumPresets(), lockedTargets()};
}

// A skip on chunk 4 counts as its reading, as on chunks 1 and 5: its flag lets the chair play on,
// which shows the hotspot the hints then point at.
std::span<const Chunk> chunks() {
  static const Chunk table[] = {{1, 6, "panel1", 1, 6},    {7, 8, "panel2", 0, 0},    {9, 9, "panel3", 0, 0},
                                {10, 12, "panel4", 10, 12},  {13, 17, "panel5", 14, 16}, {18, 20, "panel6", 0, 0}};
  return table;
}

const Page& page(int p) {
  static const Page table[] = {
      {"text1", 51, 0},   {"text2", 52, 0},   {"text3", 53, 0},   {"text4", 54, 0},   {"text5", 55, 0},
      {"text6", 56, 0},   {"text7", 57, 1},   {"text8", 70, 4},   {"text20", 58, 1},  {"text9", 59, 5},
      {"text10", 60, 1},  {"text11", 61, 5},  {"text12", 62, 3},  {"text13", 63, 5},  {"text14", 64, 1},
      {"text15", 65, 3},  {"text16", 66, 1},  {"text17", 67, 0},  {"text18", 68, 0},  {"text19", 69, 0},
  };
  return table[p - 1];
}

std::span<const std::string_view> counters() {
  static const std::string_view names[] = {
      "puzzle1",  "puzzle2",   "puzzle3",   "puzzle4",   "puzzle5",   "puzzle6",   "puzzle7",   "puzzle8",
      "puzzle9",  "puzzle10",  "puzzle11",  "puzzle12",  "puzzle13",  "puzzle14",  "puzzle15",  "puzzle16",
      "puzzle17", "puzzle18",  "puzzle19",  "puzzle20",  "puzzle21",  "puzzle22",  "puzzle23",  "puzzle24",
      "puzzle25", "puzzle19a", "puzzle1a",  "puzzle1c",  "puzzle1e",  "puzzle7a",  "puzzle8b",  "puzzle10a", "puzzle13a",
      "puzzle17a", "puzzle17b", "puzzle17c", "puzzle38", "puzzle39",  "puzzle51",  "puzzle52",  "puzzle75",
      "puzzle75a", "ipuzzle1", "ipuzzle2",  "ipuzzle3",  "ipuzzle4",  "ipuzzle5",  "ipuzzle6",  "ipuzzle6a",
      "ipuzzle7", "ipuzzle8",  "panel1",    "panel2",    "panel3",    "panel4",    "panel5",    "panel6"};
  return names;
}

const VideoLinks& videos() {
  static const VideoLinks links = {
      "https://example.org/quorlin/level3/walkthrough-hard-hot",
      "https://example.org/quorlin/level3/walkthrough-hard-cold",
      "https://example.org/quorlin/level3/walkthrough-medium",
      {"", "https://example.org/quorlin/level3/puzzle1", "https://example.org/quorlin/level3/puzzle2",
       "https://example.org/quorlin/level3/puzzle3"},
      {"", "", "https://example.org/quorlin/level3/puzzle2-medium", ""},
  };
  return links;
}

std::span<const std::string_view> effectSounds() {
  static const std::string_view names[] = {
      "keyunlock", "dooropen",  "metalattach", "sound59",  "woodopen",  "woodslide", "locks",    "buttonclick",
      "cupboard",  "cloth",     "bandage",     "leafslide", "drop",     "rodrotate", "plug",     "clothfall",
      "bell",      "woodclick1", "swap",       "ham",       "wheelrot", "rottt",     "fix",      "sound36",
      "sttelslide", "bookopen", "zipper",      "knifeopen", "knifeboxopen", "plasticopen", "sound64", "sound23",
      "mapmove",   "walking",   "turninghead", "chainfall", "woodswoosh", "swaping", "puz3",  "invent"};
  return names;
}

std::vector<std::string> soundClasses() { return LevelSoundTable{3, effectSounds(), {kFirstRoomMusic, kMusic}, kStoryPages}.classes(); }

}  // namespace quorlin::level3
