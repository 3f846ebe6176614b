// The save files' writer thread, so that no frame waits on the disk. The game's thread encodes a
// save and hands its bytes over; this thread writes them through the storage folder (temporary
// file, sync, rename, folder sync), so each file is still written whole or not at all.
//
// The hand-over is one map of the bytes waiting per file name, under one lock: bytes handed over
// for a name replace those still waiting for it (never a write in progress), so the newest state
// is always the one that lands, and names are written in the order they were first handed over.
// A write that fails keeps its bytes waiting, unless newer ones replace them; they are tried again
// at the next hand-over or flush, and the failure is told by the next write of that name. flush()
// waits until every handed-over write is done, flushWithin() for a bound at most (the writes go on
// after it); the destructor flushes, so nothing is lost at exit. The thread touches nothing but
// the storage folder (through the write function it was given) and the writer's own fields.
//
// A write may be made to wait for another name (`after`): it is not started while that name has
// bytes waiting, is being written, or failed last, and the wait holds for later writes of the
// name too, until one of them lands. So a file that gives up what the other carries never lands
// before it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/storage.h"

namespace quorlin {

class SaveWriter {
 public:
  // Writes one whole file; the storage folder's writeAll() unless a test gives another.
  using WriteFile = std::function<Status(std::string_view name, std::span<const std::uint8_t> bytes)>;
  explicit SaveWriter(Storage& storage);
  explicit SaveWriter(WriteFile writeFile);
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands the whole file over and returns at once. The error of the last write of this name when
  // it failed (these bytes are then tried anew), else nullopt.
  // With `after` (not empty), these bytes and later ones of the name wait for that name to land.
  std::optional<std::string> write(std::string_view name, Bytes bytes, std::string_view after = {});
  // Waits until every write handed over has landed or failed; failed ones are tried once more
  // first. The errors of the failed ones, by name (empty when every write landed).
  std::map<std::string, std::string> flush();
  // Starts every write handed over (failed ones once more) and waits for them `bound` at most:
  // true when all of them landed within it, false when one failed or is still waiting.
  bool flushWithin(std::chrono::milliseconds bound);
  // Waits until the bytes handed over for this name have landed or failed (failed ones are not
  // tried again here).
  void settle(std::string_view name);
  // Whether the last write of some name failed and nothing of that name has landed since.
  bool failing();
  // Tries the failed writes again (their newest bytes), without waiting for them.
  void retry();

 private:
  void run();
  // The next name to write: the first waiting one that has not failed since the last hand-over
  // and waits for no other name.
  std::optional<std::string> next() const;
  // Whether the name waits for another one that has not landed yet.
  bool waitsForOther(const std::string& name) const;
  // Whether the name's last write failed and nothing more is tried for it until the next
  // hand-over or flush.
  bool settledFailing(const std::string& name) const;

  // True when every write handed over is done (landed or failed), failed ones tried since the
  // last hand-over.
  bool idle() const { return !writing_ && !next(); }

  WriteFile writeFile_;
  std::mutex mutex_;
  std::condition_variable wake_;  // work to do, or the end
  std::condition_variable done_;  // a write finished
  std::map<std::string, Bytes, std::less<>> waiting_;
  std::vector<std::string> order_;                             // waiting names, first handed first
  std::set<std::string, std::less<>> parked_;                  // failed, until the next hand-over
  std::map<std::string, std::string, std::less<>> failures_;   // the last write's error, by name
  std::map<std::string, std::string, std::less<>> after_;      // the name each one waits for
  std::optional<std::string> writing_;  // the name being written
  bool stop_ = false;
  std::thread thread_;  // last: it starts once the fields above are made
};

}  // namespace quorlin
