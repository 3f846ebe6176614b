// What values cost in allocations: a save is thousands of them, made and freed whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "allocations/allocation_count.h"
#include "runtime/value.h"

namespace quorlin {
namespace {

// Texts of up to 22 bytes are held in the value; a list holds its first four elements itself.
TEST(ValueAllocations, ShortTextsAndShortListsCostNoMoreThanTheList) {
  struct Case {
    const char* name;
    int items;
    std::size_t textSize;
    long allocations;
  } cases[] = {
      {"four short texts", 4, 22, 1},
      {"a long text", 1, 23, 3},  // the list, the shared text and its characters
      {"five items", 5, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text(c.textSize, 'x');
    long before = testing::allocationCount();
    {
      auto list = std::make_shared<Array>();
      for (int i = 0; i < c.items; ++i) list->push(Value(std::string_view(text)));
      Value held(list);
      Value copy = held.at(0);  // a copy of a long text shares it
      EXPECT_EQ(copy.asString(), text);
    }
    EXPECT_EQ(testing::allocationCount() - before, c.allocations);
  }
}

// Lists and objects from the pool are blocks taken back when they are freed.
TEST(ValueAllocations, PooledContainersAreMadeAgainWithoutAllocating) {
  if (!block_pool::kPooled) GTEST_SKIP() << "every block is its own allocation here";
  for (int i = 0; i < 8; ++i) {
    Value warm(Array::create());
    Value warmObject(Object::create());
  }
  long before = testing::allocationCount();
  for (int i = 0; i < 1000; ++i) {
    Value list(Array::create());
    list.asArray()->push(i);
    Value record(Object::create());
    record.asObject()->set("list", list);
  }
  // The record's member list is its own allocation; the containers are not.
  EXPECT_EQ(testing::allocationCount() - before, 1000);
}

}  // namespace
}  // namespace quorlin
