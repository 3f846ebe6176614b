// Links on the desktop: a checked link is opened with xdg-open, started with an argument vector
// (never through a shell); a shared text goes on the clipboard through the window, and the
// player is told so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/links.h"

namespace quorlin {

class DesktopLinks : public Links {
 public:
  using Clipboard = std::function<bool(const std::string& text)>;
  using Notice = std::function<void(const std::string& message)>;

  // notice may be empty: the message then goes to standard error. opener is the program given
  // the link as its one argument.
  DesktopLinks(Clipboard clipboard, Notice notice, std::string opener = "xdg-open");
  ~DesktopLinks() override;

  bool openLink(const std::string& url) override;
  void share(const std::string& text) override;

  static constexpr const char* kSharedNotice = "The text is on the clipboard.";

 private:
  void tell(const std::string& message);
  void reapFinished();

  Clipboard clipboard_;
  Notice notice_;
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace quorlin
