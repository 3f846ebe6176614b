#include "persistence/level_records.h"

#include <string>
#include <vector>

#include "persistence/nesting.h"
#include "runtime/trace.h"
#include "runtime/value_cycles.h"

namespace quorlin {

namespace {

constexpr std::string_view kFiles[] = {"File1to10.conf", "File11to20.conf", "File21to30.conf",
                                       "File31to40.conf", "File41to50.conf"};
// The buckets' fields; their keys are the mirror keys.
constexpr SavedField kBucketFields[] = {"Object1to10", "Object11to20", "Object21to30", "Object31to40",
                                        "Object41to50"};

std::size_t index(int bucket) { return static_cast<std::size_t>(bucket); }

// The members of a bucket nested too deep for the bucket to travel in the main save object (its
// in-progress mirror) and the cloud copy; the rest of the bucket is fine without them.
std::vector<std::string> tooDeep(const Object& bucket) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : bucket.members.entries())
    if (!nestingWithin(value, kMaxSaveNesting - 1)) keys.push_back(key.str());
  return keys;
}

}  // namespace

LevelRecords::LevelRecords(ShellState& state, MainSave& save, SaveFiles& files)
    : state_(state), save_(save), files_(files) {}

std::optional<int> LevelRecords::bucketOf(int level) {
  if (level < 0 || level > ShellState::kLevels) return std::nullopt;
  return level <= 10 ? 0 : (level - 1) / 10;
}

std::string_view LevelRecords::bucketFile(int bucket) { return kFiles[index(bucket)]; }
std::string_view LevelRecords::bucketKey(int bucket) {
  return kBucketFields[index(bucket)].ref().field->key();
}

ObjectPtr& LevelRecords::bucket(int bucket) {
  switch (bucket) {
    case 0: return state_.Object1to10;
    case 1: return state_.Object11to20;
    case 2: return state_.Object21to30;
    case 3: return state_.Object31to40;
    default: return state_.Object41to50;
  }
}

std::array<LevelRecords::BucketRead, LevelRecords::kBuckets> LevelRecords::readBucketFiles() {
  std::array<BucketRead, kBuckets> result{};
  for (int b = 0; b < kBuckets; ++b) {
    // What the restore just put in the bucket: the main save's in-progress mirror of it.
    const ObjectPtr mirror = bucket(b);
    bucket(b) = std::make_shared<Object>();
    pending_[index(b)] = false;
    SaveFiles::ReadResult read = files_.read(bucketFile(b));
    switch (read.status) {
      case SaveFiles::ReadStatus::Missing:
      case SaveFiles::ReadStatus::Empty:
        // A file lost or emptied (deleted, truncated by a disk that filled) gives way to the
        // main save's copy of its records, as a damaged one does; with no copy, the range starts
        // empty, as at the first start.
        result[index(b)] = takeMirror(b, mirror);
        if (result[index(b)] == BucketRead::FromMirror) break;
        if (read.status == SaveFiles::ReadStatus::Missing) {
          files_.createEmpty(bucketFile(b));
          result[index(b)] = BucketRead::Created;
        } else {
          result[index(b)] = BucketRead::Empty;
        }
        break;
      case SaveFiles::ReadStatus::Ok:
        if (isPlainObject(read.value)) {
          result[index(b)] = takeBucket(b, read.value.asObject());
          // The bucket read becomes its own mirror, so the main save carries these records from
          // its next write on, should this file be damaged later.
          if (!bucket(b)->members.empty()) save_.store(kBucketFields[index(b)]);
          break;
        }
        breakCycles(read.value);  // nothing holds what was read
        [[fallthrough]];
      case SaveFiles::ReadStatus::Damaged:
        if (!read.error.empty()) trace("save: " + std::string(bucketFile(b)) + " is unreadable: " + read.error);
        // Keep the records it held before the next store into this range overwrites the name.
        if (!files_.keepAside(bucketFile(b))) {
          result[index(b)] = BucketRead::Unreadable;
          break;
        }
        result[index(b)] = takeMirror(b, mirror);
        if (result[index(b)] == BucketRead::Unreadable) files_.createEmpty(bucketFile(b));
        break;
    }
  }
  return result;
}

