/*
 * Checks for held names before each write and leaves the writing itself to the medium's virtual
 * functions. A held name is first tried again with keepAside, and the write fails while that does.
 */
#include "persistence/save_files.h"

#include "runtime/trace.h"

namespace quorlin {

bool SaveFiles::write(std::string_view fileName, const Value& whole) {
  return writable(fileName) && writeFile(fileName, whole);
}

bool SaveFiles::writeWithCopy(std::string_view fileName, std::string_view copyName, const Value& whole) {
  // Both names are checked before either file is replaced, so a held copy also stops the main
  // write.
  return writable(fileName) && writable(copyName) && writeFileAndCopy(fileName, copyName, whole);
}

bool SaveFiles::writeAfter(std::string_view fileName, std::string_view after, const Value& whole) {
  return writable(fileName) && writeFileAfter(fileName, after, whole);
}

bool SaveFiles::createEmpty(std::string_view fileName) {
  return writable(fileName) && createEmptyFile(fileName);
}

bool SaveFiles::keepAside(std::string_view fileName) {
  if (moveAside(fileName)) {
    if (auto it = held_.find(fileName); it != held_.end()) held_.erase(it);
    return true;
  }
  // emplace inserts only a name not yet held, so repeated failures are traced once.
  if (held_.emplace(fileName).second)
    trace("save: the damaged " + std::string(fileName) +
          " could not be kept aside; it is not written over until it can be");
  return false;
}

bool SaveFiles::writable(std::string_view fileName) {
  return !held(fileName) || keepAside(fileName);
}

}  // namespace quorlin
