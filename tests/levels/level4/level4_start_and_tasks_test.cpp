// Level 4's start rules, its progress rates and its last task, played on saved games: what a
// resume brings back and what it sets again, the points each solved step pays, and the final
// item's task that ends the level.
#include <gtest/gtest.h>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4Start = Level4Game;

// Points after n progress steps: in hard mode 2 a step while below 25, then 1; in medium mode 3
// while below 47, then 2.
TEST_F(Level4Start, ProgressStepsPayTheLevelsRatesUpToTheirSwitchPoints) {
  struct Case {
    bool medium;
    int steps, points;
  };
  const Case cases[] = {{false, 12, 24}, {false, 13, 26}, {false, 14, 27},
                        {true, 15, 45},  {true, 16, 48},  {true, 17, 50}};
  for (const Case& c : cases) {
    start("main2", {}, c.medium);
    ASSERT_EQ(level->procount, 0);
    for (int k = 0; k < c.steps; ++k) level->clock().NProgresscheck();
    EXPECT_EQ(record("procount"), c.points) << (c.medium ? "medium " : "hard ") << c.steps << " steps";
    g.releaseShell();
  }
}

// A game left after the final item was taken comes back with the last task open, whatever the
// record says of it: entering the cellar raises it there, and its end is the level's end.
TEST_F(Level4Start, TheFinalItemTakenRaisesTheLastTaskAgainInTheCellarAndEndsTheLevel) {
  for (int saved : {0, 1}) {
    start("main4", {{"tasvar2", Value(2)}, {"tasvar3", Value(2)}, {"tasvar4", Value(saved)}, {"puzzle26", Value(1)},
                    {"invFrameHint", bag({38})}});
    EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 5) << "tick page, record tasvar4 " << saved;
    EXPECT_EQ(level->tasvar[4], 1) << saved;
    g.wait(2500);
    EXPECT_EQ(level->sceneLabel(), "cong") << saved;
    g.releaseShell();
  }
}

TEST_F(Level4Start, TheTaskButtonShowsTheTaskAtHandUntilTheLastTaskIsRaised) {
  start("main2", {{"tasvar2", Value(2)}});
  g.wait(3000);
  MovieClipPtr banner = at("taskcompl");
  const double away = banner->y();
  ASSERT_LT(away, 0);
  g.tap(level->mcGamePlayUI->find("taskl"));
  g.wait(2100);
  EXPECT_EQ(banner->y(), 500);
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 3) << "task 3 after task 2";
  g.wait(3000);
  EXPECT_EQ(banner->y(), away);
  level->tasvar[4] = 1;
  g.tap(level->mcGamePlayUI->find("taskl"));
  g.wait(2100);
  EXPECT_EQ(banner->y(), away) << "the last task raised";
}

// Task 2's end names task 3 in hard mode and task 4 in medium mode, where task 3 came with it.
TEST_F(Level4Start, TheTaskAfterTheSecondIsTheThirdInHardModeAndTheFourthInMedium) {
  for (bool medium : {false, true}) {
    start("main3", {{"tasvar2", Value(1)}, {"tasvar3", Value(medium ? 1 : 0)}}, medium);
    g.wait(3000);
    EXPECT_EQ(level->tasvar[2], 2) << medium;
    EXPECT_EQ(at("taskcompl.txt")->currentFrame(), medium ? 4 : 3) << medium;
    g.releaseShell();
  }
}

// Every start sets the medium presets again: one without a condition sets a counter back that
// went past it; one with a condition leaves a counter that went past it alone.
// A medium start raises each preset's counter to its value and leaves one that went further.
TEST_F(Level4Start, MediumPresetsRaiseALowerCounterAndLeaveOneThatWentFurther) {
  const std::pair<const char*, int> cases[][2] = {
      {{"ipuzzle1", 0}, {"ipuzzle1", 2}}, {{"ipuzzle1", 3}, {"ipuzzle1", 3}}, {{"ipuzzle8", 3}, {"ipuzzle8", 3}},
      {{"puzzle22", 2}, {"puzzle22", 3}}, {{"ipuzzle7", 3}, {"ipuzzle7", 3}}, {{"puzzle19", 2}, {"puzzle19", 2}},
      {{"puzzle23", 2}, {"puzzle23", 2}}};
  for (const auto& [saved, expected] : cases) {
    start("main6", {{saved.first, Value(saved.second)}}, true);
    EXPECT_EQ(level->c(expected.first), expected.second) << saved.first << " saved at " << saved.second;
    EXPECT_EQ(record(saved.first), saved.second) << saved.first << " stays in the record";
    g.releaseShell();
  }
}

TEST_F(Level4Start, TheSparklesShowOnlyInMediumMode) {
  for (bool medium : {false, true}) {
    start("main1", {}, medium);
    for (int k : {1, 2}) EXPECT_EQ(level->spark[static_cast<std::size_t>(k)]->visible(), medium) << k << " " << medium;
    g.releaseShell();
  }
}

