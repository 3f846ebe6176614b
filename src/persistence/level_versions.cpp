/*
 * Compares the recorded version of a level with the server's list, deletes stored packages that
 * are behind it, and raises the record once a new package has arrived. Both steps rest on
 * packageOutdated. Deleting leaves `L` as it was, so the level counts as outdated until
 * raiseLevelVersion runs.
 */
#include "persistence/level_versions.h"

#include <cmath>
#include <limits>

#include "platform/package.h"
#include "runtime/trace.h"
#include "persistence/version_compare.h"

namespace quorlin {

std::optional<std::int32_t> listedVersion(const XmlElement& list, int n) {
  const XmlElement* element = list.child(ShellState::keyL(n));
  if (!element || element->text.empty()) return std::nullopt;
  auto version = readDecimal(element->text);
  if (!version || *version != std::floor(*version) ||
      *version > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*version);
}

bool packageOutdated(const ShellState& state, const XmlElement& list, int n) {
  // This range check also guards the index into `L` below.
  if (n < kFirstLevel || n > kLastLevel) return false;
  auto listed = listedVersion(list, n);
  // Strictly below: recorded 3 against listed 4 is outdated, 4 against 4 is not.
  return listed && state.L[static_cast<std::size_t>(n)] < *listed;
}

void DeleteFile(Storage& storage, const ShellState& state, int n) {
  if (n == 0 || n <= state.offcount) return;
  auto name = packageName(n);
  if (!name || !storage.exists(*name)) return;
  if (Status removed = removeStoredPackage(storage, *name); !removed)
    trace("level package " + *name + " not deleted: " + removed.error());
}

int deleteOutdatedPackages(Storage& storage, const ShellState& state, const XmlElement& list) {
  int deleted = 0;
  for (int n = kFirstLevel; n <= kLastLevel; ++n) {
    if (!packageOutdated(state, list, n)) continue;
    auto name = packageName(n);
    bool stored = name && storage.exists(*name);
    DeleteFile(storage, state, n);
    // A failed deletion, or a level up to `offcount`, leaves the package stored and is not
    // counted.
    if (stored && !storage.exists(*name)) ++deleted;
  }
  return deleted;
}

bool raiseLevelVersion(ShellState& state, MainSave& save, const XmlElement& list, int n) {
  if (!packageOutdated(state, list, n)) return false;
  // Needs no check of its own, since packageOutdated is true only when the list gives a version.
  state.L[static_cast<std::size_t>(n)] = *listedVersion(list, n);
  save.store(SavedField::member(FieldFamily::L, n));
  return true;
}

}  // namespace quorlin
