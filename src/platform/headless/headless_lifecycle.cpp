/*
 * Records each lifecycle event before passing it to the listener, and turns an exit into a flag.
 */
#include "platform/headless/headless_lifecycle.h"

namespace quorlin {

void HeadlessLifecycle::exit() {
  log_.add("exit");
  exitRequested_ = true;
}

void HeadlessLifecycle::setFullScreen(bool on) {
  log_.add(on ? "full screen" : "windowed");
  fullScreen_ = on;
}

void HeadlessLifecycle::activate() {
  log_.add("activate");
  if (listener_.activate) listener_.activate();
}

void HeadlessLifecycle::deactivate() {
  log_.add("deactivate");
  if (listener_.deactivate) listener_.deactivate();
}

void HeadlessLifecycle::pressBackKey() {
  log_.add("back key");
  if (listener_.backKey) listener_.backKey();
  // Read after the listener has run, so a change it makes counts for this press.
  if (!backSuppressed_) exit();
}

}  // namespace quorlin
