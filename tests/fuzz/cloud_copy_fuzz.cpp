// Bytes as the cloud saved game's data: decoded as a cloud copy and, when it is one, taken over
// as a cloud check takes it. Nothing may crash or leak, and whatever the bytes say, the balances,
// the completed-level count and the opened levels end within their ranges.
#include <cstdlib>

#include "persistence/cloud_save.h"
#include "persistence/level_records.h"
#include "persistence/restore.h"

namespace {

using namespace quorlin;

// Save files that hold nothing and take every write.
class NoSaveFiles : public SaveFiles {
 public:
  ReadResult read(std::string_view) override { return {}; }

 protected:
  bool writeFile(std::string_view, const Value&) override { return true; }
  bool createEmptyFile(std::string_view) override { return true; }
  bool moveAside(std::string_view) override { return true; }
};

bool onlyLevels(const ArrayPtr& list) {
  if (!list) return true;
  for (const Value& e : list->dense)
    if (e.isNumeric() && !(e.toNumber() >= 1 && e.toNumber() <= ShellState::kLevels)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto copy = decodeCloudSave(std::vector<std::uint8_t>(data, data + size));
  if (!copy) return 0;
  NoSaveFiles files;
  ShellState state;
  MainSave save(state, files);
  LevelRecords records(state, save, files);
  readCloudFigures(state, *copy.value());
  if (state.CloudLevelCount < 0 || state.CloudLevelCount > ShellState::kLevels) std::abort();
  if (!restoreFromCloud(state, save, records, copy.value(), RestoreContext{10, {}})) return 0;
  for (std::int32_t balance : {state.TotalHintCount, state.TotalGemCount, state.NewTotalHintCount,
                               state.NewTotalSkipCount, state.NewTotalKeyCount})
    if (balance < 0) std::abort();
  if (state.LearderValue < 0 || state.LearderValue > ShellState::kLevels) std::abort();
  if (!onlyLevels(state.LevelOpenedArr) || !onlyLevels(state.PlayingLevel) || !onlyLevels(state.RarrWaitingRemove))
    std::abort();
  return 0;
}
