// Runs a check in a child process whose file-size limit is `bytes`, as on a disk with that much
// room left; the limit's signal is ignored as the game ignores it, so a write past it fails.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/storage.h"

namespace quorlin::test {

// Whether the check held in the child (false when it did not, or the child was killed).
inline bool holdsUnderFileSizeLimit(rlim_t bytes, const std::function<bool()>& check) {
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    Storage::ignoreFileSizeSignal();
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quorlin::test
