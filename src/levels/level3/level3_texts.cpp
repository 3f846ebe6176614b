// Level 3's english text table and its message numbering: speakers, hint texts, messages, story
// pages and item names, by their `txt<n>` numbers; the story chunks and pages, the video links
// and the sounds.
#include <array>

#include "level_engine/level_media.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

namespace {

// Built once, on the first call, with kTexts + 1 slots so that a text's number is its index and
// slot 0 goes unused. Numbers given no line here, such as 2 or 45, stay empty views. The views
// point at string literals, so they stay valid for the whole run.
const std::array<std::string_view, kTexts + 1>& table() {
  static const std::array<std::string_view, kTexts + 1> t = [] {
    std::array<std::string_view, kTexts + 1> a{};
    // Speakers.
    a[1] = "Mia";
    a[3] = "Old Tom";
    a[4] = "A voice";
    a[5] = "Leo";
    // The puzzle screens' rules, the panels' hint texts and panel a17's bell rhyme.
    a[25] = "Swap two neighbouring tiles at a time until the picture is whole.";
    a[26] = "Each button turns the four cells around it. Bring the four marked cells together in the middle block.";
    // Panel a5's clue label in level3_views.cpp spells out the same four digits, so the two have
    // to change together.
    a[27] = "The note on the beam gives the chest's code: 5, 3, 2, 4.";
    a[28] = "Turn every needle until all four point straight up.";
    // Message 17 resolves to this text, and its order has to agree with kBellOrder, a2a4a1a3a5,
    // which ringBell checks press by press.
    a[29] = "Ring the bells in the order of the rhyme: second, fourth, first, third, fifth.";
    // Messages.
    a[31] = "The lock needs a key of the right shape.";
    a[32] = "There must be a clue to this somewhere.";
    a[33] = "Something is missing from this box.";
    a[34] = "This needs something to fit in.";
    a[35] = "It does not move.";
    a[36] = "Nothing happens.";
    a[37] = "The window is stuck. Something thin could free the latch.";
    a[38] = "Something long could push the window open.";
    a[39] = "The lock has an empty socket.";
    a[40] = "Something is missing here.";
    a[41] = "He is hurt. Clean the wound first, then bind it.";
    a[42] = "Three bells are missing from the frame.";
    a[43] = "The case is locked tight. A blade could open it.";
    // This is message 16, although 30 + 14 would put message 14 here; hence the separate cases in
    // messageText.
    a[44] = "Not yet.";
    a[49] = "That is not the right code.";
    a[50] = "Drag an item from the bar onto where it belongs.";
    // Story pages.
    a[51] = "A storm drove us into the old mill house.";
    a[52] = "The door slammed behind us and the lock clicked.";
    a[53] = "The cellar is cold and dark.";
    a[54] = "Old Tom lives upstairs. Perhaps he can help.";
    a[55] = "We must find a way up to the hall.";
    a[56] = "Look around the cellar for anything useful.";
    a[57] = "The hall! But it is so quiet here.";
    a[58] = "We stay cool and search the rooms one by one.";
    a[59] = "The stove! Let us warm the house first.";
    a[60] = "Something creaks above the rocking chair.";
    a[61] = "Careful, the chair is old.";
    a[62] = "Help! The chair broke under me.";
    a[63] = "Old Tom is hurt. We need a first-aid bag.";
    a[64] = "There was a locked case in the workshop.";
    a[65] = "Thank you. The bells in the workshop open the way out.";
    a[66] = "Let us find the bells.";
    a[67] = "The bells ring and the workshop gate swings open.";
    a[68] = "Fresh air at last. The storm is over.";
    a[69] = "We are free. Time to go home.";
    // Story page 8 takes this line, out of the run: pages 1 to 7 use 51 to 57 and pages 9 to 20
    // use 58 to 69.
    a[70] = "Who is there? Come in, come in.";
    // Item names.
    static constexpr std::string_view items[] = {
        "Crank handle", "Brass gear",   "Iron key",      "Rusty tin",   "Spring",      "Small bell",
        "Plug",         "Thin blade",   "Torn pouch",    "Crowbar",     "Small book",  "Pocket knife",
        "Silver bell",  "First-aid bag", "Bandage",      "Clean cloth", "Locked case", "Red button",
        "Old bell",     "Feather",      "String",        "Spice jar",   "Candle stub", "Sealed letter",
        "Stone wedge",  "Copper coin",  "Silver coin",   "Tin cup",     "Round stone", "Wax seal",
        "Thread",       "Button",       "Pebble",        "Ribbon",      "Match",       "Nail",
        "Cork",         "Shell"};
    // Item k is named by txt<70 + k>: the crank handle, item 1, is 71 and the shell, item 38, is
    // 108, which is kTexts. A new kind needs its name at the end of the list and both kItemKinds
    // and kTexts raised with it.
    for (int k = 1; k <= kItemKinds; ++k) a[static_cast<std::size_t>(70 + k)] = items[k - 1];
    return a;
  }();
  return t;
}

}  // namespace

