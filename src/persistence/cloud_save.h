// The cloud saved game `QuorlinSaveFile`: the whole main save object as UTF-8 JSON text, and the
// comparison and restore that a cloud check runs on it. A cloud copy is untrusted: it must be one
// JSON object (whose nesting the JSON reader bounds), its balances and level counts are clamped
// to their ranges, and every value it gives a field goes through the restore's checks, which
// refuse only the keys nested too deep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/level_records.h"
#include "persistence/main_save.h"
#include "persistence/restore.h"
#include "runtime/result.h"

namespace quorlin {

inline constexpr std::string_view kCloudSaveName = "QuorlinSaveFile";
inline constexpr std::string_view kCloudSaveDescription = "Quorlin progress";

// The main save object as the bytes of its JSON text.
Result<std::vector<std::uint8_t>> encodeCloudSave(const ObjectPtr& mainSave);
// A cloud copy from its bytes: one JSON object, else an error. Its balances are brought into 0 to
// the largest integer, its completed-level count `LearderValue` into 0 to 50, and the numbers of
// its level lists that are no level 1 to 50 are dropped, so the figures, the comparison and the
// restore see only values the game can hold.
Result<ObjectPtr> decodeCloudSave(const std::vector<std::uint8_t>& bytes);

// A saved number read as a number: a number, or a text that is a plain decimal number (the
// completed-level count is stored either way); NaN for anything else, absent included.
double savedNumber(const Value& v);

// The figures a cloud check shows for both copies: the cloud figure field, the key of the cloud
// copy that fills it, and the device field shown beside it.
struct CloudFigure {
  std::string_view cloudField;
  std::string_view key;
  std::string_view cloudText, localText;  // the sync popup's text fields
};
const std::vector<CloudFigure>& cloudFigures();
// Copies each figure whose key the copy holds into its cloud figure field.
void readCloudFigures(ShellState& state, const Object& cloudCopy);

// Who wins a comparison by completed levels: the device on a tie; neither when either count is
// no number.
enum class CloudSide { Device, Cloud, Neither };
CloudSide compareCompletedLevels(double cloudLevels, double deviceLevels);

// Takes a cloud copy over: it becomes the main save object and its keys are restored into the
// fields. A field the copy does not set keeps its value, as the restore leaves it; so that the
// next start finds what this run holds, its key goes into the new object with that value (the
// keys of the device's save that the copy lacks, keys the restore refused, and the device's own
// settings during the start-up frames). Then the main save file and every bucket file are
// written, so the level records the copy brought reach their files. Returns the keys the restore
// refused. A copy without `tcoin` is no usable save: it replaces nothing and is an error.
Result<std::vector<Refusal>> restoreFromCloud(ShellState& state, MainSave& save,
                                              LevelRecords& records, ObjectPtr cloudCopy,
                                              const RestoreContext& ctx);

}  // namespace quorlin
