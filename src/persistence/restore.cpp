#include "persistence/restore.h"

#include "persistence/nesting.h"
#include "runtime/trace.h"
#include "runtime/value_cycles.h"

namespace quorlin {

namespace {

struct Restorer {
  ShellState& state;
  const Object& saved;
  std::vector<Refusal>& refused;

  void refuse(const std::string& key, const std::string& why) { refused.push_back({key, why}); }

  void restore(const FieldRef& ref, const std::string& key) {
    if (!saved.has(key)) {
      // These switches follow the save also when it lacks them.
      if (ref.flags() & FieldFlag::RestoreAlways) (void)state.set(ref, Value(false));
      return;
    }
    Value v = saved.get(key);
    if ((v.isArray() || v.isObject()) && !nestingWithin(v)) {
      refuse(key, "nested too deep or contains itself");
      return;
    }
    if (Status set = state.set(ref, v); !set) refuse(key, "field " + set.error());
  }
};

ObjectPtr newObjectWithData() {
  auto o = std::make_shared<Object>();
  o->set("data", Value::newObject());
  return o;
}

}  // namespace

std::vector<Refusal> retriveDatas1(ShellState& state, MainSave& save, const RestoreContext& ctx) {
  std::vector<Refusal> refused;
  Restorer r{state, *save.object(), refused};
  const bool device = deviceKeysRestored(ctx.shellFrame);

  for (const FieldInfo& f : ShellState::fields()) {
    if (!f.restorable() || ((f.flags & FieldFlag::Device) && !device)) continue;
    r.restore(*ShellState::resolve(f.name), std::string(f.key()));
  }
  for (const FamilyInfo& fam : ShellState::families()) {
    if (!fam.restorable()) continue;
    for (int n = fam.first; n <= fam.last; n += fam.step) {
      for (int k = fam.kFirst; k <= fam.kLast; ++k) {
        r.restore(FieldRef{nullptr, &fam, n, k}, fam.compose(n, k));
      }
    }
  }

  // The saved completion map itself becomes the map, so later entries are entries of the save.
  if (save.has("completed")) {
    Value map = save.value("completed");
    if (!isPlainObject(map)) {
      r.refuse("completed", std::string("takes a plain Object, not ") + map.kindName());
    } else if (!nestingWithin(map)) {
      r.refuse("completed", "nested too deep or contains itself");
    } else {
      if (!state.sharedobj) state.sharedobj = newObjectWithData();
      state.sharedobj->set("data", map);
    }
  }

  migrateOpenedLevels(state, save);
  if (ctx.updateCoins) ctx.updateCoins();
  return refused;
}

void migrateOpenedLevels(ShellState& state, MainSave& save) {
  if (state.ArrayChecked1) return;
  if (state.PlayingLevel && state.LevelOpenedArr) {
    for (int n = 1; n <= ShellState::kLevels; ++n) {
      if (state.PlayingLevel->indexOf(Value(n)) >= 0 && state.LevelOpenedArr->indexOf(Value(n)) < 0)
        state.LevelOpenedArr->push(Value(n));
    }
  }
  save.store("LevelOpenedArr");
  state.ArrayChecked1 = true;
  save.store("ArrayChecked1");
}

void hintchange(ShellState& state, MainSave& save, const std::function<void()>& updateCoins) {
  if (state.TotalHintCount < 5) return;
  state.panelvis = 1;
  save.store("panelvis");
  state.NewTotalHintCount = state.TotalHintCount / 5;
  save.store("NewTotalHintCount");
  state.TotalHintCount = 0;
  save.store("TotalHintCount");
  state.TotalGemCount = state.TotalGemCount / 5;
  save.store("TotalGemCount");
  save.MainStorage();
  if (updateCoins) updateCoins();
}

MainSaveRead readMainSave(ShellState& state, MainSave& save, SaveFiles& files,
                          const RestoreContext& ctx) {
  state.sharedobj = newObjectWithData();
  save.reset();

  SaveFiles::ReadResult read = files.read(MainSave::kFileName);
  bool fromCopy = false;
  if (read.status != SaveFiles::ReadStatus::Ok || !isPlainObject(read.value)) {
    const bool missing = read.status == SaveFiles::ReadStatus::Missing;
    if (!missing) {
      trace("save: " + std::string(MainSave::kFileName) + " is unreadable: " +
            (read.error.empty() ? std::string("it holds no object") : read.error));
      // Keep the player's file before the start-up write replaces it; while it cannot be kept
      // aside, nothing is written over it.
      files.keepAside(MainSave::kFileName);
      breakCycles(read.value);  // nothing holds what was read
    }
    read = files.read(MainSave::kCopyName);
    if (read.status != SaveFiles::ReadStatus::Ok || !isPlainObject(read.value)) {
      // A damaged copy is kept as well, before the new profile's first write replaces it, and
      // the saved game is lost whether the main save beside it was damaged or gone.
      const bool copyDamaged =
          read.status == SaveFiles::ReadStatus::Damaged || read.status == SaveFiles::ReadStatus::Ok;
      if (copyDamaged) files.keepAside(MainSave::kCopyName);
      breakCycles(read.value);
      return missing && !copyDamaged ? MainSaveRead::NewProfile : MainSaveRead::Unreadable;
    }
    trace("save: " + std::string(MainSave::kFileName) + " is restored from its last good copy");
    fromCopy = true;
  }
  save.replace(read.value.asObject());
  // What no field took stays in the object, or is replaced by the restore's own stores (the
  // migration, the balance refresh); a cycle in it could never be freed, nor written as JSON.
  auto asRead = std::make_shared<Array>();
  asRead->push(read.value);
  for (const auto& [key, value] : save.object()->members.entries()) asRead->push(value);
  const bool marked = save.has("tcoin");
  if (marked) {
    for (const Refusal& r : retriveDatas1(state, save, ctx))
      trace("save: refused \"" + r.key + "\": " + r.why);
  }
  cutCycles(Value(asRead));
  if (marked) return fromCopy ? MainSaveRead::FromCopy : MainSaveRead::Restored;
  save.MainStorage();
  return MainSaveRead::NotMarked;
}

}  // namespace quorlin
