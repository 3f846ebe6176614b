// Level 5's english text table and the keys the rules show: messages, story pages, the fail
// panel, item names, the hint pages and the colour puzzle's rule card; and the sounds.
#include <map>

#include "level_engine/level_media.h"
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

// Maps a message number to its text key in separate runs, since the keys are not continuous: 1 to
// 13 give 31 to 43, 14 and 15 give 49 and 50, 16 to 20 give 44 to 48, and 21 to 37 give 120 to
// 136. The locked target row of panel a5 names message 34, which becomes key 133, the mixed-up
// tiles.
int messageText(int n) {
  // Key 0 has no text, so a number out of range ends as an empty string in englishText().
  if (n < 1 || n > kMessages) return 0;
  if (n <= 13) return n + 30;
  // Messages 14 and 15 must be tested before the run up to 20; its offset would turn them into 42
  // and 43, the keys of messages 12 and 13.
  if (n == 14) return 49;
  if (n == 15) return 50;
  if (n <= 20) return n + 28;
  // Raising kMessages extends this run, so message 38 would need a text under key 137.
  return n + 99;
}

// Page 4 gives body key 54 and speaker key 3, the girl. The speakers array needs one entry for
// each of the kStoryPages pages, and each entry must be a key with a name in the text table; key 4
// has none.
PageKeys storyPage(int p) {
  static const int speakers[] = {2, 1, 2, 3, 2, 5};
  if (p < 1 || p > kStoryPages) return {0, 0};
  // The range test above keeps the index within 0 to 5.
  return {50 + p, speakers[p - 1]};
}

// The keys do not follow the frame order: frame 2 shows text 68 and frame 3 text 67. Any frame
// outside 1 to 5 gives 0, which has no text.
int failText(int frame) {
  static const int keys[] = {66, 68, 67, 70, 69};
  return frame >= 1 && frame <= 5 ? keys[frame - 1] : 0;
}

// The other functions here compute keys by fixed offsets, so a text cannot move to another number
// alone. Item kind 28, for example, is read at 70 + 28 = 98, "Stone". Keys must be unique, since
// the map keeps just one entry for each.
std::string_view englishText(int n) {
  static const std::map<int, std::string_view> table = {
      // Speakers of the story pages.
      {1, "Mira"}, {2, "Old Tomas"}, {3, "The girl"}, {5, "Voice in the garden"},
      // Messages 1 to 15.
      {31, "Nothing happens."},
      {32, "Something else has to be done first."},
      {33, "The stool is in the way. Move it first."},
      {34, "Swap two tiles at a time until every row shows one picture."},
      {35, "It will not open."}, {36, "It is stuck."}, {37, "The cat is hungry. Bring it something."},
      {38, "Not yet."}, {39, "Locked."}, {40, "Try something else."}, {41, "It does not fit."},
      {42, "You need a tool."}, {43, "Something sticky could hold the fan together."},
      // Messages 16 to 20.
      {44, "The candle needs a flame."},
      {45, "The wheel needs something to pull it with."},
      {46, "Something heavy could knock it loose."},
      {47, "The nest is empty. Something belongs in each hollow."},
      {48, "The easel is bare. Paint and tools are missing."},
      {49, "Look around a little more."},
      {50, "The hidden box is locked. Finish the search in the workshop first."},
      // Story pages 1 to 6.
      {51, "The storm has cut the house off from the village. We must find a way out before night."},
      {52, "Grandfather hid the keys all over the house. Every room keeps one of his riddles."},
      {53, "Start in the hall. The old machine by the door still works if you give it what it needs."},
      {54, "Will you help me? I lost my bird in the garden and I cannot reach the tree."},
      {55, "Look closely at everything. A clue is often hidden inside another thing."},
      {56, "The bird is home again. Thank you! Take this, it opens the last door."},
      // The hidden box's fail notes.
      {66, "That piece does not belong here. Try another one."},
      {67, "Wrong piece. Look at the shape of the slot."},
      {68, "Not this one. The slot needs a different picture."},
      {69, "This piece fits another box."},
      {70, "Wrong piece. Compare its colour with the slot."},
      // Item names, kinds 1 to 40.
      {71, "Rope"}, {72, "Hammer"}, {73, "Broken fan"}, {74, "Blue fan"}, {75, "Small key"},
      {76, "Parachute bag"}, {77, "Scale weight"}, {78, "Parachute"}, {79, "Stool leg"}, {80, "Wooden box"},
      {81, "Glasses case"}, {82, "Frying pan"}, {83, "Clue note"}, {84, "Bottle"}, {85, "Spoon"},
      {86, "Third ball"}, {87, "Fourth ball"}, {88, "Red fan"}, {89, "Matches"}, {90, "First ball"},
      {91, "Second ball"}, {92, "Iron ball"}, {93, "First ring"}, {94, "Jewel box"}, {95, "Second ring"},
      {96, "Cloth bag"}, {97, "Wooden log"}, {98, "Stone"}, {99, "Screw"}, {100, "Brass key"},
      {101, "Bird cage"}, {102, "Paint pot"}, {103, "Drum"}, {104, "Brush"}, {105, "Rock"},
      {106, "Chewing gum"}, {107, "Little bird"}, {108, "Green gem"}, {109, "Lantern"}, {110, "Girl's ribbon"},
      // Messages 21 to 37.
      {120, "The case needs to be opened with a tool."},
      {121, "The balls go in order: look at their numbers."},
      {122, "The pan could hold something hot."},
      {123, "The bottle, then the ball, then the spoon."},
      {124, "The lamp needs a knock to light up."},
      {125, "The cupboard is locked. Where is its key?"},
      {126, "The log needs something to split it."},
      {127, "Nothing to do here."}, {128, "Nothing to do here."},
      {129, "Slide the rows and columns until every colour sits in its own line, as the picture shows."},
      {130, "Nothing to do here."},
      {131, "The rope has one more use here."},
      {132, "The door is shut tight. Find out how to open it."},
      {133, "The tiles are mixed up. Put them in order."},
      {134, "Put the weights on the pans so that both sides balance."},
      {135, "The wheels need the code from the note."},
      {136, "Nothing to do here."},
  };
  auto it = table.find(n);
  // A missing key yields an empty view instead of an error, so a forgotten text shows up only as a
  // blank. Views that are found point at literals and stay valid.
  return it == table.end() ? std::string_view() : it->second;
}

// Joins the effects, the four room tracks and the story voice lines into one list, returned by
// value.
std::vector<std::string> soundClasses() {
  // These strings own the text that the views below point to, so they must be static, come first
  // and never change afterwards.
  static const std::vector<std::string> effects = [] {
    std::vector<std::string> names;
    // A table row that names an effect past sound50 needs this limit raised too.
    for (int k = 1; k <= 50; ++k) names.push_back("sound" + std::to_string(k));
    names.push_back("invent");
    names.push_back("tap");
    return names;
  }();
  static const std::vector<std::string_view> views(effects.begin(), effects.end());
  // The track names must agree with those sceneMusicOf() returns, and the page count follows
  // kStoryPages.
  return LevelSoundTable{5, views, {"MsoundBg5a", "MsoundBg5b", "MsoundBg5c", "MsoundBg5d"}, kStoryPages}.classes();
}

}  // namespace quorlin::level5
