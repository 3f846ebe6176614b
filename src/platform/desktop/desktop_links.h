// Links on the desktop: a checked link is opened with xdg-open, started with an argument vector
// (never through a shell); a shared text goes on the clipboard through the window, and the
// player is told so. A link that cannot be opened (refused, no opener on the system, or an
// opener that fails) is told to the player too, so that a tap never seems to do nothing.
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

  // Reaps the openers that ended; one that failed is told to the player. Call it once in a
  // while (the window's loop does).
  void poll();

  static constexpr const char* kSharedNotice = "The text is on the clipboard.";
  static constexpr const char* kNotOpenedNotice = "The link could not be opened on this computer.";

 private:
  void tell(const std::string& message);

  Clipboard clipboard_;
  Notice notice_;
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace quorlin
