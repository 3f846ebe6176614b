// Lifecycle stand-in: the play runner reports activation, deactivation and the back key through
// it; every call and event is recorded, and an exit is recorded for the runner's loop to see.
#pragma once

#include "platform/app_lifecycle.h"
#include "platform/call_log.h"

namespace quorlin {

class HeadlessLifecycle : public AppLifecycle {
 public:
  using AppLifecycle::AppLifecycle;

  const CallLog& log() const { return log_; }

 protected:
  void noted(std::string_view call) override { log_.add(std::string(call)); }

 private:
  CallLog log_;
};

}  // namespace quorlin
