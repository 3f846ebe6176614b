// Debug traces: the game's only diagnostics (no log file). They go to an installed sink (tests
// capture them), else to standard error when the environment variable QUORLIN_DEBUG is set to
// something other than "" or "0".
#pragma once

#include <functional>
#include <string_view>

namespace quorlin {

void trace(std::string_view message);
// Null restores the default.
void setTraceSink(std::function<void(std::string_view)> sink);

}  // namespace quorlin
