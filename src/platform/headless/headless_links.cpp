/*
 * Passes each link through checkLink and files it as opened or refused; shared texts are kept
 * unchecked.
 */
#include "platform/headless/headless_links.h"

#include "runtime/trace.h"

namespace quorlin {

bool HeadlessLinks::openLink(const std::string& url) {
  LinkCheck check = checkLink(url);
  if (!check.allowed) {
    log_.add("refused " + url + ": " + check.reason);
    trace("links: refused " + url + ": " + check.reason);
    return false;
  }
  // Records the link as the check returned it, not the text passed in.
  log_.add("open " + check.link);
  opened_.push_back(check.link);
  return true;
}

void HeadlessLinks::share(const std::string& text) {
  log_.add("share " + text);
  shared_.push_back(text);
}

}  // namespace quorlin
