#include "app/options.h"

#include <cmath>
#include <cstdlib>

namespace quorlin {

const char* const kUsage =
    "usage: quorlin [--storage DIR] [--settings FILE] [--cloud DIR] [--levels DIR]\n"
    "               [--screenshot FILE --after MS]\n"
    "       quorlin --headless --play SCRIPT [--storage DIR] [--settings FILE] [--cloud DIR]\n"
    "               [--levels DIR]\n";

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  bool afterGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--play") {
      if (!value(o.playScript)) return std::nullopt;
    } else if (a == "--storage") {
      if (!value(o.storageDir)) return std::nullopt;
    } else if (a == "--settings") {
      if (!value(o.settingsFile)) return std::nullopt;
    } else if (a == "--cloud") {
      if (!value(o.cloudDir)) return std::nullopt;
    } else if (a == "--levels") {
      if (!value(o.levelsDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else if (a == "--after") {
      std::string ms;
      if (!value(ms)) return std::nullopt;
      char* end = nullptr;
      o.screenshotAfterMs = std::strtod(ms.c_str(), &end);
      if (*end || !std::isfinite(o.screenshotAfterMs) || o.screenshotAfterMs < 0) {
        error = "--after needs a number of milliseconds";
        return std::nullopt;
      }
      afterGiven = true;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  if (o.headless && o.playScript.empty()) {
    error = "--headless needs --play SCRIPT";
    return std::nullopt;
  }
  if (!o.headless && !o.playScript.empty()) {
    error = "--play goes with --headless";
    return std::nullopt;
  }
  if (afterGiven && o.screenshotFile.empty()) {
    error = "--after goes with --screenshot";
    return std::nullopt;
  }
  if (o.headless && !o.screenshotFile.empty()) {
    error = "--screenshot needs the window";
    return std::nullopt;
  }
  return o;
}

}  // namespace quorlin
