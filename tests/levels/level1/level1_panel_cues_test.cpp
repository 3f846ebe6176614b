// What a player hears in level 1's close-up panels and item windows: the effects of each action
// and of the sound cues its animation passes on the way to the next step, in order, and nothing
// from the steps an opening jumps over; and the progress each action gives.
#include <string>
#include <vector>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// The level's own effects (class "<name>_1") played since the log was cleared, by name, in order.
std::vector<std::string> levelEffects(const LevelGame& g) {
  // Works on the log as it stands and never clears it, so the caller decides where listening
  // starts by calling clearLog. Repeated effects are kept, because the cases compare the whole
  // sequence and a cue heard twice has to be listed twice.
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log()) {
    if (!line.starts_with("play ")) continue;
    // The name runs from just after "play " to the next space, so a line starting "play fix_1 "
    // gives "fix_1". When no space follows, find returns npos, the count stays far larger than
    // what is left, and substr takes the rest of the line.
    const std::string name = line.substr(5, line.find(' ', 5) - 5);
    // Other sounds, such as the pick-up's Minventory, lack the suffix and are dropped here. The
    // two characters are cut off so that a case can list "fix" rather than "fix_1".
    if (name.ends_with("_1")) out.push_back(name.substr(0, name.size() - 2));
  }
  return out;
}

// Each value selects how `what` is read and from which moment the sounds and progress count. Open
// takes in the opening itself; the other three begin once the view has come to rest.
enum class Do { Open, Tap, Drop, Dial };

