/*
 * Checks that breakCycles empties an object tied in a loop with an array, so that both are freed.
 */
#include "runtime/value_cycles.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(BreakCycles, FreesValuesThatContainThemselves) {
  std::weak_ptr<Object> watchObject;
  std::weak_ptr<Array> watchArray;
  {
    Value o = Value::newObject();
    Value a = Value::newArray();
    // Reference counts alone would never reach zero here: o holds a, while a holds o and itself.
    o.asObject()->set("list", a);
    a.asArray()->push(o);
    a.asArray()->named.set("again", a);
    watchObject = o.asObject();
    watchArray = a.asArray();
    breakCycles(o);
    EXPECT_EQ(o.asObject()->members.size(), 0u);
  }
  EXPECT_TRUE(watchObject.expired());
  EXPECT_TRUE(watchArray.expired());
}

}  // namespace
}  // namespace quorlin
