// No picture of a room lies over a thing of the room the player taps: every room thing a
// level's playthroughs tap (`tap @level.<thing>`) takes a press at its centre at every moment of
// those playthroughs that it shows in its room, unless what covers it is no thing of the room (an
// open panel, a message, the HUD).
#include <algorithm>
#include <filesystem>
#include <fstream>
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
  std::string script;  // below tests/play/
  std::span<const tables::Room> (*rooms)();
};

void PrintTo(const Playthrough& p, std::ostream* out) { *out << p.script; }

// Every playthrough of levels 1 to 7 that plays on a fresh game of its own (no shared folders,
// level server or other installed levels).
std::vector<Playthrough> playthroughs() {
  std::span<const tables::Room> (*const rooms[])() = {level1::rooms, level2::rooms, level3::rooms, level4::rooms,
                                                      level5::rooms, level6::rooms, level7::rooms};
  std::vector<Playthrough> out;
  const std::filesystem::path play = std::filesystem::path(QUORLIN_SOURCE_DIR) / "tests/play";
  for (int n = 1; n <= 7; ++n) {
    const std::string dir = "level" + std::to_string(n);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(play / dir)) {
      if (e.path().extension() != ".play") continue;
      std::ifstream in(e.path());
      std::string line;
      bool own = true;
      while (std::getline(in, line))
        for (const char* header : {"# storage:", "# levels:", "# server:", "# stored:", "# network"})
          own = own && !line.starts_with(header);
      if (own) names.push_back(dir + "/" + e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out.push_back({name, rooms[n - 1]});
  }
  return out;
}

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
  ASSERT_FALSE(script.commands.empty());
  if (tapped.empty()) GTEST_SKIP() << "the script taps no thing of a room";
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

INSTANTIATE_TEST_SUITE_P(EveryLevel, RoomHotspots, ::testing::ValuesIn(playthroughs()));

}  // namespace
}  // namespace quorlin
