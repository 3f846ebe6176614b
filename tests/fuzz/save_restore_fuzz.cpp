// Bytes as the save files at a start: decoded and restored as the main save `Quorlin.conf` and
// read as a level bucket file, then played on as the game does (a level's record stored, the
// mirror kept) and written back. Nothing may crash or leak (a cycle left in what was read shows
// as a leak), every write back must succeed, what was written must read back, and the main save
// must still be writable as the cloud copy's JSON.
#include <cstdlib>
#include <map>
#include <string>

#include "formats/amf3.h"
#include "persistence/cloud_save.h"
#include "persistence/level_records.h"
#include "persistence/restore.h"
#include "persistence/storage_save_files.h"

namespace {

using namespace quorlin;

// Save files as bytes in memory, encoded and decoded as the storage folder's are.
class BytesSaveFiles : public SaveFiles {
 public:
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;

  ReadResult read(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end()) return {};
    return readSaveBytes(it->second);
  }

 protected:
  bool writeFile(std::string_view name, const Value& whole) override {
    auto bytes = encodeAmf3(whole);
    if (!bytes) return false;
    files[std::string(name)] = std::move(bytes).value();
    return true;
  }
  bool createEmptyFile(std::string_view name) override {
    files[std::string(name)].clear();
    return true;
  }
  bool moveAside(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end()) return false;
    files[std::string(name) + ".damaged-1"] = std::move(it->second);
    files.erase(files.find(name));
    return true;
  }
};

void mustReadBack(BytesSaveFiles& files, std::string_view name) {
  SaveFiles::ReadResult back = files.read(name);
  if (back.status != SaveFiles::ReadStatus::Ok && back.status != SaveFiles::ReadStatus::Empty) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  BytesSaveFiles files;
  files.files[std::string(MainSave::kFileName)] = bytes;
  files.files[std::string(LevelRecords::bucketFile(1))] = bytes;

  ShellState state;
  MainSave save(state, files);
  RestoreContext ctx{2, [&save] { save.MainStorage(); }};
  readMainSave(state, save, files, ctx);
  LevelRecords records(state, save, files);
  records.readBucketFiles();

  // A level of the bucket read from the bytes is played, stored and mirrored.
  state.ssst = 12;
  if (state.LevelOpenedArr) state.LevelOpenedArr->push(Value(12));
  ObjectPtr record = records.CreateStoreFun();
  record->set("saved", Value(true));
  records.storeData1(record, 10);
  save.storeValue("NewTotalHintCount", Value(11));

  if (!save.MainStorage() || !records.writeAll()) std::abort();
  mustReadBack(files, MainSave::kFileName);
  if (!encodeCloudSave(save.object())) std::abort();
  for (int b = 0; b < LevelRecords::kBuckets; ++b) mustReadBack(files, LevelRecords::bucketFile(b));
  return 0;
}
