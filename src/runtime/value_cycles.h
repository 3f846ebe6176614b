// Lists and objects are shared by reference counts, so a value that contains itself (as a save
// file's reference tables can express) is never freed on its own.
#pragma once

#include "runtime/value.h"

namespace quorlin {

// Empties every list and object reachable from `root`, which frees such cycles once the last
// holder lets go. For a value being dropped: afterwards it is hollow.
void breakCycles(const Value& root);

}  // namespace quorlin
