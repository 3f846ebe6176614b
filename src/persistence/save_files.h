// The files the save code reads and writes, each holding one whole value. The game wires this to
// the storage folder (whole-file writes through a temporary file and a rename) and the AMF3 codec;
// tests use an in-memory stand-in that can be told to fail.
//
// A damaged file is never written over before it was kept aside: when keepAside cannot move it
// (every aside name taken, a folder in the way, no room), the file is held, and every later
// write or createEmpty of that name tries to keep it aside again first and fails while it cannot.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "runtime/value.h"

namespace quorlin {

// Far larger than any save the game writes (ten levels' records in a bucket, the main save with
// its mirrors): a larger file is refused unread, as damaged.
inline constexpr std::uint64_t kMaxSaveFileBytes = 16u << 20;

class SaveFiles {
 public:
  enum class ReadStatus {
    Ok,       // one value was read
    Missing,  // no such file
    Empty,    // the file exists and has no bytes (a bucket file created but not yet written)
    Damaged,  // the file exists but does not hold one readable value
  };
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    Value value;
    std::string error;  // what was wrong with a damaged file
  };

  virtual ~SaveFiles() = default;
  virtual ReadResult read(std::string_view fileName) = 0;
  // Replaces the file by the whole value; false when it could not be written or is held.
  bool write(std::string_view fileName, const Value& whole);
  // Replaces the file and then its copy by the whole value; false when either could not be
  // written or is held.
  bool writeWithCopy(std::string_view fileName, std::string_view copyName, const Value& whole);
  // As write(), but the file is replaced only once `after` has landed: while a write of `after`
  // waits, is under way or has failed, the file keeps what it held, and so do later writes of it,
  // until one lands. For a file that gives up what the other carries from now on (a level's
  // record emptied at its completion, which the main save carries): a disk that takes the small
  // file but not the large one must not lose both.
  bool writeAfter(std::string_view fileName, std::string_view after, const Value& whole);
  // Creates the file with no content; false when it could not or is held.
  bool createEmpty(std::string_view fileName);
  // Moves an unreadable file out of the way under another name, so that a later write of the
  // same name does not destroy what it held. False when it could not: the file is then held.
  bool keepAside(std::string_view fileName);
  bool held(std::string_view fileName) const { return held_.find(fileName) != held_.end(); }
  // The app goes to the background, where it may be ended at any moment: every write made so
  // far is sent to its file now. Files written in place are there already; a writer thread's are
  // waited for a few milliseconds at most (a frame never waits on a slow disk), then land as the
  // thread goes on. False when one of them could not be written, or has not landed yet.
  virtual bool flush() { return true; }
  // Waits until every write made so far has reached its file, however long the disk takes (the
  // end of the game; a test's look at the disk); false when one of them could not be written.
  virtual bool settle() { return true; }
  // Whether saving fails now: the newest write of some file could not be made (a read-only or
  // full disk, the folder gone) and none of that file has landed since, or a damaged file is held.
  virtual bool failing() { return !held_.empty(); }
  // Tries the writes that failed again, with the newest state handed over for each.
  virtual void retry() {}

 protected:
  virtual bool writeFile(std::string_view fileName, const Value& whole) = 0;
  // The same value under both names (a medium that encodes it may do so once).
  virtual bool writeFileAndCopy(std::string_view fileName, std::string_view copyName, const Value& whole) {
    const bool first = writeFile(fileName, whole);
    return writeFile(copyName, whole) && first;
  }
  // A medium whose writes land as they are made, and fail all at once, keeps the order as it is.
  virtual bool writeFileAfter(std::string_view fileName, std::string_view /*after*/, const Value& whole) {
    return writeFile(fileName, whole);
  }
  virtual bool createEmptyFile(std::string_view fileName) = 0;
  virtual bool moveAside(std::string_view fileName) = 0;

 private:
  // Whether the name may be written: not held, or kept aside now.
  bool writable(std::string_view fileName);

  std::set<std::string, std::less<>> held_;
};

}  // namespace quorlin
