/*
 * Encodes a surface as PNG by hand: the pixels become filtered RGB rows in one buffer, zlib packs
 * that buffer in a single call, and the result is framed as chunks and put on disk. The disk is
 * touched only once the complete file stands in memory. A failure on the way returns a message,
 * and the target path changes only through the final rename.
 */
#include "platform/desktop/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace quorlin {

namespace {

// Appends v with its highest byte first, as PNG stores its numbers: 258 becomes 0, 0, 1, 2.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone, while the checksum covers the four type letters as well, so
// start is taken after the length is written. With no data, as for IEND, the length is 0 and the
// checksum covers just the type.
void chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
           std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(size + 4));
  put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string writePng(SDL_Surface* picture, const std::string& path) {
  // Pixels of four bytes are read as they are (the window's and the offscreen picture's are);
  // any other format is converted first.
  SDL_Surface* own = nullptr;
  if (picture->format->BytesPerPixel != 4 || picture->format->palette) {
    own = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!own) return std::string("cannot convert the picture: ") + SDL_GetError();
    picture = own;
  }
  const SDL_PixelFormat& format = *picture->format;
  const int w = picture->w, h = picture->h;
  const std::size_t row = static_cast<std::size_t>(w) * 3;
  // Each row: its filter byte (1, Sub), then every byte less the same one of the pixel to its
  // left.
  std::vector<std::uint8_t> filtered((row + 1) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Rows are found by pitch, since SDL may pad a row beyond its w * 4 bytes.
    const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                             static_cast<std::size_t>(y) * picture->pitch);
    std::uint8_t* dst = filtered.data() + static_cast<std::size_t>(y) * (row + 1);
    *dst++ = 1;
    // The left neighbour starts at zero again in each row, as the Sub filter requires. Differences
    // wrap at 256: a red of 10 after one of 250 is stored as 16.
    std::uint8_t r0 = 0, g0 = 0, b0 = 0;
    for (int x = 0; x < w; ++x) {
      const std::uint32_t px = src[x];
      const auto r = static_cast<std::uint8_t>(px >> format.Rshift), g = static_cast<std::uint8_t>(px >> format.Gshift),
                 b = static_cast<std::uint8_t>(px >> format.Bshift);
      *dst++ = static_cast<std::uint8_t>(r - r0);
      *dst++ = static_cast<std::uint8_t>(g - g0);
      *dst++ = static_cast<std::uint8_t>(b - b0);
      r0 = r, g0 = g, b0 = b;
    }
  }
  if (own) SDL_FreeSurface(own);

  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK) return "cannot start zlib";
  // Room for the worst case lets the one Z_FINISH call below take the whole input; any result but
  // Z_STREAM_END counts as a failure.
  std::vector<std::uint8_t> packed(deflateBound(&z, static_cast<uLong>(filtered.size())));
  z.next_in = filtered.data();
  z.avail_in = static_cast<uInt>(filtered.size());
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  const int ended = deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  if (ended != Z_STREAM_END) return "cannot compress the picture";

  std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  file.reserve(packed.size() + 64);
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(w));
  put32(header, static_cast<std::uint32_t>(h));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
  chunk(file, "IHDR", header.data(), header.size());
  chunk(file, "IDAT", packed.data(), packed.size());
  chunk(file, "IEND", nullptr, 0);

  const std::string partial = path + ".partial";
  std::FILE* f = std::fopen(partial.c_str(), "wb");
  bool written = f && std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // Closing flushes what is still buffered, so a full disk may show only here; the rename must
  // wait for it.
  if (f && std::fclose(f) != 0) written = false;
  std::error_code error;
  if (written) std::filesystem::rename(partial, path, error);
  if (!written || error) {
    std::filesystem::remove(partial, error);
    return "cannot write " + path;
  }
  return "";
}

}  // namespace quorlin
