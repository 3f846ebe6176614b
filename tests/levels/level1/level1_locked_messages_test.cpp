// Level 1's locked targets: a tap on the message area of a step that waits shows that step's
// message, at each value of its counter below the bound, and nothing once the step is done.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// One tap on one message area, with the counter values that put its step in the state to test.
struct LockedCase {
  const char* view;
  const char* room;
  const char* area;  // the message area, from the overlay `panell`
  const char* counter;
  int value;
  // Serves twice: it is the frame of `Mtxt` and, with 20 added, the number of the level text, so
  // message 30 expects `txt50`.
  int message;  // 0: no message
  RecordKeys extra = {};  // other counters the step waits on
};
// Leaves out `extra`, so the two a8 rows print alike; the test name tells them apart.
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.view << " " << c.counter << " " << c.value; }
struct LockedMessage : Level1Test, ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedMessage, ShowsTheStepsMessageOnlyWhileItWaits) {
  const LockedCase& c = GetParam();
  // `HidPuzvar` 2 is the hidden box already open. It is set for every row, so the a19 row needn't
  // list it.
  RecordKeys keys = {{c.counter, Value(c.value)}, {"HidPuzvar", Value(2)}};
  keys.insert(keys.end(), c.extra.begin(), c.extra.end());
  start(c.room, keys);
  const std::string view = c.view;
  if (view.starts_with("iner")) {
    // Windows open by their full label, panels by the number after the "a": "a19" calls
    // `phitfun(19)`.
    level->viewSteps().openWindow(view);
  } else {
    level->roomsPart().phitfun(std::stoi(view.substr(1)));
  }
  g.wait(2000);
  // Checked before the area is looked up, so a view that failed to open can't pass as a step that
  // shows no message.
  ASSERT_EQ(at("panell")->currentLabel(), view);
  auto area = at(std::string("panell.") + c.area);
  // A finished step may have its area hidden or gone, which is fine for a row with message 0: it
  // then passes without a tap. Rows that expect a message require the area further down.
  const bool tappable = area && area->visibleOnStage();
  if (tappable) {
    g.tap(area);
    g.wait(50);
  }
  if (c.message == 0) {
    // The frame is read only when the check fails, that is, when `Mtxt` is there to be read.
    EXPECT_FALSE(shown("Mtxt")) << "message " << at("Mtxt")->currentFrame();
  } else {
    ASSERT_TRUE(tappable);
    ASSERT_TRUE(shown("Mtxt"));
    EXPECT_EQ(at("Mtxt")->currentFrame(), c.message);
    // The frame alone would not show that the words were filled in, so the text itself is compared
    // with the level's table.
    auto words = level->gameMc->findAs<TextField>("Mtxt.lang_box.Txtbox1");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), level->texts().levelText("txt" + std::to_string(20 + c.message)));
  }
}

