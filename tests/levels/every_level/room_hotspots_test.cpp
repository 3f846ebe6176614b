// No picture of a room lies over a thing of the room the player taps: every room thing a
// level's playthroughs tap (`tap @level.<thing>`) takes a press at its centre at every moment of
// those playthroughs that it shows in its room, unless what covers it is no thing of the room (an
// open panel, a message, the HUD).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/played_game.h"
#include "level_engine/level_tables.h"
#include "levels/every_level/own_playthroughs.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"

namespace quorlin {
namespace {

// The child of `root` that holds `o` (null when `o` is not below it).
const DisplayObject* branchOf(const DisplayObject* o, const DisplayObject* root) {
  for (; o && o->parent(); o = o->parent())
    if (o->parent() == root) return o;
  return nullptr;
}

class RoomHotspots : public ::testing::TestWithParam<Playthrough> {};

TEST_P(RoomHotspots, NoThingOfTheRoomCoversAThingThePlayerTaps) {
  const Playthrough& p = GetParam();
  const ParsedScript script = readPlayScript(p.script);
  const std::set<std::string> tapped = roomThingsTapped(script);
  ASSERT_FALSE(script.commands.empty());
  if (tapped.empty()) GTEST_SKIP() << "the script taps no thing of a room";
  playStepByStep(p, "room_hotspots", [&](PlayedGame& game, MovieClip& root, const auto& fault) {
    const tables::Room* room = tables::findRoom(p.rooms(), root.currentLabel());
    if (!room) return;
    Stage& stage = game.host->stage();
    for (const std::string& thingName : tapped) {
      auto thing = root.getChildByName(thingName);
      if (!thing || !shownOnStage(thing.get(), &stage)) continue;
      const Rect r = thing->getBounds(&stage);
      auto hit = stage.hitTarget(r.x + r.width / 2, r.y + r.height / 2);
      const DisplayObject* cover = branchOf(hit.get(), &root);
      if (!cover || cover == thing.get()) continue;
      const bool ofTheRoom = std::any_of(room->things.begin(), room->things.end(),
                                         [&](const tables::RoomThing& t) { return t.name == cover->name(); });
      if (ofTheRoom) fault(std::string(room->label) + ": " + thingName + " under " + displayPath(*hit));
    }
  });
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RoomHotspots, ::testing::ValuesIn(playthroughs()));

}  // namespace
}  // namespace quorlin
