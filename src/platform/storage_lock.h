// One storage folder holds one game: the game holds an exclusive lock on a lock file in the
// folder for as long as it runs. The lock is the kernel's (flock), so it goes with the process:
// a game that crashed or was killed leaves the file but not the lock, and the next start takes it.
#pragma once

#include <filesystem>

#include "runtime/result.h"

namespace quorlin {

class StorageLock {
 public:
  static constexpr const char* kFileName = ".quorlin-lock";

  // Takes the folder's lock. An error when another game holds it (of kind BadInput), or when the
  // lock file cannot be opened or locked (of kind Storage). A missing folder is made first.
  static Result<StorageLock> take(const std::filesystem::path& folder);

  StorageLock(StorageLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  StorageLock& operator=(StorageLock&& other) noexcept;
  StorageLock(const StorageLock&) = delete;
  StorageLock& operator=(const StorageLock&) = delete;
  ~StorageLock();

 private:
  explicit StorageLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace quorlin
