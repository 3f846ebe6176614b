// Level 7's english text table: the speakers and story pages, the messages, the hint and rule
// texts and the item names; its story chunks, web videos and sounds. The package carries the
// table as the text table of every language (a translation replaces a language's table).
#include <array>

#include "level_engine/text_rows.h"
#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

namespace {

// Numbers tie these rows to code, so a row's number must not shift. Story page p is row 5 + p and
// an item's name is row 70 + kind: kind 19, which panel a9 hands out, reads row 89, "Screwdriver".
// Gaps in the numbering are harmless to both sums. Rows 51 to 54 are puzzle rules, which
// messageText does not reach, and rows 51 and 53 spell out kBoardGoal, kShiftTee and kShiftCross
// in words, so a changed goal needs its text changed too.
constexpr TextRow kTexts[] = {
    // The five speakers.
    {1, "Nora"},
    {2, "Ben"},
    {3, "The keeper"},
    {4, "Grandpa"},
    {5, "The girl"},
    // Story pages 1 to 12.
    {6, "The last island. Somewhere in the old lighthouse grounds the lost lamp is waiting."},
    {7, "The lamp is whole again. Its light sweeps over the water for the first time in years."},
    {8, "Far out at sea, a boat turns towards the light."},
    {9, "On the pier, everyone who helped on the way is waiting."},
    {10, "\"I knew you would bring it back. The island has waited a long time.\""},
    {11, "\"Thank you for finding my way home. I thought the light was gone for good.\""},
    {12, "\"We did it together. Every door, every box, every puzzle.\""},
    {13, "\"Then the journey is over. Come, the boat will take us all back.\""},
    {14, "\"I will miss these islands. But I will remember every one of them.\""},
    {15, "\"Look back once more. The lighthouse is shining.\""},
    {16, "\"Home, then. And next summer we come again.\""},
    {17, "\"This way is blocked. The other path through the garden is open now.\""},
    // Messages 1 to 25 (those the level shows).
    {31, "It will not open yet."},
    {32, "The lid is stuck. Finish the little box first."},
    {34, "Something is missing here."},
    {36, "Something else has to go here first."},
    {39, "It needs something small to turn it."},
    {40, "The drawer is locked."},
    {42, "It needs something to fill the gap."},
    {49, "One more piece is needed."},
    {51, "Tap a piece, then the empty cell beside it. Goal: 4 5 on the top row, 2 3 below; the last column does not count."},
    {52, "Tap a tile to turn it a quarter right; a Swap button swaps two tiles, turns and all. Match the goal row's pictures and arrows."},
    {53, "Each button shifts its row or column by one. First a T of 1s (top row, middle column), then an X of 3s."},
    {54, "The buttons turn the wheels in pairs; a ball passes where two wheels meet at the listed angles. Drop ball 1 into exit 1, ball 2 into exit 2."},
    {57, "The lock needs its key."},
    {58, "The wall will not give. Something must be fixed first."},
    {59, "Items you find go here. Tap one to look at it, or drag it onto the place it fits."},
    {61, "The rod is in place. Now the other shelves must be done."},
    {62, "It cannot be used yet. Look around the room first."},
    {63, "Something small belongs in this hole."},
    // Item names: txt<70 + kind>.
    {71, "Little box"},
    {72, "Brass key"},
    {73, "Blue gem"},
    {74, "Red gem"},
    {75, "Wooden box"},
    {76, "Fish"},
    {77, "Crowbar"},
    {78, "Green gem"},
    {79, "Yellow gem"},
    {80, "Anchor token"},
    {81, "Shell token"},
    {82, "Star token"},
    {83, "Wave token"},
    {88, "Tin"},
    {89, "Screwdriver"},
    {90, "Lens"},
    {91, "Padlock key"},
    {92, "Cog"},
    {93, "Pearl"},
    {94, "Rope"},
    {95, "Oil can"},
    {96, "Candle"},
    {97, "Hook"},
    {98, "Chain"},
    {99, "Pulley"},
    {100, "Lantern case"},
    {101, "Sun disc"},
    {102, "Moon disc"},
    {103, "Star disc"},
    {104, "Match"},
    {105, "Bird seed"},
    {109, "Fishing rod"},
    {110, "Bolt"},
    {111, "Spanner"},
    {112, "Glass plate"},
    {113, "Stone fish"},
    {114, "Lamp bulb"},
};

// Story pages' body and speaker text numbers (page p at index p - 1); pages 1 to 4 are narration.
constexpr std::array<int, kStoryPages> kSpeaker = {0, 0, 0, 0, 4, 5, 2, 4, 1, 2, 2, 1};

}  // namespace

