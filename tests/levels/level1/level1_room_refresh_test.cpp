// What each room of level 1 shows when it is entered with the counters of a record: which
// hotspots, exits and pick-ups are offered, and which stage each room picture rests on.
#include <string_view>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct Look {
  const char* name;
  const char* room;
  bool hard;
  std::vector<std::pair<const char*, Value>> keys;
  const char* clip;
  // "shown", "hidden", a label ("a2") or a frame number ("2").
  const char* want;
};
void PrintTo(const Look& c, std::ostream* os) { *os << c.name; }
struct RoomRefresh : Level1Test, ::testing::WithParamInterface<Look> {};

TEST_P(RoomRefresh, ShowsWhatTheCountersHaveReached) {
  const Look& c = GetParam();
  ObjectPtr record = savedRecord({{"labelname", Value(c.room)}, {"_Hardmode", Value(c.hard)},
                                  {"_Mediummode", Value(!c.hard)}, {"puzzle38", Value(15)}, {"task1", Value(1)}});
  for (const auto& [k, v] : c.keys) record->set(k, v);
  level = g.resume<level1::Vgamecontainer1>(1, record, !c.hard);
  ASSERT_TRUE(level);
  g.wait(100);
  ASSERT_EQ(level->gameMc->currentLabel(), c.room);
  MovieClipPtr clip = at(c.clip);
  ASSERT_TRUE(clip) << c.clip;
  std::string_view want = c.want;
  if (want == "shown" || want == "hidden") {
    EXPECT_EQ(clip->visible(), want == "shown");
  } else if (want[0] == 'a') {
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentLabel(), want);
  } else {
    EXPECT_EQ(clip->currentFrame(), std::stoi(std::string(want)));
  }
}

using K = std::vector<std::pair<const char*, Value>>;
Value I(int v) { return Value(v); }
Value B(bool v) { return Value(v); }

