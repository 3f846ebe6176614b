// Level 4's mini-games for the package writer: the puzzles inside its views and its three
// puzzle screens, added to level 4's description.
#pragma once

#include "tools/level_package/package_layout.h"

namespace quorlin::package {

void addLevel4Puzzles(LevelArt& art);

}  // namespace quorlin::package
