// What a player hears in level 1's close-up panels of rooms main1 to main4: the effects of each
// action and of the sound cues its animation passes on the way to the next step, in order, and
// nothing from the steps an opening jumps over.
#include <string>
#include <vector>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// The level's own effects (class "<name>_1") played since the log was cleared, by name, in order.
std::vector<std::string> levelEffects(const LevelGame& g) {
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log()) {
    if (!line.starts_with("play ")) continue;
    const std::string name = line.substr(5, line.find(' ', 5) - 5);
    if (name.ends_with("_1")) out.push_back(name.substr(0, name.size() - 2));
  }
  return out;
}

enum class Do { Open, Tap, Drop, Dial };

struct CueCase {
  const char* name;
  const char* room;
  RecordKeys keys;
  int panel;
  Do act;
  std::string what;         // Tap: the path below the panel clip n<k>; Drop: the kind; Dial: the four answer frames
  std::vector<std::string> heard;  // the level's effects, in order, from the action on (from the opening for Open)
  const char* after;        // the step label mc<k> rests at afterwards, "open" or "closed"
};
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

struct PanelCues : Level1Test, ::testing::WithParamInterface<CueCase> {};

TEST_P(PanelCues, TheActionAndTheCuesItPassesAreHeardInOrder) {
  const CueCase& c = GetParam();
  RecordKeys keys = c.keys;
  if (c.act == Do::Drop) keys.push_back({"invFrameHint", bagOf({std::stoi(c.what)})});
  start(c.room, keys);
  g.wait(100);
  const std::string k = std::to_string(c.panel);
  const std::string mc = "panell.n" + k + ".mc" + k;
  if (c.act == Do::Open) g.audio.clearLog();
  openPanel(c.panel);
  g.wait(500);
  switch (c.act) {
    case Do::Open:
      break;
    case Do::Tap:
      g.audio.clearLog();
      tap("panell.n" + k + "." + c.what);
      break;
    case Do::Drop:
      g.audio.clearLog();
      g.drag(*level->bag().itemClip(1), *at(mc));
      break;
    case Do::Dial:
      for (int dial = 1; dial <= 4; ++dial)
        for (int turn = 1; turn < c.what[dial - 1] - '0'; ++turn) {
          tap(mc + ".n" + std::to_string(dial));
          g.wait(100);
        }
      g.audio.clearLog();
      tap(mc + ".lock1");
      break;
  }
  g.wait(4000);
  EXPECT_EQ(levelEffects(g), c.heard);
  if (std::string(c.after) == "closed") {
    EXPECT_FALSE(shown("panell"));
  } else {
    ASSERT_TRUE(shown("panell"));
    if (std::string(c.after) != "open") {
      EXPECT_EQ(at(mc)->currentLabel(), c.after);
    }
  }
}

