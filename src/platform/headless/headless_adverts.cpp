/*
 * Plays adverts and the consent step as timers on the scheduler, reporting outcomes to the
 * handlers given by the caller. A unit must be created, then loaded, then shown; each stage checks
 * the flag left by the one before. One advert at most holds the screen, and its time running out
 * and an early close both end in close(). The consent calls share a status that dismissing the
 * form turns to obtained.
 */
#include "platform/headless/headless_adverts.h"

#include <algorithm>

namespace quorlin {

HeadlessAdverts::HeadlessAdverts(Scheduler& scheduler, AdvertTiming timing)
    : clock_(scheduler), timers_(scheduler), timing_(timing) {}

void HeadlessAdverts::record(AdUnit unit, const char* what) {
  log_.add(std::string(what) + " " + adUnitName(unit));
}

void HeadlessAdverts::initialise(AdRequests requests) {
  requests_ = requests;
  log_.add(requests == AdRequests::Personalised ? "initialise personalised" : "initialise non-personalised");
}

void HeadlessAdverts::createUnit(AdUnit unit, const std::string& unitId,
                                 AdUnitHandlers handlers) {
  Unit& u = units_[index(unit)];
  // A second creation changes nothing, so the first handlers stay. An unsupported unit never gets
  // its exists flag, which makes later load and show calls return unrecorded.
  if (!supported_ || u.exists) return;
  u.exists = true;
  u.handlers = std::move(handlers);
  log_.add(std::string("create ") + adUnitName(unit) + " " + unitId);
}

void HeadlessAdverts::load(AdUnit unit) {
  Unit& u = units_[index(unit)];
  if (!u.exists) return;
  record(unit, "load");
  // A repeated call during a load is recorded but starts no second timer, so the pending load
  // gives one answer.
  if (u.loading) return;
  u.loading = true;
  timers_.timeout(timing_.loadMs, [this, unit] {
    Unit& answering = units_[index(unit)];
    answering.loading = false;
    if (noNetwork_ || noFill_) {
      // With both switches on, the missing network is the error reported.
      AdLoadError error = noNetwork_ ? AdLoadError::NoNetwork : AdLoadError::NoFill;
      log_.add(std::string("error ") + adUnitName(unit) + " " + adLoadErrorName(error));
      if (answering.handlers.error) answering.handlers.error(error);
      return;
    }
    answering.loaded = true;
    record(unit, "loaded");
    if (answering.handlers.loaded) answering.handlers.loaded();
  });
}

void HeadlessAdverts::show(AdUnit unit) {
  Unit& u = units_[index(unit)];
  if (!u.exists) return;
  record(unit, "show");
  if (!u.loaded) return;
  // Cleared before the failure check below, so a show that fails also uses up the advert and
  // another load is needed.
  u.loaded = false;  // an advert is shown once
  if (showFails_ || showing_) {
    timers_.timeout(0, [this, unit] {
      record(unit, "failed to show");
      if (auto& h = units_[index(unit)].handlers.failedToShow) h();
    });
    return;
  }
  // Taken at once, before the shown event fires, so a second show meanwhile fails.
  showing_ = unit;
  double ms = unit == AdUnit::Interstitial ? timing_.interstitialMs : timing_.rewardedMs;
  showEnds_ = clock_.now() + ms;
  timers_.timeout(0, [this, unit] {
    record(unit, "shown");
    if (auto& h = units_[index(unit)].handlers.shown) h();
  });
  showTimer_ = timers_.timeout(ms, [this] { endOfTime(); });
  // A 10000 ms rewarded advert is closed at 1000 ms, which cancels its end timer and with it the
  // reward.
  if (closesEarly_ && unit != AdUnit::Interstitial && ms > kEarlyCloseMs)
    timers_.timeout(kEarlyCloseMs, [this, unit] {
      if (showing_ == unit) close();
    });
}

double HeadlessAdverts::secondsLeft() const {
  if (!showing_) return 0;
  // With 10000 ms to run, 2500 ms after the start gives 7.5.
  return std::max(0.0, showEnds_ - clock_.now()) / 1000.0;
}

void HeadlessAdverts::endOfTime() {
  // This timer has fired, so close() must not cancel it.
  showTimer_ = 0;
  AdUnit unit = *showing_;
  if (unit != AdUnit::Interstitial) {
    record(unit, "reward");
    if (auto& h = units_[index(unit)].handlers.reward) h();
  }
  // The reward handler may have closed the advert itself; closing again here could end whatever
  // replaced it.
  if (showing_ == unit) close();
}

void HeadlessAdverts::close() {
  if (!showing_) return;
  AdUnit unit = *showing_;
  // The advert's state is cleared before the dismissed handler runs, so that handler can show
  // another loaded unit without having its new timer wiped.
  showing_.reset();
  if (showTimer_) timers_.cancel(showTimer_);  // closed early: no reward
  showTimer_ = 0;
  record(unit, "dismissed");
  if (auto& h = units_[index(unit)].handlers.dismissed) h();
}

void HeadlessAdverts::requestConsentInfoUpdate(std::function<void()> success,
                                               std::function<void(const std::string&)> failure) {
  log_.add("consent update");
  timers_.timeout(timing_.consentMs, [this, success = std::move(success),
                                      failure = std::move(failure)] {
    if (consentFails_) {
      log_.add("consent update failed");
      if (failure) failure("consent information could not be updated");
      return;
    }
    // From here on consentFormAvailable() can answer true; a failed update leaves the flag as it
    // was.
    updated_ = true;
    // Consent once obtained stays obtained.
    if (status_ != ConsentStatus::Obtained) status_ = answer_;
    log_.add("consent updated");
    if (success) success();
  });
}

void HeadlessAdverts::loadConsentForm(std::function<void()> loaded,
                                      std::function<void(const std::string&)> failure) {
  log_.add("consent form load");
  timers_.timeout(timing_.formLoadMs, [this, loaded = std::move(loaded),
                                       failure = std::move(failure)] {
    if (consentFails_ || !formAvailable_) {
      // A failed load also discards a form loaded earlier.
      formLoaded_ = false;
      log_.add("consent form load failed");
      if (failure) failure("the consent form could not be loaded");
      return;
    }
    formLoaded_ = true;
    log_.add("consent form loaded");
    if (loaded) loaded();
  });
}

void HeadlessAdverts::showConsentForm(std::function<void()> dismissed) {
  log_.add("consent form show");
  // Without a loaded form the call is recorded, but dismissed is never called.
  if (!formLoaded_) return;
  formLoaded_ = false;  // a loaded form is shown once
  timers_.timeout(timing_.formShownMs, [this, dismissed = std::move(dismissed)] {
    status_ = ConsentStatus::Obtained;
    log_.add("consent form dismissed");
    if (dismissed) dismissed();
  });
}

}  // namespace quorlin
