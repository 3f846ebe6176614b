#include "runtime/block_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "runtime/value.h"

namespace quorlin {
namespace {

TEST(BlockPool, AFreedBlockIsHandedOutAgainAndLiveOnesNever) {
  if (!block_pool::kPooled) GTEST_SKIP() << "every block is its own allocation here";
  using Pool = BlockPool<64>;
  void* a = Pool::allocate();
  void* b = Pool::allocate();
  EXPECT_NE(a, b);
  Pool::deallocate(a);
  EXPECT_EQ(Pool::allocate(), a);
  // Past the end of a slab (256 blocks) the next one starts; no block is given twice.
  std::vector<void*> many;
  for (int i = 0; i < 600; ++i) many.push_back(Pool::allocate());
  std::sort(many.begin(), many.end());
  EXPECT_EQ(std::adjacent_find(many.begin(), many.end()), many.end());
  for (void* p : many) Pool::deallocate(p);
  Pool::deallocate(a);
  Pool::deallocate(b);
}

// Lists and objects made from the pool on one thread may be let go of on another.
TEST(BlockPool, ContainersFreedOnAnotherThread) {
  std::vector<Value> made;
  for (int i = 0; i < 300; ++i) {
    Value list(Array::create());
    list.asArray()->push(i);
    Value record(Object::create());
    record.asObject()->set("list", list);
    made.push_back(record);
  }
  std::thread([&made] { made.clear(); }).join();
  Value again(Array::create());
  again.asArray()->push(1);
  EXPECT_EQ(again.at(0).toInt(), 1);
}

}  // namespace
}  // namespace quorlin
