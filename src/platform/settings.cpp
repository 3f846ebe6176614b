/*
 * Turns JSON text into a Settings value through two tables that pair a key with a pointer to the
 * member it fills. parseSettings starts from the built-in defaults and overwrites one member per
 * known key, so a new string or list setting needs only a member and a table row; the package key
 * has its own branch because it must be decoded. The first bad value ends the parse with an error
 * and the half-filled Settings is dropped. loadSettings reads the file under a size limit, hands
 * its text to parseSettings and puts the path in front of a parse error.
 */
#include "platform/settings.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "runtime/whole_file.h"

namespace quorlin {
namespace {

void traceToStderr(const std::string& line) { std::clog << "quorlin: " << line << '\n'; }

}  // namespace

Result<Settings> parseSettings(std::string_view text, const SettingsTrace& trace) {
  // With exceptions switched off, a syntax error comes back as a discarded value, which must be
  // tested before anything else is asked of it.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return Error{"settings are not valid JSON"};
  if (!json.is_object()) return Error{"settings must be one JSON object"};

  Settings s;
  struct Field {
    const char* key;
    std::string Settings::*member;
  };
  static const Field fields[] = {
      {"levelServer", &Settings::levelServer},
      {"testLevelServer", &Settings::testLevelServer},
      {"devLevelServer", &Settings::devLevelServer},
      {"configBase", &Settings::configBase},
      {"promotionStore", &Settings::promotionStore},
      {"probe", &Settings::probe},
      {"advertAppId", &Settings::advertAppId},
      {"interstitialUnit", &Settings::interstitialUnit},
      {"rewardedUnit", &Settings::rewardedUnit},
      {"rewardedKeyUnit", &Settings::rewardedKeyUnit},
      {"leaderboardId", &Settings::leaderboardId},
      {"ownStoreId", &Settings::ownStoreId},
      {"storePage", &Settings::storePage},
      {"developerPage", &Settings::developerPage},
      {"socialPage", &Settings::socialPage},
      {"photoPage", &Settings::photoPage},
      {"microblogPage", &Settings::microblogPage},
      {"messengerChannel", &Settings::messengerChannel},
      {"messengerChat", &Settings::messengerChat},
      {"supportMail", &Settings::supportMail},
      {"supportCopies", &Settings::supportCopies},
  };
  struct ListField {
    const char* key;
    std::vector<std::string> Settings::*member;
  };
  static const ListField lists[] = {
      {"otherGameLinks", &Settings::otherGameLinks},
      {"otherGameLabels", &Settings::otherGameLabels},
      {"moreGamesLinks", &Settings::moreGamesLinks},
  };
  // The entry of a table that the key names; null when none does.
  auto entry = [](const auto& table, const std::string& key) {
    // The pointer type is taken from the table, so the one lambda serves both Field and ListField
    // rows.
    decltype(&table[0]) found = nullptr;
    for (const auto& e : table)
      if (key == e.key) found = &e;
    return found;
  };
  // The JSON library keeps object keys sorted, so with several bad values the error names the
  // first by key order, not by place in the file.
  for (const auto& [key, value] : json.items()) {
    if (const Field* field = entry(fields, key)) {
      if (!value.is_string()) return Error{"setting \"" + key + "\" must be a string"};
      s.*(field->member) = value.get<std::string>();
    } else if (const ListField* listField = entry(lists, key)) {
      std::vector<std::string>& list = s.*(listField->member);
      if (!value.is_array()) return Error{"setting \"" + key + "\" must be a list of strings"};
      // The file's list replaces the default instead of adding to it: one link under
      // otherGameLinks leaves one link, not nine.
      list.clear();
      for (const auto& item : value) {
        if (!item.is_string()) return Error{"setting \"" + key + "\" must be a list of strings"};
        list.push_back(item.get<std::string>());
      }
    } else if (key == "packagePublicKey") {
      if (!value.is_string()) return Error{"setting \"packagePublicKey\" must be a string"};
      const std::string& text = value.get_ref<const std::string&>();
      // An empty string clears the key here; it does not reach parsePublicKey, so it is not
      // reported as malformed.
      if (text.empty()) {
        s.packagePublicKey.reset();
      } else {
        s.packagePublicKey = parsePublicKey(text);
        if (!s.packagePublicKey)
          return Error{"setting \"packagePublicKey\" is no Ed25519 public key (64 hex digits or base64)"};
      }
    } else {
      (trace ? trace : SettingsTrace(traceToStderr))("settings: unknown key \"" + key + "\" ignored");
    }
  }
  return s;
}

Result<Settings> loadSettings(const std::filesystem::path& file, const SettingsTrace& trace) {
  auto bytes = readWholeFile(file, kMaxSettingsBytes);
  if (!bytes) return Error{"cannot read settings file " + bytes.error()};
  // The view borrows from `bytes`, which must stay alive until the parse is done.
  std::string_view text(reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size());
  auto settings = parseSettings(text, trace);
  if (!settings) return Error{file.string() + ": " + settings.error()};
  return settings;
}

}  // namespace quorlin
