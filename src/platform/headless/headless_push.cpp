/*
 * Answers push requests from settable state after a fixed delay. The authorisation status links
 * the two requests: registration succeeds only while it is authorised.
 */
#include "platform/headless/headless_push.h"

namespace quorlin {

void HeadlessPush::setup(const PushConfig& config,
                         std::function<void(AuthorisationStatus)> authorisationChanged) {
  std::string entry = "setup";
  for (const auto& c : config.categories) {
    entry += " category=" + c.id;
    for (const auto& a : c.actions) entry += " action=" + a.id + ":" + a.title;
  }
  for (const auto& ch : config.channels) entry += " channel=" + ch.id;
  log_.add(entry);
  config_ = config;
  changed_ = std::move(authorisationChanged);
}

void HeadlessPush::requestAuthorisation() {
  log_.add("requestAuthorisation");
  timers_.timeout(kAnswerMs, [this] {
    // An answer equal to the current status is no change, so nothing is recorded and the callback
    // stays silent.
    if (status_ == answer_) return;
    status_ = answer_;
    log_.add(status_ == AuthorisationStatus::Authorised ? "authorised" : "denied");
    if (changed_) changed_(status_);
  });
}

void HeadlessPush::registerForNotifications(std::function<void(const std::string&)> success,
                                            std::function<void(const std::string&)> failure) {
  log_.add("register");
  timers_.timeout(kAnswerMs, [this, success = std::move(success), failure = std::move(failure)] {
    // The status is read when the answer falls due: registering 100 ms after an authorisation
    // request that is granted still succeeds, as the grant lands at 300 ms and this at 400 ms.
    if (registrationFails_ || status_ != AuthorisationStatus::Authorised) {
      log_.add("registration failed");
      if (failure) failure(registrationFails_ ? "registration failed" : "not authorised");
      return;
    }
    log_.add("registered");
    if (success) success("headless-device-token");
  });
}

}  // namespace quorlin
