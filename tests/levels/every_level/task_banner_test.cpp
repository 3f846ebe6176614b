// The task banner, dropped, hides no thing of a room the player taps: at every moment of every
// level's playthroughs that the banner is up, each room thing those playthroughs tap (`tap
// @level.<thing>`) that shows lies clear of the banner's face as it stands at its drop point;
// and it passes behind the HUD.
#include <set>
#include <string>

#include "app/played_game.h"
#include "level_engine/level_tables.h"
#include "level_engine/tasks.h"
#include "levels/every_level/own_playthroughs.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"

namespace quorlin {
namespace {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class TaskBannerOverRooms : public ::testing::TestWithParam<Playthrough> {};

TEST_P(TaskBannerOverRooms, TheDroppedBannerHidesNoThingOfTheRoomThePlayerTaps) {
  const Playthrough& p = GetParam();
  const ParsedScript script = readPlayScript(p.script);
  const std::set<std::string> tapped = roomThingsTapped(script);
  ASSERT_FALSE(script.commands.empty());
  if (tapped.empty()) GTEST_SKIP() << "the script taps no thing of a room";
  bool bannerSeen = false;
  playStepByStep(p, "task_banner", [&](PlayedGame& game, MovieClip& root, const auto& fault) {
    const tables::Room* room = tables::findRoom(p.rooms(), root.currentLabel());
    auto banner = root.getChildByName("taskcompl");
    if (!room || !banner) return;
    Stage& stage = game.host->stage();
    auto face = std::dynamic_pointer_cast<MovieClip>(banner)->find("mpan");
    if (!face || !shownOnStage(face.get(), &stage)) return;
    // Where the face stands once the banner has dropped, wherever its tween has it now.
    Rect dropped = face->getBounds(&stage);
    if (dropped.isEmpty()) return;
    dropped.y += TaskBanner::kBannerShownY - banner->y();
    if (dropped.bottom() <= 0) return;
    bannerSeen = true;
    for (const std::string& thingName : tapped) {
      auto thing = root.getChildByName(thingName);
      if (!thing || !shownOnStage(thing.get(), &stage)) continue;
      if (overlap(thing->getBounds(&stage), dropped))
        fault(std::string(room->label) + ": " + thingName + " lies under the dropped task banner");
    }
  });
  EXPECT_TRUE(bannerSeen) << "the banner never showed";
}

// On its way down from above the stage the banner passes behind the HUD, never over the
// balances, the level, the progress and the clock: at every moment it shows, it lies under the
// game HUD.
TEST_P(TaskBannerOverRooms, TheBannerPassesBehindTheHud) {
  const Playthrough& p = GetParam();
  playStepByStep(p, "task_banner_hud", [&](PlayedGame& game, MovieClip& root, const auto& fault) {
    auto banner = root.getChildByName("taskcompl");
    auto hud = root.getChildByName("gamebtn");
    if (!banner || !hud || !shownOnStage(banner.get(), &game.host->stage())) return;
    if (root.getChildIndex(*banner) > root.getChildIndex(*hud))
      fault(root.currentLabel() + ": the task banner is drawn over the HUD");
  });
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TaskBannerOverRooms, ::testing::ValuesIn(playthroughs()));

}  // namespace
}  // namespace quorlin
