// Lists and objects are shared by reference counts, so a value that contains itself (as a save
// file's reference tables can express) is never freed on its own.
#pragma once

#include <vector>

#include "runtime/value.h"

namespace quorlin {

// Every list and object reachable from `root` (itself included), each once.
std::vector<Value> containersReachedFrom(const Value& root);

// Empties one list or object; anything else is left as it is.
void hollow(const Value& container);

// Empties every list and object reachable from `root`, which frees such cycles once the last
// holder lets go. For a value being dropped: afterwards it is hollow.
void breakCycles(const Value& root);

// Makes a value that is kept free of cycles: each member or element through which a list or
// object reaches itself again becomes undefined. Lists and objects no cycle runs through are left
// as they are, so values shared with others that hold no cycle are never changed.
void cutCycles(const Value& root);

}  // namespace quorlin
