// The level 7 sounds a test game has played since its audio log was last cleared.
#pragma once

#include <string>
#include <vector>

#include "level_engine/level_game.h"

namespace quorlin::testing {

// By name without "_7", in order; the message voices ("txt...") left out.
inline std::vector<std::string> level7Effects(const LevelGame& g) {
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log()) {
    if (line.rfind("play ", 0) != 0) continue;
    const std::string name = line.substr(5, line.find(' ', 5) - 5);
    if (name.ends_with("_7") && !name.starts_with("txt")) out.push_back(name.substr(0, name.size() - 2));
  }
  return out;
}

}  // namespace quorlin::testing
