#include "level_engine/level_record.h"

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "level_engine/clip_helpers.h"
#include "runtime/trace.h"

namespace quorlin {

LevelRecord::LevelRecord(LevelState& state, Level level) : state_(state), level_(std::move(level)) {
  state_.sharedobj.clear = [this] { clean(); };
}

bool LevelRecord::fcall(ObjectPtr bound) {
  state_.sharedobj.data = std::move(bound);
  state_.sharedobj.clear = [this] { clean(); };
  const bool saved = state_.sharedobj.data && state_.sharedobj.data->get("saved").toBoolean();
  if (saved)
    sharedfun();
  else
    resets();
  return saved;
}

void LevelRecord::resets() {
  LevelState& s = state_;
  if (shell_.soundSwitches) std::tie(s.effctsound, s.bgsoundon) = shell_.soundSwitches();
  s.timeCount = 0;
  s.currentlabel = "main1";
  s.dynamicgame = false;
  s._Hardmode = s._Mediummode = false;
  s.invFrameHint = std::make_shared<Array>();
  s.arrShownHint = std::make_shared<Array>();
  s.Gobj1 = s.Gobj2 = 0;
  s.slide.fill(0);
  s.HidPuzvar = s.labclose = s.task1 = s.procount = 0;
  pcount_ = 0;
  s.tasvar.fill(0);
  counters_.clear();
  if (level_.progressCounters)
    for (const auto& [name, fresh] : level_.progressCounters()) counters_[name] = fresh;
  if (level_.resetLevelFlags) level_.resetLevelFlags();
}

namespace {

// A saved count, when the value can be one: every count of a level is a whole number from 0 up,
// and a stored number with a fraction is cut to its whole part, as an int field takes it. A
// negative number, one beyond an int, and a value that gives no number are no count.
std::optional<int> savedCount(const Value& v) {
  if (v.isNullish()) return 0;
  const double d = std::trunc(v.toNumber());
  if (!std::isfinite(d) || d < 0 || d > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

void LevelRecord::sharedfun() {
  LevelState& s = state_;
  const ObjectPtr& r = s.sharedobj.data;
  if (!r) return;
  s.currentlabel = r->get("labelname").isUndefined() ? "" : r->get("labelname").toString();
  for (auto [key, list] : {std::pair{"invFrameHint", &s.invFrameHint}, std::pair{"arrShownHint", &s.arrShownHint}})
    if (Value v = r->get(key); v.isArray()) *list = v.asArray();
  keepHeldKinds();
  // A value no count can hold is refused: the count starts fresh, in the record too, and the
  // rest of the record is kept.
  auto integer = [&r](std::string_view key, int fresh = 0) {
    const Value v = r->get(key);
    if (std::optional<int> n = savedCount(v)) return *n;
    trace("level: refused the saved " + std::string(key) + " " + v.toString() + ": no count");
    r->set(key, Value(fresh));
    return fresh;
  };
  auto flag = [&r](std::string_view key) { return r->get(key).toBoolean(); };
  s.timeCount = integer("timeCount");
  s.dynamicgame = flag("dynamicgame");
  s._Hardmode = flag("_Hardmode");
  s._Mediummode = flag("_Mediummode");
  s.Gobj1 = integer("Gobj1");
  s.Gobj2 = integer("Gobj2");
  for (int k = 1; k <= LevelState::kSlides; ++k) s.slide[static_cast<std::size_t>(k)] = integer(numbered("slide", k));
  s.HidPuzvar = integer("HidPuzvar");
  s.labclose = integer("labclose");
  s.task1 = integer("task1");
  s.procount = integer("procount");
  pcount_ = integer("pcount");
  for (int k = 1; k <= LevelState::kTasks; ++k) s.tasvar[static_cast<std::size_t>(k)] = integer(numbered("tasvar", k));
  s.collected1 = flag("collected1");
  counters_.clear();
  if (level_.progressCounters)
    for (const auto& [name, fresh] : level_.progressCounters()) counters_[name] = integer(name, fresh);
  if (level_.restoreLevelFlags) level_.restoreLevelFlags();
}

void LevelRecord::keepHeldKinds() {
  // The bag holds kinds of the level's items; a saved entry that is none (a fraction too) is
  // refused.
  const int emptyFrame = level_.LastFNo ? level_.LastFNo() : 1;
  auto kept = std::make_shared<Array>();
  for (const Value& entry : state_.invFrameHint->dense) {
    const std::optional<int> kind = savedCount(entry);
    if (!kind || *kind < 1 || *kind >= emptyFrame || entry.toNumber() != *kind) {
      trace("level: refused the bag's saved item " + entry.toString() + ": no item of this level");
      continue;
    }
    kept->push(Value(*kind));
  }
  if (kept->length() == state_.invFrameHint->length()) return;
  state_.invFrameHint = kept;
  writeRecord("invFrameHint", Value(std::make_shared<Array>(*state_.invFrameHint)));
}

void LevelRecord::clean() {
  auto empty = std::make_shared<Object>();
  if (shell_.storeData1) shell_.storeData1(empty);
  state_.sharedobj.data = empty;
}

void LevelRecord::saveCloud() {
  if (shell_.cloudFun) shell_.cloudFun();
}

void LevelRecord::writeRecord(std::string_view key, Value v) {
  if (state_.sharedobj.data) state_.sharedobj.data->set(key, std::move(v));
}

int LevelRecord::counter(std::string_view name) const {
  auto it = counters_.find(name);
  if (it != counters_.end()) return it->second;
  // The search's state is an engine field, read by its name unless the level counts it itself.
  return name == LevelState::kSearchState ? state_.HidPuzvar : 0;
}

bool LevelRecord::setCounter(std::string_view name, int value) {
  auto it = counters_.find(name);
  if (it == counters_.end() && name == LevelState::kSearchState) {
    state_.HidPuzvar = value;
    writeRecord(name, Value(value));
    return true;
  }
  if (it == counters_.end()) return false;
  it->second = value;
  writeRecord(name, Value(value));
  return true;
}

void LevelRecord::presetCounter(std::string_view name, int value) {
  if (auto it = counters_.find(name); it != counters_.end()) it->second = value;
}

void LevelRecord::storeOnRoomEntry() {
  if (!shell_.storeData1 || roomStoreDue_) return;
  roomStoreDue_ = true;
  if (!shell_.timers) {
    fileRoomRecord();
    return;
  }
  shell_.timers->timeout(0, [this] {
    if (roomStoreDue_) fileRoomRecord();
  });
}

void LevelRecord::fileRoomRecord() {
  roomStoreDue_ = false;
  if (!shell_.storeData1 || !state_.sharedobj.data) return;
  shell_.storeData1(state_.sharedobj.data);
}

void LevelRecord::recordScene(std::string_view label) {
  state_.currentlabel = std::string(label);
  writeRecord("labelname", Value(state_.currentlabel));
  writeRecord("saved", Value("saved"));
}

}  // namespace quorlin
