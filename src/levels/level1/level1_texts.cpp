// Level 1's english text table: the title, the story pages, the messages, the hint and rule
// texts, the fail panel's texts and the item names. The package carries it as the text table of
// every language (a translation replaces a language's table).
#include "level_engine/text_rows.h"
#include "levels/level1/level1_tables.h"

#include <array>

namespace quorlin::level1 {

namespace {

// The numbers, not the positions, identify a row: they skip 3 to 5, 56 to 61, 64 and 65, so text 6
// already sits at index 2. Fixed offsets run through them and must survive when rows are added.
// Story page p is text 5 + p up to page 15 and 103 + p from page 16, so page 16 is 119 and page 26
// is 129. An item of kind k takes text 70 + k, so kind 7 is 77, the brass gear, and the last kind,
// 48, is 118.
constexpr TextRow kTexts[] = {
    {1, "Maya"},
    {2, "The Pellimor House"},
    // Story pages 1 to 15 (pages 16 to 26 follow below).
    {6, "It was the first day of the holidays, and Maya and Leo went to see their grandmother."},
    {7, "The old house stood at the end of the lane, quiet as ever."},
    {8, "The front door was open. Nobody answered when they called."},
    {9, "\"Grandma?\" Maya called into the dark hall."},
    {10, "In the bedroom the toys lay scattered, as if someone had left in a hurry."},
    {11, "Leo picked up a wooden soldier. \"She never leaves them like this.\""},
    {12, "A cold wind swept through the room and the door slammed behind them."},
    {13, "The children ran, but every door they tried was locked."},
    {14, "On the wall hung a painting, torn right across the middle."},
    {15, "\"Grandma loved that painting,\" said Maya. \"Who would tear it?\""},
    {16, "Under the bed lay an old book, glowing faintly."},
    {17, "Leo opened it. The pages spoke of a spell that locks every door."},
    {18, "A shadow laughed somewhere upstairs."},
    {19, "\"The house has locked us in,\" whispered Maya."},
    {20, "\"Then we find the way out ourselves,\" said Leo."},
    {21, "Look for a clue first."},
    {22, "It needs something more."},
    {23, "It is stuck fast."},
    {24, "The clock's hands are missing a part."},
    {25, "The stool is too low on its own."},
    {26, "That is not the right code."},
    {27, "Nothing happens."},
    {28, "It is locked."},
    {29, "It needs a key."},
    {30, "Something could wipe this clean."},
    {31, "The picture is torn: it needs mending."},
    {32, "First finish the painting."},
    {33, "The puppy looks hungry."},
    {34, "The globe hides a sign on each face."},
    {35, "The lock needs a key."},
    {36, "Something could reach up there."},
    {37, "The hatch has no knob."},
    {38, "It needs a tool."},
    {39, "Something could go in here."},
    {40, "Something to pry it open?"},
    {41, "It needs music."},
    {42, "It will not open with bare hands."},
    {43, "Some map pieces are still missing."},
    {44, "A tile belongs in this hole."},
    {45, "This still needs fixing."},
    {46, "Something is missing."},
    {47, "It is empty."},
    {48, "Nothing else here."},
    {49, "The book is dusty and torn."},
    {50, "The painting is dusty."},
    {51, "The drawer is locked with a key."},
    {52, "Turn the rings until each reads 1 to 8 as the small numbers inside do; piece 9 goes to the spare slot."},
    {53, "Move the tiles through the empty middle until each ring is turned on: the left ring by one, the right ring by two."},
    {54, "Try the code the note on the wall gave."},
    {55, "Clockwise, lay each number beside its twin and each pair beside the next: 1 1 2 2 3 3 4 4 5 5 6 6."},
    {62, "The hidden box is still locked."},
    {63, "Open the hidden box where the tiles fit."},
    {66, "The gun tile does not fit. It is used up."},
    {67, "The hook tile does not fit. It is used up."},
    {68, "This hook tile does not fit either."},
    {69, "Still not the right hook."},
    {70, "The rope tile does not fit. It is used up."},
    // Item names (kind k is txt<70 + k>).
    {71, "Brass knob"},
    {72, "Kitchen knife"},
    {73, "Bottle of milk"},
    {74, "Tin of cat food"},
    {75, "Bag of dog food"},
    {76, "Small box"},
    {77, "Brass gear"},
    {78, "Hall key"},
    {79, "Thin wire"},
    {80, "Map piece (cat)"},
    {81, "Map piece (cat's corner)"},
    {82, "Map piece (mouse hole)"},
    {83, "Wooden case"},
    {84, "Toy chest"},
    {85, "Crowbar"},
    {86, "Key tooth"},
    {87, "Key bit"},
    {88, "Key ring"},
    {89, "Drawer key"},
    {90, "Key shank"},
    {91, "Key bow"},
    {92, "Bowl of dog food"},
    {93, "Screwdriver"},
    {94, "Glue tube"},
    {95, "Paper roll"},
    {96, "Scissors"},
    {97, "Map piece (book)"},
    {98, "Old book"},
    {99, "Chew bone"},
    {100, "Mended key"},
    {101, "Empty bowl"},
    {102, "Towel"},
    {103, "Chair"},
    {104, "Long stick"},
    {105, "Cloth"},
    {106, "Wooden stick"},
    {107, "Glue pot"},
    {108, "Map piece (tile lock)"},
    {109, "Rope"},
    {110, "Bamboo stick"},
    {111, "Map piece (puppy)"},
    {112, "CD"},
    {113, "Drawer knob"},
    {114, "Glue"},
    {115, "Broken key"},
    {116, "Key pin"},
    {117, "Map piece (kennel)"},
    {118, "Brush"},
    // Story pages 16 to 26.
    {119, "Together they climbed the stairs, the book held tight."},
    {120, "At the top, a door creaked open by itself."},
    {121, "Inside, Grandma sat asleep in her chair, a tiny light above her head."},
    {122, "\"The spell took her,\" said Leo. \"The book says the map will break it.\""},
    {123, "\"What map?\" asked Maya."},
    {124, "A gust tore the old map from the wall and scattered its pieces through the house."},
    {125, "The light over Grandma flickered and the shadow laughed again."},
    {126, "\"Find the pieces, mend the map, and the doors will open,\" read Leo."},
    {127, "The puppy barked, as if it knew where to start."},
    {128, "Maya took a deep breath. \"Let's begin in the bedroom.\""},
    {129, "The map is whole! The spell breaks, and Grandma wakes with a smile."},
    {130, "Well done!"},
};

}  // namespace

// Callers pass the number in a row's first field. A message number has to go through messageText
// first: message 5 is not text 5 but text 25, the one about the stool.
std::string_view englishText(int n) { return textOf(kTexts, n); }

// Messages 1 to 32 map by an offset of 20 onto texts 21 to 52, so message 12 gives 32, "First
// finish the painting." Messages 33 and 34 leave that run, because 53 to 55 hold other texts, and
// name 62 and 63 outright. Every other number, zero and negatives included, yields 0, and the
// table has no row 0. The panel tables store message numbers, so moving these texts means changing
// the mapping here as well.
int messageText(int n) {
  if (n >= 1 && n <= 32) return 20 + n;
  if (n == 33) return 62;
  if (n == 34) return 63;
  return 0;
}

// The table is built on the first call and the same object is returned from then on, so the
// reference stays valid until the program ends.
const LevelSoundTable& sounds() {
  // Panel steps, cues and room scripts ask for sounds by these names, so the spelling must agree
  // on both sides: booksilde is also what panel a34 says, and scrissor what a2 says. The array is
  // static like the table built from it, so its storage lasts as long as the table does.
  static const std::string_view effects[] = {
      "woodslide", "fix", "booksilde", "invent", "catbreath", "clothfall", "meow", "clothwipe", "lipopen",
      "gluedrop", "scrollop", "scrissor", "puppy", "dogfood", "woodopen", "keyunlock", "metal", "knob",
      "woodbox", "cardbox", "lock", "gun", "hook", "stick", "rope", "pouring", "catwalk", "cateat",
      "paperfall", "paperattach", "sound41", "keyfall", "bookopen", "woodswoosh", "brush", "dogwalk",
      "dooropen", "boxani", "toy", "swoosh", "walk", "toysplay", "kidswalk", "bookglow", "evil", "shock",
      "magic", "woodrotate", "swap"};
  static const LevelSoundTable table{1, effects, {kRoomMusic, kIntroMusic}, kStoryPages};
  return table;
}

const VideoLinks& videos() {
  // In both lists the ring wheel stands at index 1, behind a leading entry, and removing that
  // entry would move it to index 0. The first list goes on with the connector wheel at index 2,
  // while the second gives no link for it.
  static const VideoLinks links{
      "https://quorlin.example/videos/level1/walkthrough-hard-mouse-hole",
      "https://quorlin.example/videos/level1/walkthrough-hard-cat",
      "https://quorlin.example/videos/level1/walkthrough-medium",
      {"", "https://quorlin.example/videos/level1/ring-wheel", "https://quorlin.example/videos/level1/connector-wheel"},
      {"", "https://quorlin.example/videos/level1/ring-wheel"}};
  return links;
}

}  // namespace quorlin::level1
