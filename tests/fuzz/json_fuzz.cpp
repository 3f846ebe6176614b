// Parses any text; what parses must write out, and the written text must read back to a value
// that writes out the same text again.
#include <cstdlib>
#include <string_view>

#include "formats/json_bridge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto first = quorlin::jsonToValue(text);
  if (!first.ok()) return 0;
  auto written = quorlin::valueToJson(first.value());
  if (!written.ok()) std::abort();
  auto second = quorlin::jsonToValue(written.value());
  if (!second.ok()) std::abort();
  auto rewritten = quorlin::valueToJson(second.value());
  if (!rewritten.ok() || rewritten.value() != written.value()) std::abort();
  return 0;
}
