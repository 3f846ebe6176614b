/*
 * Hands file contents to one thread that writes them, so write() does not wait for the disk.
 * `waiting_` holds the newest bytes for a name and `order_` the turn of the names; `parked_` marks
 * failed ones that rest until a later write, flush or retry clears the marks. `mutex_` guards this
 * state, `wake_` rouses the thread, and `done_` tells waiting callers that a write has ended.
 */
#include "persistence/save_writer.h"

#include <algorithm>

namespace quorlin {

SaveWriter::SaveWriter(Storage& storage)
    : SaveWriter([&storage](std::string_view name, std::span<const std::uint8_t> bytes) {
        return storage.writeAll(name, bytes);
      }) {}

SaveWriter::SaveWriter(WriteFile writeFile) : writeFile_(std::move(writeFile)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
  // Clears the parked marks, so failed writes get one more try before the thread ends.
  flush();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

// Returns the failure an earlier write of this name left behind, not the outcome of this one,
// which is still to come.
std::optional<std::string> SaveWriter::write(std::string_view name, Bytes bytes, std::string_view after) {
  std::optional<std::string> failed;
  {
    std::lock_guard lock(mutex_);
    if (auto it = failures_.find(name); it != failures_.end()) failed = it->second;
    if (!after.empty()) after_.insert_or_assign(std::string(name), std::string(after));
    // Newer bytes replace those still waiting and keep their turn, so two quick writes of one name
    // may become a single file write.
    auto [it, added] = waiting_.insert_or_assign(std::string(name), std::move(bytes));
    if (added) order_.push_back(it->first);
    parked_.clear();
  }
  wake_.notify_one();
  return failed;
}

std::map<std::string, std::string> SaveWriter::flush() {
  std::unique_lock lock(mutex_);
  parked_.clear();
  wake_.notify_one();
  done_.wait(lock, [this] { return idle(); });
  return {failures_.begin(), failures_.end()};
}

bool SaveWriter::flushWithin(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  parked_.clear();
  wake_.notify_one();
  // A timeout gives false too, and the thread then carries on with what is queued.
  return done_.wait_for(lock, bound, [this] { return idle(); }) && failures_.empty();
}

void SaveWriter::settle(std::string_view name) {
  std::unique_lock lock(mutex_);
  const std::string n(name);
  done_.wait(lock, [this, &n] {
    if (writing_ == n) return false;
    if (!waiting_.contains(n) || parked_.contains(n)) return true;
    // Waiting for a name whose write failed: it stays as it is until that one lands.
    auto it = after_.find(n);
    return it != after_.end() && settledFailing(it->second);
  });
}

bool SaveWriter::failing() {
  std::lock_guard lock(mutex_);
  return !failures_.empty();
}

void SaveWriter::retry() {
  {
    std::lock_guard lock(mutex_);
    parked_.clear();
  }
  wake_.notify_one();
}

std::optional<std::string> SaveWriter::next() const {
  for (const std::string& name : order_)
    if (!parked_.contains(name) && !waitsForOther(name)) return name;
  return std::nullopt;
}

bool SaveWriter::waitsForOther(const std::string& name) const {
  auto it = after_.find(name);
  if (it == after_.end()) return false;
  const std::string& other = it->second;
  return writing_ == other || waiting_.contains(other) || failures_.contains(other);
}

bool SaveWriter::settledFailing(const std::string& name) const {
  // Newer bytes that wait unparked may still land, so the name does not count as settled while
  // they do.
  return failures_.contains(name) && writing_ != name && (!waiting_.contains(name) || parked_.contains(name));
}

void SaveWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || next(); });
    std::optional<std::string> name = next();
    if (!name) return;  // stopped with nothing to write
    auto it = waiting_.find(*name);
    // Bytes and turn leave the queue before the lock is released, so a write() of the same name
    // during the slow file write makes an entry of its own.
    Bytes bytes = std::move(it->second);
    waiting_.erase(it);
    std::erase(order_, *name);
    writing_ = *name;
    lock.unlock();
    Status written = writeFile_(*name, bytes);
    lock.lock();
    writing_.reset();
    if (written) {
      failures_.erase(*name);
      // Bytes handed over meanwhile may be waiting for the other name again.
      if (!waiting_.contains(*name)) after_.erase(*name);
    } else {
      failures_.insert_or_assign(*name, written.error());
      // Tried again with the next hand-over; newer bytes that came meanwhile are tried at once.
      if (waiting_.try_emplace(*name, std::move(bytes)).second) {
        order_.push_back(*name);
        // Without the mark next() would return the name at once, and the thread would spin on a
        // failing disk.
        parked_.insert(*name);
      }
    }
    done_.notify_all();
  }
}

}  // namespace quorlin
