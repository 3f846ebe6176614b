/*
 * Routes messages through one shared sink, which setTraceSink replaces and trace consults at each
 * call, before standard error is considered.
 */
#include "runtime/trace.h"

#include <cstdio>
#include <cstdlib>

namespace quorlin {

namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}

bool debugOn() {
  // Read once, at the first trace without a sink; later changes to the variable have no effect.
  static const bool on = [] {
    const char* v = std::getenv("QUORLIN_DEBUG");
    return v && *v && std::string_view(v) != "0";
  }();
  return on;
}
}  // namespace

void trace(std::string_view message) {
  if (sink())
    sink()(message);
  else if (debugOn())
    std::fprintf(stderr, "[quorlin] %.*s\n", static_cast<int>(message.size()), message.data());
}

void setTraceSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace quorlin
