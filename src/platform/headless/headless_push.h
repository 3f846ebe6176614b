// Push stand-in: records the set-up, answers an authorisation request with a settable answer
// and a registration with a made-up token, a moment later on the scheduler. Nothing is ever
// received. The desktop uses it as it is.
#pragma once

#include <optional>

#include "platform/call_log.h"
#include "platform/push.h"
#include "runtime/scheduler.h"

namespace quorlin {

class HeadlessPush : public PushNotifications {
 public:
  static constexpr double kAnswerMs = 300;

  explicit HeadlessPush(Scheduler& scheduler) : timers_(scheduler) {}

  bool supported() const override { return supported_; }
  void setup(const PushConfig& config,
             std::function<void(AuthorisationStatus)> authorisationChanged) override;
  AuthorisationStatus authorisationStatus() const override { return status_; }
  void requestAuthorisation() override;
  void registerForNotifications(std::function<void(const std::string& token)> success,
                                std::function<void(const std::string&)> failure) override;

  // Switches.
  void setSupported(bool on) { supported_ = on; }
  void setStatus(AuthorisationStatus s) { status_ = s; }
  void setRequestAnswer(AuthorisationStatus s) { answer_ = s; }  // default: authorised
  void setRegistrationFails(bool on) { registrationFails_ = on; }

  const std::optional<PushConfig>& config() const { return config_; }
  const CallLog& log() const { return log_; }

 private:
  TimerScope timers_;
  bool supported_ = true, registrationFails_ = false;
  AuthorisationStatus status_ = AuthorisationStatus::NotDetermined;
  AuthorisationStatus answer_ = AuthorisationStatus::Authorised;
  std::optional<PushConfig> config_;
  std::function<void(AuthorisationStatus)> changed_;
  CallLog log_;
};

}  // namespace quorlin
