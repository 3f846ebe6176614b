// The level version list `LevelVersionCheck_Quorlin.xml` of the level server and the rule that
// deletes stored level packages older than the list's version, so the level manager downloads
// them again. The list is one root element with children `L1` .. `L50`, each an integer version.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "formats/xml_bridge.h"
#include "persistence/main_save.h"
#include "platform/storage.h"
#include "persistence/shell_state.h"

namespace quorlin {

inline constexpr std::string_view kLevelVersionFile = "LevelVersionCheck_Quorlin.xml";

// The version the list gives level n: the text of its element `L<n>` as a whole plain decimal
// number that an int holds; none for a missing element, a text that is no such number (a fraction
// would never be reached by the recorded int version, so its package would go at every start), or
// an empty list.
std::optional<std::int32_t> listedVersion(const XmlElement& list, int n);

// True when the stored package of level n is older than the list says.
bool packageOutdated(const ShellState& state, const XmlElement& list, int n);

// `DeleteFile`: deletes the stored package of level n (and its signature) when n is above
// `offcount` and the package is stored; levels installed with the app are never touched.
void DeleteFile(Storage& storage, const ShellState& state, int n);

// The stale-package rule: levels 1 to 50 in ascending order, each outdated one deleted.
// Returns how many packages were deleted.
int deleteOutdatedPackages(Storage& storage, const ShellState& state, const XmlElement& list);

// After level n's package was downloaded: when `L<n>` is below the list's version it takes that
// version and is stored in the main save object. Returns whether it was raised.
bool raiseLevelVersion(ShellState& state, MainSave& save, const XmlElement& list, int n);

}  // namespace quorlin
