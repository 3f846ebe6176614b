// Developer trace on standard error, on only when the environment variable QUORLIN_DEBUG is set
// to something other than "" or "0". Nothing is ever written to a file.
#pragma once

#include <string_view>

namespace quorlin {

bool debugTraceOn();
void debugTrace(std::string_view what, std::string_view message);

}  // namespace quorlin
