// Decodes any bytes; what decodes must encode, decode again to the same graph, and encode to the
// same bytes.
#include <cstdlib>

#include "../formats/value_graph.h"
#include "formats/amf3.h"
#include "runtime/value_cycles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto first = quorlin::decodeAmf3(std::span(data, size));
  if (!first.ok()) return 0;
  auto bytes = quorlin::encodeAmf3(first.value());
  if (!bytes.ok()) std::abort();
  auto second = quorlin::decodeAmf3(bytes.value());
  if (!second.ok()) std::abort();
  if (!quorlin::testing::sameGraph(first.value(), second.value())) std::abort();
  auto again = quorlin::encodeAmf3(second.value());
  if (!again.ok() || again.value() != bytes.value()) std::abort();
  quorlin::breakCycles(first.value());
  quorlin::breakCycles(second.value());
  return 0;
}