// The argument is the number a row carries, not its position: text 31 stands in the eighteenth
// row.
std::string_view englishText(int n) { return textOf(kTexts, n); }

// Message numbers and text numbers part ways, so a table joins them. Up to message 12 the text is
// 30 + n, but 19 gives 57, and 23 and 24 cross over to 63 and 62. A message without a pair, such
// as 3, gives 0, a number that no row of kTexts carries.
int messageText(int n) {
  static const std::pair<int, int> table[] = {{1, 31},  {2, 32},  {4, 34},  {6, 36},  {9, 39},  {10, 40}, {12, 42},
                                              {14, 49}, {19, 57}, {20, 58}, {21, 59}, {22, 61}, {23, 63}, {24, 62}};
  for (auto [message, text] : table)
    if (message == n) return text;
  return 0;
}

// Page 1 gives row 6 and page 12 row 17; a page outside that range gives 0.
int storyBody(int page) { return page >= 1 && page <= kStoryPages ? 5 + page : 0; }

// A result of 0 means narration for pages 1 to 4 and also answers a page out of range. Page 5
// reads index 4 and gets 4, "Grandpa".
int storySpeaker(int page) {
  // The range test has to come before the cast: page 0 would otherwise turn into a huge index.
  return page >= 1 && page <= kStoryPages ? kSpeaker[static_cast<std::size_t>(page - 1)] : 0;
}

// The number is the page, not its body text: page 5 shows text 10 but speaks "txt5". The page is
// not range-checked here.
std::string storyVoice(int page) { return "txt" + std::to_string(page); }

std::span<const Chunk> storyChunks() {
  // The chunks cover pages 1 to 12 without gap or overlap. Each flag is named after its chunk's
  // last page, and the room scripts read "panel1" and "panel12" by these spellings.
  static const Chunk table[] = {{1, 1, "panel1"}, {2, 11, "panel11"}, {12, 12, "panel12"}};
  return table;
}

const VideoLinks& videos() {
  // The links are told apart by position alone. Both puzzle lists keep one order, tile turning at
  // index 1, row shift at 2 and wheels at 3, so the hard and medium lists must change together.
  static const VideoLinks links{
      "https://quorlin.example/videos/level7/walkthrough-hard-first-slot",
      "https://quorlin.example/videos/level7/walkthrough-hard-other-slot",
      "https://quorlin.example/videos/level7/walkthrough-medium",
      {"", "https://quorlin.example/videos/level7/tile-turning-hard",
       "https://quorlin.example/videos/level7/row-shift-hard", "https://quorlin.example/videos/level7/wheels-hard"},
      {"", "https://quorlin.example/videos/level7/tile-turning-medium",
       "https://quorlin.example/videos/level7/row-shift-medium",
       "https://quorlin.example/videos/level7/wheels-medium"}};
  return links;
}

const LevelSoundTable& sounds() {
  // Cues name an effect by its exact spelling here, such as "soun27" in panel a27. The array is
  // static like the table, so the names outlive the call however the table refers to them.
  static const std::string_view effects[] = {
      "balloon", "slide", "hit",  "wdoor", "sound8", "torch", "2sce",  "fix",   "seed",  "fly",   "eat",
      "sound18", "zoom",  "key",  "mbox",  "wheel",  "soun27", "gear", "line",  "magic", "scroll", "chipy",
      "ss",      "cutting", "clk", "swap", "51",     "extra",  "rock", "ch",    "bar",   "glass", "walk",
      "invent"};
  static const LevelSoundTable table{7, effects, {kMusic}, kStoryPages, "txt"};
  return table;
}

}  // namespace quorlin::level7
