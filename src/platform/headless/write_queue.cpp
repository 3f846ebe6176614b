#include "platform/headless/write_queue.h"

namespace quorlin {

WriteQueue::~WriteQueue() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

WriteQueue::Ticket WriteQueue::add(std::function<Status()> write) {
  std::packaged_task<Status()> task(std::move(write));
  last_ = task.get_future().share();
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(task));
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  wake_.notify_one();
  return last_;
}

void WriteQueue::settle() {
  // The writes run in order: once the last has run, so have all before it.
  if (last_.valid()) last_.wait();
}

void WriteQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopped, every write made
    std::packaged_task<Status()> task = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace quorlin
