// The analytics catalogue: one logger per event, each sending exactly one event with exactly its
// parameters under the service's standard keys. Fire-and-forget: nothing is read back, stored or
// retried; with no analytics service every logger does nothing.
#pragma once

#include <string>

namespace quorlin {

class Analytics;

class AnalyticsEvents {
 public:
  explicit AnalyticsEvents(Analytics* service) : service_(service) {}

  void logPlayerEntryEvent();
  void logLevelStartEvent(const std::string& level);
  void logLevelEndEvent(const std::string& level);
  // The skips spent are taken and not sent.
  void logSpendCoinsEvent(const std::string& hints, const std::string& skips, const std::string& level);
  void logLanguageEvent(const std::string& identifier);
  void logRatingEvent(const std::string& text);
  void logHintcoinUsedEvent(const std::string& kind);
  void logSettingEvent(const std::string& text);
  void logMoreGameNewsEvent(const std::string& label);
  void logMoreGamesEvent(const std::string& text);
  void logMoreGameTitlePage(const std::string& text);
  void logFullVideoRequestEvent();
  void logFullVideoSuccessEvent();
  void logFullVideoRequestFailed();
  void logRewardVideoOpenedEvent(const std::string& source);
  void logRewardVideoSuccessEvent();
  void logRewardKeyOpenedEvent(const std::string& source);
  void logRewardKeySuccessEvent();

 private:
  // One event; a null key sends no parameter of that pair.
  void send(const char* name, const char* key1, const std::string& value1, const char* key2 = nullptr,
            const std::string& value2 = {});

  Analytics* service_;
};

}  // namespace quorlin
