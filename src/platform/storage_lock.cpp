#include "platform/storage_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorlin {

Result<StorageLock> StorageLock::take(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a failure shows at the open below
  const std::filesystem::path file = folder / kFileName;
  // Never through a link: the lock file is the folder's own.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // a lock needs no writing
  if (fd < 0)
    return Error{"the storage folder " + folder.string() + " cannot be locked: " + std::strerror(errno),
                 ErrorKind::Storage};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK)
      return Error{"the storage folder " + folder.string() + " is in use by another game"};
    return Error{"the storage folder " + folder.string() + " cannot be locked: " + std::strerror(why),
                 ErrorKind::Storage};
  }
  return StorageLock(fd);
}

StorageLock& StorageLock::operator=(StorageLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

StorageLock::~StorageLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
}

}  // namespace quorlin
