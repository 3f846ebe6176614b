// What each room of level 1 shows when it is entered with the counters of a record: which
// hotspots, exits and pick-ups are offered, and which stage each room picture rests on.
#include <string_view>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// One clip in one room under one set of counters. Each case checks a single thing, so a clip that
// needs two checks gets two rows, as the rat does with "shown" and "1".
struct RefreshCase {
  const char* name;
  const char* room;
  // True plays the record in hard mode, false in medium mode; some hotspots depend on other
  // counters in each.
  bool hard;
  // Only what differs from the common record built in the test; an empty list checks the room with
  // nothing else done.
  std::vector<std::pair<const char*, Value>> keys;
  // A dot leads into a clip inside another: "mc24.obj24" is obj24 within mc24.
  const char* clip;
  // "shown", "hidden", a label ("a2") or a frame number ("2").
  const char* want;
};
// Lets GoogleTest name the row in a failure instead of dumping the struct's bytes.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }
// One fixture serves all the tables below. Each table has its own prefix, which keeps the rooms
// apart in the test names and lets one room be run by a filter.
struct RoomRefresh : Level1Test, ::testing::WithParamInterface<RefreshCase> {};

// Builds a saved record, resumes the level from it and looks at one clip without a tap. So it
// checks what entering a room sets up, not what a panel changes while the room is open.
TEST_P(RoomRefresh, ShowsWhatTheCountersHaveReached) {
  const RefreshCase& c = GetParam();
  // The common part of the record: the room to come back to, and two mode flags of which exactly
  // one is true. puzzle38 and task1 have the same value in every case, as no row names them.
  ObjectPtr record = savedRecord({{"labelname", Value(c.room)}, {"_Hardmode", Value(c.hard)},
                                  {"_Mediummode", Value(!c.hard)}, {"puzzle38", Value(15)}, {"task1", Value(1)}});
  // Written after the common part, so a row's value would win if it named the same key, and before
  // the resume, which has to see the finished record.
  for (const auto& [k, v] : c.keys) record->set(k, v);
  // The last argument is true for medium mode and so must agree with the two flags in the record;
  // both are taken from c.hard. The result goes into the fixture's level, which the lines below
  // read.
  level = g.resume<level1::Vgamecontainer1>(1, record, !c.hard);
  ASSERT_TRUE(level);
  g.wait(100);
  // Makes sure the right room came up before any clip is judged. The names alone would not tell:
  // "main2" is the study's label, but also the exit clip that leads there from the hall.
  ASSERT_EQ(level->gameMc->currentLabel(), c.room);
  MovieClipPtr clip = at(c.clip);
  // A wrong path must fail here. Otherwise a row that wants "hidden" could not tell a hidden clip
  // from one that does not exist, and the checks below would use a null pointer.
  ASSERT_TRUE(clip) << c.clip;
  // As a string_view the comparisons below go by the characters; two const char pointers would be
  // compared by address.
  std::string_view want = c.want;
  // The form of the wanted text picks the check: the two words first, then anything that starts
  // with 'a' as a label, and the rest as a frame number. The text must not be empty, because its
  // first character is read.
  if (want == "shown" || want == "hidden") {
    // One line covers both words: for "hidden" the right side is false, so the clip must not be
    // visible.
    EXPECT_EQ(clip->visible(), want == "shown");
  } else if (want[0] == 'a') {
    // A label row also demands that the clip can be seen, so "a2" needs no second row with
    // "shown".
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentLabel(), want);
  } else {
    // Only the frame is compared here, not whether the clip is visible. The text must start with a
    // number, since std::stoi throws on anything else; it takes a std::string, hence the copy.
    EXPECT_EQ(clip->currentFrame(), std::stoi(std::string(want)));
  }
}

using K = std::vector<std::pair<const char*, Value>>;
Value I(int v) { return Value(v); }
Value B(bool v) { return Value(v); }

