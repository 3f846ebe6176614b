// Level 6's english text table: the story pages, the messages, the puzzle screens' info cards,
// the solve bars' tips and the item names. The package carries it as the text table of every
// language (a translation replaces a language's table). Beside it: the message numbering, the
// story pages' rows, the videos and the sounds.
#include "level_engine/level_media.h"
#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {

namespace {

struct Text {
  int n;
  std::string_view text;
};

constexpr Text kEnglish[] = {
    // Story pages: bodies 1, 3 to 7; speakers 2, 8, 9, 10.
    {1, "The ice is cracking! Hold still, we will have you out in a moment."},
    {2, "Nora"},
    {3, "The door slammed shut behind us and frost crept over every window, though it is summer outside. Why?"},
    {4, "I have been frozen here since the old clock stopped. Only its heat can melt the house."},
    {5, "Then we must start the clock again. But the door is still locked."},
    {6, "The girl in the yard keeps the door key in her little house. She is too cold to move."},
    {7, "Then we will warm her first. Let us go, before the frost comes back."},
    {8, "Nora"},
    {9, "The stuck man"},
    {10, "The stuck man"},
    // Messages 1 to 22.
    {31, "Nothing to do here yet."},
    {32, "It does not move."},
    {33, "The stick is stuck fast in the floor."},
    {34, "It needs something to light it."},
    {35, "The lid is frozen fast. Something long and strong could prise it open."},
    {36, "The socket is empty."},
    {37, "A small hole: something thin could press in here."},
    {38, "The screws are too tight for bare hands."},
    {39, "A wheel is missing from the works."},
    {40, "It needs its key."},
    {41, "He is frozen solid. Something heavy could crack the ice."},
    {42, "The wires are cut."},
    {43, "It needs more before it will work."},
    {44, "A lever would open this."},
    {45, "The clasp is empty: something small belongs in it."},
    {46, "It is locked."},
    {47, "The gun is empty."},
    {48, "The door of the little house is frozen shut."},
    {49, "The girl is shivering. She needs something warm."},
    {50, "She is still cold."},
    {51, "Thick ice. Something heavy could break it."},
    {52, "The ice is cracked, but not yet open."},
    // Puzzle screens' info cards.
    {54, "Push the rows and columns so that the three pieces reach the marked cells of the left column."},
    {56, "Tap a hexagon to turn it and the hexagons its label names a sixth clockwise. Turn each arrow the way its label says: a hexagon that gets there is SET and turns no more."},
    {57, "Tap two neighbouring tiles to swap them, until each tile shows the number at its place on the goal card."},
    // Solve bar tips.
    {58, "A tap flips its fuse and the fuse named under it. Three taps can turn every fuse ON."},
    {59, "A tap turns its dial up one and the dial named under it down one. Only dials 2, 3 and 4 need tapping."},
    {60, "Turn each dial to the number the goal names for it, then press Check. After 4 a dial comes back to 1."},
    // The bag.
    {61, "Tap an item in the bag to look at it, or drag it onto what it fits."},
    // Item names: kind k is txt(70 + k).
    {71, "Long hook"},
    {72, "Brass key"},
    {73, "Screwdriver"},
    {74, "Gear"},
    {75, "Sealed tin"},
    {76, "Lamp bulb"},
    {77, "Locked casket"},
    {78, "Small key"},
    {79, "Hammer"},
    {80, "Music box"},
    {81, "Crank handle"},
    {82, "Wooden box"},
    {83, "Fuse"},
    {84, "Lever"},
    {85, "Torch"},
    {86, "Pin"},
    {87, "Wire"},
    {88, "Cartridge"},
    {89, "Door key"},
    {90, "Iron rod"},
    {91, "Frozen pouch"},
    {92, "Metal case"},
    {93, "Scarf"},
    {94, "Mittens"},
    {95, "Warm cocoa"},
    {96, "Chest"},
    {97, "Map"},
    {98, "Lantern"},
    {99, "Cog wheel"},
    {100, "Spring"},
    {101, "Nail"},
    {102, "Rope"},
    {103, "Bottle"},
    {104, "Coin"},
    {105, "Feather"},
    {106, "Button"},
    {107, "Candle"},
    {108, "Chain"},
};

}  // namespace

std::string_view englishText(int n) {
  for (const Text& t : kEnglish)
    if (t.n == n) return t.text;
  return "";
}

int messageText(int n) {
  if (n == kBagMessage) return 61;
  return n >= 1 && n < kBagMessage ? 30 + n : 0;
}

std::span<const StoryPageRow> storyPages() {
  static const StoryPageRow table[] = {
      {1, 2, "text1"}, {3, 8, "text2"}, {4, 9, "text3"}, {5, 8, "text4"}, {6, 10, "text5"}, {7, 8, "text6"},
  };
  return table;
}

// The hard walkthroughs of the hot and the cold route, the medium one, and the puzzle videos by
// skip id (1 the hexagon screen, 2 the tile screen).
const VideoLinks& videos() {
  static const VideoLinks links{
      "https://example.org/quorlin/walkthrough/level6-hard-hot",
      "https://example.org/quorlin/walkthrough/level6-hard-cold",
      "https://example.org/quorlin/walkthrough/level6-medium",
      {"", "https://example.org/quorlin/puzzle/level6-hexagon-hard", "https://example.org/quorlin/puzzle/level6-tiles-hard"},
      {"", "", "https://example.org/quorlin/puzzle/level6-tiles-medium"},
  };
  return links;
}

std::vector<std::string> soundClasses() {
  // The effects the steps, cues, room objects, toys and puzzles play.
  static constexpr std::string_view kEffects[] = {
      "metal1", "metal2",  "jump",     "squi",    "keyunlock", "dooropen", "deer",    "wrap",     "fix",
      "cap",    "foot",    "hand",     "melt",    "axe",       "break",    "fire",    "slide1",   "screw",
      "mlock",  "ham",     "wheelrot", "rottt",   "sound59",   "sound36",  "sttelslide", "cloth", "swoosh",
      "mag",    "case",    "glow",     "gun",     "cry",       "water",    "fireL",   "eat",      "laugh",
      "cap1",   "magic",   "sound58",  "fall",    "sound18",   "sound31",  "gifts",   "snow",     "cloud",
      "click",  "effect",  "invent",
  };
  static const std::vector<std::string_view> kMusic = {kRoomMusic};
  return LevelSoundTable{6, kEffects, kMusic, kStoryPages}.classes();
}

}  // namespace quorlin::level6