// A number outside 1 to kTexts gives an empty view, the same as a number without a line, so a
// page's speaker 0 simply has no name.
std::string_view englishText(int n) {
  return n >= 1 && n <= kTexts ? table()[static_cast<std::size_t>(n)] : std::string_view{};
}

// Messages 1 to 13 map straight, so 7 gives 37. Any number outside 1 to 17 gives 0, which
// englishText turns into an empty text.
int messageText(int n) {
  switch (n) {
    case 14: return 49;
    case 15: return 50;
    case 16: return 44;
    case 17: return 29;
    default: return n >= 1 && n <= 13 ? 30 + n : 0;
  }
}

// Chunks 1 and 5 end on a skip of the pages listed; a skip elsewhere hides the box and the chunk
// opens again at its next opener (chunk 4, the hot route's, at the hall's next refresh).
std::span<const Chunk> chunks() {
  // The chunks cover pages 1 to 20 without gap or overlap. The room scripts open a chunk by its
  // first page and test its flag as a counter, so page 13 goes with panel5; moving a boundary
  // means changing those calls too.
  static const Chunk table[] = {{1, 6, "panel1", 1, 6},    {7, 8, "panel2", 0, 0},    {9, 9, "panel3", 0, 0},
                                {10, 12, "panel4", 0, 0},  {13, 17, "panel5", 14, 16}, {18, 20, "panel6", 0, 0}};
  return table;
}

// p counts from 1 and must lie in 1 to kStoryPages, since it indexes the table directly at p - 1.
// The voice numbers don't follow the pages: page 9 plays text20, so page 10 plays text9 and page
// 20 plays text19.
const Page& page(int p) {
  static const Page table[] = {
      {"text1", 51, 0},   {"text2", 52, 0},   {"text3", 53, 0},   {"text4", 54, 0},   {"text5", 55, 0},
      {"text6", 56, 0},   {"text7", 57, 1},   {"text8", 70, 4},   {"text20", 58, 1},  {"text9", 59, 5},
      {"text10", 60, 1},  {"text11", 61, 5},  {"text12", 62, 3},  {"text13", 63, 5},  {"text14", 64, 1},
      {"text15", 65, 3},  {"text16", 66, 1},  {"text17", 67, 0},  {"text18", 68, 0},  {"text19", 69, 0},
  };
  return table[p - 1];
}

// The links are filled in by position, so their order must follow the fields of VideoLinks. In
// both lists a puzzle's link sits at the index of its number.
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

// The names stand here without their `_3` ending. A sound used by a step, a cue or playsoundk has
// to be listed, because soundClasses draws the level's effects from this list.
std::span<const std::string_view> effectSounds() {
  static const std::string_view names[] = {
      "keyunlock", "dooropen",  "metalattach", "sound59",  "woodopen",  "woodslide", "locks",    "buttonclick",
      "cupboard",  "cloth",     "bandage",     "leafslide", "drop",     "rodrotate", "plug",     "clothfall",
      "bell",      "woodclick1", "swap",       "ham",       "wheelrot", "rottt",     "fix",      "sound36",
      "sttelslide", "bookopen", "zipper",      "knifeopen", "knifeboxopen", "plasticopen", "sound64", "sound23",
      "mapmove",   "walking",   "turninghead", "chainfall", "woodswoosh", "swaping", "puz3",  "invent",
      "sparking",  "jump",      "handmove",    "bellclick", "woodshake", "chairdrop", "bodyfall", "scream",
      "sound58",   "fall",      "sound18",     "sound31"};
  return names;
}

// Voice lines are passed as a count: page() uses text1 to text20 once each, so their odd order
// doesn't matter here.
std::vector<std::string> soundClasses() { return LevelSoundTable{3, effectSounds(), {kFirstRoomMusic, kMusic}, kStoryPages}.classes(); }

}  // namespace quorlin::level3