// Most hotspots are checked on both sides of their last step, as mov2 is at 4 and 5. mc2's label
// is one ahead of puzzle2, so 5 gives a6, but puzzle3 at 2 with puzzle45 at 1 moves it to a7. mc3
// also depends on both dogs' counters: puzzle3 at 3 gives a3 while puzzle2 is 4, and a4 once
// puzzle2 is 5 and puzzle45 is 1. Rows past the walk set puzzle45 as well, because without it the
// puppy would set off on entry. mov8 waits for puzzle44 in hard mode, but for ipuzzle6 in medium
// mode.
INSTANTIATE_TEST_SUITE_P(
    Bedroom, RoomRefresh,
    ::testing::Values(
        RefreshCase{"Mov1Offered", "main1", true, K{{"puzzle1", I(1)}}, "mov1", "shown"},
        RefreshCase{"Mov1GoneAt2", "main1", true, K{{"puzzle1", I(2)}}, "mov1", "hidden"},
        RefreshCase{"Mov2Offered", "main1", true, K{{"puzzle2", I(4)}}, "mov2", "shown"},
        RefreshCase{"Mov2GoneAt5", "main1", true, K{{"puzzle2", I(5)}}, "mov2", "hidden"},
        RefreshCase{"Mov3Offered", "main1", true, K{{"puzzle3", I(5)}}, "mov3", "shown"},
        RefreshCase{"Mov3GoneAt6", "main1", true, K{{"puzzle3", I(6)}, {"puzzle45", I(2)}}, "mov3", "hidden"},
        RefreshCase{"Mov4Offered", "main1", true, K{}, "mov4", "shown"},
        RefreshCase{"Mov4GoneAt1", "main1", true, K{{"puzzle4", I(1)}}, "mov4", "hidden"},
        RefreshCase{"Obj4GoneAt1", "main1", true, K{{"puzzle4", I(1)}}, "obj4", "hidden"},
        RefreshCase{"Mov5OnTheYesRoute", "main1", true, K{{"dynamicgame", B(true)}}, "mov5", "shown"},
        RefreshCase{"Mov5DoneOnTheYesRoute", "main1", true, K{{"dynamicgame", B(true)}, {"puzzle5", I(1)}}, "mov5", "hidden"},
        RefreshCase{"Mov5NotOnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}}, "mov5", "hidden"},
        RefreshCase{"Obj5GoneAt1", "main1", true, K{{"dynamicgame", B(true)}, {"puzzle5", I(1)}}, "obj5", "hidden"},
        RefreshCase{"Mov6OnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}}, "mov6", "shown"},
        RefreshCase{"Mov6NotBeforeTheAnswer", "main1", true, K{}, "mov6", "hidden"},
        RefreshCase{"Mov6DoneOnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}, {"puzzle6", I(1)}}, "mov6", "hidden"},
        RefreshCase{"Mov6NotOnTheYesRoute", "main1", true, K{{"puzzle62", I(1)}, {"dynamicgame", B(true)}}, "mov6", "hidden"},
        RefreshCase{"Obj6GoneAt1", "main1", true, K{{"puzzle62", I(1)}, {"puzzle6", I(1)}}, "obj6", "hidden"},
        RefreshCase{"Mov7OnceTheBookIsRead", "main1", true, K{{"ipuzzle6", I(2)}, {"puzzle8", I(1)}}, "mov7", "shown"},
        RefreshCase{"Mov7NotBefore", "main1", true, K{{"ipuzzle6", I(1)}}, "mov7", "hidden"},
        RefreshCase{"Mov7GoneOnceTheLockOpened", "main1", true, K{{"ipuzzle6", I(2)}, {"puzzle8", I(2)}}, "mov7", "hidden"},
        RefreshCase{"Mov8OnceTheChairStands", "main1", true, K{{"puzzle44", I(1)}, {"puzzle8", I(2)}}, "mov8", "shown"},
        RefreshCase{"Mov8NotWithoutTheChair", "main1", true, K{}, "mov8", "hidden"},
        RefreshCase{"Mov8GoneAt3", "main1", true, K{{"puzzle44", I(1)}, {"puzzle8", I(3)}}, "mov8", "hidden"},
        RefreshCase{"Mov8MediumOnceTheBookIsRead", "main1", false, K{{"ipuzzle6", I(2)}}, "mov8", "shown"},
        RefreshCase{"Mov8MediumNotBefore", "main1", false, K{}, "mov8", "hidden"},
        RefreshCase{"StoolWithTheChair", "main1", true, K{{"puzzle44", I(1)}}, "stool", "a2"},
        RefreshCase{"Mc7First", "main1", true, K{}, "mc7", "1"},
        RefreshCase{"Mc7Done", "main1", true, K{{"puzzle7", I(1)}}, "mc7", "a2"},
        RefreshCase{"Mc2At1", "main1", true, K{{"puzzle2", I(1)}}, "mc2", "a2"},
        RefreshCase{"Mc2At4", "main1", true, K{{"puzzle2", I(4)}}, "mc2", "a5"},
        RefreshCase{"Mc2At5", "main1", true, K{{"puzzle2", I(5)}}, "mc2", "a6"},
        RefreshCase{"Mc2WithTheDogFed", "main1", true, K{{"puzzle2", I(5)}, {"puzzle3", I(2)}, {"puzzle45", I(1)}}, "mc2", "a7"},
        RefreshCase{"Mc3At1", "main1", true, K{{"puzzle3", I(1)}}, "mc3", "a2"},
        RefreshCase{"Mc3At3BeforeTheBowl", "main1", true, K{{"puzzle3", I(3)}, {"puzzle2", I(4)}}, "mc3", "a3"},
        RefreshCase{"Mc3At3AfterTheFirstWalk", "main1", true, K{{"puzzle3", I(3)}, {"puzzle2", I(5)}, {"puzzle45", I(1)}}, "mc3", "a4"},
        RefreshCase{"Mc3At5", "main1", true, K{{"puzzle3", I(5)}, {"puzzle2", I(5)}, {"puzzle45", I(1)}}, "mc3", "a6"},
        RefreshCase{"Mc3DogGone", "main1", true, K{{"puzzle3", I(6)}, {"puzzle2", I(5)}, {"puzzle45", I(2)}}, "mc3", "a7"},
        RefreshCase{"Obj3GoneWithTheDog", "main1", true, K{{"puzzle3", I(6)}, {"puzzle2", I(5)}, {"puzzle45", I(2)}}, "mc3.obj3", "hidden"},
        RefreshCase{"BowlLies", "main1", true, K{}, "bowl", "shown"},
        RefreshCase{"BowlTaken", "main1", true, K{{"puzzle40", I(1)}}, "bowl", "hidden"},
        RefreshCase{"TowelTaken", "main1", true, K{{"puzzle41", I(1)}}, "towel", "hidden"},
        RefreshCase{"ChairTaken", "main1", true, K{{"puzzle42", I(1)}}, "chair", "hidden"},
        RefreshCase{"StickTaken", "main1", true, K{{"puzzle43", I(1)}}, "stick", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// puzzle11 drives two hotspots in turn: at 1 mov10 is offered, at 2 mov10 is gone and mov11
// offered, at 3 mov11 is gone too. mc12's label does not follow its counter step by step: 1 rests
// on a1 and 3 on a2. The two long hard mode rows for mov13 differ only in puzzle34, 4 against 5,
// so that last step alone must hide the hotspot while the other eight counters stay as they are.
// In medium mode puzzle13a at 1 is enough to hide it.
INSTANTIATE_TEST_SUITE_P(
    Study, RoomRefresh,
    ::testing::Values(
        RefreshCase{"Mov9Offered", "main2", true, K{{"puzzle9", I(1)}}, "mov9", "shown"},
        RefreshCase{"Mov9GoneAt2", "main2", true, K{{"puzzle9", I(2)}}, "mov9", "hidden"},
        RefreshCase{"Mov10Offered", "main2", true, K{{"puzzle11", I(1)}}, "mov10", "shown"},
        RefreshCase{"Mov10GoneOnceTheLockOpened", "main2", true, K{{"puzzle11", I(2)}}, "mov10", "hidden"},
        RefreshCase{"Mov11Offered", "main2", true, K{{"puzzle11", I(2)}}, "mov11", "shown"},
        RefreshCase{"Mov11GoneAt3", "main2", true, K{{"puzzle11", I(3)}}, "mov11", "hidden"},
        RefreshCase{"Mov12Offered", "main2", true, K{{"puzzle12", I(3)}}, "mov12", "shown"},
        RefreshCase{"Mov12GoneAt4", "main2", true, K{{"puzzle12", I(4)}}, "mov12", "hidden"},
        RefreshCase{"Mc12At1", "main2", true, K{{"puzzle12", I(1)}}, "mc12", "a1"},
        RefreshCase{"Mc12At3", "main2", true, K{{"puzzle12", I(3)}}, "mc12", "a2"},
        RefreshCase{"Mov13WhileTheAtticIsUnfinished", "main2", true,
             K{{"puzzle29", I(2)}, {"puzzle30", I(2)}, {"puzzle31", I(2)}, {"puzzle32", I(2)}, {"puzzle33", I(2)},
               {"puzzle36", I(2)}, {"puzzle34", I(4)}, {"puzzle59", I(1)}, {"puzzle60", I(1)}},
             "mov13", "shown"},
        RefreshCase{"Mov13GoneOnceTheAtticIsDone", "main2", true,
             K{{"puzzle29", I(2)}, {"puzzle30", I(2)}, {"puzzle31", I(2)}, {"puzzle32", I(2)}, {"puzzle33", I(2)},
               {"puzzle36", I(2)}, {"puzzle34", I(5)}, {"puzzle59", I(1)}, {"puzzle60", I(1)}},
             "mov13", "hidden"},
        RefreshCase{"Mov13MediumOffered", "main2", false, K{}, "mov13", "shown"},
        RefreshCase{"Mov13MediumGoneOnceItsFirstStepIsDone", "main2", false, K{{"puzzle13a", I(1)}}, "mov13", "hidden"},
        RefreshCase{"ClothLies", "main2", true, K{}, "cloth", "shown"},
        RefreshCase{"ClothTaken", "main2", true, K{{"puzzle46", I(1)}}, "cloth", "hidden"},
        RefreshCase{"Stick1Taken", "main2", true, K{{"puzzle47", I(1)}}, "stick1", "hidden"},
        RefreshCase{"GlueTaken", "main2", true, K{{"puzzle53", I(1)}}, "glue", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// The clips main2 and main4 are the exits behind the two doors. The study door counts 1 while it
// opens and 2 at rest, so the open rows use 2. For the kitchen, puzzle14 says that the lock is
// done and puzzle49 that the door has come to rest. Both are set in the open rows, because with
// puzzle14 alone the door would only begin to open by itself on entry.
INSTANTIATE_TEST_SUITE_P(
    Hall, RoomRefresh,
    ::testing::Values(RefreshCase{"StudyDoorClosed", "main3", true, K{}, "main2", "hidden"},
                      RefreshCase{"StudyDoorOpen", "main3", true, K{{"puzzle48", I(2)}}, "main2", "shown"},
                      RefreshCase{"StudyDoorPictureOpen", "main3", true, K{{"puzzle48", I(2)}}, "door", "a2"},
                      RefreshCase{"KitchenDoorClosed", "main3", true, K{}, "main4", "hidden"},
                      RefreshCase{"KitchenDoorOpen", "main3", true, K{{"puzzle14", I(1)}, {"puzzle49", I(1)}}, "main4", "shown"},
                      RefreshCase{"Mov14Offered", "main3", true, K{}, "mov14", "shown"},
                      RefreshCase{"Mov14GoneAt1", "main3", true, K{{"puzzle14", I(1)}, {"puzzle49", I(1)}}, "mov14", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// Several clips here answer to more than one counter. With puzzle18 at 1 the rat is on frame 1;
// puzzle22 at 1 puts it on frame 2, and either puzzle22 at 2 or puzzle23 at 1 hides it. The cat
// comes only at 3, which also hides mc16, and at 4 its item is gone. mov21 stays until puzzle21
// and puzzle21a are both 1. Route and mode matter too: mov22 needs hard mode without dynamicgame,
// and the exit main5 is open in medium mode with no counters set, but in hard mode takes puzzle52
// and puzzle50.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, RoomRefresh,
    ::testing::Values(
        RefreshCase{"Mov15GoneAt1", "main4", true, K{{"puzzle15", I(1)}}, "mov15", "hidden"},
        RefreshCase{"Mov16OnTheNoRoute", "main4", true, K{{"puzzle6", I(1)}}, "mov16", "shown"},
        RefreshCase{"Mov16NotOnTheYesRoute", "main4", true, K{{"puzzle6", I(1)}, {"dynamicgame", B(true)}}, "mov16", "hidden"},
        RefreshCase{"Mov16NotBeforeA6", "main4", true, K{}, "mov16", "hidden"},
        RefreshCase{"Mov16Done", "main4", true, K{{"puzzle6", I(1)}, {"puzzle16", I(1)}}, "mov16", "hidden"},
        RefreshCase{"Mov17GoneAt1", "main4", true, K{{"puzzle17", I(1)}}, "mov17", "hidden"},
        RefreshCase{"Mov18NeverInHardMode", "main4", true, K{}, "mov18", "hidden"},
        RefreshCase{"Mov18NotOnTheMediumYesRoute", "main4", false, K{}, "mov18", "hidden"},
        RefreshCase{"Mov19OnceTheBoxIsUnlocked", "main4", true, K{{"HidPuzvar", I(2)}}, "mov19", "shown"},
        RefreshCase{"Mov19NotBefore", "main4", true, K{{"HidPuzvar", I(1)}}, "mov19", "hidden"},
        RefreshCase{"Mov19Done", "main4", true, K{{"HidPuzvar", I(2)}, {"puzzle19", I(1)}}, "mov19", "hidden"},
        RefreshCase{"Mov20GoneAt1", "main4", true, K{{"puzzle20", I(1)}}, "mov20", "hidden"},
        RefreshCase{"Obj20GoneAt1", "main4", true, K{{"puzzle20", I(1)}}, "obj20", "hidden"},
        RefreshCase{"Mov21HalfDone", "main4", true, K{{"puzzle21", I(1)}}, "mov21", "shown"},
        RefreshCase{"Mov21Done", "main4", true, K{{"puzzle21", I(1)}, {"puzzle21a", I(1)}}, "mov21", "hidden"},
        RefreshCase{"Mov22OnceTheBoxIsOpen", "main4", true, K{{"puzzle17", I(1)}, {"puzzle22", I(3)}}, "mov22", "shown"},
        RefreshCase{"Mov22NotBefore", "main4", true, K{}, "mov22", "hidden"},
        RefreshCase{"Mov22DoneAt4", "main4", true, K{{"puzzle17", I(1)}, {"puzzle22", I(4)}}, "mov22", "hidden"},
        RefreshCase{"Mov22NotOnTheYesRoute", "main4", true, K{{"puzzle17", I(1)}, {"dynamicgame", B(true)}}, "mov22", "hidden"},
        RefreshCase{"Mov22NotOnTheMediumYesRoute", "main4", false, K{{"puzzle17", I(1)}}, "mov22", "hidden"},
        RefreshCase{"Mov23OnTheYesRoute", "main4", true, K{{"puzzle17", I(1)}, {"puzzle23", I(1)}, {"dynamicgame", B(true)}}, "mov23", "shown"},
        RefreshCase{"Mov23DoneAt2", "main4", true, K{{"puzzle17", I(1)}, {"puzzle23", I(2)}, {"dynamicgame", B(true)}}, "mov23", "hidden"},
        RefreshCase{"Mov23NotOnTheHardNoRoute", "main4", true, K{{"puzzle17", I(1)}}, "mov23", "hidden"},
        RefreshCase{"LivingRoomDoorClosed", "main4", true, K{}, "main5", "hidden"},
        RefreshCase{"LivingRoomDoorOpen", "main4", true, K{{"puzzle52", I(1)}, {"puzzle50", I(1)}}, "main5", "shown"},
        RefreshCase{"LivingRoomDoorOpenInMedium", "main4", false, K{}, "main5", "shown"},
        RefreshCase{"Mc16At1", "main4", true, K{{"puzzle16", I(1)}}, "mc16", "a2"},
        RefreshCase{"Mc16GoneOnceTheCatCame", "main4", true, K{{"puzzle16", I(1)}, {"puzzle22", I(3)}}, "mc16", "hidden"},
        RefreshCase{"Mc17At1", "main4", true, K{{"puzzle17", I(1)}}, "mc17", "a2"},
        RefreshCase{"Mc18OnceTheBoxIsOpen", "main4", true, K{{"puzzle17", I(1)}}, "mc18", "a2"},
        RefreshCase{"Mc18OnceA18IsDone", "main4", true, K{{"puzzle17", I(1)}, {"puzzle18", I(1)}}, "mc18", "a3"},
        RefreshCase{"Mc19At1", "main4", true, K{{"puzzle19", I(1)}}, "mc19", "a2"},
        RefreshCase{"PaperLies", "main4", true, K{{"puzzle19", I(1)}}, "mc19.paper", "shown"},
        RefreshCase{"PaperTaken", "main4", true, K{{"puzzle19", I(1)}, {"puzzle19a", I(1)}}, "mc19.paper", "hidden"},
        RefreshCase{"RatAbsent", "main4", true, K{}, "rat", "hidden"},
        RefreshCase{"RatCame", "main4", true, K{{"puzzle18", I(1)}}, "rat", "shown"},
        RefreshCase{"RatCameFirstFrame", "main4", true, K{{"puzzle18", I(1)}}, "rat", "1"},
        RefreshCase{"RatEats", "main4", true, K{{"puzzle18", I(1)}, {"puzzle22", I(1)}}, "rat", "2"},
        RefreshCase{"RatGoneForTheCat", "main4", true, K{{"puzzle18", I(1)}, {"puzzle22", I(2)}}, "rat", "hidden"},
        RefreshCase{"RatGoneForTheFood", "main4", true, K{{"puzzle18", I(1)}, {"puzzle23", I(1)}}, "rat", "hidden"},
        RefreshCase{"CatAbsent", "main4", true, K{{"puzzle22", I(2)}}, "cat", "hidden"},
        RefreshCase{"CatCame", "main4", true, K{{"puzzle22", I(3)}}, "cat", "shown"},
        RefreshCase{"CatsBowlFull", "main4", true, K{{"puzzle22", I(3)}}, "cat.obj22a", "shown"},
        RefreshCase{"CatsBowlTaken", "main4", true, K{{"puzzle22", I(4)}}, "cat.obj22a", "hidden"},
        RefreshCase{"RatFoodAbsent", "main4", true, K{}, "ratfood", "hidden"},
        RefreshCase{"RatFoodLies", "main4", true, K{{"puzzle23", I(1)}}, "ratfood", "shown"},
        RefreshCase{"RatFoodTaken", "main4", true, K{{"puzzle23", I(2)}}, "ratfood.obj23", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

// mc25 moves late: puzzle25 at 1 leaves it on its first frame, 2 brings a2, and 3 hides the item
// and the hotspot. The pieces in mc26 have a counter each, with puzzle26a for r1 and puzzle26g for
// r7. The row for r2 checks that one piece does not bring up its neighbour, and puzzle26 at 1
// shows the finished picture without any piece counter. In the puppy's row puzzle56 is already 1,
// so it must rest on a2 soon after entry instead of walking in.
INSTANTIATE_TEST_SUITE_P(
    LivingRoom, RoomRefresh,
    ::testing::Values(RefreshCase{"Mc24At1", "main5", true, K{{"puzzle24", I(1)}}, "mc24", "a2"},
                      RefreshCase{"Mov24At1", "main5", true, K{{"puzzle24", I(1)}}, "mov24", "shown"},
                      RefreshCase{"Mov24GoneAt2", "main5", true, K{{"puzzle24", I(2)}}, "mov24", "hidden"},
                      RefreshCase{"Obj24GoneAt2", "main5", true, K{{"puzzle24", I(2)}}, "mc24.obj24", "hidden"},
                      RefreshCase{"Mc25At1", "main5", true, K{{"puzzle25", I(1)}}, "mc25", "1"},
                      RefreshCase{"Mc25At2", "main5", true, K{{"puzzle25", I(2)}}, "mc25", "a2"},
                      RefreshCase{"Mov25GoneAt3", "main5", true, K{{"puzzle25", I(3)}}, "mov25", "hidden"},
                      RefreshCase{"Obj25GoneAt3", "main5", true, K{{"puzzle25", I(3)}}, "mc25.obj25", "hidden"},
                      RefreshCase{"Mc26NoPiece", "main5", true, K{}, "mc26.r1", "hidden"},
                      RefreshCase{"Mc26FirstPiece", "main5", true, K{{"puzzle26a", I(1)}}, "mc26.r1", "shown"},
                      RefreshCase{"Mc26OnlyTheFirstPiece", "main5", true, K{{"puzzle26a", I(1)}}, "mc26.r2", "hidden"},
                      RefreshCase{"Mc26LastPiece", "main5", true, K{{"puzzle26g", I(1)}}, "mc26.r7", "shown"},
                      RefreshCase{"Mc26Done", "main5", true, K{{"puzzle26", I(1)}}, "mc26", "a2"},
                      RefreshCase{"Mov26GoneAt1", "main5", true, K{{"puzzle26", I(1)}}, "mov26", "hidden"},
                      RefreshCase{"Mc27At1", "main5", true, K{{"puzzle27", I(1)}}, "mc27", "a2"},
                      RefreshCase{"Mov27At1", "main5", true, K{{"puzzle27", I(1)}}, "mov27", "shown"},
                      RefreshCase{"Mov27GoneAt2", "main5", true, K{{"puzzle27", I(2)}}, "mov27", "hidden"},
                      RefreshCase{"Mov28Always", "main5", true, K{{"puzzle24", I(2)}, {"puzzle25", I(3)}}, "mov28", "shown"},
                      RefreshCase{"RopeTaken", "main5", true, K{{"puzzle54", I(1)}}, "rope", "hidden"},
                      RefreshCase{"RopeLies", "main5", true, K{}, "rope", "shown"},
                      RefreshCase{"StickkTaken", "main5", true, K{{"puzzle55", I(1)}}, "stickk", "hidden"},
                      RefreshCase{"CdTaken", "main5", true, K{{"puzzle57", I(1)}}, "cd", "hidden"},
                      RefreshCase{"BrushTaken", "main5", true, K{{"puzzle61", I(1)}}, "brush", "hidden"},
                      RefreshCase{"PuppyArrived", "main5", true, K{{"puzzle3", I(6)}, {"puzzle56", I(1)}}, "puppy1", "a2"}),
    [](const auto& info) { return std::string(info.param.name); });

// An item inside a picture goes one step after it appears: puzzle34 at 4 rests on a5 with mov34
// still offered, since the item has yet to be taken, and 5 hides both. mov35 has no counter of its
// own number here; it goes when puzzle30 reaches 1, which also puts mc30 on a2. The loose things
// use a plain 0 or 1. The key is checked both lying and taken, so its "hidden" row cannot pass
// merely because the key never shows.
INSTANTIATE_TEST_SUITE_P(
    Attic, RoomRefresh,
    ::testing::Values(RefreshCase{"Mc29At1", "main6", true, K{{"puzzle29", I(1)}}, "mc29", "a2"},
                      RefreshCase{"Mov29GoneAt2", "main6", true, K{{"puzzle29", I(2)}}, "mov29", "hidden"},
                      RefreshCase{"Mc30At1", "main6", true, K{{"puzzle30", I(1)}}, "mc30", "a2"},
                      RefreshCase{"Mov31At1", "main6", true, K{{"puzzle31", I(1)}}, "mov31", "shown"},
                      RefreshCase{"Mov31GoneAt2", "main6", true, K{{"puzzle31", I(2)}}, "mov31", "hidden"},
                      RefreshCase{"Mc32At1", "main6", true, K{{"puzzle32", I(1)}}, "mc32", "a2"},
                      RefreshCase{"Obj32GoneAt2", "main6", true, K{{"puzzle32", I(2)}}, "mc32.obj32", "hidden"},
                      RefreshCase{"Mov33GoneAt2", "main6", true, K{{"puzzle33", I(2)}}, "mov33", "hidden"},
                      RefreshCase{"Obj33GoneAt2", "main6", true, K{{"puzzle33", I(2)}}, "mc33.obj33", "hidden"},
                      RefreshCase{"Mc34At1", "main6", true, K{{"puzzle34", I(1)}}, "mc34", "a2"},
                      RefreshCase{"Mc34At4", "main6", true, K{{"puzzle34", I(4)}}, "mc34", "a5"},
                      RefreshCase{"Mov34At4", "main6", true, K{{"puzzle34", I(4)}}, "mov34", "shown"},
                      RefreshCase{"Mov34GoneAt5", "main6", true, K{{"puzzle34", I(5)}}, "mov34", "hidden"},
                      RefreshCase{"Obj34GoneAt5", "main6", true, K{{"puzzle34", I(5)}}, "mc34.obj34", "hidden"},
                      RefreshCase{"Mov35Offered", "main6", true, K{}, "mov35", "shown"},
                      RefreshCase{"Mov35GoneOnceTheLockOpened", "main6", true, K{{"puzzle30", I(1)}}, "mov35", "hidden"},
                      RefreshCase{"Mc36At1", "main6", true, K{{"puzzle36", I(1)}}, "mc36", "a2"},
                      RefreshCase{"Obj36GoneAt2", "main6", true, K{{"puzzle36", I(2)}}, "mc36.obj36", "hidden"},
                      RefreshCase{"Mov36GoneAt2", "main6", true, K{{"puzzle36", I(2)}}, "mov36", "hidden"},
                      RefreshCase{"KnobTaken", "main6", true, K{{"puzzle58", I(1)}}, "knob", "hidden"},
                      RefreshCase{"Glue1Taken", "main6", true, K{{"puzzle59", I(1)}}, "glue1", "hidden"},
                      RefreshCase{"KeyLies", "main6", true, K{}, "key", "shown"},
                      RefreshCase{"KeyTaken", "main6", true, K{{"puzzle60", I(1)}}, "key", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
