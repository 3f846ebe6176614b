// Every playthrough of levels 1 to 7 that plays on a fresh game of its own, with its level's
// rooms, and the step-by-step play that the checks over every level's playthroughs share.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/played_game.h"
#include "level_engine/level_tables.h"
#include "runtime/movie_clip.h"
#include "levels/level1/level1_tables.h"
#include "levels/level2/level2_tables.h"
#include "levels/level3/level3_tables.h"
#include "levels/level4/level4_tables.h"
#include "levels/level5/level5_tables.h"
#include "levels/level6/level6_tables.h"
#include "levels/level7/level7_tables.h"

namespace quorlin {

struct Playthrough {
  std::string script;  // below tests/play/
  std::span<const tables::Room> (*rooms)();
};

inline void PrintTo(const Playthrough& p, std::ostream* out) { *out << p.script; }

// Every playthrough of levels 1 to 7 that plays on a fresh game of its own (no shared folders,
// level server or other installed levels).
inline std::vector<Playthrough> playthroughs() {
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

// The room things a script taps (`tap @level.<thing>`), by name.
inline std::set<std::string> roomThingsTapped(const ParsedScript& script) {
  std::set<std::string> tapped;
  for (const PlayCommand& c : script.commands)
    if (c.kind == PlayCommand::Kind::Tap && c.args[0].starts_with("@level.") &&
        c.args[0].find('.', 7) == std::string::npos)
      tapped.insert(c.args[0].substr(7));
  return tapped;
}

// Whether the object and every clip above it up to the stage are visible.
inline bool shownOnStage(const DisplayObject* o, const DisplayObject* stage) {
  for (; o; o = o->parent()) {
    if (!o->visible()) return false;
    if (o == stage) return true;
  }
  return false;
}

// The command playStepByStep played last, while its check runs.
inline const PlayCommand*& commandPlayed() {
  static const PlayCommand* played = nullptr;
  return played;
}

// Plays the playthrough on a fresh game in a folder of its own (named after `tag` and the script),
// one command at a time, and after each one that leaves a level on the stage calls
// `check(game, level's root clip, fault)`; each fault is reported once, with the line it was
// first met at. What only a drawn screen answers is left out: this game draws none.
inline void playStepByStep(
    const Playthrough& p, std::string_view tag,
    const std::function<void(PlayedGame&, MovieClip&, const std::function<void(std::string)>&)>& check) {
  const ParsedScript script = readPlayScript(p.script);
  ASSERT_FALSE(script.commands.empty());
  std::string name = p.script;
  std::replace(name.begin(), name.end(), '/', '_');
  const auto dir = std::filesystem::temp_directory_path() /
                   ("quorlin_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + name);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::map<std::string, int> faults;
  {
    PlayedGame game(dir);
    for (const PlayCommand& c : script.commands) {
      if (c.kind == PlayCommand::Kind::Screenshot || (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen"))
        continue;
      ASSERT_EQ(game.runner->run({c}), "") << describe(c);
      commandPlayed() = &c;
      if (auto root = std::dynamic_pointer_cast<MovieClip>(game.host->levelRoot()))
        check(game, *root, [&](std::string fault) { faults.emplace(std::move(fault), c.line); });
    }
    game.runner->run(parsePlayScript("wait writes").commands);
  }
  for (const auto& [fault, line] : faults) ADD_FAILURE() << fault << " from line " << line;
  std::filesystem::remove_all(dir, ignored);
}

}  // namespace quorlin
