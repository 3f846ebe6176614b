// The rooms part on a bare engine: the room table looked up, the counter conditions of a room
// view at their bounds, a room entry's steps in their order, the refresh applying the view,
// and the close-up panels shown, dispatched to their room and closed.
#include "level_engine/rooms_and_panels.h"

#include <gtest/gtest.h>

#include "level_engine/rooms_level.h"

namespace quorlin::testing {
namespace {

struct RoomsPart : ::testing::Test {
  BareEngine<RoomsLevel> bare{kRoomsMovie};
  RoomsLevel& level = *bare.level;
  RoomsAndPanels& rooms = level.roomsPart();
  void SetUp() override {
    level.start({{"puzzle1", 0}, {"puzzle2", 0}});
    // main1 owns panels 2 and 3; main2 owns none.
    level.roomTable = {{"main1", 1, 2, 3}, {"main2", 2, 1, 0}};
  }
};

TEST_F(RoomsPart, ARoomIsFoundByItsLabelAndNoOtherSceneIsARoom) {
  const auto main2 = rooms.roomOf("main2");
  ASSERT_TRUE(main2);
  EXPECT_EQ(main2->number, 2);
  EXPECT_FALSE(main2->owns(1));
  EXPECT_FALSE(rooms.roomOf("main3"));
  EXPECT_FALSE(rooms.roomOf(""));
}

TEST_F(RoomsPart, TheCounterConditionsTurnAtTheirValue) {
  const auto atLeast2 = rooms.atLeast("puzzle1", 2);
  const auto below2 = rooms.below("puzzle1", 2);
  for (auto [value, reached] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}}) {
    level.setCounter("puzzle1", value);
    EXPECT_EQ(atLeast2(), reached) << value;
    EXPECT_EQ(below2(), !reached) << value;
  }
}

TEST_F(RoomsPart, ARoomEntryRunsTheRoomsStepsInTheirOrderAndFilesTheRoom) {
  level.clip("panell")->gotoAndStop(2);  // the overlay rests, hidden, on a panel of the room
  rooms.enterRoom("main1");
  EXPECT_EQ(level.ran,
            (std::vector<std::string>{"step main1", "panel 2", "view main1", "refresh main1", "entered main1"}));
  EXPECT_EQ(level.labclose, 1);
  EXPECT_EQ(bare.recorded("labclose").toInt(), 1);
  EXPECT_EQ(bare.recorded("labelname").toString(), "main1");
  EXPECT_FALSE(level.clip("panell")->visible());
}

TEST_F(RoomsPart, ASceneOutsideTheRoomTableIsEnteredWithoutARoomNumber) {
  level.labclose = 7;
  rooms.enterRoom("main3");
  EXPECT_EQ(level.labclose, 7);
  EXPECT_TRUE(bare.recorded("labclose").isUndefined());
}

// A later rule on the same clip overrides an earlier one; a rule that does not hold leaves a
// hidden or staged clip as it is, a show rule shows exactly while it holds.
TEST_F(RoomsPart, TheRefreshAppliesTheRoomViewRuleByRule) {
  using Shown = RoomsLevel::Shown;
  level.setCounter("puzzle1", 1);
  level.view = {Shown::showIff("door", rooms.below("puzzle1", 1)), Shown::showIff("mov2", rooms.atLeast("puzzle1", 1)),
                Shown::stageWhen("panell", "a1", rooms.atLeast("puzzle2", 1)),
                Shown::hideWhen("mov3", rooms.atLeast("puzzle1", 1)),
                Shown::showIff("mov3", rooms.atLeast("puzzle1", 1))};
  level.clip("mov2")->setVisible(false);
  rooms.updatecheckFun();
  EXPECT_FALSE(level.clip("door")->visible());
  EXPECT_TRUE(level.clip("mov2")->visible());
  EXPECT_TRUE(level.clip("mov3")->visible()) << "the later rule holds";
  EXPECT_EQ(level.clip("panell")->currentFrame(), 1) << "a stage rule that does not hold";
  EXPECT_EQ(level.ran, (std::vector<std::string>{"view main1", "refresh main1"}));
}

