// Writes made one after another on a thread of their own, so that no frame waits on the disk.
// A write is a function run on that thread (it must touch nothing the game's thread touches);
// its ticket tells what it returned once it has run, and waits for it when asked sooner. Writes
// run in the order they were handed over, so of two writes of one file the later one lands last.
// settle() waits for every write handed over; the destructor runs the ones still waiting, so
// none is lost at exit. The thread starts with the first write.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "runtime/result.h"

namespace quorlin {

class WriteQueue {
 public:
  using Ticket = std::shared_future<Status>;

  WriteQueue() = default;
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  // Hands the write over and returns at once.
  Ticket add(std::function<Status()> write);
  // Waits until every write handed over has run.
  void settle();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Status()>> waiting_;
  bool stop_ = false;
  Ticket last_;  // of the write handed over last (the game's thread's own)
  std::thread thread_;
};

}  // namespace quorlin
