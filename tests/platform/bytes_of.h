// The bytes of a text, for building stored files and packages in tests.
#pragma once

#include <string_view>

#include "platform/storage.h"

namespace quorlin::test {

inline Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

}  // namespace quorlin::test
