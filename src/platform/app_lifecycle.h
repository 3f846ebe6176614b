// The lifecycle every port shares: its event loop reports activation, deactivation, the back
// key and a close request through the entry points below, and polls exitRequested() to end. A port adds what its
// device does with the display mode (the desktop window applies full screen; the headless one
// records every call).
#pragma once

#include <string_view>

#include "platform/lifecycle.h"

namespace quorlin {

class AppLifecycle : public Lifecycle {
 public:
  explicit AppLifecycle(AppDescriptor descriptor = {}) : descriptor_(std::move(descriptor)) {}

  void setListener(LifecycleListener listener) override { listener_ = std::move(listener); }
  void setBackKeyDefaultSuppressed(bool suppressed) override { backSuppressed_ = suppressed; }
  void exit() override;
  const AppDescriptor& descriptor() const override { return descriptor_; }
  void setFullScreen(bool on) override;
  bool fullScreen() const override { return fullScreen_; }
  // A desktop window is always landscape: the request is only noted.
  void setLandscape() override { noted("landscape"); }

  // What happens to the app.
  void activate();
  void deactivate();
  void pressBackKey();
  void requestClose();

  bool exitRequested() const { return exitRequested_; }

 protected:
  // Each call and event, by name, as it happens.
  virtual void noted(std::string_view) {}

 private:
  AppDescriptor descriptor_;
  LifecycleListener listener_;
  bool backSuppressed_ = false, exitRequested_ = false, fullScreen_ = false;
};

}  // namespace quorlin
