// Analytics: events, each a name with text parameters under the service's standard keys.
// Logging is fire-and-forget; nothing the game does depends on it.
#pragma once

#include <string>

#include "runtime/value.h"

namespace quorlin {

// The standard parameter keys.
inline constexpr const char* kParamItemId = "ITEM_ID";
inline constexpr const char* kParamContentType = "CONTENT_TYPE";
inline constexpr const char* kParamLevelName = "LEVEL_NAME";
inline constexpr const char* kParamValue = "VALUE";
// The standard app-open event.
inline constexpr const char* kEventAppOpen = "APP_OPEN";

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void initialise() = 0;
  // params: an object of parameter key -> text (anything else is logged as its text).
  virtual void logEvent(const std::string& name, const Value& params) = 0;
};

}  // namespace quorlin
