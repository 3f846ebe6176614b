// The item-name box `invtweenbox` carried by an item flying into the bag: it shows the item's
// name, text key txt(70 + kind), in the text field `txtObject1` of its font-group frame.
#pragma once

#include <string>

#include "runtime/movie_clip.h"
#include "ui_library/level_text_host.h"

namespace quorlin {

inline std::string itemNameKey(int kind) { return textKey(70 + kind); }

// Writes the name of the item kind into the box; returns it (`langstr`).
std::string showItemName(MovieClip& tweenbox, const LevelTextHost& level, int kind);

}  // namespace quorlin
