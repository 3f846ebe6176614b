// Level 4's workshop and library panels as a player finishes them: the note counts as seen at
// each opening without a progress step, the prize case opened again after its automatic opening
// was cut short plays on by itself to its card, and the last of the three tokens raises task 3.
#include <gtest/gtest.h>

#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4WorkshopLibrary = Level4Game;

TEST_F(Level4WorkshopLibrary, TheNoteIsSeenAtEachOpeningWithoutAProgressStep) {
  start("main6", {{"procount", Value(10)}});
  openPanel(39);
  EXPECT_EQ(record("puzzle39"), 1);
  EXPECT_EQ(record("procount"), 10);
  tap("panell.but", 800);
  openPanel(39);
  EXPECT_EQ(record("puzzle39"), 1);
  EXPECT_EQ(record("procount"), 10);
}

TEST_F(Level4WorkshopLibrary, ThePrizeCaseLeftBeforeItsAnimationEndedPlaysItAgainThenOffersItsCard) {
  start("main5", {{"puzzle32a", Value(1)}, {"puzzle32", Value(0)}, {"procount", Value(10)}});
  ASSERT_TRUE(at("mov32")->visible());
  openPanel(32);
  g.wait(4000);
  EXPECT_EQ(record("puzzle32"), 1);
  EXPECT_EQ(record("procount"), 10) << "reaching the card counts no step";
  EXPECT_EQ(at("panell.n32.mc32")->currentLabel(), "a2");
  EXPECT_FALSE(at("ss")->visible());
  ASSERT_TRUE(at("panell.n32.mc32.obj27")->visible());
  tap("panell.n32.mc32.obj27", 2000);
  EXPECT_EQ(record("puzzle32"), 2);
  EXPECT_TRUE(inBag(27));
  EXPECT_GT(record("procount"), 10);
  tap("panell.but", 800);
  EXPECT_FALSE(at("mov32")->visible());
}

// Each token taken last in hard mode, with the other two taken before: task 3 is raised at its
// landing; with one still waiting it is not.
TEST_F(Level4WorkshopLibrary, TheLastOfTheThreeTokensRaisesTaskThree) {
  struct Token {
    int panel;
    const char* counter;
    int taken;      // the counter once the token is taken
    const char* item;
  };
  const Token tokens[] = {{35, "puzzle35", 3, "panell.n35.mc35.obj32"},
                          {36, "puzzle36", 1, "panell.n36.obj33"},
                          {38, "puzzle38", 3, "panell.n38.mc38.obj34"}};
  for (const Token& last : tokens)
    for (bool othersTaken : {true, false}) {
      SCOPED_TRACE("panel " + std::to_string(last.panel) + (othersTaken ? " last" : " with one left"));
      RecordKeys keys = {{"tasvar2", Value(2)}, {"tasvar3", Value(0)}, {"puzzle37", Value(1)}, {"ipuzzle6", Value(1)}};
      // The token's own panel waits at its pick-up; of the others, both are taken or one waits.
      bool oneLeft = !othersTaken;
      for (const Token& t : tokens) {
        if (&t == &last || oneLeft) {
          keys.push_back({t.counter, Value(t.taken - 1)});
          if (&t != &last) oneLeft = false;
        } else {
          keys.push_back({t.counter, Value(t.taken)});
        }
      }
      start("main6", keys);
      openPanel(last.panel);
      g.wait(600);
      ASSERT_TRUE(at(last.item)->visible());
      tap(last.item, 2500);
      EXPECT_EQ(record(last.counter), last.taken);
      EXPECT_EQ(record("tasvar3"), othersTaken ? 1 : 0);
      g.releaseShell();
    }
}

}  // namespace
}  // namespace quorlin::testing
