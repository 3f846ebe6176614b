#include "persistence/cloud_save.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "formats/json_bridge.h"
#include "persistence/version_compare.h"

namespace quorlin {

Result<std::vector<std::uint8_t>> encodeCloudSave(const ObjectPtr& mainSave) {
  auto text = valueToJson(Value(mainSave));
  if (!text) return Error{"the save could not be written as JSON: " + text.error()};
  return std::vector<std::uint8_t>(text.value().begin(), text.value().end());
}

namespace {

// The balances: counts of hints, skips, videos, keys and legacy coins, which the game never lets
// go below 0, as large as an integer field holds.
constexpr std::string_view kBalances[] = {"TotalHintCount", "TotalGemCount", "NewTotalHintCount",
                                          "NewTotalSkipCount", "NewTotalKeyCount"};
// The lists of level numbers: opened, started, and opened with keys.
constexpr std::string_view kLevelLists[] = {"LevelOpenedArr", "PlayingLevel", "RarrWaitingRemove"};

// A number or a numeric text held under the key, as an integer field reads it, brought into
// [low, high]. A value that gives no number is left: the restore makes it 0.
void clampCount(Object& copy, std::string_view key, double low, double high) {
  if (!copy.has(key)) return;
  const Value v = copy.get(key);
  if (!v.isNumeric() && !v.isString()) return;
  const double n = v.toNumber();
  if (std::isnan(n) || (n >= low && n <= high)) return;
  copy.set(key, Value(static_cast<std::int32_t>(n < low ? low : high)));
}

// Drops the numbers of a list that are no level number 1 to 50; its other entries stay.
void keepLevelNumbers(Object& copy, std::string_view key) {
  const Value v = copy.get(key);
  if (!v.isArray()) return;
  const Array& list = *v.asArray();
  auto isLevel = [](const Value& e) {
    const double n = e.toNumber();
    return n >= 1 && n <= ShellState::kLevels && n == std::floor(n);
  };
  if (std::all_of(list.dense.begin(), list.dense.end(), [&](const Value& e) { return !e.isNumeric() || isLevel(e); }))
    return;
  ArrayPtr kept = Array::create();
  for (const Value& e : list.dense)
    if (!e.isNumeric() || isLevel(e)) kept->push(e);
  copy.set(key, Value(kept));
}

// A cloud copy comes from outside the device, so its balances and level counts are brought into
// the ranges the game keeps them in before anything reads them: a balance below 0 becomes 0 and
// one past what an integer holds the largest (rather than wrapping, which made skips of -1e308
// into 0 while hints of -500 stayed negative); more than 50 completed levels count as 50; and
// no level above 50 or below 1 is opened. The rest of the copy is taken as it is.
void clampCloudCopy(Object& copy) {
  for (std::string_view key : kBalances) clampCount(copy, key, 0, INT32_MAX);
  clampCount(copy, "LearderValue", 0, ShellState::kLevels);
  for (std::string_view key : kLevelLists) keepLevelNumbers(copy, key);
}

}  // namespace

Result<ObjectPtr> decodeCloudSave(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return Error{"the cloud save is empty"};
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto value = jsonToValue(text);
  if (!value) return Error{"the cloud save is no JSON: " + value.error()};
  if (!value.value().isObject()) return Error{"the cloud save is no object"};
  clampCloudCopy(*value.value().asObject());
  return value.value().asObject();
}

double savedNumber(const Value& v) {
  if (v.isNumeric()) return v.toNumber();
  if (v.isString()) {
    if (v.asString().empty()) return std::nan("");
    if (auto d = readDecimal(v.asString())) return *d;
  }
  return std::nan("");
}

const std::vector<CloudFigure>& cloudFigures() {
  static const std::vector<CloudFigure> figures = {
      {"CloudLevelCount", "LearderValue", "lvl_count", "lvl_count_local"},
      {"CloudCoinCount", "TotalHintCount", "coin_count", "coin_count_local"},
      {"CloudGemCount", "TotalGemCount", "Gem_count", "Gem_count_local"},
      {"CloudHintCount", "NewTotalHintCount", "hint_count", "hint_count_local"},
      {"CloudSkipCount", "NewTotalSkipCount", "skip_count", "skip_count_local"},
      {"CloudKeyCount", "NewTotalKeyCount", "key_count", "key_count_local"},
  };
  return figures;
}

void readCloudFigures(ShellState& state, const Object& cloudCopy) {
  for (const CloudFigure& f : cloudFigures())
    if (cloudCopy.has(f.key)) (void)state.set(f.cloudField, Value(savedNumber(cloudCopy.get(f.key))));
}

CloudSide compareCompletedLevels(double cloudLevels, double deviceLevels) {
  if (cloudLevels <= deviceLevels) return CloudSide::Device;
  if (cloudLevels > deviceLevels) return CloudSide::Cloud;
  return CloudSide::Neither;
}

namespace {

// The field a key the restore reads into (a saved field or the completion map), which the object
// should then hold as the field does; none for other keys.
std::optional<SavedField> heldBy(std::string_view key) {
  auto field = SavedField::named(key);
  if (!field) return std::nullopt;
  const SavedField f = field.value();
  if (!f.isCompletionMap() && !(f.ref().flags() & (FieldFlag::Saved | FieldFlag::StoredOnly))) return std::nullopt;
  return f;
}

}  // namespace

Result<std::vector<Refusal>> restoreFromCloud(ShellState& state, MainSave& save,
                                              LevelRecords& records, ObjectPtr cloudCopy,
                                              const RestoreContext& ctx) {
  if (!cloudCopy || !cloudCopy->has("tcoin")) return Error{"the cloud copy is no usable save"};
  const ObjectPtr device = save.object();
  const ObjectPtr copy = cloudCopy;
  save.replace(std::move(cloudCopy));
  std::vector<Refusal> refused = retriveDatas1(state, save, ctx);

  // What the fields hold and the copy does not say.
  for (const auto& [key, value] : device->members.entries()) {
    if (copy->has(key)) continue;
    if (auto field = heldBy(key))
      save.store(*field);
    else
      save.storeValue(key, value);
  }
  for (const Refusal& r : refused)
    if (auto field = heldBy(r.key)) save.store(*field);
  if (!deviceKeysRestored(ctx.shellFrame)) {
    for (const FieldInfo& f : ShellState::fields())
      if ((f.flags & FieldFlag::Device) && copy->has(f.key()))
        if (auto field = heldBy(f.key())) save.store(*field);
  }
  save.MainStorage();
  records.writeAll();
  return refused;
}

}  // namespace quorlin
