// Level save records and their buckets. The records of ten consecutive levels live together in a
// level bucket (`Object1to10` .. `Object41to50`), each bucket in its own file (`File1to10.conf`
// .. `File41to50.conf`). A record is one object shared by the running level, the shell's
// `Game<n>` and the bucket's entry `Game<n>`, so a change the level makes is in the bucket at once.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "persistence/main_save.h"
#include "persistence/save_files.h"
#include "persistence/shell_state.h"

namespace quorlin {

class LevelRecords {
 public:
  static constexpr int kBuckets = 5;

  LevelRecords(ShellState& state, MainSave& save, SaveFiles& files);

  // The bucket of a level number: levels 10 and below (0 included) the first, 11-20 the second,
  // ..., 41-50 the fifth; none above 50 or below 0.
  static std::optional<int> bucketOf(int level);
  static std::string_view bucketFile(int bucket);  // "File1to10.conf"
  static std::string_view bucketKey(int bucket);   // "Object1to10", also its mirror key
  ObjectPtr& bucket(int bucket);

  enum class BucketRead { Read, ReadInPart, Empty, Created, FromMirror, Unreadable };
  // Start-up read, after the restore: each bucket becomes a new empty object, then the content of
  // its file. A file that is missing, empty or unreadable (kept aside) is replaced by the main
  // save's in-progress mirror of the bucket, when the restore found one holding records
  // (FromMirror, written to the file at once), else by an empty file (a missing one is created). A bucket read with records
  // becomes its own mirror, so each copy can restore the other. Records nested too deep are
  // refused one by one (ReadInPart): the file is kept aside and replaced by the bucket without
  // them. Cycles inside the records are cut.
  std::array<BucketRead, kBuckets> readBucketFiles();

  // `storeData1`: files the record as level `ssst`'s (the shell's `Game<ssst>` and the bucket's
  // entry become the record), writes that bucket's file, then keeps the in-progress mirror and,
  // when it kept it, writes the main save with it. An emptied record that replaces progress
  // reaches the bucket file only after the main save written before it has landed. A null
  // record does nothing at all. Buckets whose last write failed are written again too.
  void storeData1(const ObjectPtr& record, int shellFrame);
  // The level empties its record: a new empty record replaces it and is stored. Returns it.
  ObjectPtr clearRecord(int shellFrame);

  // `CreateStoreFun`: the record of level `ssst` before it loads: the bucket's entry itself, or a
  // new empty record when the bucket has none (or holds something that is no record).
  ObjectPtr CreateStoreFun();

  // `WriteGameData`: from shell frame 10 on, while level `ssst` (not 0) is opened and not
  // completed, stores its bucket itself under the bucket's key of the main save object. Writes
  // no file. Whether it stored the bucket.
  bool WriteGameData(int shellFrame);

  // Writes one bucket whole; false when it failed, and the bucket then stays pending. With
  // `afterMainSave`, the file is replaced only once the main save's writes have landed.
  bool writeBucket(int bucket, bool afterMainSave = false);
  bool writePending(int bucket) const { return pending_[static_cast<std::size_t>(bucket)]; }
  // Writes again every bucket whose last write failed.
  void writePendingBuckets();
  // Writes every bucket, so that after a cloud restore the files agree with memory.
  bool writeAll();

 private:
  BucketRead takeBucket(int bucket, const ObjectPtr& read);
  BucketRead takeMirror(int bucket, const ObjectPtr& mirror);

  ShellState& state_;
  MainSave& save_;
  SaveFiles& files_;
  std::array<bool, kBuckets> pending_{};
};

}  // namespace quorlin
