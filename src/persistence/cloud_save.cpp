#include "persistence/cloud_save.h"

#include <cmath>

#include "formats/json_bridge.h"
#include "persistence/version_compare.h"

namespace quorlin {

Result<std::vector<std::uint8_t>> encodeCloudSave(const ObjectPtr& mainSave) {
  auto text = valueToJson(Value(mainSave));
  if (!text) return Error{"the save could not be written as JSON: " + text.error()};
  return std::vector<std::uint8_t>(text.value().begin(), text.value().end());
}

Result<ObjectPtr> decodeCloudSave(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return Error{"the cloud save is empty"};
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto value = jsonToValue(text);
  if (!value) return Error{"the cloud save is no JSON: " + value.error()};
  if (!value.value().isObject()) return Error{"the cloud save is no object"};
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
