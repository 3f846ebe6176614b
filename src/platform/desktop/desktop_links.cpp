/*
 * Starts the opener as a child process without waiting for it: openLink() keeps its pid and poll()
 * later collects the exit status, so true from openLink() means only that the opener started.
 */
#include "platform/desktop/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace quorlin {

DesktopLinks::DesktopLinks(Clipboard clipboard, Notice notice, std::string opener)
    : clipboard_(std::move(clipboard)), notice_(std::move(notice)), opener_(std::move(opener)) {}

DesktopLinks::~DesktopLinks() {
  // WNOHANG keeps closing from waiting on an opener that still runs.
  std::erase_if(children_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopLinks::tell(const std::string& message) {
  if (notice_) {
    notice_(message);
  } else {
    std::fprintf(stderr, "quorlin: %s\n", message.c_str());
  }
}

void DesktopLinks::poll() {
  bool failed = false;
  std::erase_if(children_, [&failed](pid_t pid) {
    int status = 0;
    pid_t ended = ::waitpid(pid, &status, WNOHANG);
    // Death by a signal counts as failure too; a waitpid error (-1) drops the pid without a
    // notice, and several failures share one.
    if (ended == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) failed = true;
    return ended != 0;  // ended (or no longer ours)
  });
  if (failed) tell(kNotOpenedNotice);
}

bool DesktopLinks::openLink(const std::string& url) {
  poll();
  LinkCheck check = checkLink(url);
  if (!check.allowed) {
    std::fprintf(stderr, "quorlin: refused to open a link (%s)\n", check.reason.c_str());
    tell(kNotOpenedNotice);
    return false;
  }
  // Copies, because argv needs writable characters; the link is the one checkLink() gave back, not
  // url.
  std::string program = opener_;
  std::string link = check.link;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, hence strerror(rc).
  if (rc != 0) {
    std::fprintf(stderr, "quorlin: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
    tell(kNotOpenedNotice);
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopLinks::share(const std::string& text) {
  // An unset clipboard counts as a failed copy.
  if (clipboard_ && clipboard_(text)) {
    tell(kSharedNotice);
  } else {
    tell("The text could not be put on the clipboard.");
  }
}

}  // namespace quorlin
