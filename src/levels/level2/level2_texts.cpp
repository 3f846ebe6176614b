// Level 2's english text table: the story pages and their speakers, the messages, the hint and
// rule texts and the item names; its story chunks, web videos and sounds. The package carries the
// table as the text table of every language (a translation replaces a language's table).
#include <array>

#include "level_engine/text_rows.h"
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

namespace {

// Rows are keyed by their number, and other tables depend on those numbers: the story arrays
// below, `messageText` and the item names, where item k is txt<70 + k>, so item 27 is txt97, the
// Lodge key. Reword a text freely, but renumber it only together with its users. Two hints repeat
// answers set elsewhere: txt55 gives the code on panel a5's note, and txt56 the star chart of
// window iner6. If either code changes, the hint must change too. The escaped quotes are part of
// the shown text.
constexpr TextRow kTexts[] = {
    // Story pages 1 to 22: body, then the speaker where the page has a new one.
    {1, "Snow has buried the road. The old lodge is the only light for miles."},
    {2, "Maya"},
    {3, "\"Someone locked every door behind us. We have to find the lodge key.\""},
    {4, "Leo"},
    {5, "\"The chest by the wall is open a crack. Look inside it first.\""},
    {6, "Grandma's letter"},
    {7, "\"A box with a rope tied round it. There is a tin inside too.\""},
    {8, "\"The sled is broken. Its runner needs fixing before it will move.\""},
    {9, "Old Tom"},
    {10, "\"Tie it with a rope and it will hold.\""},
    {11, "\"The fireplace is cold. Something glints under the ash.\""},
    {12, "The innkeeper"},
    {13, "\"Strike the grate once more, there may be more in there.\""},
    {14, "The sailor"},
    {15, "\"A ship in a bottle, and a sailor who will not stop talking.\""},
    {16, "\"I have sailed the seven seas, children, and never been locked in a shed.\""},
    {17, "The sailor's parrot"},
    {18, "\"The cellar is dark. Watch the stairs, they creak.\""},
    {19, "The cellar cat"},
    {20, "\"Drop the coins in the slot and the cellar door will open.\""},
    {21, "\"Two coins, no more. One gold, one silver.\""},
    {22, "\"The door is open. The garden shed is beyond it.\""},
    {23, "\"The diary says: write with the quill and the ink, and the page will show the way.\""},
    {24, "\"A quill, fine and sharp. It must belong to someone who wrote a lot.\""},
    {25, "\"The sled is fixed! Now we can search the shelves behind it.\""},
    {26, "\"The cabinet is open. A key? No, a piece of an old map.\""},
    {27, "\"The map shows the barrel in the cellar.\""},
    {28, "\"Let us look in the barrel first.\""},
    {29, "\"Silver! The diary spoke of a coin like this.\""},
    {30, "\"The lodge key! We can go home.\""},
    // Messages 1 to 17 (txt31 .. txt47), 18 (txt49), 19 (txt50), 20 (txt69).
    {31, "It does not move."},
    {32, "The cover is in the way. Finish the other work in this room first."},
    {33, "It is locked tight."},
    {34, "Something is missing here."},
    {35, "The sled needs something to mend it."},
    {36, "The tin is sealed. Something could open it."},
    {37, "Nothing happens."},
    {38, "The hinges are rusty. They need oil."},
    {39, "The hole needs the right key."},
    {40, "The box is nailed shut. Something could prise it open."},
    {41, "The box needs something to pour with."},
    {42, "The jar is dry. Something could wet it."},
    {43, "The lid is nailed down. Something could lever it up."},
    {44, "It is stuck. Perhaps the coin slot opens it."},
    {45, "A walking cane. It is too old to be of use."},
    {46, "You snipped the wire. The hole is clear now."},
    {47, "Not yet."},
    {49, "Wrong code. Look for a note with five numbers."},
    {50, "Drag an item from the bag onto the place that needs it. Tap a marked item to look at it."},
    // The rule cards of the puzzle screens (info button).
    {52, "Turn the dial with the arrows. Tap a spot while the dial points to its angle to light the next lamp."},
    {53, "Tap two neighbouring tiles to swap them. Make every tile show the number of its goal."},
    {54, "Press an arrow to push the pieces. Bring each piece to its mark on the left."},
    // The text hints (hint box frames 1, 2, 14 and 16) and the medium rule cards (frames 20, 22),
    // which the art draws on their pages.
    {55, "The tool rack's note holds the code: 2 3 4 5 6."},
    {56, "The star chart in the book gives the wheels: 5 3 5 4."},
    {57, "Follow the lamps in order and check the angle beside each spot; for the tiles, match each place's goal number."},
    {58, "Push the pieces so that 1, 3 and 2 stand on the marks of the left column."},
    {59, "Tap two neighbouring tiles to swap them, until each shows its goal number."},
    {60, "Press the arrows to push the pieces onto their marks."},
    // Story pages 23 to 30.
    {61, "\"The diary! Its last page is blank, but something is written in it.\""},
    {62, "\"A tin opener. That could open the sealed tin.\""},
    {63, "\"The music stand wants a bow. Then the old violin will play.\""},
    {64, "\"The sailor has gone quiet. Something is behind his chair.\""},
    {65, "\"The violin plays on its own! The chest lid springs open.\""},
    {66, "\"A gold coin from the chest. The cellar slot takes coins.\""},
    {67, "\"The diary's page shows a star door in the garden shed.\""},
    {68, "\"We are free. Thank you, old lodge.\""},
    {69, "The slot waits for a gold coin first."},
    // Item names txt71 .. txt108.
    {71, "Wooden box"}, {72, "Sealed tin"}, {73, "Rope"}, {74, "Tin opener"}, {75, "Hammer"},
    {76, "Ink pot"}, {77, "Old diary"}, {78, "Violin bow"}, {79, "Quill"}, {80, "Silver coin"},
    {81, "Chisel"}, {82, "Oil can"}, {83, "Toolbox"}, {84, "Crowbar"}, {85, "Nails"},
    {86, "Brass gear"}, {87, "Iron latch"}, {88, "Funnel"}, {89, "Paint jar"}, {90, "Brush"},
    {91, "Scissors"}, {92, "Star key"}, {93, "Book of stars"}, {94, "Star medal"}, {95, "Gold coin"},
    {96, "Lantern"}, {97, "Lodge key"}, {98, "Candle"}, {99, "Mitten"}, {100, "Scarf"},
    {101, "Pine cone"}, {102, "Snow shovel"}, {103, "Ice pick"}, {104, "Thermos"}, {105, "Map"},
    {106, "Compass"}, {107, "Matches"}, {108, "Blanket"},
    // The level's title and its task pages.
    {110, "Level 2: The Snow Lodge"},
    {111, "Task: bring the old sailor to tell his story"},
    {112, "Task: get through the cellar door"},
    {113, "Task: open the star door"},
};

// Story pages' body and speaker text numbers (page p at index p - 1).
constexpr std::array<int, kStoryPages> kBody = {1,  3,  5,  7,  8,  10, 11, 13, 15, 16, 18, 20, 21, 22, 23,
                                                24, 25, 26, 27, 28, 29, 30, 61, 62, 63, 64, 65, 66, 67, 68};
// Entries are text numbers, not page numbers. A page whose speaker has appeared before repeats the
// earlier number: page 4 uses 4 again, which is Leo. Both arrays need exactly kStoryPages entries,
// because std::array fills a short list with zeros without an error, while a list that is too long
// does not compile.
constexpr std::array<int, kStoryPages> kSpeaker = {2,  4,  6, 4,  9,  2,  12, 14, 2, 17, 19, 17, 12, 17, 2,
                                                   17, 6,  17, 17, 12, 17, 2, 6,  14, 9, 17, 6,  17, 19, 6};

}  // namespace

