// Small display helpers that the level engine's scenes and the mini-games share.
#pragma once

#include <string>
#include <string_view>

#include "runtime/movie_clip.h"

namespace quorlin {

// The clip at the dotted path below `parent`; null when either is missing.
inline MovieClipPtr clipAt(const MovieClipPtr& parent, std::string_view path) {
  return parent ? parent->findAs<MovieClip>(path) : nullptr;
}

inline void show(const DisplayObjectPtr& o, bool visible) {
  if (o) o->setVisible(visible);
}

// A member of a numbered family: `numbered("tasvar", 2)` is "tasvar2".
inline std::string numbered(std::string_view family, int k) { return std::string(family) + std::to_string(k); }

}  // namespace quorlin
