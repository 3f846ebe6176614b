#include "persistence/storage_save_files.h"

#include "formats/amf3.h"
#include "runtime/trace.h"

namespace quorlin {

SaveFiles::ReadResult StorageSaveFiles::read(std::string_view fileName) {
  ReadResult out;
  if (!storage_.exists(fileName)) return out;
  auto bytes = storage_.readAll(fileName);
  if (!bytes) {
    out.status = ReadStatus::Damaged;
    out.error = bytes.error();
    return out;
  }
  if (bytes.value().empty()) {
    out.status = ReadStatus::Empty;
    return out;
  }
  auto value = decodeAmf3(bytes.value());
  if (!value) {
    out.status = ReadStatus::Damaged;
    out.error = value.error();
    return out;
  }
  out.status = ReadStatus::Ok;
  out.value = std::move(value).value();
  return out;
}

bool StorageSaveFiles::write(std::string_view fileName, const Value& whole) {
  auto bytes = encodeAmf3(whole);
  if (!bytes) {
    trace("save: " + std::string(fileName) + " not written: " + bytes.error());
    return false;
  }
  auto status = storage_.writeAll(fileName, bytes.value());
  if (!status) trace("save: " + std::string(fileName) + " not written: " + status.error());
  return status.ok();
}

bool StorageSaveFiles::createEmpty(std::string_view fileName) {
  return storage_.writeAll(fileName, std::string_view()).ok();
}

bool StorageSaveFiles::keepAside(std::string_view fileName) {
  // A rename needs nothing of the file's content, so a file that cannot even be read is kept too.
  for (int k = 1; k < 1000; ++k) {
    std::string aside = std::string(fileName) + ".damaged-" + std::to_string(k);
    if (storage_.exists(aside)) continue;
    Status moved = storage_.rename(fileName, aside);
    if (!moved) trace("save: " + std::string(fileName) + " not kept aside: " + moved.error());
    return moved.ok();
  }
  return false;
}

}  // namespace quorlin