// Many areas come as a pair: a row where the step waits and one where it no longer does. Usually
// the step's own counter moves on, as a24 at 0 gives 22 and at 1 nothing. For a8 and a11 the
// counter stays at 1 and another one, in `extra`, ends the wait: `puzzle7` at 2 silences a8. The
// later a3 rows use `extra` the other way, to meet earlier conditions so that the message of the
// step under test is the one shown.
INSTANTIATE_TEST_SUITE_P(
    Level1, LockedMessage,
    ::testing::Values(LockedCase{"a2", "main1", "n2.mc2.objtext", "puzzle2", 0, 30},
                      LockedCase{"a2", "main1", "n2.mc2.objtext", "puzzle2", 1, 11},
                      LockedCase{"a2", "main1", "n2.mc2.objtext", "puzzle2", 4, 11},
                      LockedCase{"a3", "main1", "n3.mc3.objtext", "puzzle3", 1, 12},
                      LockedCase{"a3", "main1", "n3.mc3.objtext", "puzzle3", 2, 12, {{"puzzle2", Value(4)}}},
                      LockedCase{"a3", "main1", "n3.mc3.objtext", "puzzle3", 3, 13,
                                 {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle45", Value(1)}}},
                      LockedCase{"a3", "main1", "n3.mc3.objtext", "puzzle3", 4, 2,
                                 {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle45", Value(1)}}},
                      LockedCase{"a8", "main1", "n8.mc8.objtext", "puzzle8", 1, 1},
                      LockedCase{"a8", "main1", "n8.mc8.objtext", "puzzle8", 1, 0, {{"puzzle7", Value(2)}}},
                      LockedCase{"a9", "main2", "n9.mc9.objtext", "puzzle9", 0, 15},
                      LockedCase{"a11", "main2", "n11.mc11.objtext", "puzzle11", 1, 1},
                      LockedCase{"a11", "main2", "n11.mc11.objtext", "puzzle11", 1, 0, {{"puzzle10", Value(1)}}},
                      LockedCase{"a12", "main2", "n12.mc12.objtext", "puzzle12", 1, 4},
                      LockedCase{"a13", "main2", "n13.mc13.objtext", "puzzle13", 0, 17},
                      LockedCase{"a14", "main3", "n14.mc14.objtext", "puzzle14", 0, 9},
                      LockedCase{"a17", "main4", "n17.mc17.objtext", "puzzle17", 0, 16},
                      LockedCase{"a22", "main4", "n22.mc22.objtext", "puzzle22", 2, 19,
                                 {{"puzzle62", Value(1)}, {"dynamicgame", Value(false)}, {"puzzle16", Value(1)}}},
                      LockedCase{"a23", "main4", "n23.mc23.objtext", "puzzle23", 0, 19,
                                 {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}}},
                      LockedCase{"a26", "main5", "n26.mc26.objtext", "puzzle26", 0, 23},
                      LockedCase{"a19", "main4", "n19.mc19.hit", "puzzle19", 0, 24},
                      LockedCase{"a24", "main5", "n24.mc24.objtext", "puzzle24", 0, 22},
                      LockedCase{"a24", "main5", "n24.mc24.objtext", "puzzle24", 1, 0},
                      LockedCase{"a27", "main5", "n27.mc27.objtext", "puzzle27", 0, 21},
                      LockedCase{"a27", "main5", "n27.mc27.objtext", "puzzle27", 1, 0},
                      LockedCase{"a29", "main6", "n29.mc29.objtext", "puzzle29", 0, 22},
                      LockedCase{"a29", "main6", "n29.mc29.objtext", "puzzle29", 1, 0},
                      LockedCase{"a30", "main6", "n30.mc30.objtext", "puzzle30", 0, 1},
                      LockedCase{"a30", "main6", "n30.mc30.objtext", "puzzle30", 1, 0},
                      LockedCase{"a31", "main6", "n31.mc31.objtext", "puzzle31", 0, 31},
                      LockedCase{"a31", "main6", "n31.mc31.objtext", "puzzle31", 1, 0},
                      LockedCase{"iner1", "main1", "mc.objtext", "ipuzzle1", 0, 13},
                      LockedCase{"iner1", "main1", "mc.objtext", "ipuzzle1", 1, 0},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 1, 29},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 2, 29},
                      LockedCase{"iner4", "main1", "mc.objtext", "ipuzzle4", 3, 0},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 0, 2},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 1, 2},
                      LockedCase{"iner7", "main6", "mc.objtext", "ipuzzle7", 2, 0},
                      LockedCase{"iner8", "main1", "mc.objtext", "ipuzzle8", 0, 18},
                      LockedCase{"iner8", "main1", "mc.objtext", "ipuzzle8", 1, 0},
                      LockedCase{"iner9", "main1", "mc.objtext", "ipuzzle9", 0, 18},
                      LockedCase{"iner9", "main1", "mc.objtext", "ipuzzle9", 1, 0}),
    [](const auto& info) {
      // Test names must be unique within the suite. View and value suffice for rows without
      // `extra`; the others add their index, because a8 at 1 occurs twice: `a8_at_1` and
      // `a8_at_1_8`. A new row without `extra` must therefore not repeat the view and value of
      // another such row.
      return std::string(info.param.view) + "_at_" + std::to_string(info.param.value) +
             (info.param.extra.empty() ? "" : "_" + std::to_string(info.index));
    });

}  // namespace
}  // namespace quorlin::testing
