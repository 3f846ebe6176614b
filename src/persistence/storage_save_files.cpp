/*
 * Moves save values to and from the storage folder as AMF3 bytes, in one of two modes. With a
 * SaveWriter, bytes are queued for its thread and a failure shows at a later write or flush.
 * Without one, each write runs at once, and bytes that fail stay in unwritten_ until retry() or a
 * newer write of that name lands. In that mode after_ names the file each one waits for, and a
 * file is held back while the other is in unwritten_.
 */
#include "persistence/storage_save_files.h"

#include <optional>

#include "formats/amf3.h"
#include "runtime/trace.h"

namespace quorlin {

SaveFiles::ReadResult readSaveBytes(std::span<const std::uint8_t> bytes) {
  SaveFiles::ReadResult out;
  // Checked before decoding, so that a file made by createEmptyFile() reads as Empty and not as
  // Damaged.
  if (bytes.empty()) {
    out.status = SaveFiles::ReadStatus::Empty;
    return out;
  }
  // Deeper than any save the game writes: what lies too deep is refused key by key, not the file.
  auto value = decodeAmf3(bytes, kMaxAmf3ReadNesting);
  if (!value) {
    out.status = SaveFiles::ReadStatus::Damaged;
    out.error = value.error();
    return out;
  }
  out.status = SaveFiles::ReadStatus::Ok;
  out.value = std::move(value).value();
  return out;
}

namespace {

// Runs on the calling thread before any bytes are handed over, so a value that cannot be encoded
// leaves the file and its waiting bytes as they were.
std::optional<Bytes> encodeFor(std::string_view fileName, const Value& whole) {
  auto bytes = encodeAmf3(whole);
  if (bytes) return std::move(bytes).value();
  trace("save: " + std::string(fileName) + " not written: " + bytes.error());
  return std::nullopt;
}

}  // namespace

StorageSaveFiles::StorageSaveFiles(Storage& storage, Writes writes)
    : storage_(storage),
      writer_(writes == Writes::Background ? std::make_unique<SaveWriter>(storage) : nullptr) {}

// The writer's own destructor flushes too, but its errors would reach nobody; settling first gets
// the last failures traced.
StorageSaveFiles::~StorageSaveFiles() { settle(); }

bool StorageSaveFiles::settle() {
  // Without a writer nothing is in flight; bytes that failed are reported by failing() instead.
  if (!writer_) return true;
  const auto failures = writer_->flush();
  for (const auto& [name, error] : failures) trace("save: " + name + " not written: " + error);
  return failures.empty();
}

bool StorageSaveFiles::failing() {
  return SaveFiles::failing() || (writer_ ? writer_->failing() : !unwritten_.empty());
}

void StorageSaveFiles::retry() {
  if (writer_) return writer_->retry();
  // A file that waits for another is tried once that one has landed, in this round or the next.
  for (bool landed = true; landed;) {
    // A landed file may free others, so another round follows; a round that lands none ends the
    // loop, even when two files wait for each other.
    landed = false;
    for (auto it = unwritten_.begin(); it != unwritten_.end();) {
      if (!heldBack(it->first) && storage_.writeAll(it->first, it->second)) {
        // The key belongs to the entry erased next, so the wait has to be cleared first.
        after_.erase(it->first);
        it = unwritten_.erase(it);
        landed = true;
      } else {
        ++it;
      }
    }
  }
}

// Only bytes still in unwritten_ hold a file back; a name that has landed, or was never written,
// does not.
bool StorageSaveFiles::heldBack(std::string_view fileName) const {
  auto it = after_.find(fileName);
  return it != after_.end() && unwritten_.contains(it->second);
}

bool StorageSaveFiles::flush() { return !writer_ || writer_->flushWithin(kFlushWait); }

SaveFiles::ReadResult StorageSaveFiles::read(std::string_view fileName) {
  // Waits for this name's queued bytes, so a read straight after a write does not get the older
  // content.
  if (writer_) writer_->settle(fileName);
  if (!storage_.exists(fileName)) return {};
  auto bytes = storage_.readAll(fileName, kMaxSaveFileBytes);
  if (!bytes) return {ReadStatus::Damaged, Value(), bytes.error()};
  return readSaveBytes(bytes.value());
}

bool StorageSaveFiles::writeFile(std::string_view fileName, const Value& whole) {
  std::optional<Bytes> bytes = encodeFor(fileName, whole);
  return bytes && writeBytes(fileName, std::move(*bytes));
}

bool StorageSaveFiles::writeFileAndCopy(std::string_view fileName, std::string_view copyName, const Value& whole) {
  std::optional<Bytes> bytes = encodeFor(fileName, whole);
  if (!bytes) return false;
  // The first result is kept and tested last, so the copy is still attempted when the first write
  // fails.
  const bool first = writeBytes(fileName, *bytes);
  return writeBytes(copyName, std::move(*bytes)) && first;
}

bool StorageSaveFiles::writeFileAfter(std::string_view fileName, std::string_view after, const Value& whole) {
  std::optional<Bytes> bytes = encodeFor(fileName, whole);
  return bytes && writeBytes(fileName, std::move(*bytes), after);
}

bool StorageSaveFiles::writeBytes(std::string_view fileName, Bytes bytes, std::string_view after) {
  if (writer_) return handOver(fileName, std::move(bytes), after);
  // Recorded before the check below, and kept for later writes that name no file to wait for,
  // until this one lands.
  if (!after.empty()) after_.insert_or_assign(std::string(fileName), std::string(after));
  if (heldBack(fileName)) {
    trace("save: " + std::string(fileName) + " waits for " + after_.find(fileName)->second + " to be written");
    unwritten_.insert_or_assign(std::string(fileName), std::move(bytes));
    return false;
  }
  auto status = storage_.writeAll(fileName, bytes);
  if (status) {
    // Older bytes of this name must go, or a later retry() would write them over the newer ones.
    if (auto it = unwritten_.find(fileName); it != unwritten_.end()) unwritten_.erase(it);
    if (auto it = after_.find(fileName); it != after_.end()) after_.erase(it);
    return true;
  }
  trace("save: " + std::string(fileName) + " not written: " + status.error());
  unwritten_.insert_or_assign(std::string(fileName), std::move(bytes));
  return false;
}

// The error is that of an earlier write of this name: false still means these bytes are queued,
// and true does not yet mean they landed.
bool StorageSaveFiles::handOver(std::string_view fileName, Bytes bytes, std::string_view after) {
  auto failed = writer_->write(fileName, std::move(bytes), after);
  if (failed) trace("save: " + std::string(fileName) + " not written: " + *failed);
  return !failed;
}

bool StorageSaveFiles::createEmptyFile(std::string_view fileName) {
  return writeBytes(fileName, {});
}

bool StorageSaveFiles::moveAside(std::string_view fileName) {
  // A queued write landing after the rename would create the file again under its old name.
  settle();
  // A rename needs nothing of the file's content, so a file that cannot even be read is kept too.
  for (int k = 1; k < 1000; ++k) {
    std::string aside = std::string(fileName) + ".damaged-" + std::to_string(k);
    // With .damaged-1 and .damaged-2 taken, the file goes to .damaged-3, so no earlier one is
    // overwritten.
    if (storage_.taken(aside)) continue;
    Status moved = storage_.rename(fileName, aside);
    if (!moved) trace("save: " + std::string(fileName) + " not kept aside: " + moved.error());
    // Only the first free name is tried; a failed rename ends the search.
    return moved.ok();
  }
  trace("save: " + std::string(fileName) + " not kept aside: every aside name is taken");
  return false;
}

}  // namespace quorlin
