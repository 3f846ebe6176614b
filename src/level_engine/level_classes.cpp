/*
 * Keeps one program-wide table of level classes by name and copies it, with the pager, into a
 * class space on request.
 */
#include "level_engine/level_classes.h"

#include <map>

#include "level_engine/pager.h"

namespace quorlin {

namespace {

// Built on first use, so registrations during static initialization find it ready.
std::map<std::string, ClassSpace::Factory>& registry() {
  static std::map<std::string, ClassSpace::Factory> classes;
  return classes;
}

}  // namespace

void registerLevelClass(std::string name, ClassSpace::Factory factory) {
  registry()[std::move(name)] = std::move(factory);
}

void addLevelClasses(ClassSpace& classes) {
  for (const auto& [name, factory] : registry()) classes.registerClass(name, factory);
  classes.registerClass<Pager>(Pager::kClass);
}

}  // namespace quorlin
