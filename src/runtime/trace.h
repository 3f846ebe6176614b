// Debug traces: the runtime's only diagnostics (no log file). They go to standard error unless
// a sink is installed (tests capture them).
#pragma once

#include <functional>
#include <string_view>

namespace quorlin {

void trace(std::string_view message);
// Null restores standard error.
void setTraceSink(std::function<void(std::string_view)> sink);

}  // namespace quorlin