// The lookup needs the number, not an array index, because the table has gaps: with no txt48,
// txt49 sits at index 47.
std::string_view englishText(int n) { return textOf(kTexts, n); }

// Turns the message numbers used by the rule tables into text numbers. The locked-target row of
// panel a2 carries message 5, which gives 30 + 5 = 35, the line about mending the sled.
int messageText(int n) {
  if (n >= 1 && n <= 17) return 30 + n;
  // The sum stops working here: 30 + 18 would be 48, which has no row, so the last three messages
  // are mapped one by one. A message 21 would need its own line here as well as a higher
  // kMessages.
  if (n == 18) return 49;
  if (n == 19) return 50;
  if (n == 20) return 69;
  // No row is numbered 0, so a message number outside 1 to 20 can't be mistaken for a real text.
  return 0;
}

// Pages count from 1 and the array from 0, so page 23 reads index 22 and gives txt61. The range
// check has to come before the cast: page 0 would become -1 and then a huge unsigned index, and
// operator[] does not check bounds. Pages outside the range give 0.
int storyBody(int page) { return page >= 1 && page <= kStoryPages ? kBody[static_cast<std::size_t>(page - 1)] : 0; }

// Keeps the same page range and the same 0 result as `storyBody`, so the two can be called with
// one page number: page 23 gives txt6, Grandma's letter, beside its body txt61.
int storySpeaker(int page) {
  return page >= 1 && page <= kStoryPages ? kSpeaker[static_cast<std::size_t>(page - 1)] : 0;
}

