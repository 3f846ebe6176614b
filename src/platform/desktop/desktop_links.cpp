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

DesktopLinks::~DesktopLinks() { reapFinished(); }

void DesktopLinks::tell(const std::string& message) {
  if (notice_) {
    notice_(message);
  } else {
    std::fprintf(stderr, "quorlin: %s\n", message.c_str());
  }
}

void DesktopLinks::reapFinished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;  // ended (or no longer ours)
  });
}

bool DesktopLinks::openLink(const std::string& url) {
  reapFinished();
  LinkCheck check = checkLink(url);
  if (!check.allowed) {
    std::fprintf(stderr, "quorlin: refused to open a link (%s)\n", check.reason.c_str());
    return false;
  }
  std::string program = opener_;
  std::string link = check.link;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    std::fprintf(stderr, "quorlin: cannot start %s: %s\n", program.c_str(), std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopLinks::share(const std::string& text) {
  if (clipboard_ && clipboard_(text)) {
    tell(kSharedNotice);
  } else {
    tell("The text could not be put on the clipboard.");
  }
}

}  // namespace quorlin
