// Full-screen adverts and the consent step that comes before them: one interstitial unit and two
// rewarded units, each reporting its events to the handlers it was created with.
#pragma once

#include <functional>
#include <string>

namespace quorlin {

enum class AdUnit { Interstitial, Rewarded, RewardedKey };
enum class AdLoadError { NoFill, NoNetwork };
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
// What the adverts may be chosen by: the player's consent (as the consent step recorded it), or
// only non-personalised adverts, when no consent could be asked for.
enum class AdRequests { Personalised, NonPersonalised };

const char* adUnitName(AdUnit unit);            // "interstitial", "rewarded", "rewarded_key"
const char* adLoadErrorName(AdLoadError error);  // "no fill", "no network"

struct AdUnitHandlers {
  std::function<void()> loaded;
  std::function<void(AdLoadError)> error;  // a load failed
  std::function<void()> shown;
  std::function<void()> failedToShow;
  std::function<void()> dismissed;
  std::function<void()> reward;  // a rewarded advert watched to its end; before dismissed
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual bool supported() const = 0;
  virtual void initialise(AdRequests requests) = 0;
  // Creates a unit (once; a second call for the same unit is ignored). A unit that does not
  // exist is not loaded, and loading or showing it does nothing.
  virtual void createUnit(AdUnit unit, const std::string& unitId, AdUnitHandlers handlers) = 0;
  virtual bool exists(AdUnit unit) const = 0;
  virtual void load(AdUnit unit) = 0;
  virtual bool isLoaded(AdUnit unit) const = 0;
  virtual void show(AdUnit unit) = 0;

  // Consent: an information update answered by success or failure, then the status and whether
  // a form is available; the form is loaded, shown and reports its dismissal.
  virtual void requestConsentInfoUpdate(std::function<void()> success,
                                        std::function<void(const std::string&)> failure) = 0;
  virtual ConsentStatus consentStatus() const = 0;
  virtual bool consentFormAvailable() const = 0;
  virtual void loadConsentForm(std::function<void()> loaded,
                               std::function<void(const std::string&)> failure) = 0;
  virtual void showConsentForm(std::function<void()> dismissed) = 0;
};

}  // namespace quorlin