LevelRecords::BucketRead LevelRecords::takeMirror(int b, const ObjectPtr& mirror) {
  if (!mirror || !mirror->className.empty() || mirror->members.empty()) return BucketRead::Unreadable;
  trace("save: " + std::string(bucketFile(b)) + " is restored from the main save's copy of it");
  for (const std::string& key : tooDeep(*mirror)) {
    trace("save: " + std::string(bucketKey(b)) + ": refused \"" + key + "\": nested too deep");
    mirror->remove(key);
  }
  bucket(b) = mirror;
  writeBucket(b);
  return BucketRead::FromMirror;
}

LevelRecords::BucketRead LevelRecords::takeBucket(int b, const ObjectPtr& read) {
  // Records are handed to level scripts as they stand; a cycle in one could never be freed.
  cutCycles(Value(read));
  bucket(b) = read;
  const std::vector<std::string> refused = tooDeep(*read);
  if (refused.empty()) return BucketRead::Read;
  for (const std::string& key : refused) {
    trace("save: " + std::string(bucketFile(b)) + ": refused \"" + key + "\": nested too deep");
    read->remove(key);
  }
  // The file keeps the refused records aside before the bucket without them replaces it.
  if (files_.keepAside(bucketFile(b))) writeBucket(b);
  return BucketRead::ReadInPart;
}

void LevelRecords::storeData1(const ObjectPtr& record, int shellFrame) {
  if (!record) return;
  const int n = state_.ssst;
  if (auto b = bucketOf(n)) {
    state_.setRecord(n, record);
    const Value before = bucket(*b)->get(ShellState::keyGame(n));
    // An emptied record gives up the level's progress for what the main save carries (the level's
    // completion, a new game): the bucket file keeps the progress until that main save is
    // written, so a disk that takes the small file but not the main save loses neither.
    const bool clears = record->members.empty() && isPlainObject(before) && !before.asObject()->members.empty();
    bucket(*b)->set(ShellState::keyGame(n), Value(record));
    writeBucket(*b, clears);
  }
  writePendingBuckets();
  // The main save's copy of the bucket goes to its file with the bucket, so that a bucket file
  // lost after a crash comes back from a copy a room behind at most, not from the level's start.
  if (WriteGameData(shellFrame)) save_.MainStorage();
}

void LevelRecords::writePendingBuckets() {
  for (int b = 0; b < kBuckets; ++b)
    if (pending_[index(b)]) writeBucket(b);
}

ObjectPtr LevelRecords::clearRecord(int shellFrame) {
  auto empty = std::make_shared<Object>();
  storeData1(empty, shellFrame);
  return empty;
}

ObjectPtr LevelRecords::CreateStoreFun() {
  const int n = state_.ssst;
  auto b = bucketOf(n);
  if (!b) return std::make_shared<Object>();
  Value entry = bucket(*b)->get(ShellState::keyGame(n));
  if (!entry.isUndefined() && !isPlainObject(entry))
    trace("save: refused " + ShellState::keyGame(n) + " of " + std::string(bucketFile(*b)) + ": a " +
          entry.kindName() + " is no record; the level starts afresh");
  ObjectPtr rec = isPlainObject(entry) ? entry.asObject() : std::make_shared<Object>();
  state_.setRecord(n, rec);
  return rec;
}

bool LevelRecords::WriteGameData(int shellFrame) {
  const int n = state_.ssst;
  if (shellFrame < 10 || n == 0) return false;
  auto listed = [&](const ArrayPtr& list) { return list && list->indexOf(Value(n)) >= 0; };
  if (!listed(state_.LevelOpenedArr) && !listed(state_.RarrWaitingRemove)) return false;
  Value map = state_.sharedobj ? state_.sharedobj->get("data") : Value();
  if (map.isObject() && map.asObject()->has(ShellState::keyGame(n))) return false;
  auto b = bucketOf(n);
  if (!b) return false;
  save_.store(kBucketFields[index(*b)]);
  return true;
}

bool LevelRecords::writeBucket(int b, bool afterMainSave) {
  const Value whole(bucket(b));
  bool ok = afterMainSave ? files_.writeAfter(bucketFile(b), MainSave::kFileName, whole)
                          : files_.write(bucketFile(b), whole);
  pending_[index(b)] = !ok;
  return ok;
}

bool LevelRecords::writeAll() {
  bool ok = true;
  for (int b = 0; b < kBuckets; ++b) ok = writeBucket(b) && ok;
  return ok;
}

}  // namespace quorlin
