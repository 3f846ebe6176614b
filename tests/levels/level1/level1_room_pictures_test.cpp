// Level 1's rooms entered with a panel left part way: each room clip that pictures a panel's
// progress shows the step its counter has reached, and the item a panel gives leaves the room's
// picture only once it is taken.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// What one clip of the room must look like. The fields are filled in order, so a row that asks for
// a frame has to write an empty label before it, as {"rat", true, "", 1} does.
struct Look {
  const char* path;
  bool shown;
  const char* label = "";  // the clip's label, where it says one
  // Frames count from 1, so 0 is free to mean that the frame is not checked.
  int frame = 0;           // or its frame
};
// One entry into a room and all that is looked at there. Several looks share one start, so a
// picture, its item and its hotspot are checked against the same counters.
struct PictureCase {
  const char* name;
  const char* room;
  // Counters and route flags given to start() before the room is looked at.
  std::vector<std::pair<const char*, Value>> keys;
  std::vector<Look> looks;
};
// GoogleTest finds this overload through the namespace of PictureCase and prints the row's name;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }
struct RoomPicture : Level1Test, ::testing::WithParamInterface<PictureCase> {};

// Nothing is tapped here: the picture has to follow from the counters alone, as it must when a
// player comes back to a half-done room.
TEST_P(RoomPicture, ShowsThePanelsProgress) {
  const PictureCase& c = GetParam();
  start(c.room, c.keys);
  g.wait(500);
  for (const Look& l : c.looks) {
    // Each look runs through the same lines, so the path is added to a failure to tell which clip
    // it was.
    SCOPED_TRACE(l.path);
    auto clip = at(l.path);
    // Ends the whole case, later looks included, because the checks below would go through a null
    // pointer.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->visibleOnStage(), l.shown);
    // An empty label starts with the terminating zero, which skips the check.
    if (*l.label) {
      EXPECT_EQ(clip->currentLabel(), l.label);
    }
    if (l.frame) {
      EXPECT_EQ(clip->currentFrame(), l.frame);
    }
  }
}

// Short names for the counter values in the rows below; they have to stand before the table that
// uses them.
const Value one(1), two(2), three(3), four(4), five(5);

