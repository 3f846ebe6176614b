/*
 * Turns the remote configuration's XML into plain text fields, then applies them to the shell
 * state and the main save. Parsing touches no state, so a body that cannot be parsed changes
 * nothing. Applying converts the numbers, filters the promotion key and decides whether the update
 * panel opens.
 */
#include "shell/remote_config.h"

#include <cctype>
#include <cmath>

#include "formats/xml_bridge.h"
#include "persistence/version_compare.h"

namespace quorlin {

namespace {

// True for the prefix followed by digits alone: with "Game", "Game12" matches, while "Game" and
// "Game12a" do not.
bool levelKeyForm(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
  for (char c : key.substr(prefix.size()))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<RemoteConfig> parseRemoteConfig(std::string_view body, std::string_view architecture,
                                              std::string* error) {
  auto parsed = parseXml(body);
  if (!parsed) {
    if (error) *error = "remote configuration is no XML document: " + parsed.error();
    return std::nullopt;
  }
  const XmlElement& root = parsed.value();
  RemoteConfig c;
  // Any architecture other than exactly "armv7" reads the v8 element.
  c.version1 = root.childAttribute(architecture == "armv7" ? "Vesnadelv7" : "Vesnadelv8", "id");
  c.newvar = root.childAttribute("NewGame", "var1");
  c.newgameavailable = root.childAttribute("NewGame", "available");
  c.upcoming1 = root.childAttribute("Categorycount", "id1");
  c.cate2 = root.childAttribute("cate2", "id");
  c.cate3 = root.childAttribute("cate3", "id");
  c.swfcount = root.childAttribute("swfcount", "id");
  c.panelvisible = root.childAttribute("UpdatePanel", "id");
  return c;
}

bool isPromotionKey(std::string_view key) {
  if (key.empty() || key.size() > 64) return false;
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  for (std::string_view prefix : {"Game", "Rew", "SGame"})
    if (levelKeyForm(key, prefix)) return false;
  return true;
}

bool applyRemoteConfig(const RemoteConfig& config, std::string_view appVersion, ShellState& state,
                       MainSave& save) {
  state.version1 = config.version1;
  if (isPromotionKey(config.newvar)) {
    state.newvar = config.newvar;
    state.newgameavailable = config.newgameavailable;
  } else {
    // Both fields are emptied together, so no availability text stays behind without its key.
    state.newvar = "";
    state.newgameavailable = "";
  }

  // A count of "12" gives upcoming1 = 12 and upcoming2 = 13.
  state.upcoming1 = Value(config.upcoming1).toInt();
  state.upcoming2 = intAdd(state.upcoming1, 1);
  save.store("upcoming1");
  save.store("upcoming2");
  state.cate2 = config.cate2;
  state.cate3 = config.cate3;
  save.store("cate2");
  save.store("cate3");

  // An empty or non-numeric count keeps the released levels as they were.
  double released = config.swfcount.empty() ? kNaN : stringToNumber(config.swfcount);
  // Infinite values are turned away as well, before the conversion to an integer.
  if (std::isfinite(released)) {
    state.releasedLevels = doubleToInt32(released);
    save.store("releasedLevels");
  }

  // "YES" must match exactly; "yes" or a missing element keeps the panel shut.
  bool open = versionLower(appVersion, state.version1) && config.panelvisible == "YES";
  if (open) {
    state.IsUpdateClicked = true;
    save.store("IsUpdateClicked");
  }
  return open;
}

}  // namespace quorlin
