// Advert stand-in: units load after a short while (or fail with no fill or no network), an
// advert shows for a few seconds of game time and closes by itself, a rewarded advert pays at
// its end; the consent step answers with a settable status and a form that is dismissed after a
// moment. Every call and every event is recorded; timing runs on the scheduler.
#pragma once

#include <array>
#include <optional>

#include "platform/adverts.h"
#include "platform/call_log.h"
#include "runtime/scheduler.h"

namespace quorlin {

struct AdvertTiming {
  double loadMs = 500;
  double interstitialMs = 5000;
  double rewardedMs = 10000;
  double consentMs = 300;
  double formLoadMs = 300;
  double formShownMs = 2000;
};

class HeadlessAdverts : public Adverts {
 public:
  explicit HeadlessAdverts(Scheduler& scheduler, AdvertTiming timing = {});

  bool supported() const override { return supported_; }
  void initialise(AdRequests requests) override;
  // How the platform was initialised; nullopt before.
  std::optional<AdRequests> requests() const { return requests_; }
  void createUnit(AdUnit unit, const std::string& unitId, AdUnitHandlers handlers) override;
  bool exists(AdUnit unit) const override { return units_[index(unit)].exists; }
  void load(AdUnit unit) override;
  bool isLoaded(AdUnit unit) const override { return units_[index(unit)].loaded; }
  void show(AdUnit unit) override;

  void requestConsentInfoUpdate(std::function<void()> success,
                                std::function<void(const std::string&)> failure) override;
  ConsentStatus consentStatus() const override { return status_; }
  bool consentFormAvailable() const override { return formAvailable_ && updated_; }
  void loadConsentForm(std::function<void()> loaded,
                       std::function<void(const std::string&)> failure) override;
  void showConsentForm(std::function<void()> dismissed) override;

  // Switches, read when the answer falls due.
  void setSupported(bool on) { supported_ = on; }
  void setNoFill(bool on) { noFill_ = on; }
  void setNoNetwork(bool on) { noNetwork_ = on; }
  void setShowFails(bool on) { showFails_ = on; }
  // The player closes every rewarded advert a second after it shows, before its reward.
  void setClosesRewardedEarly(bool on) { closesEarly_ = on; }
  // Failing consent: the information update and the form load both fail.
  void setConsentFails(bool on) { consentFails_ = on; }
  // What the information update reports (default: required, with a form).
  void setConsentAnswer(ConsentStatus status, bool formAvailable) {
    answer_ = status;
    formAvailable_ = formAvailable;
  }

  // The advert on screen, if any, and the seconds left of its time (0 once it has run out).
  std::optional<AdUnit> showing() const { return showing_; }
  double secondsLeft() const;
  // The player closes the advert; a rewarded one closed before its end pays nothing.
  void close();

  const CallLog& log() const { return log_; }
  CallLog& log() { return log_; }

 private:
  static constexpr double kEarlyCloseMs = 1000;
  struct Unit {
    bool exists = false;
    bool loading = false;
    bool loaded = false;
    AdUnitHandlers handlers;
  };
  static std::size_t index(AdUnit unit) { return static_cast<std::size_t>(unit); }
  void record(AdUnit unit, const char* what);
  void endOfTime();

  Scheduler& clock_;
  TimerScope timers_;
  AdvertTiming timing_;
  std::array<Unit, 3> units_;
  std::optional<AdUnit> showing_;
  double showEnds_ = 0;
  TimerId showTimer_ = 0;
  bool supported_ = true, noFill_ = false, noNetwork_ = false, showFails_ = false, closesEarly_ = false;
  bool consentFails_ = false, formAvailable_ = true, updated_ = false, formLoaded_ = false;
  ConsentStatus answer_ = ConsentStatus::Required;
  std::optional<AdRequests> requests_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  CallLog log_;
};

}  // namespace quorlin
