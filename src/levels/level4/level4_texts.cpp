// Level 4's english text table, its story pages and chunks, its web videos and its sounds.
#include "level_engine/level_media.h"
#include "levels/level4/level4_tables.h"

#include <utility>

namespace quorlin::level4 {

namespace {

// txt<n>: speakers and story bodies (1 - 30, 61 - 64), messages (31 - 57), the puzzle screens'
// rule cards (68 - 70) and the item names (71 - 110).
constexpr std::pair<int, std::string_view> kEnglish[] = {
    {1, "Mira"},
    {2, "You"},
    {4, "The Keeper"},
    {5, "Old Tom"},
    {6, "The door slammed behind us. We are locked in the old manor."},
    {7, "Then we search every room until we find a way out."},
    {8, "Whoever lives here left clues on purpose. Look closely."},
    {10, "A voice speaks from the pendant. It asks us to follow its light."},
    {11, "The Voice"},
    {12, "The light leads upstairs. Go to the study."},
    {13, "The study is full of strange lamps."},
    {14, "Four clues hide in these pictures."},
    {15, "Put the clues together and the box will open."},
    {16, "We stay on the dark path. I keep my torch close."},
    {18, "The Keeper wakes in the cellar."},
    {19, "The Keeper guards the crystal. We must prove we are clever."},
    {20, "The Guard"},
    {21, "Beat me at my game of pairs."},
    {22, "Every stone you move changes the light."},
    {23, "The Stranger"},
    {24, "The last door opens only for the crystal."},
    {25, "Bring the crystal to the altar."},
    {26, "The Helper"},
    {27, "You have come far. The way out is near."},
    {28, "Remember the order of the dials."},
    {29, "The tokens must reach their marks."},
    {30, "The crystal is the key to the last door."},
    {31, "Something fits here."},
    {32, "The lock needs a key."},
    {33, "The mechanism is missing two parts."},
    {34, "A lens would fit this frame."},
    {35, "The lamps have no power yet."},
    {36, "It will not move yet. Find the clue first."},
    {38, "The box is screwed shut."},
    {39, "It is too dark. You need a light."},
    {40, "The power box needs a fuse."},
    {41, "The well needs a hook."},
    {42, "Pull the lever first."},
    {43, "The lock is missing its bolt."},
    {44, "The stand is waiting for a stone."},
    {45, "The machine needs a handle."},
    {46, "Four parts are missing here."},
    {47, "The console needs a key."},
    {48, "The fireplace needs a flame."},
    {51, "A heavy bag. Nothing useful inside."},
    {52, "Now the lock needs a magnet."},
    {53, "One more part: the plate."},
    {54, "Three tokens are missing here."},
    {55, "The gate needs a stone wedge."},
    {56, "Something must go in here."},
    {57, "The magnet is still cold."},
    {61, "The Voice"},
    {62, "At last the crystal shines."},
    {63, "The door is open. Go!"},
    {64, "The stones remember who moved them."},
    {68, "Tap two pieces with the same picture. Each round names its three pictures; clear three rounds to win. Nine wrong pairs and the Guard wins."},
    {69, "Tap a piece to slide it into the empty node along a link; each node lists where its piece may go. Bring A to nodes 1 to 6, 10 and 11, B to the rest."},
    {70, "Tap a piece next to the empty node to slide it there. Bring the four A pieces to the nodes marked goal and leave the hub empty."},
    {71, "Sealed box"},
    {72, "Pouch"},
    {73, "Cabinet key"},
    {74, "Small key"},
    {75, "Gear"},
    {76, "Crank"},
    {77, "Lens"},
    {78, "Pendant"},
    {79, "Tin box"},
    {80, "Torch"},
    {81, "Screwdriver"},
    {82, "Hook"},
    {83, "Bucket"},
    {84, "Music box"},
    {85, "Fuse"},
    {86, "Wire"},
    {87, "Gift box"},
    {88, "Bolt"},
    {89, "Plate"},
    {90, "Magnet"},
    {91, "Handle"},
    {92, "Part 1"},
    {93, "Part 2"},
    {94, "Part 3"},
    {95, "Part 4"},
    {96, "Door piece"},
    {97, "Card"},
    {98, "Red stone"},
    {99, "Blue stone"},
    {100, "Match box"},
    {101, "Book"},
    {102, "Gold token"},
    {103, "Silver token"},
    {104, "Bronze token"},
    {105, "Token board"},
    {106, "Star key"},
    {107, "Card case"},
    {108, "Crystal"},
    {109, "Stone wedge"},
    {110, "Chip"},
};

// Entry p - 1 holds page p as body number, speaker number and voice line; both numbers are keys of
// kEnglish. Page 1 is {6, 1, "text1"}: text 6, spoken by text 1, Mira. Body numbers do not always
// follow the page order (page 18 uses 64), so they have to be looked up, not computed. The array
// length is fixed: an extra entry fails to compile, but a forgotten one compiles, moves the later
// pages down by one and leaves the last page with numbers 0 and an empty voice.
constexpr StoryPageText kPages[kStoryPages] = {
    {6, 1, "text1"},   {7, 2, "text2"},   {8, 4, "text3"},   {10, 2, "text4"},  {12, 11, "text5a"}, {13, 2, "text6"},
    {14, 2, "text7"},  {15, 2, "text8"},  {16, 2, "text9"},  {18, 61, "text10"}, {19, 2, "text11"}, {21, 20, "text12"},
    {22, 5, "text13"}, {24, 23, "text14"}, {25, 4, "text15"}, {27, 26, "text16"}, {28, 20, "text17"},
    {64, 20, "text18"}, {30, 1, "text19"}, {62, 61, "text20"}, {29, 26, "text21"}, {63, 2, "text22"}};

}  // namespace

// Searches from the top and returns the first match, so if a number were entered twice the later
// text would never show. The result points at a string literal and stays valid for the whole run.
std::string_view englishText(int n) {
  for (const auto& [key, value] : kEnglish)
    if (key == n) return value;
  // The numbers have gaps, such as 3, 9 and 17. These, and the 0 that messageText and storyPage
  // give for a bad number, end as an empty text.
  return "";
}

// Message 1 is text 31 and message 27 is text 57. Any other number gives 0, which is no key of
// kEnglish, so it cannot run on into the story and item texts above 57. A number in range may
// still have no text: message 7 maps to 37, which has no entry.
int messageText(int n) { return n >= 1 && n <= kMessages ? 30 + n : 0; }

StoryPageText storyPage(int page) {
  // Pages count from 1 and the array from 0. The range test comes before the access, so page 0 or
  // 23 never indexes the array and gets a page without body, speaker or voice.
  return page >= 1 && page <= kStoryPages ? kPages[page - 1] : StoryPageText{0, 0, ""};
}

std::span<const Chunk> chunks() {
  // The chunks cover pages 1 to 22 in order, without gap or overlap. A one-page chunk lists its
  // own page as a skip page; a longer one lists all its pages but the last, so 6 to 8 has 6 and 7.
  // The list is built at the first call and kept static, because the returned span only views it
  // and would dangle over a plain local.
  static const std::vector<Chunk> c = {
      {1, 3, "panel1", {1, 2}},  {4, 4, "panel2", {4}},   {5, 5, "panel3", {5}},  {6, 8, "panel4", {6, 7}},
      {9, 9, "panel5", {9}},     {10, 10, "panel6", {10}}, {11, 22, "panel7", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
  };
  return c;
}

const VideoLinks& videos() {
  // The values go in by position: hard yes, hard no, medium, then the puzzle videos for hard and
  // for medium. The first three are plain strings, so swapping two still compiles. Both puzzle
  // lists fill slots 1 and 2 and leave 0 and 3 empty, so a skip id is the index itself, without a
  // shift.
  static const VideoLinks links{"https://videos.quorlin.example/level4/hard-yes",
                                "https://videos.quorlin.example/level4/hard-no",
                                "https://videos.quorlin.example/level4/medium",
                                {"", "https://videos.quorlin.example/level4/hard-puzzle1",
                                 "https://videos.quorlin.example/level4/hard-puzzle2", ""},
                                {"", "https://videos.quorlin.example/level4/medium-puzzle1",
                                 "https://videos.quorlin.example/level4/medium-puzzle2", ""}};
  return links;
}

std::span<const std::string_view> effectSounds() {
  // The spelling is the key, with its case and spaces. The cues in level4_views.cpp have to use
  // the same form, such as "match stick" at q6 of panel a22 or "Lighg" at q3 of a8.
  static constexpr std::string_view kEffects[] = {
      "Drawer", "Glowd",   "Lighg",      "Move",     "Stick",      "Stickex",      "StonesLI",     "Wooden",
      "book",   "boxop",   "buttonclick", "clicks",  "doorbreak",  "douwoo",       "erase",        "fire",
      "fix",    "gift",    "hit",        "imortal",  "invent",     "key",          "kidswalk",     "lever",
      "magicglo",
      "match stick", "metal", "metalslide",
      "objectdrop", "pendent", "portel", "rock",     "rose",       "screenopening", "spacedoor",   "spacelaunch",
      "spaceshipland", "spacw1", "spider", "swap",   "water",      "woodclick"};
  return kEffects;
}

std::vector<std::string> soundClasses() {
  // The sound table is given the number of story pages, not kPages, so it cannot see that page 5
  // names its voice "text5a". That class is therefore added by hand, with the level's ending _4;
  // another voice with an irregular name would need the same.
  std::vector<std::string> out = LevelSoundTable{4, effectSounds(), {kMusic1, kMusic2}, kStoryPages}.classes();
  out.emplace_back("text5a_4");  // page 5's second voice line
  return out;
}

}  // namespace quorlin::level4
