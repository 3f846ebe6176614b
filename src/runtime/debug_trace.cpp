/*
 * Writes tagged lines to standard error; the environment is read anew on every call, so a changed
 * variable takes effect at once.
 */
#include "runtime/debug_trace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorlin {

bool debugTraceOn() {
  const char* v = std::getenv("QUORLIN_DEBUG");
  return v && *v && std::string_view(v) != "0";
}

void debugTrace(std::string_view what, std::string_view message) {
  if (!debugTraceOn()) return;
  std::string line = "[quorlin:" + std::string(what) + "] " + std::string(message) + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace quorlin
