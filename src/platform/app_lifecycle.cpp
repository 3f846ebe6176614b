/*
 * Each entry point notes its call first, then changes a flag or calls the listener's handler if
 * one is set.
 */
#include "platform/app_lifecycle.h"

namespace quorlin {

void AppLifecycle::exit() {
  noted("exit");
  exitRequested_ = true;
}

void AppLifecycle::setFullScreen(bool on) {
  noted(on ? "full screen" : "windowed");
  fullScreen_ = on;
}

void AppLifecycle::activate() {
  noted("activate");
  if (listener_.activate) listener_.activate();
}

void AppLifecycle::deactivate() {
  noted("deactivate");
  if (listener_.deactivate) listener_.deactivate();
}

void AppLifecycle::pressBackKey() {
  noted("back key");
  if (listener_.backKey) listener_.backKey();
  // Tested after the handler has run, so the handler can still suppress the exit for this very
  // press.
  if (!backSuppressed_) exit();
}

void AppLifecycle::requestClose() {
  noted("close");
  if (listener_.closeRequested)
    listener_.closeRequested();
  else
    exit();
}

}  // namespace quorlin