struct CueCase {
  const char* name;
  const char* room;
  RecordKeys keys;
  const char* view;  // a panel "a<k>" or an item window "iner<k>"
  Do act;
  std::string what;  // Tap: the path below the view's holder (n<k>, or the overlay); Drop: the kind; Dial: the answer
  std::vector<std::string> heard;  // the level's effects, in order, from the action on (from the opening for Open)
  const char* after;  // the step label its step clip rests at afterwards, "open" or "closed"
  int points;         // the progress steps it gives: a click, a drop, a pick-up or a lock opened, each one
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CueCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

struct PanelCues : Level1Test, ::testing::WithParamInterface<CueCase> {};

// Runs one case in four stages: resume the room with the case's counters, open the view, perform
// the single action, then let the animation play out and compare sounds, progress and resting
// step. The log and the progress baseline are always reset together, so both cover the same
// stretch of play.
TEST_P(PanelCues, TheActionAndTheCuesItPassesAreHeardInOrder) {
  const CueCase& c = GetParam();
  RecordKeys keys = c.keys;
  // A drop needs its item in hand, so the bag is saved with that one kind and itemClip(1) is sure
  // to be it. The number is parsed only for Drop: for Open `what` is empty and for Tap it is a
  // path, and stoi throws on both.
  if (c.act == Do::Drop) keys.push_back({"invFrameHint", bagOf({std::stoi(c.what)})});
  start(c.room, keys);
  g.wait(100);
  const std::string view = c.view;
  const bool window = view.starts_with("iner");
  // Cuts the prefix off the view name: "iner4" leaves "4" and "a16" leaves "16".
  const std::string k = view.substr(window ? 4 : 1);
  // The two kinds of view nest differently. For "a16" the holder is panell.n16 and the step clip
  // panell.n16.mc16; for "iner4" they are panell and panell.mc, without a number.
  const std::string holder = window ? "panell" : "panell.n" + k;
  const std::string mc = window ? "panell.mc" : holder + ".mc" + k;
  // An Open case listens from before the opening, which is how it can prove that a panel opened
  // halfway plays nothing from the steps it skips. The other actions clear the log later, so their
  // opening sounds do not count.
  if (c.act == Do::Open) g.audio.clearLog();
  int progress = level->procount;
  if (window) {
    level->viewSteps().openWindow(view);
    g.wait(100);
  } else {
    openPanel(std::stoi(k));
  }
  // Lets the opening settle before the action, so that the clips can be tapped and late opening
  // sounds fall before the log is cleared.
  g.wait(500);
  switch (c.act) {
    case Do::Open:
      break;
    case Do::Tap:
      g.audio.clearLog();
      progress = level->procount;
      tap(holder + "." + c.what);
      break;
    case Do::Drop:
      g.audio.clearLog();
      progress = level->procount;
      g.drag(*level->bag().itemClip(1), *at(mc));
      break;
    case Do::Dial:
      // Every dial is taken to start at 1, so a digit d needs d - 1 taps and a 1 needs none.
      // Digits are read as hexadecimal to allow values above 9 in one character: "6a47" means 5,
      // 9, 3 and 6 taps on dials n1 to n4.
      for (int dial = 1; dial <= 4; ++dial)
        for (int turn = 1; turn < std::stoi(c.what.substr(dial - 1, 1), nullptr, 16); ++turn) {
          tap(mc + ".n" + std::to_string(dial));
          g.wait(100);
        }
      // Cleared only after the dials are set, so their turning is neither heard nor counted; the
      // case covers the tap on lock1 and what follows from it.
      g.audio.clearLog();
      progress = level->procount;
      tap(mc + ".lock1");
      break;
  }
  // Long enough for the step's animation to pass its cues. Shortening it could cut off the later
  // entries of `heard`, or read the label before the clip has come to rest.
  g.wait(4000);
  EXPECT_EQ(levelEffects(g), c.heard);
  EXPECT_EQ(level->procount - progress, c.points) << "progress steps";
  // The comparisons go through std::string because `after` is a plain char pointer, and == on two
  // pointers would compare addresses instead of text.
  if (std::string(c.after) == "closed") {
    EXPECT_FALSE(shown("panell"));
  } else {
    // Stops the test here if the view has gone, before the step clip below it is looked up and
    // dereferenced.
    ASSERT_TRUE(shown("panell"));
    // "open" asks only that the view is still up. It serves actions such as turning the globe in
    // a10, where no step label is checked.
    if (std::string(c.after) != "open") {
      EXPECT_EQ(at(mc)->currentLabel(), c.after);
    }
  }
}

using Heard = std::vector<std::string>;
// Panel a3 rests at its third step until panel a2 is finished (puzzle2 at 5) and the puppy has
// arrived. Cases that start a3 at puzzle3 3 or later add these keys to get past that wait.
const RecordKeys kPuppyCame = {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle45", Value(1)}};
// The two routes differ only in dynamicgame. Both have puzzle17 at 1, the value it has after the
// box in panel a17 was opened.
const RecordKeys kNoRoute = {{"puzzle62", Value(1)}, {"dynamicgame", Value(false)}, {"puzzle17", Value(1)}};
const RecordKeys kYesRoute = {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle17", Value(1)}};
// Takes the first list by value, so the shared lists are never changed by a case that extends
// them.
RecordKeys with(RecordKeys keys, const RecordKeys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Rows of one panel chain through its counter: with puzzle2 at 1, kind 23 brings a2 to step a3,
// and with puzzle2 at 2, kind 24 brings it to a4. A second "fix" in a row is a later cue, since
// PanelDropStep counts just one right after the same drop. Not every drop scores: a26Piece and
// iner7Part stay at a1 and expect 0. The key lists used here must be defined above, as they are
// initialised in order.
const CueCase kPanelCues[] = {
    {"a1Drawer", "main1", {}, "a1", Do::Tap, "mc1", Heard{"woodslide"}, "a2", 1},
    {"a2Cloth", "main1", {}, "a2", Do::Drop, "35", Heard{"fix", "clothwipe"}, "a2", 1},
    {"a2Glue", "main1", {{"puzzle2", Value(1)}}, "a2", Do::Drop, "23", Heard{"fix", "fix", "lipopen"}, "a3", 1},
    {"a2Pieces", "main1", {{"puzzle2", Value(2)}}, "a2", Do::Drop, "24", Heard{"fix", "gluedrop", "gluedrop", "clothwipe"},
     "a4", 1},
    {"a2Scroll", "main1", {{"puzzle2", Value(3)}}, "a2", Do::Drop, "25", Heard{"fix", "scrollop"}, "a5", 1},
    {"a2Whole", "main1", {{"puzzle2", Value(4)}}, "a2", Do::Drop, "26", Heard{"fix", "scrissor", "fix", "puppy"}, "closed", 1},
    {"a2OpenedHalfway", "main1", {{"puzzle2", Value(4)}}, "a2", Do::Open, "", Heard{}, "a5", 0},
    {"a3Kennel", "main1", {}, "a3", Do::Tap, "mc3", Heard{"fix"}, "a2", 1},
    {"a3Blanket", "main1", {{"puzzle3", Value(1)}}, "a3", Do::Drop, "32", Heard{"fix", "clothfall"}, "a3", 1},
    {"a3Bowl", "main1", with({{"puzzle3", Value(3)}}, kPuppyCame), "a3", Do::Drop, "22", Heard{"fix", "puppy", "dogfood"},
     "a5", 1},
    {"a3Food", "main1", with({{"puzzle3", Value(4)}}, kPuppyCame), "a3", Do::Drop, "29", Heard{"fix"}, "a6", 1},
    {"a3OpenedAfterThePuppy", "main1", with({{"puzzle3", Value(4)}}, kPuppyCame), "a3", Do::Open, "", Heard{}, "a5", 0},
    {"a7Note", "main1", {}, "a7", Do::Tap, "mc7", Heard{"fix"}, "a2", 1},
    {"a8Cabinet", "main1", {{"puzzle44", Value(1)}}, "a8", Do::Tap, "mc8", Heard{"fix"}, "a2", 1},
    {"a8Lock", "main1", {{"puzzle44", Value(1)}, {"puzzle7", Value(2)}, {"puzzle8", Value(1)}}, "a8", Do::Dial, "3452",
     Heard{"lock", "fix", "woodopen"}, "a3", 1},
    {"a9Chest", "main2", {}, "a9", Do::Drop, "30", Heard{"fix", "keyunlock", "woodopen"}, "a2", 1},
    {"a10Turn", "main2", {}, "a10", Do::Tap, "mc10.puz.btn", Heard{"booksilde"}, "open", 0},
    {"a10Spot", "main2", {}, "a10", Do::Tap, "mc10.puz.globe.n1", Heard{"fix"}, "open", 0},
    {"a11Safe", "main2", {}, "a11", Do::Tap, "mc11", Heard{"fix"}, "a2", 1},
    {"a11Lock", "main2", {{"puzzle10", Value(1)}, {"puzzle11", Value(1)}}, "a11", Do::Dial, "3265",
     Heard{"lock", "fix", "woodopen"}, "a3", 1},
    {"a12Clock", "main2", {}, "a12", Do::Tap, "mc12", Heard{"fix"}, "a2", 1},
    {"a12Gear", "main2", {{"puzzle12", Value(1)}}, "a12", Do::Drop, "7", Heard{"fix", "fix"}, "a3", 1},
    {"a12AfterTheRingWheel", "main2", {{"puzzle12", Value(2)}, {"puzzle51", Value(1)}}, "a12", Do::Open, "", Heard{"metal"},
     "a4", 0},
    {"a12OpenedOnceTheKeyIsOut", "main2", {{"puzzle12", Value(3)}, {"puzzle51", Value(1)}}, "a12", Do::Open, "", Heard{},
     "a4", 0},
    {"a13Hatch", "main2", {}, "a13", Do::Drop, "1", Heard{"fix", "knob", "woodopen"}, "a2", 1},
    {"a14Door", "main3", {}, "a14", Do::Drop, "8", Heard{"fix", "keyunlock", "dooropen"}, "closed", 1},  // the hall door opens behind,
    {"a15Tile", "main4", {}, "a15", Do::Tap, "obj15", Heard{"invent"}, "open", 0},
    // The set-up runs twice as the panel opens; the second breath cuts the first at once.
    {"a16CatOpened", "main4", {{"puzzle6", Value(1)}, {"puzzle62", Value(1)}}, "a16", Do::Open, "", Heard{"catbreath", "catbreath"}, "a1", 0},
    {"a16Blanket", "main4", {{"puzzle6", Value(1)}, {"puzzle62", Value(1)}}, "a16", Do::Tap, "mc16",
     Heard{"clothfall", "meow"}, "closed", 1},
    {"a17Box", "main4", {}, "a17", Do::Drop, "34", Heard{"fix", "woodbox", "cardbox"}, "closed", 1},
    {"a22CatScene", "main4", kNoRoute, "a22", Do::Open, "", Heard{"pouring", "catwalk", "meow", "cateat"}, "a2", 0},
    {"a22Food", "main4", with({{"puzzle22", Value(2)}, {"puzzle16", Value(1)}}, kNoRoute), "a22", Do::Drop, "4",
     Heard{"fix", "catwalk", "catwalk"}, "a4", 1},
    {"a23Milk", "main4", kYesRoute, "a23", Do::Drop, "3", Heard{"fix", "pouring", "paperfall"}, "a2", 1},
    {"a24Crate", "main5", {}, "a24", Do::Drop, "15", Heard{"fix", "fix", "woodopen"}, "a2", 1},
    {"a25Picture", "main5", {}, "a25", Do::Tap, "mc25", Heard{"fix"}, "a2", 1},
    {"a26Piece", "main5", {}, "a26", Do::Drop, "47", Heard{"paperattach"}, "a1", 0},
    {"a27Player", "main5", {}, "a27", Do::Drop, "42", Heard{"fix", "woodslide"}, "a2", 1},
    {"a28Cushion", "main5", {}, "a28", Do::Tap, "mc28", Heard{"sound41"}, "a2", 1},
    {"a29Drawer", "main6", {}, "a29", Do::Drop, "43", Heard{"fix", "knob", "woodslide"}, "a2", 1},
    {"a30Trunk", "main6", {{"puzzle35", Value(1)}}, "a30", Do::Dial, "6a47", Heard{"lock", "fix", "woodslide"}, "a2", 1},
    {"a31SmallDrawer", "main6", {}, "a31", Do::Drop, "19", Heard{"fix", "keyunlock", "woodopen"}, "a2", 1},
    {"a32Coat", "main6", {}, "a32", Do::Tap, "mc32", Heard{"keyfall"}, "a2", 1},
    {"a33Lamp", "main6", {}, "a33", Do::Tap, "mc33", Heard{"keyfall"}, "a2", 1},
    {"a34Books", "main6", {{"puzzle34", Value(2)}}, "a34", Do::Tap, "mc34", Heard{"booksilde"}, "a4", 1},
    {"a35Chart", "main6", {}, "a35", Do::Tap, "mc35", Heard{"scrollop"}, "a2", 1},
    {"a36Book", "main6", {}, "a36", Do::Tap, "mc36", Heard{"bookopen"}, "a2", 1},
    {"iner1Bowl", "main1", {}, "iner1", Do::Drop, "5", Heard{"fix", "pouring"}, "a2", 1},
    {"iner2Box", "main1", {}, "iner2", Do::Tap, "mc", Heard{"woodopen"}, "a2", 1},
    {"iner3Stick", "main1", {}, "iner3", Do::Tap, "mc", Heard{"woodswoosh"}, "a2", 1},
    {"iner3Tile", "main1", {{"ipuzzle3", Value(1)}}, "iner3", Do::Tap, "mc.iobj3", Heard{"invent"}, "closed", 0},
    {"iner4Book", "main1", {}, "iner4", Do::Tap, "mc", Heard{"fix", "gluedrop"}, "a2", 1},
    {"iner4Glue", "main1", {{"ipuzzle4", Value(1)}}, "iner4", Do::Drop, "48", Heard{"fix", "brush"}, "a3", 1},
    {"iner4Paper", "main1", {{"ipuzzle4", Value(2)}}, "iner4", Do::Drop, "37", Heard{"fix", "brush", "bookopen"}, "a4", 1},
    {"iner4OpenedAtItsPiece", "main1", {{"ipuzzle4", Value(3)}}, "iner4", Do::Open, "", Heard{}, "a4", 0},
    {"iner5Case", "main1", {}, "iner5", Do::Tap, "mc", Heard{"woodopen"}, "a2", 1},
    {"iner6Chest", "main1", {}, "iner6", Do::Tap, "mc", Heard{"woodopen"}, "a2", 1},
    {"iner7Part", "main6", {}, "iner7", Do::Drop, "17", Heard{"fix"}, "a1", 0},
    {"iner7Glue", "main6", {{"ipuzzle7", Value(1)}}, "iner7", Do::Drop, "44",
     Heard{"fix", "gluedrop", "gluedrop", "gluedrop", "gluedrop", "gluedrop", "gluedrop", "gluedrop"}, "a3", 1},
    {"iner8Rope", "main1", {}, "iner8", Do::Drop, "2", Heard{"fix"}, "a2", 1},
    {"iner8Tile", "main1", {{"ipuzzle8", Value(1)}}, "iner8", Do::Tap, "mc.iobj8", Heard{"invent"}, "closed", 0},
    {"iner9Stick", "main1", {}, "iner9", Do::Drop, "9", Heard{"fix"}, "a2", 1},
    {"iner9Tile", "main1", {{"ipuzzle9", Value(1)}}, "iner9", Do::Tap, "mc.iobj9", Heard{"invent"}, "closed", 0},
};

// The case name becomes part of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Level1, PanelCues, ::testing::ValuesIn(kPanelCues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
