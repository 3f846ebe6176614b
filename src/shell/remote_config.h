// The remote configuration file `android_assets/Quorlin.xml`: the latest published app version,
// an announced new game, the number of released levels and the update panel switch. Every value
// is the text of one attribute; a missing element or attribute reads as the empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/main_save.h"
#include "persistence/shell_state.h"

namespace quorlin {

inline constexpr std::string_view kRemoteConfigFile = "android_assets/Quorlin.xml";

struct RemoteConfig {
  std::string version1;          // `Vesnadelv7` (armv7) or `Vesnadelv8` `id`
  std::string newvar;            // `NewGame` `var1`
  std::string newgameavailable;  // `NewGame` `available`
  std::string upcoming1;         // `Categorycount` `id1`
  std::string cate2;             // `cate2` `id`
  std::string cate3;             // `cate3` `id`
  std::string swfcount;          // `swfcount` `id`
  std::string panelvisible;      // `UpdatePanel` `id`
};

// Nullopt, with the reason in `error`, for a body that is no XML document.
std::optional<RemoteConfig> parseRemoteConfig(std::string_view body, std::string_view architecture,
                                              std::string* error = nullptr);

// A promotion key is the key under which the completion map records that the player opened an
// announced game. It must never be one of the map's own level keys (`Game<n>`, `Rew<n>`,
// `SGame<n>`), which mark levels completed and count towards `LearderValue`: only letters,
// digits and '_', at most 64 characters, and none of those forms.
bool isPromotionKey(std::string_view key);

// `processXML`'s assignments: copies the values into the shell fields and the main save object
// (no file write). A `newvar` that is no promotion key is dropped, which withdraws the
// announcement. Returns whether the update panel opens: the app's version is lower than the
// published one and the panel is allowed ("YES").
bool applyRemoteConfig(const RemoteConfig& config, std::string_view appVersion, ShellState& state,
                       MainSave& save);

}  // namespace quorlin
