// The game's settings: network addresses, service ids, links and the package public key.
// The built-in defaults need no network: every server address is empty (no download is tried
// and levels 1 to 7 play offline), the ids are the stand-ins' own, the links point to
// placeholder pages, and there is no package key (so no downloaded package is trusted).
//
// A settings file (`--settings FILE`) is one JSON object; each key it names replaces that
// default, other keys keep theirs. All values are strings, except `otherGameLinks`, a list of
// strings. Keys, as the fields below:
//   levelServer testLevelServer devLevelServer configBase promotionStore probe
//   advertAppId interstitialUnit rewardedUnit rewardedKeyUnit leaderboardId ownStoreId
//   storePage developerPage socialPage photoPage microblogPage messengerChannel messengerChat supportMail
//   supportCopies (the support mail's three copy addresses, separated by ",")
//   otherGameLinks otherGameLabels (lists) packagePublicKey (64 hex digits or base64; "" for none)
// An unknown key is ignored with a trace; a file that is no such object, a value of the wrong
// kind or a malformed key gives an error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/package.h"
#include "runtime/result.h"

namespace quorlin {

struct Settings {
  // Base addresses, each ending in '/', to which file names are appended.
  std::string levelServer;      // production level server: packages and the level version list
  std::string testLevelServer;  // the settings' server switch
  std::string devLevelServer;   // development level server on the local network
  std::string configBase;       // the remote configuration file
  std::string promotionStore;   // the promotion feed and movie
  std::string probe;            // the network monitor's probe address

  std::string advertAppId = "quorlin-adverts";
  std::string interstitialUnit = "quorlin-interstitial";
  std::string rewardedUnit = "quorlin-rewarded";
  std::string rewardedKeyUnit = "quorlin-rewarded-keys";
  std::string leaderboardId = "quorlin-levels-completed";
  std::string ownStoreId = "org.quorlin.game";

  std::string storePage = "https://quorlin.example/store";
  std::string developerPage = "https://quorlin.example/developer";
  std::string socialPage = "https://quorlin.example/social";
  std::string photoPage = "https://quorlin.example/photos";
  std::string microblogPage = "https://quorlin.example/microblog";
  std::string messengerChannel = "https://quorlin.example/channel";
  std::string messengerChat = "https://quorlin.example/chat";
  std::string supportMail = "mailto:support@quorlin.example";
  std::string supportCopies = "team@quorlin.example,care@quorlin.example,qa@quorlin.example";  // the mail's cc
  // The news panel's two cross-promotion bars, four of the maker's other games each: bar 1's
  // games 1 to 4, then bar 2's; a store link and an analytics label per game.
  std::vector<std::string> otherGameLinks = {
      "https://quorlin.example/games/1", "https://quorlin.example/games/2", "https://quorlin.example/games/3",
      "https://quorlin.example/games/4", "https://quorlin.example/games/5", "https://quorlin.example/games/6",
      "https://quorlin.example/games/7", "https://quorlin.example/games/8"};
  std::vector<std::string> otherGameLabels = {"Game1_news", "Game2_news", "Game3_news", "Game4_news",
                                              "Game5_news", "Game6_news", "Game7_news", "Game8_news"};

  std::optional<PublicKey> packagePublicKey;
};

using SettingsTrace = std::function<void(const std::string&)>;

// Settings from JSON text; `trace` (else standard error) gets a line per ignored key.
Result<Settings> parseSettings(std::string_view json,
                               const SettingsTrace& trace = {});
// Far larger than any settings file: a larger one is refused unread.
inline constexpr std::uint64_t kMaxSettingsBytes = 1u << 20;

// Settings from a file; the error names the file, and what it is when it is no file.
Result<Settings> loadSettings(const std::filesystem::path& file,
                              const SettingsTrace& trace = {});

}  // namespace quorlin
