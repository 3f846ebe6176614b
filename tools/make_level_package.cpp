// Writes a level's package movie (content/levels/Pellimor_<n>/movie.json) from the level's own
// tables and description, with the layout library of tools/level_package/.
//
//   make_level_package LEVEL OUT_FILE
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "tools/level_package/package_layout.h"

int main(int argc, char** argv) {
  using namespace quorlin::package;
  const std::map<int, std::function<LevelArt()>> levels = {{1, level1Art}, {2, level2Art}, {3, level3Art}, {4, level4Art}, {5, level5Art}, {6, level6Art}, {7, level7Art}};
  auto level = argc == 3 ? levels.find(std::atoi(argv[1])) : levels.end();
  if (level == levels.end()) {
    std::cerr << "usage: make_level_package LEVEL OUT_FILE (LEVEL one of";
    for (const auto& [n, art] : levels) std::cerr << " " << n;
    std::cerr << ")\n";
    return 2;
  }
  const json movie = levelMovie(level->second());
  std::ofstream out(argv[2], std::ios::binary);
  out << movie.dump(1) << "\n";
  if (!out) {
    std::cerr << "cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
