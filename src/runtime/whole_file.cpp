/*
 * Opens a file once, checks its type and size on that descriptor, then reads until the end is
 * seen, with a buffer of at most one byte above the limit. A refused or failed step comes back as
 * an Error that starts with the path.
 */
#include "runtime/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace quorlin {

namespace {

Error failure(const std::filesystem::path& path, const std::string& what) {
  return Error{path.string() + ": " + what};
}

}  // namespace

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                std::uint64_t maxBytes) {
  // Not blocking: a pipe or a device under the name must not hang the game.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return failure(path, std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat st {};
  // Asks the open descriptor, not the path, so the answer describes the very file being read even
  // if the name is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return failure(path, std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return failure(path, "a folder, not a file");
  if (!S_ISREG(st.st_mode)) return failure(path, "not a regular file");
  const auto size = static_cast<std::uint64_t>(st.st_size);
  auto tooLarge = [&](std::uint64_t bytes) {
    return failure(path, std::to_string(bytes) + " bytes, more than the " +
                             std::to_string(maxBytes) + " such a file may hold");
  };
  if (size > maxBytes) return tooLarge(size);

  // One byte of room beyond the limit tells a file that grew while it was read.
  const std::uint64_t room = maxBytes < UINT64_MAX ? maxBytes + 1 : maxBytes;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t done = 0;
  for (;;) {
    // A full buffer does not prove the end of the file; a read of 0 bytes does. A 100-byte file
    // with a limit of 1000 fills 100 bytes, grows the buffer to min(1001, 4096) = 1001, reads 0
    // and is cut back to 100.
    if (done == bytes.size()) {
      if (bytes.size() > maxBytes) return tooLarge(bytes.size());
      bytes.resize(static_cast<std::size_t>(
          std::min<std::uint64_t>(room, std::max<std::uint64_t>(2 * bytes.size(), 4096))));
      if (done == bytes.size()) break;
    }
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // An interrupted read took nothing, so it is tried again from the same place.
      if (errno == EINTR) continue;
      return failure(path, std::strerror(errno));
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done > maxBytes) return tooLarge(done);
  bytes.resize(done);
  return bytes;
}

}  // namespace quorlin
