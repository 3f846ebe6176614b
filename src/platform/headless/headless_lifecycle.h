// Lifecycle stand-in: the play runner (or the desktop window) reports activation, deactivation
// and the back key through it; an exit is recorded for the runner's loop to see.
#pragma once

#include "platform/call_log.h"
#include "platform/lifecycle.h"

namespace quorlin {

class HeadlessLifecycle : public Lifecycle {
 public:
  explicit HeadlessLifecycle(AppDescriptor descriptor = {}) : descriptor_(std::move(descriptor)) {}

  void setListener(LifecycleListener listener) override { listener_ = std::move(listener); }
  void setBackKeyDefaultSuppressed(bool suppressed) override { backSuppressed_ = suppressed; }
  void exit() override;
  const AppDescriptor& descriptor() const override { return descriptor_; }
  void setFullScreen(bool on) override;
  bool fullScreen() const override { return fullScreen_; }
  // A desktop window is always landscape: the request is only recorded.
  void setLandscape() override { log_.add("landscape"); }

  // What happens to the app.
  void activate();
  void deactivate();
  void pressBackKey();

  bool exitRequested() const { return exitRequested_; }
  const CallLog& log() const { return log_; }

 private:
  AppDescriptor descriptor_;
  LifecycleListener listener_;
  bool backSuppressed_ = false, exitRequested_ = false, fullScreen_ = false;
  CallLog log_;
};

}  // namespace quorlin
