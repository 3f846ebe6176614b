/*
 * Checks both directions of the JSON bridge: valueToJson by its exact output text, jsonToValue by
 * the value graph it builds. Failing calls are told apart by a fragment of the error text, so
 * rewording those messages breaks these tests. Where many inputs share one check, a table of named
 * cases runs through a loop and SCOPED_TRACE names the failing row. The last test chains both
 * directions and expects the same kinds, member order and values back.
 */
#include "formats/json_bridge.h"

#include <gtest/gtest.h>

#include <limits>

#include "formats/value_graph.h"
#include "runtime/value_cycles.h"

namespace quorlin {
namespace {

using testing::sameGraph;

using testing::arr;

Value obj(std::initializer_list<std::pair<const char*, Value>> members) {
  auto o = std::make_shared<Object>();
  for (const auto& [k, v] : members) o->set(k, v);
  return Value(o);
}

// A failed conversion records a non-fatal failure and yields "", so the calling test carries on.
// The error text is read only on that failure path.
std::string json(const Value& v) {
  auto r = valueToJson(v);
  EXPECT_TRUE(r.ok()) << r.error();
  return r.ok() ? r.value() : "";
}

TEST(ValueToJson, WritesTheSaveObjectsKinds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Value withNamed = arr({1});
  // The member sits beside the dense elements, so the expected "[1]" shows that the dense part
  // alone is written.
  withNamed.asArray()->named.set("skipped", true);
  Value typed = obj({{"x", 1}});
  typed.asObject()->className = "Pt";
  struct Case {
    const char* name;
    Value value;
    // Compared character for character: 3.0 must keep its ".0", or it would read back as an int.
    const char* text;
  } cases[] = {
      {"members in order, undefined left out",
       obj({{"tcoin", 40}, {"gone", Value()}, {"GameEnterOnce", true}, {"data", obj({})}}),
       R"({"tcoin":40,"GameEnterOnce":true,"data":{}})"},
      {"numbers", arr({-7, Value(4000000000u), 0.5, 3.0, 1e21}), "[-7,4000000000,0.5,3.0,1e+21]"},
      {"NaN, infinities and holes are null", arr({nan, inf, -inf, Value(), Value::null()}),
       "[null,null,null,null,null]"},
      {"UTF-8 text and escapes", Value("\xC3\xA9\"\n"), R"("é\"\n")"},
      {"invalid UTF-8 replaced", Value("a\xFF"), "\"a\xEF\xBF\xBD\""},
      {"named members of arrays left out", withNamed, "[1]"},
      {"typed object as a plain object", typed, R"({"x":1})"},
      {"bare undefined", Value(), "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(json(c.value), c.text);
  }
}

TEST(ValueToJson, SharedValuesAreWrittenWherePresentButCyclesFail) {
  Value list = arr({1, 2});
  EXPECT_EQ(json(obj({{"a", list}, {"b", list}})), R"({"a":[1,2],"b":[1,2]})");

  Value cyclic = obj({});
  cyclic.asObject()->set("inner", arr({cyclic}));
  auto r = valueToJson(cyclic);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("contains itself"), std::string::npos);
  // The object and its inner array hold each other through shared pointers, so neither would be
  // freed unless the loop is broken.
  breakCycles(cyclic);
}

TEST(ValueToJson, BoundsNestingAndSize) {
  Value deep = arr({});
  // Starts at 1 because the empty array is already one level; deep ends with exactly
  // kMaxJsonNesting levels, and the next wrap goes one over.
  for (int i = 1; i < kMaxJsonNesting; ++i) deep = arr({deep});
  EXPECT_TRUE(valueToJson(deep).ok());
  auto r = valueToJson(arr({deep}));
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("nesting deeper than 64"), std::string::npos);

  // Each level names the one below twice: 2^40 nodes written out as a tree.
  Value wide = arr({});
  // Only 41 arrays exist in memory and 41 levels stay under the nesting limit, so it is the size
  // bound that must stop the writer.
  for (int i = 0; i < 40; ++i) wide = arr({wide, wide});
  r = valueToJson(wide);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find("too large"), std::string::npos);
}

TEST(JsonToValue, ReadsKindsWithTheirTypes) {
  auto r = jsonToValue(R"( {"tcoin":40,"big":3000000000,"neg":-2147483648,"low":-2147483649,
                          "f":2.5,"whole":3.0,"s":"\u00e9","n":null,"b":false,
                          "list":[1,[2]],"o":{"k":"v"},"k":"dup","k":"last"} )");
  ASSERT_TRUE(r.ok()) << r.error();
  auto o = std::make_shared<Object>();
  o->set("tcoin", 40);
  // Above the int32 maximum of 2147483647, so a double is expected, not an unsigned value.
  // sameGraph compares kinds, so the distinction counts.
  o->set("big", 3000000000.0);
  o->set("neg", std::numeric_limits<std::int32_t>::min());
  // One below the int32 minimum, which still reads as an int on the line above.
  o->set("low", -2147483649.0);
  o->set("f", 2.5);
  o->set("whole", 3.0);
  o->set("s", "\xC3\xA9");
  o->set("n", Value::null());
  o->set("b", false);
  o->set("list", arr({1, arr({2})}));
  o->set("o", obj({{"k", "v"}}));
  // The text gives "k" twice; the later value wins.
  o->set("k", "last");
  EXPECT_TRUE(sameGraph(r.value(), Value(o)));
}

TEST(JsonToValue, MalformedTextIsAnError) {
  std::string deep(kMaxJsonNesting + 1, '[');
  // Closing brackets balance the opening ones, leaving depth as the sole reason to fail.
  deep += std::string(kMaxJsonNesting + 1, ']');
  struct Case {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "JSON:"},
      {"unterminated object", R"({"a":1)", "JSON:"},
      {"trailing data", "{} x", "JSON:"},
      {"bare word", "tcoin", "JSON:"},
      {"invalid UTF-8", "\"\xFF\"", "JSON:"},
      {"too deep", deep, "nesting deeper than 64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = jsonToValue(c.text);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
  }
  std::string fine(kMaxJsonNesting, '[');
  fine += std::string(kMaxJsonNesting, ']');
  EXPECT_TRUE(jsonToValue(fine).ok());
}

TEST(JsonRoundTrip, SaveObjectComesBackAsWritten) {
  Value save = obj({{"tcoin", 40},
                    {"completed", obj({{"Game1", true}, {"Game2", true}})},
                    {"StarArray1", arr({3, 2, 0})},
                    {"entry", 1717171717171.0},
                    {"Language", "english"}});
  auto back = jsonToValue(json(save));
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_TRUE(sameGraph(back.value(), save));
}

}  // namespace
}  // namespace quorlin