// A frame rule sends a clip of frames without labels to its frame while it holds, and a later
// one to a further frame overrides it; one that does not hold leaves the clip where it stands.
TEST_F(RoomsPart, AFrameRuleSendsAClipToItsFrameOnceItHolds) {
  using Shown = RoomsLevel::Shown;
  level.view = {Shown::frameWhen("panell", 2, rooms.atLeast("puzzle1", 1)),
                Shown::frameWhen("panell", 3, rooms.atLeast("puzzle1", 2))};
  for (auto [value, frame] : {std::pair{0, 1}, {1, 2}, {2, 3}}) {
    level.setCounter("puzzle1", value);
    rooms.updatecheckFun();
    EXPECT_EQ(level.clip("panell")->currentFrame(), frame) << value;
  }
}

TEST_F(RoomsPart, APanelFrameShowsTheOverlayOnItsFrameWithItsCloseButton) {
  level.clip("panell")->setVisible(false);
  level.clip("panell.but")->setVisible(false);
  rooms.showPanelFrame(3);
  EXPECT_EQ(rooms.str, "3");
  EXPECT_TRUE(level.clip("panell")->visible());
  EXPECT_EQ(level.clip("panell")->currentFrame(), 3);
  EXPECT_FALSE(level.clip("panell.setx")->visible());
  EXPECT_TRUE(level.clip("panell.but")->visible());
  EXPECT_TRUE(level.ran.empty()) << "no set-up";
  rooms.closeOverlay();
  EXPECT_FALSE(level.clip("panell")->visible());
  EXPECT_EQ(level.clip("panell")->currentFrame(), 1);
}

// main1 owns panels 2 to 3: the frames at and beside both ends of its range.
TEST_F(RoomsPart, ThePanelDispatchSetsUpOnlyAPanelTheCurrentRoomOwns) {
  for (auto [frame, setUp] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) {
    level.ran.clear();
    level.clip("panell")->gotoAndStop(frame);
    rooms.moviefun();
    EXPECT_EQ(level.ran,
              setUp ? std::vector<std::string>{"panel " + std::to_string(frame)} : std::vector<std::string>{})
        << frame;
  }
  level.gameMc->gotoAndStop("main2");
  level.ran.clear();
  level.clip("panell")->gotoAndStop(2);
  rooms.moviefun();
  EXPECT_TRUE(level.ran.empty()) << "another room's panel";
}

TEST_F(RoomsPart, AHotspotOpensItsPanelAndTheCloseButtonGoesBackIntoTheRoom) {
  rooms.updatecheckFun();
  level.ran.clear();
  level.press("mov3");
  EXPECT_EQ(rooms.str, "3");
  EXPECT_TRUE(level.clip("panell")->visible());
  EXPECT_EQ(level.ran, (std::vector<std::string>{"panel 3", "panel 3"}));
  level.ran.clear();
  level.press("panell.but");
  EXPECT_FALSE(level.clip("panell")->visible());
  EXPECT_EQ(level.clip("panell")->currentFrame(), 1);
  EXPECT_TRUE(level.gameMc->mouseChildren());
  EXPECT_EQ(level.ran, (std::vector<std::string>{"view main1", "refresh main1", "view main1", "refresh main1"}));
}

// A panel of no room (an item window's frame) is only closed: the room is not refreshed.
TEST_F(RoomsPart, ClosingAPanelOfNoRoomOnlyHidesTheOverlay) {
  rooms.showPanelFrame(4);
  rooms.closezoom();
  EXPECT_FALSE(level.clip("panell")->visible());
  EXPECT_EQ(level.clip("panell")->currentFrame(), 1);
  EXPECT_TRUE(level.ran.empty());
}

}  // namespace
}  // namespace quorlin::testing