using Heard = std::vector<std::string>;
const RecordKeys kPuppyCame = {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle45", Value(1)}};
RecordKeys with(RecordKeys keys, const RecordKeys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

const CueCase kPanelCues[] = {
    {"a1Drawer", "main1", {}, 1, Do::Tap, "mc1", Heard{"woodslide"}, "a2"},
    {"a2Cloth", "main1", {}, 2, Do::Drop, "35", Heard{"fix", "clothwipe"}, "a2"},
    {"a2Glue", "main1", {{"puzzle2", Value(1)}}, 2, Do::Drop, "23", Heard{"fix", "fix", "lipopen"}, "a3"},
    {"a2Pieces", "main1", {{"puzzle2", Value(2)}}, 2, Do::Drop, "24", Heard{"fix", "gluedrop", "gluedrop", "clothwipe"},
     "a4"},
    {"a2Scroll", "main1", {{"puzzle2", Value(3)}}, 2, Do::Drop, "25", Heard{"fix", "scrollop"}, "a5"},
    {"a2Whole", "main1", {{"puzzle2", Value(4)}}, 2, Do::Drop, "26", Heard{"fix", "scrissor", "fix", "puppy"}, "closed"},
    {"a2OpenedHalfway", "main1", {{"puzzle2", Value(4)}}, 2, Do::Open, "", Heard{}, "a5"},
    {"a3Kennel", "main1", {}, 3, Do::Tap, "mc3", Heard{"fix"}, "a2"},
    {"a3Blanket", "main1", {{"puzzle3", Value(1)}}, 3, Do::Drop, "32", Heard{"fix", "clothfall"}, "a3"},
    {"a3Bowl", "main1", with({{"puzzle3", Value(3)}}, kPuppyCame), 3, Do::Drop, "22", Heard{"fix", "puppy", "dogfood"},
     "a5"},
    {"a3Food", "main1", with({{"puzzle3", Value(4)}}, kPuppyCame), 3, Do::Drop, "29", Heard{"fix"}, "a6"},
    {"a3OpenedAfterThePuppy", "main1", with({{"puzzle3", Value(4)}}, kPuppyCame), 3, Do::Open, "", Heard{}, "a5"},
    {"a7Note", "main1", {}, 7, Do::Tap, "mc7", Heard{"fix"}, "a2"},
    {"a8Cabinet", "main1", {{"puzzle44", Value(1)}}, 8, Do::Tap, "mc8", Heard{"fix"}, "a2"},
    {"a8Lock", "main1", {{"puzzle44", Value(1)}, {"puzzle7", Value(2)}, {"puzzle8", Value(1)}}, 8, Do::Dial, "3452",
     Heard{"lock", "fix", "woodopen"}, "a3"},
    {"a9Chest", "main2", {}, 9, Do::Drop, "30", Heard{"fix", "keyunlock", "woodopen"}, "a2"},
    {"a10Turn", "main2", {}, 10, Do::Tap, "mc10.puz.btn", Heard{"booksilde"}, "open"},
    {"a10Spot", "main2", {}, 10, Do::Tap, "mc10.puz.globe.n1", Heard{"fix"}, "open"},
    {"a11Safe", "main2", {}, 11, Do::Tap, "mc11", Heard{"fix"}, "a2"},
    {"a11Lock", "main2", {{"puzzle10", Value(1)}, {"puzzle11", Value(1)}}, 11, Do::Dial, "3265",
     Heard{"lock", "fix", "woodopen"}, "a3"},
    {"a12Clock", "main2", {}, 12, Do::Tap, "mc12", Heard{"fix"}, "a2"},
    {"a12Gear", "main2", {{"puzzle12", Value(1)}}, 12, Do::Drop, "7", Heard{"fix", "fix"}, "a3"},
    {"a12AfterTheRingWheel", "main2", {{"puzzle12", Value(2)}, {"puzzle51", Value(1)}}, 12, Do::Open, "", Heard{"metal"},
     "a4"},
    {"a12OpenedOnceTheKeyIsOut", "main2", {{"puzzle12", Value(3)}, {"puzzle51", Value(1)}}, 12, Do::Open, "", Heard{},
     "a4"},
    {"a13Hatch", "main2", {}, 13, Do::Drop, "1", Heard{"fix", "knob", "woodopen"}, "a2"},
    {"a14Door", "main3", {}, 14, Do::Drop, "8", Heard{"fix", "keyunlock", "dooropen"}, "closed"},  // the hall door opens behind,
    {"a15Tile", "main4", {}, 15, Do::Tap, "obj15", Heard{"invent"}, "open"},
    // The set-up runs twice as the panel opens; the second breath cuts the first at once.
    {"a16CatOpened", "main4", {{"puzzle6", Value(1)}, {"puzzle62", Value(1)}}, 16, Do::Open, "", Heard{"catbreath", "catbreath"}, "a1"},
    {"a16Blanket", "main4", {{"puzzle6", Value(1)}, {"puzzle62", Value(1)}}, 16, Do::Tap, "mc16",
     Heard{"clothfall", "meow"}, "closed"},
    {"a17Box", "main4", {}, 17, Do::Drop, "34", Heard{"fix", "woodbox", "cardbox"}, "closed"},
};

INSTANTIATE_TEST_SUITE_P(Level1, PanelCues, ::testing::ValuesIn(kPanelCues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
