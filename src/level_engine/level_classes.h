// The level scripts the app carries: each level folder registers its `Vgamecontainer<n>` by that
// name, and the shell's class space makes them when a level package's art places one.
#pragma once

#include <string>

#include "runtime/class_space.h"

namespace quorlin {

void registerLevelClass(std::string name, ClassSpace::Factory factory);
// Adds every registered level script, and the clips of the levels' art that carry a script of
// their own, to a class space.
void addLevelClasses(ClassSpace& classes);

// Registers a level script while the program starts: one static object per level class.
template <class T>
struct LevelClassRegistration {
  explicit LevelClassRegistration(std::string name) {
    registerLevelClass(std::move(name), [] { return std::make_shared<T>(); });
  }
};

}  // namespace quorlin