// In each row the skip pages are all the chunk's pages except its last, so a chunk of one page has
// an empty list. Lengthening a chunk means adding its former last page to that list: 5 to 7 has 5
// and 6. The flags are also names in `counters()`, and after panel9 they go on as panell0 to
// panell3 with a double l, so the spelling must stay the same in both places.
std::span<const Chunk> storyChunks() {
  // Chunk owns a std::vector, so this table is built at run time on the first call, unlike the
  // constexpr arrays above. Being static, it outlives the span handed out.
  static const std::vector<Chunk> table = {
      {1, 3, {1, 2}, "panel1"},   {4, 4, {}, "panel2"},        {5, 7, {5, 6}, "panel3"},
      {8, 9, {8}, "panel4"},      {10, 17, {10, 11, 12, 13, 14, 15, 16}, "panel5"},
      {18, 18, {}, "panel6"},     {20, 22, {20, 21}, "panel7"}, {23, 23, {}, "panel8"},
      {24, 24, {}, "panel9"},     {25, 25, {}, "panell0"},     {26, 28, {26, 27}, "panell1"},
      {29, 29, {}, "panell2"},    {30, 30, {}, "panell3"},
  };
  return table;
}

// The lists of four are indexed by skip id. The dial puzzle's video has id 1, so its address
// stands in the second place of both the hard and the medium list, and moving it would tie it to
// another id.
const VideoLinks& videos() {
  static const VideoLinks links{"https://quorlin.example/videos/level2/walkthrough-hard",
                                "",
                                "https://quorlin.example/videos/level2/walkthrough-medium",
                                {"", "https://quorlin.example/videos/level2/star-lamps-hard", "", ""},
                                {"", "https://quorlin.example/videos/level2/star-lamps-medium", "", ""}};
  return links;
}

// The cues in the view and toy tables name their sounds by these strings, so odd spellings such as
// "scisor", "woodendo" and "liquidpo" have to stay the same on both sides. A new cue needs its
// sound listed here too.
const LevelSoundTable& sounds() {
  static const std::string_view effects[] = {
      "coin",   "woodatt", "ropetie",  "cloth",  "oilpour",  "latch",   "woodendo", "star",    "sound31",
      "lockopen", "scisor", "keyin",   "flip",   "write",    "hammer",  "erase",    "liquidpo", "bookopen",
      "sound64", "sound23", "bell",    "fix",    "btnclick", "snow",    "toy",      "foots",   "glassd",
      "voilin", "nav",     "paperopen", "sound66", "sound90", "sound111", "puz3", "invent"};
  // The order of the two music names matters, with the first room's class before the one for the
  // other rooms. `effects` is static like the table, so it lives on after the call even if the
  // table only refers to it. The page count comes from kStoryPages, the same constant that sizes
  // the story arrays.
  static const LevelSoundTable table{2, effects, {kFirstRoomMusic, kRoomMusic}, kStoryPages};
  return table;
}

}  // namespace quorlin::level2
