// No picture of a room lies over a thing of the room the player taps: every room thing a
// level's playthroughs tap (`tap @level.<thing>`) takes a press at its centre at every moment of
// those playthroughs that it shows in its room, unless what covers it is no thing of the room (an
// open panel, a message, the HUD).
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/played_game.h"
#include "level_engine/level_tables.h"
#include "levels/level1/level1_tables.h"
#include "levels/level2/level2_tables.h"
#include "levels/level3/level3_tables.h"
#include "levels/level4/level4_tables.h"
#include "levels/level5/level5_tables.h"
#include "levels/level6/level6_tables.h"
#include "levels/level7/level7_tables.h"
#include "runtime/movie_clip.h"
#include "runtime/stage.h"

#include <unistd.h>

namespace quorlin {
namespace {

struct Playthrough {
  const char* script;
  std::span<const tables::Room> (*rooms)();
};

void PrintTo(const Playthrough& p, std::ostream* out) { *out << p.script; }

const Playthrough kPlaythroughs[] = {
    {"level1/hard_yes.play", level1::rooms},       {"level1/hard_no.play", level1::rooms},
    {"level1/medium.play", level1::rooms},         {"level2/hard.play", level2::rooms},
    {"level2/medium.play", level2::rooms},         {"level3/hard_hot.play", level3::rooms},
    {"level3/hard_cold.play", level3::rooms},      {"level3/medium.play", level3::rooms},
    {"level4/hard_yes.play", level4::rooms},       {"level4/hard_no.play", level4::rooms},
    {"level4/medium.play", level4::rooms},         {"level5/hard_yes.play", level5::rooms},
    {"level5/hard_no.play", level5::rooms},        {"level5/medium.play", level5::rooms},
    {"level6/hard_hot.play", level6::rooms},       {"level6/hard_cold.play", level6::rooms},
    {"level6/medium.play", level6::rooms},         {"level7/hard_first_slot.play", level7::rooms},
    {"level7/hard_other_slot.play", level7::rooms}, {"level7/medium.play", level7::rooms},
};

bool shown(const DisplayObject* o, const DisplayObject* stage) {
  for (; o; o = o->parent()) {
    if (!o->visible()) return false;
    if (o == stage) return true;
  }
  return false;
}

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
  std::set<std::string> tapped;
  for (const PlayCommand& c : script.commands)
    if (c.kind == PlayCommand::Kind::Tap && c.args[0].starts_with("@level.") &&
        c.args[0].find('.', 7) == std::string::npos)
      tapped.insert(c.args[0].substr(7));
  ASSERT_FALSE(tapped.empty());
  std::string name = p.script;
  std::replace(name.begin(), name.end(), '/', '_');
  const auto dir = std::filesystem::temp_directory_path() /
                   ("quorlin_room_hotspots_" + std::to_string(::getpid()) + "_" + name);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::map<std::string, int> faults;  // each fault with the line it is first met at
  {
    PlayedGame game(dir);
    for (const PlayCommand& c : script.commands) {
      // What only a drawn screen answers is left out: this game draws none.
      if (c.kind == PlayCommand::Kind::Screenshot || (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen"))
        continue;
      ASSERT_EQ(game.runner->run({c}), "") << describe(c);
      auto root = std::dynamic_pointer_cast<MovieClip>(game.host->levelRoot());
      if (!root) continue;
      const tables::Room* room = tables::findRoom(p.rooms(), root->currentLabel());
      if (!room) continue;
      Stage& stage = game.host->stage();
      for (const std::string& thingName : tapped) {
        auto thing = root->getChildByName(thingName);
        if (!thing || !shown(thing.get(), &stage)) continue;
        const Rect r = thing->getBounds(&stage);
        auto hit = stage.hitTarget(r.x + r.width / 2, r.y + r.height / 2);
        const DisplayObject* cover = branchOf(hit.get(), root.get());
        if (!cover || cover == thing.get()) continue;
        const bool ofTheRoom = std::any_of(room->things.begin(), room->things.end(),
                                           [&](const tables::RoomThing& t) { return t.name == cover->name(); });
        if (ofTheRoom) faults.emplace(std::string(room->label) + ": " + thingName + " under " + displayPath(*hit), c.line);
      }
    }
    game.runner->run(parsePlayScript("wait writes").commands);
  }
  for (const auto& [fault, line] : faults) ADD_FAILURE() << fault << " from line " << line;
  std::filesystem::remove_all(dir, ignored);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RoomHotspots, ::testing::ValuesIn(kPlaythroughs));

}  // namespace
}  // namespace quorlin