TEST_F(Level4Start, AGameWhoseEndingWasSeenGoesToTheLevelEndAtItsStart) {
  start("main6", {{"puzzle38b", Value(1)}});
  EXPECT_EQ(level->sceneLabel(), "cong");
}

// A room entry writes the room's number beside its label.
TEST_F(Level4Start, EachRoomEntryWritesItsNumberAndLabel) {
  start("main1");
  for (int room : {2, 3, 4, 5, 6, 1}) {
    const std::string label = "main" + std::to_string(room);
    level->toScene(label);
    EXPECT_EQ(record("labclose"), room) << label;
    EXPECT_EQ(level->recordData()->get("labelname").toString(), label);
    EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

using Level4Rooms = Level4Game;

// Every room entry sets the screen back to the room's own: HUD shown, overlay, banner, message
// box and puzzle HUD hidden (the workshop shows its banner again); rooms 1 to 5 answer a tap on
// the bag with its message, room 6 does not.
TEST_F(Level4Rooms, EachRoomEntryShowsTheRoomsHudAndOnlyTheFirstFiveAnswerTheBag) {
  start("main6");
  for (int room : {1, 2, 3, 4, 5, 6}) {
    const std::string label = "main" + std::to_string(room);
    level->toScene(label);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1) << label;
    EXPECT_FALSE(at("panell")->visible()) << label;
    EXPECT_FALSE(at("Mtxt")->visible()) << label;
    EXPECT_EQ(at("taskcompl")->visible(), room == 5) << label;
    EXPECT_TRUE(level->mcGamePlayUI->visible()) << label;
    EXPECT_FALSE(level->puzzle_design->visible()) << label;
    if (room == 1) {
      EXPECT_EQ(record("puzzle38a"), 1);
    }
    // Room 6 has no bag clip to tap.
    if (MovieClipPtr bag = at("bag")) {
      Event press(EventType::MouseDown);
      bag->dispatchEvent(press);
    }
    EXPECT_EQ(at("Mtxt")->visible(), room != 6) << label;
    if (room != 6) {
      EXPECT_EQ(at("Mtxt")->currentFrame(), 21) << label;
    }
    g.wait(3100);
  }
}

// A panel dims the hint sign while it is open; its close brings it back and leaves the room.
TEST_F(Level4Rooms, APanelDimsTheHintSignUntilItClosesBackToItsRoom) {
  start("main3");
  openPanel(15);
  EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  tap("panell.but");
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
  EXPECT_EQ(level->sceneLabel(), "main3");
}

// In medium mode the first room shows the task list at its entry until it was once shown,
// whatever the route question's state.
TEST_F(Level4Rooms, MediumModeShowsTheTaskListInTheFirstRoomUntilItWasShown) {
  start("main1", {{"task1", Value(0)}, {"puzzle50a", Value(0)}, {"puzzle8c", Value(0)}}, true);
  EXPECT_EQ(at("taskcompl")->visible(), true);
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 2) << "task 2 after task 1's end";
  g.wait(3000);
  EXPECT_EQ(record("task1"), 1);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

using Level4Screens = Level4Game;

// Each puzzle screen's info button shows its own rules in the text box, in either mode.
TEST_F(Level4Screens, EachPuzzleScreenShowsItsOwnRulesInEitherMode) {
  struct Case {
    const char* scene;
    const char* button;
    int frame;
    const char* key;
  };
  const Case cases[] = {{"zoom51", "puzzle_design.identy", 13, "txt69"},
                        {"zoom52", "puzzle_design.identy", 15, "txt70"},
                        {"zoom4", "zm2.hint_btn", 9, "txt68"}};
  for (bool medium : {false, true}) {
    for (const Case& c : cases) {
      if (medium && std::string(c.scene) == "zoom4") continue;  // the duel is hard mode's only
      start(c.scene, {{"puzzle36a", Value(1)}}, medium);
      ASSERT_EQ(level->sceneLabel(), c.scene);
      MovieClipPtr button = std::string(c.button).starts_with("puzzle_design")
                                ? level->puzzle_design->findAs<MovieClip>("identy")
                                : at(c.button);
      ASSERT_TRUE(button) << c.scene;
      g.tap(button);
      g.wait(100);
      ASSERT_TRUE(at("mcHintContainer")->visible()) << c.scene;
      EXPECT_EQ(at("mcHintContainer")->currentFrame(), c.frame) << c.scene << " " << medium;
      auto text = at("mcHintContainer")->findAs<TextField>("Txtbox1");
      ASSERT_TRUE(text);
      EXPECT_EQ(text->text(), level->texts().Textxml->childText(c.key)) << c.scene;
      EXPECT_FALSE(text->text().empty()) << c.scene;
      g.releaseShell();
    }
  }
}

}  // namespace
}  // namespace quorlin::testing
