/*
 * Turns a call into one analytics event made of a name and one or two string parameters. The
 * loggers only choose the literals and the keys; all of them end in `send`, which builds the
 * parameter object and hands it to the service. The service pointer is the only state and `send`
 * tests it, so loggers can be called in any order and need no check by the caller.
 */
#include "services/analytics_events.h"

#include <memory>

#include "platform/analytics.h"

namespace quorlin {

// The first pair is set unconditionally, so a logger must supply a real `key1`. The second depends
// on the key alone: with a key, an empty `value2` is still sent as an empty string.
void AnalyticsEvents::send(const char* name, const char* key1, const std::string& value1, const char* key2,
                           const std::string& value2) {
  if (!service_) return;
  auto params = std::make_shared<Object>();
  params->set(key1, Value(value1));
  if (key2) params->set(key2, Value(value2));
  service_->logEvent(name, Value(params));
}

void AnalyticsEvents::logPlayerEntryEvent() { send(kEventAppOpen, kParamValue, "Player Entry"); }

void AnalyticsEvents::logLevelStartEvent(const std::string& level) {
  send("LEVEL_START", kParamLevelName, level, kParamContentType, "LEVEL_STARTED");
}

void AnalyticsEvents::logLevelEndEvent(const std::string& level) {
  send("LEVEL_END", kParamLevelName, level, kParamContentType, "LEVEL_ENDED");
}

void AnalyticsEvents::logSpendCoinsEvent(const std::string& hints, const std::string&, const std::string& level) {
  // Both numbers share one value: hints "2" on level "15" are sent as "2_in_L15".
  send("COINS_SPENT", kParamItemId, hints + "_in_L" + level);
}

void AnalyticsEvents::logLanguageEvent(const std::string& identifier) {
  send("LANGUAGE", kParamItemId, identifier, kParamContentType, "LANGUAGE SELECTED");
}

void AnalyticsEvents::logRatingEvent(const std::string& text) {
  send("RATE", kParamItemId, text, kParamContentType, "RATING_EVENT");
}

void AnalyticsEvents::logHintcoinUsedEvent(const std::string& kind) {
  send("HINT_CASH", kParamItemId, kind, kParamContentType, "HINT_CASH");
}

// The text travels under the level-name key, which the level events use too, so a query on that
// key has to filter by event name.
void AnalyticsEvents::logSettingEvent(const std::string& text) {
  send("INSTASETTINGS", kParamLevelName, text, kParamContentType, "INSTASETTINGS");
}

void AnalyticsEvents::logMoreGameNewsEvent(const std::string& label) {
  send("MOREGAME_NEWS", kParamItemId, label, kParamContentType, "MOREGAME_NEWS_EVENT");
}

void AnalyticsEvents::logMoreGamesEvent(const std::string& text) {
  send("MORE_GAMES", kParamItemId, text, kParamContentType, "MORE_GAMES");
}

void AnalyticsEvents::logMoreGameTitlePage(const std::string& text) { send("TITLE_MOREGAMES", kParamItemId, text); }

void AnalyticsEvents::logFullVideoRequestEvent() {
  send("INTERSTITIAL_AD-REQUEST", kParamItemId, "INTERSTITIAL_AD", kParamContentType, "INTERSTITIAL_AD_REQUEST");
}

void AnalyticsEvents::logFullVideoSuccessEvent() {
  send("INTERSTITIAL_AD-SUCCESS", kParamItemId, "INTERSTITIAL_AD", kParamContentType, "INTERSTITIAL_AD_SUCCESS");
}

void AnalyticsEvents::logFullVideoRequestFailed() {
  send("INTERSTITIAL_AD-FAIL", kParamItemId, "INTERSTITIAL_AD", kParamContentType, "INTERSTITIAL_AD_FAILED");
}

// The source is sent with the opening only; the success event carries a fixed item id, so it does
// not tell which source led to it.
void AnalyticsEvents::logRewardVideoOpenedEvent(const std::string& source) {
  send("REWARDED_AD_OPEN", kParamItemId, source, kParamContentType, "REWARD_AD_OPEN");
}

void AnalyticsEvents::logRewardVideoSuccessEvent() {
  send("REWARDED_AD-SUCCESS", kParamItemId, "REWARD_AD", kParamContentType, "REWARD_AD_SUCCESS");
}

void AnalyticsEvents::logRewardKeyOpenedEvent(const std::string& source) {
  send("REWARDED_AD_KEY", kParamItemId, source, kParamContentType, "REWARDED_AD_KEY");
}

void AnalyticsEvents::logRewardKeySuccessEvent() {
  send("REWARDED_AD_KEY-SUCCESS", kParamItemId, "REWARD_AD", kParamContentType, "REWARDED_AD_KEY-SUCCESS");
}

}  // namespace quorlin
