// The save files of the storage folder: each one AMF3 value, written whole through the storage
// folder's temporary-file-and-rename, so a crash leaves the old file or the new one.
#pragma once

#include "persistence/save_files.h"
#include "platform/storage.h"

namespace quorlin {

class StorageSaveFiles : public SaveFiles {
 public:
  explicit StorageSaveFiles(Storage& storage) : storage_(storage) {}

  ReadResult read(std::string_view fileName) override;
  bool write(std::string_view fileName, const Value& whole) override;
  bool createEmpty(std::string_view fileName) override;
  // Renames the file to "<name>.damaged-<k>", the first k not taken, so every damaged copy stays.
  bool keepAside(std::string_view fileName) override;

 private:
  Storage& storage_;
};

}  // namespace quorlin
