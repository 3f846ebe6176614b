// Reading a file whole, bounded: a file is refused by its size before any byte of it is read, so
// a huge or hostile file costs no memory. Every reader of files from the disk (save files,
// stored packages, settings, movies) goes through here with the limit of its kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/result.h"

namespace quorlin {

// The whole content of a regular file of at most `maxBytes` bytes. The error ("PATH: what") says
// what stands under the name when it is no such file ("a folder, not a file", "not a regular
// file"), or how large the file is when it is too large.
Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                std::uint64_t maxBytes);

}  // namespace quorlin
