#include "runtime/trace.h"

#include <cstdio>

namespace quorlin {

namespace {
std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}
}  // namespace

void trace(std::string_view message) {
  if (sink())
    sink()(message);
  else
    std::fprintf(stderr, "[quorlin] %.*s\n", static_cast<int>(message.size()), message.data());
}

void setTraceSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace quorlin
