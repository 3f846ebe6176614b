// Bounds on values that come from save files and cloud copies, which are untrusted: a value may
// be nested only so deep, and may not contain itself (which a file's reference tables can express);
// where the game keeps keys of its own, the value must be a plain object.
#pragma once

#include "runtime/value.h"

namespace quorlin {

// Deep enough for every value the game saves (the main save object holds buckets, which hold
// records, which hold lists of lists).
inline constexpr int kMaxSaveNesting = 32;

// True when no path from `v` goes through more than `maxDepth` nested lists or objects; a value
// that contains itself never is.
bool nestingWithin(const Value& v, int maxDepth = kMaxSaveNesting);

// An anonymous object, as the main save object, a bucket and a record are. The file format's
// other kinds read as objects (a dictionary, a vector, a date, an object of a named class) keep
// only their own parts when written, so keys the game added to one would be lost.
inline bool isPlainObject(const Value& v) { return v.isObject() && v.asObject()->className.empty(); }

}  // namespace quorlin
