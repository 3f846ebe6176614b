#include "shell/remote_config.h"

#include <cctype>
#include <cmath>
#include <pugixml.hpp>

#include "shell/version_compare.h"

namespace quorlin {

namespace {

std::string attribute(const pugi::xml_node& root, const char* element, const char* name) {
  return root.child(element).attribute(name).value();
}

bool levelKeyForm(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return false;
  for (char c : key.substr(prefix.size()))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<RemoteConfig> parseRemoteConfig(std::string_view body, std::string_view architecture,
                                              std::string* error) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(body.data(), body.size());
  if (!parsed || !doc.document_element()) {
    if (error) *error = std::string("remote configuration is no XML document: ") + parsed.description();
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  RemoteConfig c;
  c.version1 = attribute(root, architecture == "armv7" ? "Vesnadelv7" : "Vesnadelv8", "id");
  c.newvar = attribute(root, "NewGame", "var1");
  c.newgameavailable = attribute(root, "NewGame", "available");
  c.upcoming1 = attribute(root, "Categorycount", "id1");
  c.cate2 = attribute(root, "cate2", "id");
  c.cate3 = attribute(root, "cate3", "id");
  c.swfcount = attribute(root, "swfcount", "id");
  c.panelvisible = attribute(root, "UpdatePanel", "id");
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
    state.newvar = "";
    state.newgameavailable = "";
  }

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
  if (std::isfinite(released)) {
    state.releasedLevels = doubleToInt32(released);
    save.store("releasedLevels");
  }

  bool open = versionLower(appVersion, state.version1) && config.panelvisible == "YES";
  if (open) {
    state.IsUpdateClicked = true;
    save.store("IsUpdateClicked");
  }
  return open;
}

}  // namespace quorlin
