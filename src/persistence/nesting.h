// Bounds on values that come from save files and cloud copies, which are untrusted: a value may
// be nested only so deep, and may not contain itself (which a file's reference tables can express).
#pragma once

#include "runtime/value.h"

namespace quorlin {

// Deep enough for every value the game saves (the main save object holds buckets, which hold
// records, which hold lists of lists).
inline constexpr int kMaxSaveNesting = 32;

// True when no path from `v` goes through more than `maxDepth` nested lists or objects; a value
// that contains itself never is.
bool nestingWithin(const Value& v, int maxDepth = kMaxSaveNesting);

}  // namespace quorlin
