// The save files of the storage folder: each one AMF3 value, written whole through the storage
// folder's temporary-file-and-rename, so a crash leaves the old file or the new one. A file
// larger than kMaxSaveFileBytes is damaged, and refused before it is read.
#pragma once

#include <cstdint>
#include <span>

#include "persistence/save_files.h"
#include "platform/storage.h"

namespace quorlin {

// What the bytes of a save file hold: Empty for none, else Ok with the one value, or Damaged.
SaveFiles::ReadResult readSaveBytes(std::span<const std::uint8_t> bytes);

class StorageSaveFiles : public SaveFiles {
 public:
  explicit StorageSaveFiles(Storage& storage) : storage_(storage) {}

  ReadResult read(std::string_view fileName) override;

 protected:
  bool writeFile(std::string_view fileName, const Value& whole) override;
  bool createEmptyFile(std::string_view fileName) override;
  // Renames the file to "<name>.damaged-<k>", the first k under which nothing stands, so every
  // damaged copy stays.
  bool moveAside(std::string_view fileName) override;

 private:
  Storage& storage_;
};

}  // namespace quorlin
