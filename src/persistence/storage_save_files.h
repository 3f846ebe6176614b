// The save files of the storage folder: each one AMF3 value, written whole through the storage
// folder's temporary-file-and-rename, so a crash leaves the old file or the new one. A file
// larger than kMaxSaveFileBytes is damaged, and refused before it is read.
//
// Writes are made in place, or by the save writer's thread (the game's choice, so that no frame
// waits on the disk): the value is encoded on the caller's thread and its bytes handed over, and a
// write then fails when the last one of that name failed (its newer bytes are tried anew). An
// empty file is created the same way. A read of a file first waits for the bytes handed over for
// it, so it sees the newest state; a move waits for every write, and so does settle(), which tells
// whether each one landed. flush() waits for them at most kFlushWait, and the destructor for all.
// A write made to wait for another file (writeAfter) is held, in place as by the thread, while
// that file's last write failed, and made when it lands.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "persistence/save_files.h"
#include "persistence/save_writer.h"
#include "platform/storage.h"

namespace quorlin {

// What the bytes of a save file hold: Empty for none, else Ok with the one value, or Damaged.
SaveFiles::ReadResult readSaveBytes(std::span<const std::uint8_t> bytes);

class StorageSaveFiles : public SaveFiles {
 public:
  enum class Writes { InPlace, Background };
  explicit StorageSaveFiles(Storage& storage, Writes writes = Writes::InPlace);
  // Waits for the writes handed over; the ones that could not be written are traced.
  ~StorageSaveFiles() override;

  // How long going to the background waits for the writer's thread: the disk's part of a frame.
  static constexpr std::chrono::milliseconds kFlushWait{4};

  ReadResult read(std::string_view fileName) override;
  bool flush() override;
  // Waits for every write handed over, tracing the ones that failed.
  bool settle() override;
  bool failing() override;
  void retry() override;

 protected:
  bool writeFile(std::string_view fileName, const Value& whole) override;
  bool writeFileAndCopy(std::string_view fileName, std::string_view copyName, const Value& whole) override;
  bool writeFileAfter(std::string_view fileName, std::string_view after, const Value& whole) override;
  bool createEmptyFile(std::string_view fileName) override;
  // Renames the file to "<name>.damaged-<k>", the first k under which nothing stands, so every
  // damaged copy stays.
  bool moveAside(std::string_view fileName) override;

 private:
  bool handOver(std::string_view fileName, Bytes bytes, std::string_view after);
  // Writes encoded bytes in place or hands them over; with `after`, they wait for that file.
  bool writeBytes(std::string_view fileName, Bytes bytes, std::string_view after = {});
  // In place: whether the file waits for another one whose last write failed.
  bool heldBack(std::string_view fileName) const;

  Storage& storage_;
  std::unique_ptr<SaveWriter> writer_;  // null for writes in place
  // Writes in place that failed, with their bytes, until one of that name lands.
  std::map<std::string, Bytes, std::less<>> unwritten_;
  // Writes in place made to wait for another file: the file each one waits for, until it lands.
  std::map<std::string, std::string, std::less<>> after_;
};

}  // namespace quorlin