INSTANTIATE_TEST_SUITE_P(
    Bedroom, RoomRefresh,
    ::testing::Values(
        Look{"Mov1Offered", "main1", true, K{{"puzzle1", I(1)}}, "mov1", "shown"},
        Look{"Mov1GoneAt2", "main1", true, K{{"puzzle1", I(2)}}, "mov1", "hidden"},
        Look{"Mov2Offered", "main1", true, K{{"puzzle2", I(4)}}, "mov2", "shown"},
        Look{"Mov2GoneAt5", "main1", true, K{{"puzzle2", I(5)}}, "mov2", "hidden"},
        Look{"Mov3Offered", "main1", true, K{{"puzzle3", I(5)}}, "mov3", "shown"},
        Look{"Mov3GoneAt6", "main1", true, K{{"puzzle3", I(6)}, {"puzzle45", I(2)}}, "mov3", "hidden"},
        Look{"Mov4Offered", "main1", true, K{}, "mov4", "shown"},
        Look{"Mov4GoneAt1", "main1", true, K{{"puzzle4", I(1)}}, "mov4", "hidden"},
        Look{"Obj4GoneAt1", "main1", true, K{{"puzzle4", I(1)}}, "obj4", "hidden"},
        Look{"Mov5OnTheYesRoute", "main1", true, K{{"dynamicgame", B(true)}}, "mov5", "shown"},
        Look{"Mov5DoneOnTheYesRoute", "main1", true, K{{"dynamicgame", B(true)}, {"puzzle5", I(1)}}, "mov5", "hidden"},
        Look{"Mov5NotOnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}}, "mov5", "hidden"},
        Look{"Obj5GoneAt1", "main1", true, K{{"dynamicgame", B(true)}, {"puzzle5", I(1)}}, "obj5", "hidden"},
        Look{"Mov6OnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}}, "mov6", "shown"},
        Look{"Mov6NotBeforeTheAnswer", "main1", true, K{}, "mov6", "hidden"},
        Look{"Mov6DoneOnTheNoRoute", "main1", true, K{{"puzzle62", I(1)}, {"puzzle6", I(1)}}, "mov6", "hidden"},
        Look{"Mov6NotOnTheYesRoute", "main1", true, K{{"puzzle62", I(1)}, {"dynamicgame", B(true)}}, "mov6", "hidden"},
        Look{"Obj6GoneAt1", "main1", true, K{{"puzzle62", I(1)}, {"puzzle6", I(1)}}, "obj6", "hidden"},
        Look{"Mov7OnceTheBookIsRead", "main1", true, K{{"ipuzzle6", I(2)}, {"puzzle8", I(1)}}, "mov7", "shown"},
        Look{"Mov7NotBefore", "main1", true, K{{"ipuzzle6", I(1)}}, "mov7", "hidden"},
        Look{"Mov7GoneOnceTheLockOpened", "main1", true, K{{"ipuzzle6", I(2)}, {"puzzle8", I(2)}}, "mov7", "hidden"},
        Look{"Mov8OnceTheChairStands", "main1", true, K{{"puzzle44", I(1)}, {"puzzle8", I(2)}}, "mov8", "shown"},
        Look{"Mov8NotWithoutTheChair", "main1", true, K{}, "mov8", "hidden"},
        Look{"Mov8GoneAt3", "main1", true, K{{"puzzle44", I(1)}, {"puzzle8", I(3)}}, "mov8", "hidden"},
        Look{"Mov8MediumOnceTheBookIsRead", "main1", false, K{{"ipuzzle6", I(2)}}, "mov8", "shown"},
        Look{"Mov8MediumNotBefore", "main1", false, K{}, "mov8", "hidden"},
        Look{"StoolWithTheChair", "main1", true, K{{"puzzle44", I(1)}}, "stool", "a2"},
        Look{"Mc7First", "main1", true, K{}, "mc7", "1"},
        Look{"Mc7Done", "main1", true, K{{"puzzle7", I(1)}}, "mc7", "a2"},
        Look{"Mc2At1", "main1", true, K{{"puzzle2", I(1)}}, "mc2", "a2"},
        Look{"Mc2At4", "main1", true, K{{"puzzle2", I(4)}}, "mc2", "a5"},
        Look{"Mc2At5", "main1", true, K{{"puzzle2", I(5)}}, "mc2", "a6"},
        Look{"Mc2WithTheDogFed", "main1", true, K{{"puzzle2", I(5)}, {"puzzle3", I(2)}, {"puzzle45", I(1)}}, "mc2", "a7"},
        Look{"Mc3At1", "main1", true, K{{"puzzle3", I(1)}}, "mc3", "a2"},
        Look{"Mc3At3BeforeTheBowl", "main1", true, K{{"puzzle3", I(3)}, {"puzzle2", I(4)}}, "mc3", "a3"},
        Look{"Mc3At3AfterTheFirstWalk", "main1", true, K{{"puzzle3", I(3)}, {"puzzle2", I(5)}, {"puzzle45", I(1)}}, "mc3", "a4"},
        Look{"Mc3At5", "main1", true, K{{"puzzle3", I(5)}, {"puzzle2", I(5)}, {"puzzle45", I(1)}}, "mc3", "a6"},
        Look{"Mc3DogGone", "main1", true, K{{"puzzle3", I(6)}, {"puzzle2", I(5)}, {"puzzle45", I(2)}}, "mc3", "a7"},
        Look{"Obj3GoneWithTheDog", "main1", true, K{{"puzzle3", I(6)}, {"puzzle2", I(5)}, {"puzzle45", I(2)}}, "mc3.obj3", "hidden"},
        Look{"BowlLies", "main1", true, K{}, "bowl", "shown"},
        Look{"BowlTaken", "main1", true, K{{"puzzle40", I(1)}}, "bowl", "hidden"},
        Look{"TowelTaken", "main1", true, K{{"puzzle41", I(1)}}, "towel", "hidden"},
        Look{"ChairTaken", "main1", true, K{{"puzzle42", I(1)}}, "chair", "hidden"},
        Look{"StickTaken", "main1", true, K{{"puzzle43", I(1)}}, "stick", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Study, RoomRefresh,
    ::testing::Values(
        Look{"Mov9Offered", "main2", true, K{{"puzzle9", I(1)}}, "mov9", "shown"},
        Look{"Mov9GoneAt2", "main2", true, K{{"puzzle9", I(2)}}, "mov9", "hidden"},
        Look{"Mov10Offered", "main2", true, K{{"puzzle11", I(1)}}, "mov10", "shown"},
        Look{"Mov10GoneOnceTheLockOpened", "main2", true, K{{"puzzle11", I(2)}}, "mov10", "hidden"},
        Look{"Mov11Offered", "main2", true, K{{"puzzle11", I(2)}}, "mov11", "shown"},
        Look{"Mov11GoneAt3", "main2", true, K{{"puzzle11", I(3)}}, "mov11", "hidden"},
        Look{"Mov12Offered", "main2", true, K{{"puzzle12", I(3)}}, "mov12", "shown"},
        Look{"Mov12GoneAt4", "main2", true, K{{"puzzle12", I(4)}}, "mov12", "hidden"},
        Look{"Mc12At1", "main2", true, K{{"puzzle12", I(1)}}, "mc12", "a1"},
        Look{"Mc12At3", "main2", true, K{{"puzzle12", I(3)}}, "mc12", "a2"},
        Look{"Mov13WhileTheAtticIsUnfinished", "main2", true,
             K{{"puzzle29", I(2)}, {"puzzle30", I(2)}, {"puzzle31", I(2)}, {"puzzle32", I(2)}, {"puzzle33", I(2)},
               {"puzzle36", I(2)}, {"puzzle34", I(4)}, {"puzzle59", I(1)}, {"puzzle60", I(1)}},
             "mov13", "shown"},
        Look{"Mov13GoneOnceTheAtticIsDone", "main2", true,
             K{{"puzzle29", I(2)}, {"puzzle30", I(2)}, {"puzzle31", I(2)}, {"puzzle32", I(2)}, {"puzzle33", I(2)},
               {"puzzle36", I(2)}, {"puzzle34", I(5)}, {"puzzle59", I(1)}, {"puzzle60", I(1)}},
             "mov13", "hidden"},
        Look{"Mov13MediumOffered", "main2", false, K{}, "mov13", "shown"},
        Look{"Mov13MediumGoneOnceItsFirstStepIsDone", "main2", false, K{{"puzzle13a", I(1)}}, "mov13", "hidden"},
        Look{"ClothLies", "main2", true, K{}, "cloth", "shown"},
        Look{"ClothTaken", "main2", true, K{{"puzzle46", I(1)}}, "cloth", "hidden"},
        Look{"Stick1Taken", "main2", true, K{{"puzzle47", I(1)}}, "stick1", "hidden"},
        Look{"GlueTaken", "main2", true, K{{"puzzle53", I(1)}}, "glue", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Hall, RoomRefresh,
    ::testing::Values(Look{"StudyDoorClosed", "main3", true, K{}, "main2", "hidden"},
                      Look{"StudyDoorOpen", "main3", true, K{{"puzzle48", I(2)}}, "main2", "shown"},
                      Look{"StudyDoorPictureOpen", "main3", true, K{{"puzzle48", I(2)}}, "door", "a2"},
                      Look{"KitchenDoorClosed", "main3", true, K{}, "main4", "hidden"},
                      Look{"KitchenDoorOpen", "main3", true, K{{"puzzle14", I(1)}, {"puzzle49", I(1)}}, "main4", "shown"},
                      Look{"Mov14Offered", "main3", true, K{}, "mov14", "shown"},
                      Look{"Mov14GoneAt1", "main3", true, K{{"puzzle14", I(1)}, {"puzzle49", I(1)}}, "mov14", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Kitchen, RoomRefresh,
    ::testing::Values(
        Look{"Mov15GoneAt1", "main4", true, K{{"puzzle15", I(1)}}, "mov15", "hidden"},
        Look{"Mov16OnTheNoRoute", "main4", true, K{{"puzzle6", I(1)}}, "mov16", "shown"},
        Look{"Mov16NotOnTheYesRoute", "main4", true, K{{"puzzle6", I(1)}, {"dynamicgame", B(true)}}, "mov16", "hidden"},
        Look{"Mov16NotBeforeA6", "main4", true, K{}, "mov16", "hidden"},
        Look{"Mov16Done", "main4", true, K{{"puzzle6", I(1)}, {"puzzle16", I(1)}}, "mov16", "hidden"},
        Look{"Mov17GoneAt1", "main4", true, K{{"puzzle17", I(1)}}, "mov17", "hidden"},
        Look{"Mov18NeverInHardMode", "main4", true, K{}, "mov18", "hidden"},
        Look{"Mov18NotOnTheMediumYesRoute", "main4", false, K{}, "mov18", "hidden"},
        Look{"Mov19OnceTheBoxIsUnlocked", "main4", true, K{{"HidPuzvar", I(2)}}, "mov19", "shown"},
        Look{"Mov19NotBefore", "main4", true, K{{"HidPuzvar", I(1)}}, "mov19", "hidden"},
        Look{"Mov19Done", "main4", true, K{{"HidPuzvar", I(2)}, {"puzzle19", I(1)}}, "mov19", "hidden"},
        Look{"Mov20GoneAt1", "main4", true, K{{"puzzle20", I(1)}}, "mov20", "hidden"},
        Look{"Obj20GoneAt1", "main4", true, K{{"puzzle20", I(1)}}, "obj20", "hidden"},
        Look{"Mov21HalfDone", "main4", true, K{{"puzzle21", I(1)}}, "mov21", "shown"},
        Look{"Mov21Done", "main4", true, K{{"puzzle21", I(1)}, {"puzzle21a", I(1)}}, "mov21", "hidden"},
        Look{"Mov22OnceTheBoxIsOpen", "main4", true, K{{"puzzle17", I(1)}, {"puzzle22", I(3)}}, "mov22", "shown"},
        Look{"Mov22NotBefore", "main4", true, K{}, "mov22", "hidden"},
        Look{"Mov22DoneAt4", "main4", true, K{{"puzzle17", I(1)}, {"puzzle22", I(4)}}, "mov22", "hidden"},
        Look{"Mov22NotOnTheYesRoute", "main4", true, K{{"puzzle17", I(1)}, {"dynamicgame", B(true)}}, "mov22", "hidden"},
        Look{"Mov22NotOnTheMediumYesRoute", "main4", false, K{{"puzzle17", I(1)}}, "mov22", "hidden"},
        Look{"Mov23OnTheYesRoute", "main4", true, K{{"puzzle17", I(1)}, {"puzzle23", I(1)}, {"dynamicgame", B(true)}}, "mov23", "shown"},
        Look{"Mov23DoneAt2", "main4", true, K{{"puzzle17", I(1)}, {"puzzle23", I(2)}, {"dynamicgame", B(true)}}, "mov23", "hidden"},
        Look{"Mov23NotOnTheHardNoRoute", "main4", true, K{{"puzzle17", I(1)}}, "mov23", "hidden"},
        Look{"LivingRoomDoorClosed", "main4", true, K{}, "main5", "hidden"},
        Look{"LivingRoomDoorOpen", "main4", true, K{{"puzzle52", I(1)}, {"puzzle50", I(1)}}, "main5", "shown"},
        Look{"LivingRoomDoorOpenInMedium", "main4", false, K{}, "main5", "shown"},
        Look{"Mc16At1", "main4", true, K{{"puzzle16", I(1)}}, "mc16", "a2"},
        Look{"Mc16GoneOnceTheCatCame", "main4", true, K{{"puzzle16", I(1)}, {"puzzle22", I(3)}}, "mc16", "hidden"},
        Look{"Mc17At1", "main4", true, K{{"puzzle17", I(1)}}, "mc17", "a2"},
        Look{"Mc18OnceTheBoxIsOpen", "main4", true, K{{"puzzle17", I(1)}}, "mc18", "a2"},
        Look{"Mc18OnceA18IsDone", "main4", true, K{{"puzzle17", I(1)}, {"puzzle18", I(1)}}, "mc18", "a3"},
        Look{"Mc19At1", "main4", true, K{{"puzzle19", I(1)}}, "mc19", "a2"},
        Look{"PaperLies", "main4", true, K{{"puzzle19", I(1)}}, "mc19.paper", "shown"},
        Look{"PaperTaken", "main4", true, K{{"puzzle19", I(1)}, {"puzzle19a", I(1)}}, "mc19.paper", "hidden"},
        Look{"RatAbsent", "main4", true, K{}, "rat", "hidden"},
        Look{"RatCame", "main4", true, K{{"puzzle18", I(1)}}, "rat", "shown"},
        Look{"RatCameFirstFrame", "main4", true, K{{"puzzle18", I(1)}}, "rat", "1"},
        Look{"RatEats", "main4", true, K{{"puzzle18", I(1)}, {"puzzle22", I(1)}}, "rat", "2"},
        Look{"RatGoneForTheCat", "main4", true, K{{"puzzle18", I(1)}, {"puzzle22", I(2)}}, "rat", "hidden"},
        Look{"RatGoneForTheFood", "main4", true, K{{"puzzle18", I(1)}, {"puzzle23", I(1)}}, "rat", "hidden"},
        Look{"CatAbsent", "main4", true, K{{"puzzle22", I(2)}}, "cat", "hidden"},
        Look{"CatCame", "main4", true, K{{"puzzle22", I(3)}}, "cat", "shown"},
        Look{"CatsBowlFull", "main4", true, K{{"puzzle22", I(3)}}, "cat.obj22a", "shown"},
        Look{"CatsBowlTaken", "main4", true, K{{"puzzle22", I(4)}}, "cat.obj22a", "hidden"},
        Look{"RatFoodAbsent", "main4", true, K{}, "ratfood", "hidden"},
        Look{"RatFoodLies", "main4", true, K{{"puzzle23", I(1)}}, "ratfood", "shown"},
        Look{"RatFoodTaken", "main4", true, K{{"puzzle23", I(2)}}, "ratfood.obj23", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    LivingRoom, RoomRefresh,
    ::testing::Values(Look{"Mc24At1", "main5", true, K{{"puzzle24", I(1)}}, "mc24", "a2"},
                      Look{"Mov24At1", "main5", true, K{{"puzzle24", I(1)}}, "mov24", "shown"},
                      Look{"Mov24GoneAt2", "main5", true, K{{"puzzle24", I(2)}}, "mov24", "hidden"},
                      Look{"Obj24GoneAt2", "main5", true, K{{"puzzle24", I(2)}}, "mc24.obj24", "hidden"},
                      Look{"Mc25At1", "main5", true, K{{"puzzle25", I(1)}}, "mc25", "1"},
                      Look{"Mc25At2", "main5", true, K{{"puzzle25", I(2)}}, "mc25", "a2"},
                      Look{"Mov25GoneAt3", "main5", true, K{{"puzzle25", I(3)}}, "mov25", "hidden"},
                      Look{"Obj25GoneAt3", "main5", true, K{{"puzzle25", I(3)}}, "mc25.obj25", "hidden"},
                      Look{"Mc26NoPiece", "main5", true, K{}, "mc26.r1", "hidden"},
                      Look{"Mc26FirstPiece", "main5", true, K{{"puzzle26a", I(1)}}, "mc26.r1", "shown"},
                      Look{"Mc26OnlyTheFirstPiece", "main5", true, K{{"puzzle26a", I(1)}}, "mc26.r2", "hidden"},
                      Look{"Mc26LastPiece", "main5", true, K{{"puzzle26g", I(1)}}, "mc26.r7", "shown"},
                      Look{"Mc26Done", "main5", true, K{{"puzzle26", I(1)}}, "mc26", "a2"},
                      Look{"Mov26GoneAt1", "main5", true, K{{"puzzle26", I(1)}}, "mov26", "hidden"},
                      Look{"Mc27At1", "main5", true, K{{"puzzle27", I(1)}}, "mc27", "a2"},
                      Look{"Mov27At1", "main5", true, K{{"puzzle27", I(1)}}, "mov27", "shown"},
                      Look{"Mov27GoneAt2", "main5", true, K{{"puzzle27", I(2)}}, "mov27", "hidden"},
                      Look{"Mov28Always", "main5", true, K{{"puzzle24", I(2)}, {"puzzle25", I(3)}}, "mov28", "shown"},
                      Look{"RopeTaken", "main5", true, K{{"puzzle54", I(1)}}, "rope", "hidden"},
                      Look{"RopeLies", "main5", true, K{}, "rope", "shown"},
                      Look{"StickkTaken", "main5", true, K{{"puzzle55", I(1)}}, "stickk", "hidden"},
                      Look{"CdTaken", "main5", true, K{{"puzzle57", I(1)}}, "cd", "hidden"},
                      Look{"BrushTaken", "main5", true, K{{"puzzle61", I(1)}}, "brush", "hidden"},
                      Look{"PuppyArrived", "main5", true, K{{"puzzle3", I(6)}, {"puzzle56", I(1)}}, "puppy1", "a2"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Attic, RoomRefresh,
    ::testing::Values(Look{"Mc29At1", "main6", true, K{{"puzzle29", I(1)}}, "mc29", "a2"},
                      Look{"Mov29GoneAt2", "main6", true, K{{"puzzle29", I(2)}}, "mov29", "hidden"},
                      Look{"Mc30At1", "main6", true, K{{"puzzle30", I(1)}}, "mc30", "a2"},
                      Look{"Mov31At1", "main6", true, K{{"puzzle31", I(1)}}, "mov31", "shown"},
                      Look{"Mov31GoneAt2", "main6", true, K{{"puzzle31", I(2)}}, "mov31", "hidden"},
                      Look{"Mc32At1", "main6", true, K{{"puzzle32", I(1)}}, "mc32", "a2"},
                      Look{"Obj32GoneAt2", "main6", true, K{{"puzzle32", I(2)}}, "mc32.obj32", "hidden"},
                      Look{"Mov33GoneAt2", "main6", true, K{{"puzzle33", I(2)}}, "mov33", "hidden"},
                      Look{"Obj33GoneAt2", "main6", true, K{{"puzzle33", I(2)}}, "mc33.obj33", "hidden"},
                      Look{"Mc34At1", "main6", true, K{{"puzzle34", I(1)}}, "mc34", "a2"},
                      Look{"Mc34At4", "main6", true, K{{"puzzle34", I(4)}}, "mc34", "a5"},
                      Look{"Mov34At4", "main6", true, K{{"puzzle34", I(4)}}, "mov34", "shown"},
                      Look{"Mov34GoneAt5", "main6", true, K{{"puzzle34", I(5)}}, "mov34", "hidden"},
                      Look{"Obj34GoneAt5", "main6", true, K{{"puzzle34", I(5)}}, "mc34.obj34", "hidden"},
                      Look{"Mov35Offered", "main6", true, K{}, "mov35", "shown"},
                      Look{"Mov35GoneOnceTheLockOpened", "main6", true, K{{"puzzle30", I(1)}}, "mov35", "hidden"},
                      Look{"Mc36At1", "main6", true, K{{"puzzle36", I(1)}}, "mc36", "a2"},
                      Look{"Obj36GoneAt2", "main6", true, K{{"puzzle36", I(2)}}, "mc36.obj36", "hidden"},
                      Look{"Mov36GoneAt2", "main6", true, K{{"puzzle36", I(2)}}, "mov36", "hidden"},
                      Look{"KnobTaken", "main6", true, K{{"puzzle58", I(1)}}, "knob", "hidden"},
                      Look{"Glue1Taken", "main6", true, K{{"puzzle59", I(1)}}, "glue1", "hidden"},
                      Look{"KeyLies", "main6", true, K{}, "key", "shown"},
                      Look{"KeyTaken", "main6", true, K{{"puzzle60", I(1)}}, "key", "hidden"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
