// Package containers from outside: decoding must end in a package or an error, never a crash.
#include <cstddef>
#include <cstdint>

#include "platform/package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto package = quorlin::decodePackage(std::span(data, size));
  if (package.ok()) (void)quorlin::encodePackage(package.value());
  return 0;
}
