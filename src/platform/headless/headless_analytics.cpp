#include "platform/headless/headless_analytics.h"

#include "runtime/trace.h"

namespace quorlin {

void HeadlessAnalytics::initialise() { initialised_ = true; }

void HeadlessAnalytics::logEvent(const std::string& name, const Value& params) {
  if (!initialised_) {
    trace("analytics: dropped before initialise: " + name);
    return;
  }
  // A copy of the parameters as texts, so later changes by the caller do not alter the log.
  Value copy = Value::newObject();
  std::string line = name;
  if (params.isObject()) {
    for (const auto& [key, value] : params.asObject()->members.entries()) {
      copy.asObject()->set(key, value.toString());
      line += " " + key.str() + "=\"" + value.toString() + "\"";
    }
  }
  events_.push_back({name, copy});
  trace("analytics: " + line);
}

Value HeadlessAnalytics::eventsAsValue() const {
  Value list = Value::newArray();
  for (const auto& e : events_) {
    Value item = Value::newObject();
    item.asObject()->set("name", e.name);
    item.asObject()->set("params", e.params);
    list.asArray()->push(item);
  }
  return list;
}

}  // namespace quorlin
