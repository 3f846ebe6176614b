// Lifecycle on the desktop: the window reports focus changes and the back key (Escape) through
// the shared entry points and polls exitRequested(); full screen is applied to the window.
#pragma once

#include <functional>

#include "platform/app_lifecycle.h"

namespace quorlin {

class DesktopLifecycle : public AppLifecycle {
 public:
  DesktopLifecycle(AppDescriptor descriptor, std::function<void(bool)> applyFullScreen)
      : AppLifecycle(std::move(descriptor)), apply_(std::move(applyFullScreen)) {}

  void setFullScreen(bool on) override {
    AppLifecycle::setFullScreen(on);
    if (apply_) apply_(on);
  }

 private:
  std::function<void(bool)> apply_;
};

}  // namespace quorlin
