// The level save record: binding at each entry of the start scene, the fresh start, the restore
// and the clearing. The record is the shell's `Game<n>`; every recorded change is written into it
// at once, and the shell files it.
#include <cmath>
#include <limits>
#include <optional>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace quorlin {

void Vgamecontainer::fcall() {
  sharedobj.data = bbj;
  sharedobj.clear = [this] { clean(); };
  bool saved = bbj && bbj->get("saved").toBoolean();
  if (!saved) {
    resets();
    if (btnContinue) btnContinue->setAlpha(0.5);
    return;
  }
  sharedfun();
  if (btnContinue) {
    btnContinue->setAlpha(1);
    btnContinue->setVisible(true);
  }
  stopbtnContinue();
}

void Vgamecontainer::resets() {
  if (parentContainer) {
    effctsound = parentContainer->state().effctsound();
    bgsoundon = parentContainer->state().bgsoundon();
  }
  timeCount = 0;
  currentlabel = "main1";
  dynamicgame = false;
  _Hardmode = _Mediummode = false;
  invFrameHint = std::make_shared<Array>();
  arrShownHint = std::make_shared<Array>();
  Gobj1 = Gobj2 = 0;
  slide.fill(0);
  HidPuzvar = labclose = task1 = procount = 0;
  pcount_ = 0;
  tasvar.fill(0);
  counters_.clear();
  for (const auto& [name, fresh] : progressCounters()) counters_[name] = fresh;
  resetLevelFlags();
}

namespace {

// A saved count, when the value can be one: every count of a level is a whole number from 0 up.
// A negative or fractional number, one beyond an int, and a value that gives no number are not.
std::optional<int> savedCount(const Value& v) {
  if (v.isNullish()) return 0;
  const double d = v.toNumber();
  if (!std::isfinite(d) || d < 0 || d > std::numeric_limits<int>::max() || d != std::floor(d)) return std::nullopt;
  return static_cast<int>(d);
}

}  // namespace

void Vgamecontainer::sharedfun() {
  const ObjectPtr& r = sharedobj.data;
  if (!r) return;
  currentlabel = r->get("labelname").isUndefined() ? "" : r->get("labelname").toString();
  for (auto [key, list] : {std::pair{"invFrameHint", &invFrameHint}, std::pair{"arrShownHint", &arrShownHint}})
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
  timeCount = integer("timeCount");
  dynamicgame = flag("dynamicgame");
  _Hardmode = flag("_Hardmode");
  _Mediummode = flag("_Mediummode");
  Gobj1 = integer("Gobj1");
  Gobj2 = integer("Gobj2");
  for (int k = 1; k <= kSlides; ++k) slide[static_cast<std::size_t>(k)] = integer(numbered("slide", k));
  HidPuzvar = integer("HidPuzvar");
  labclose = integer("labclose");
  task1 = integer("task1");
  procount = integer("procount");
  pcount_ = integer("pcount");
  for (int k = 1; k <= kTasks; ++k) tasvar[static_cast<std::size_t>(k)] = integer(numbered("tasvar", k));
  collected1 = flag("collected1");
  counters_.clear();
  for (const auto& [name, fresh] : progressCounters()) counters_[name] = integer(name, fresh);
  restoreLevelFlags();
}

void Vgamecontainer::keepHeldKinds() {
  // The bag holds kinds of the level's items; a saved entry that is none is refused.
  auto kept = std::make_shared<Array>();
  for (const Value& entry : invFrameHint->dense) {
    const std::optional<int> kind = savedCount(entry);
    if (!kind || *kind < 1 || *kind >= LastFNo()) {
      trace("level: refused the bag's saved item " + entry.toString() + ": no item of this level");
      continue;
    }
    kept->push(Value(*kind));
  }
  if (kept->length() == invFrameHint->length()) return;
  invFrameHint = kept;
  writeRecord("invFrameHint", Value(std::make_shared<Array>(*invFrameHint)));
}

void Vgamecontainer::clean() {
  if (!parentContainer) {
    sharedobj.data = std::make_shared<Object>();
    return;
  }
  auto empty = std::make_shared<Object>();
  parentContainer->storeData1(empty);
  sharedobj.data = empty;
}

void Vgamecontainer::saveCloud() {
  if (parentContainer) parentContainer->cloudFun(parentContainer->state().walkNO());
}

void Vgamecontainer::writeRecord(std::string_view key, Value v) {
  if (sharedobj.data) sharedobj.data->set(key, std::move(v));
}

int Vgamecontainer::counter(std::string_view name) const {
  auto it = counters_.find(name);
  if (it != counters_.end()) return it->second;
  // The search's state is an engine field, read by its name unless the level counts it itself.
  return name == kSearchState ? HidPuzvar : 0;
}

bool Vgamecontainer::setCounter(std::string_view name, int value) {
  auto it = counters_.find(name);
  if (it == counters_.end() && name == kSearchState) {
    HidPuzvar = value;
    writeRecord(name, Value(value));
    return true;
  }
  if (it == counters_.end()) return false;
  it->second = value;
  writeRecord(name, Value(value));
  return true;
}

void Vgamecontainer::presetCounter(std::string_view name, int value) {
  if (auto it = counters_.find(name); it != counters_.end()) it->second = value;
}

void Vgamecontainer::storeOnRoomEntry() {
  if (!parentContainer || roomStoreDue_) return;
  roomStoreDue_ = true;
  if (!timers()) {
    fileRoomRecord();
    return;
  }
  timers()->timeout(0, [this] {
    if (roomStoreDue_) fileRoomRecord();
  });
}

void Vgamecontainer::fileRoomRecord() {
  roomStoreDue_ = false;
  if (!parentContainer || !sharedobj.data) return;
  parentContainer->storeData1(sharedobj.data);
}

void Vgamecontainer::recordScene(std::string_view label) {
  currentlabel = std::string(label);
  writeRecord("labelname", Value(currentlabel));
  writeRecord("saved", Value("saved"));
}

}  // namespace quorlin
