#include "platform/headless/write_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace quorlin {
namespace {

// The writes run one after another in the order they came, each ticket telling its own outcome;
// settle() waits for all of them, and the end runs those still waiting.
TEST(WriteQueue, WritesRunInOrderEachTicketTellsItsOwnAndNoneIsLostAtTheEnd) {
  std::mutex mutex;
  std::vector<int> ran;
  auto write = [&](int n, bool ok) {
    return [&, n, ok]() -> Status {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::lock_guard lock(mutex);
      ran.push_back(n);
      if (!ok) return Error{"write " + std::to_string(n) + " failed", ErrorKind::Storage};
      return {};
    };
  };
  {
    WriteQueue queue;
    queue.settle();  // nothing handed over yet
    std::vector<WriteQueue::Ticket> tickets;
    for (int n = 1; n <= 5; ++n) tickets.push_back(queue.add(write(n, n != 3)));
    EXPECT_EQ(tickets[2].get().error(), "write 3 failed");
    EXPECT_TRUE(tickets[1].get().ok());
    queue.settle();
    {
      std::lock_guard lock(mutex);
      EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    }
    EXPECT_TRUE(tickets[4].get().ok());
    for (int n = 6; n <= 8; ++n) (void)queue.add(write(n, true));
  }
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace quorlin