// For mc34 the label runs one ahead of the counter: puzzle34 at 3 rests on a4 and at 4 on a5,
// where the item lies and mov34 is still offered; at 5 both are hidden. The two route rows differ
// only in dynamicgame, which swaps mov22 and mov16 for mov23. A new row needs a name of its own
// made of letters, digits or underscores, since the name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Level1, RoomPicture,
    ::testing::Values(
        // main4's hotspots by route: the box's panel opens only from the shelf's.
        PictureCase{"KitchenOnTheNoRoute", "main4", {{"puzzle17", one}, {"puzzle6", one}},
                    {{"mov18", false}, {"mov22", true}, {"mov23", false}, {"mov16", true}}},
        PictureCase{"KitchenOnTheYesRoute", "main4", {{"puzzle17", one}, {"puzzle6", one}, {"dynamicgame", Value(true)}},
                    {{"mov18", false}, {"mov22", false}, {"mov23", true}, {"mov16", false}}},
        // main4: the shelf, the box, the rat, the cat and its food.
        PictureCase{"ShelfClimbed", "main4", {{"puzzle17", one}}, {{"mc17", true, "a2"}, {"mc18", true, "a2"}}},
        PictureCase{"BoxFallen", "main4", {{"puzzle17", one}, {"puzzle18", one}},
                    {{"mc18", true, "a3"}, {"rat", true, "", 1}, {"cat", false}}},
        PictureCase{"RatFed", "main4", {{"puzzle17", one}, {"puzzle18", one}, {"puzzle22", one}},
                    {{"rat", true, "", 2}, {"cat", false}}},
        PictureCase{"RatGone", "main4", {{"puzzle17", one}, {"puzzle18", one}, {"puzzle22", two}},
                    {{"rat", false}, {"cat", false}}},
        PictureCase{"CatCome", "main4", {{"puzzle17", one}, {"puzzle18", one}, {"puzzle22", three}},
                    {{"cat", true}, {"cat.obj22a", true}}},
        PictureCase{"CatsItemTaken", "main4", {{"puzzle17", one}, {"puzzle18", one}, {"puzzle22", four}},
                    {{"cat", true}, {"cat.obj22a", false}}},
        PictureCase{"CatFoodDown", "main4", {{"puzzle17", one}, {"puzzle23", one}, {"dynamicgame", Value(true)}},
                    {{"ratfood", true}, {"ratfood.obj23", true}, {"rat", false}}},
        PictureCase{"CatFoodTaken", "main4", {{"puzzle17", one}, {"puzzle23", two}, {"dynamicgame", Value(true)}},
                    {{"ratfood", true}, {"ratfood.obj23", false}}},
        PictureCase{"BlanketOff", "main4", {{"puzzle6", one}, {"puzzle16", one}}, {{"mc16", true, "a2"}}},
        PictureCase{"BlanketGoneWithTheCat", "main4", {{"puzzle6", one}, {"puzzle16", one}, {"puzzle22", three}},
                    {{"mc16", false}}},
        // main5: the saucer, the box of pieces, the puppy's paper.
        PictureCase{"SaucerOpened", "main5", {{"puzzle24", one}},
                    {{"mc24", true, "a2"}, {"mc24.obj24", true}, {"mov24", true}}},
        PictureCase{"SaucerPieceTaken", "main5", {{"puzzle24", two}}, {{"mc24.obj24", false}, {"mov24", false}}},
        PictureCase{"BoxHalfOpen", "main5", {{"puzzle25", one}}, {{"mc25", true, "a1"}, {"mov25", true}}},
        PictureCase{"BoxOpen", "main5", {{"puzzle25", two}},
                    {{"mc25", true, "a2"}, {"mc25.obj25", true}, {"mov25", true}}},
        PictureCase{"BoxEmptied", "main5", {{"puzzle25", three}}, {{"mc25.obj25", false}, {"mov25", false}}},
        PictureCase{"BellStarted", "main5", {{"puzzle27", one}}, {{"mc27", true, "a2"}, {"mov27", true}}},
        PictureCase{"BellDone", "main5", {{"puzzle27", two}}, {{"mov27", false}}},
        // main6: the coat, the lamp, the books, the closed book.
        PictureCase{"CoatSearched", "main6", {{"puzzle32", one}},
                    {{"mc32", true, "a2"}, {"mc32.obj32", true}, {"mov32", true}}},
        PictureCase{"CoatsKeyTaken", "main6", {{"puzzle32", two}}, {{"mc32.obj32", false}, {"mov32", false}}},
        PictureCase{"LampDown", "main6", {{"puzzle33", one}}, {{"mc33", true, "a2"}, {"mc33.obj33", true}}},
        PictureCase{"LampsShankTaken", "main6", {{"puzzle33", two}}, {{"mc33.obj33", false}, {"mov33", false}}},
        PictureCase{"BooksThreeMoved", "main6", {{"puzzle34", three}}, {{"mc34", true, "a4"}, {"mov34", true}}},
        PictureCase{"BooksAllMoved", "main6", {{"puzzle34", four}},
                    {{"mc34", true, "a5"}, {"mc34.obj34", true}, {"mov34", true}}},
        PictureCase{"BooksBowTaken", "main6", {{"puzzle34", five}}, {{"mc34.obj34", false}, {"mov34", false}}},
        PictureCase{"BookOpened", "main6", {{"puzzle36", one}}, {{"mc36", true, "a2"}, {"mc36.obj36", true}}},
        PictureCase{"BooksPinTaken", "main6", {{"puzzle36", two}}, {{"mc36.obj36", false}, {"mov36", false}}},
        PictureCase{"KnobOff", "main6", {{"puzzle29", one}}, {{"mc29", true, "a2"}, {"mov29", true}}},
        PictureCase{"KnobsPartTaken", "main6", {{"puzzle29", two}}, {{"mov29", false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
