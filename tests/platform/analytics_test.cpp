/*
 * Checks the event log of HeadlessAnalytics: events are kept in order with their parameters turned
 * to text, and can be read as records or as one Value list. Logging counts only after
 * initialise().
 */
#include "platform/headless/headless_analytics.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorlin {
namespace {

// Builds a parameter object from name and value pairs.
Value params(std::initializer_list<std::pair<const char*, Value>> kv) {
  Value o = Value::newObject();
  for (const auto& [k, v] : kv) o.asObject()->set(k, v);
  return o;
}

TEST(Analytics, KeepsEventsInOrderWithTextParameters) {
  HeadlessAnalytics a;
  a.initialise();
  a.logEvent(kEventAppOpen, params({{kParamValue, "Player Entry"}}));
  Value p = params({{kParamLevelName, "Level12 play"}, {kParamContentType, "LEVEL_STARTED"}});
  a.logEvent("LEVEL_START", p);
  p.asObject()->set(kParamLevelName, "changed later");  // the log keeps what was sent
  a.logEvent("COINS_SPENT", params({{kParamItemId, 3}}));  // numbers become their text
  a.logEvent("NO_PARAMS", Value());

  ASSERT_EQ(a.events().size(), 4u);
  EXPECT_EQ(a.events()[1].params.get(kParamLevelName).toString(), "Level12 play");
  EXPECT_TRUE(a.events()[2].params.get(kParamItemId).isString());
  EXPECT_EQ(a.events()[2].params.get(kParamItemId).asString(), "3");
  // An event logged without parameters still gets an empty object, so readers of the log can call
  // asObject() on it.
  EXPECT_EQ(a.events()[3].params.asObject()->members.size(), 0u);

  Value dump = a.eventsAsValue();
  ASSERT_EQ(dump.asArray()->length(), 4u);
  EXPECT_EQ(dump.at(0).get("name").toString(), "APP_OPEN");
  EXPECT_EQ(dump.at(0).get("params").get("VALUE").toString(), "Player Entry");
}

TEST(Analytics, EventsBeforeInitialiseAreDroppedAndTracingChangesNothing) {
  HeadlessAnalytics a;
  a.logEvent("EARLY", Value());
  EXPECT_TRUE(a.events().empty());
  ::setenv("QUORLIN_DEBUG", "1", 1);
  // The variable is set before initialise(), so both that call and the logging run with it in
  // place; exactly one event must still be kept.
  a.initialise();
  a.logEvent("TRACED", params({{kParamItemId, "x"}}));
  ::unsetenv("QUORLIN_DEBUG");
  ASSERT_EQ(a.events().size(), 1u);
  EXPECT_EQ(a.events()[0].name, "TRACED");
}

}  // namespace
}  // namespace quorlin
