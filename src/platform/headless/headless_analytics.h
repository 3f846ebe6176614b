// Analytics stand-in: sends nothing and writes no file; keeps the events of the run in order
// (for `dump analytics`) and traces each one on standard error when QUORLIN_DEBUG is set.
// The desktop uses it as it is.
#pragma once

#include <vector>

#include "platform/analytics.h"

namespace quorlin {

struct AnalyticsEvent {
  std::string name;
  Value params;  // an object: key -> text
};

class HeadlessAnalytics : public Analytics {
 public:
  void initialise() override;
  // An event logged before initialise() is dropped, as on a device without the service.
  void logEvent(const std::string& name, const Value& params) override;

  bool initialised() const { return initialised_; }
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  // The events as an array of {"name": ..., "params": {...}}, ready for JSON output.
  Value eventsAsValue() const;
  void clear() { events_.clear(); }

 private:
  bool initialised_ = false;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace quorlin
