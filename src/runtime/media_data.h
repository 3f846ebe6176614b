// Encoded media carried by a movie: images (PNG or JPEG bytes) and sounds (WAV or OGG bytes),
// found by the class name of their symbol.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorlin {

struct SoundData {
  std::string className;
  std::vector<std::uint8_t> bytes;  // empty: a silent sound
};

struct ImageData {
  std::string name;
  std::vector<std::uint8_t> bytes;
  int width = 0;
  int height = 0;
};

using SoundDataPtr = std::shared_ptr<const SoundData>;
using ImageDataPtr = std::shared_ptr<const ImageData>;

}  // namespace quorlin
