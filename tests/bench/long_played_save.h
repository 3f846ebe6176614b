// A long-played main save object, built from the shell's field catalogue: every saved field and
// family member holds a value of its type, the paid-once lists are long, the per-level lists are
// filled, the completion map holds many games and the first in-progress mirror holds ten levels'
// records. The keys are the ones the main save writes (MainSave::store), so a field added to the
// catalogue shows up here too. The heavy save is the same after 35 levels played: every mirror
// holds its levels' records, each with 79 counters and 34 four-item bag lists (about 5,000 keys,
// 1,300 lists, 40 KB).
#pragma once

#include <string>

#include "persistence/main_save.h"
#include "persistence/shell_state.h"

namespace quorlin::bench {

// A level record as the level engine fills it: scene, lists of hints and inventory frames,
// counters, slides, tasks and the level's own flags.
inline ObjectPtr levelRecord(int level) {
  auto r = std::make_shared<Object>();
  r->set("saved", Value("saved"));
  r->set("labelname", Value("room" + std::to_string(level % 4 + 1)));
  auto frames = std::make_shared<Array>();
  for (int k = 0; k < 24; ++k) frames->push(Value((k * 7 + level) % 40));
  r->set("invFrameHint", Value(frames));
  auto hints = std::make_shared<Array>();
  for (int k = 0; k < 16; ++k) hints->push(Value(std::to_string(level) + std::to_string(k)));
  r->set("arrShownHint", Value(hints));
  r->set("timeCount", Value(3600 + level * 17));
  r->set("dynamicgame", Value(level % 2 == 0));
  r->set("_Hardmode", Value(true));
  r->set("_Mediummode", Value(false));
  r->set("Gobj1", Value(level % 5));
  r->set("Gobj2", Value(level % 3));
  for (int k = 1; k <= 6; ++k) r->set("slide" + std::to_string(k), Value(k % 3));
  for (const char* key : {"HidPuzvar", "labclose", "task1", "procount", "pcount"})
    r->set(key, Value(level % 4));
  for (int k = 1; k <= 5; ++k) r->set("tasvar" + std::to_string(k), Value(k % 2));
  r->set("collected1", Value(true));
  for (int k = 1; k <= 12; ++k) r->set("count" + std::to_string(k), Value(k + level));
  for (int k = 1; k <= 20; ++k) r->set("object_taken" + std::to_string(k), Value(k % 3 != 0));
  for (int k = 1; k <= 8; ++k) r->set("panel" + std::to_string(k) + "open", Value(k % 2 == 1));
  return r;
}

// A record of a level with many counters and bag slots, as the later levels keep.
inline ObjectPtr heavyLevelRecord(int level) {
  ObjectPtr r = levelRecord(level);
  for (int k = 13; k <= 28; ++k) r->set("count" + std::to_string(k), Value(k * level % 9));
  for (int k = 1; k <= 34; ++k) {
    auto bag = std::make_shared<Array>();
    for (int i = 0; i < 4; ++i) bag->push(Value((k + i + level) % 6));
    r->set("bag" + std::to_string(k), Value(bag));
  }
  return r;
}

// A list of `n` different paid-once keys (level number then charge number, as the economy writes
// them); lists of different salts share few keys.
inline ArrayPtr paidOnceList(int n, int salt) {
  auto a = std::make_shared<Array>();
  for (int i = 0; i < n; ++i)
    a->push(Value(std::to_string(i % ShellState::kLevels + 1) +
                  std::to_string(i / ShellState::kLevels + salt * 100)));
  return a;
}

inline Value fieldValue(const FieldInfo& f, int index) {
  std::string_view name = f.name;
  switch (f.type) {
    case FieldType::Boolean: return Value(index % 3 != 0);
    case FieldType::Int: return Value(index * 37 % 1000 + 1);
    case FieldType::Uint: return Value(static_cast<std::uint32_t>(index * 11 + 1));
    case FieldType::Number: return Value(1.7e12 + index * 1234.5);
    case FieldType::String: return Value("value-" + std::string(name));
    case FieldType::Any: return Value(index);
    case FieldType::Array: {
      if (name.find("arr") != std::string_view::npos && name.find("Hint") != std::string_view::npos)
        return Value(paidOnceList(600, index));
      if (name.find("Enabled") != std::string_view::npos) return Value(paidOnceList(250, index));
      auto a = std::make_shared<Array>();
      std::size_t n = name.starts_with("Spent") ? 102 : 51;
      for (std::size_t i = 0; i < n; ++i) a->push(Value(static_cast<int>(i * 3 % 17)));
      return Value(a);
    }
    case FieldType::Object: return Value(std::make_shared<Object>());
  }
  return Value();
}

// `played` levels' records, made by `record`, are in their buckets.
inline Value longPlayedSave(int played = 10, ObjectPtr (*record)(int) = levelRecord) {
  struct NoFiles : SaveFiles {
    ReadResult read(std::string_view) override { return {}; }
    bool writeFile(std::string_view, const Value&) override { return true; }
    bool createEmptyFile(std::string_view) override { return true; }
    bool moveAside(std::string_view) override { return true; }
  } files;
  ShellState state;
  MainSave save(state, files);
  int index = 0;
  for (const FieldInfo& f : ShellState::fields()) {
    ++index;
    if (!f.storable()) continue;
    (void)state.set(f.name, fieldValue(f, index));
    save.store(SavedField::named(f.name).value());
  }
  for (const FamilyInfo& fam : ShellState::families()) {
    if (!fam.storable()) continue;
    for (int n = fam.first; n <= fam.last; n += fam.step) {
      for (int k = fam.kFirst; k <= fam.kLast; ++k) {
        std::string name = fam.compose(n, k);
        // Completed levels keep an emptied record.
        Value v = fam.type == FieldType::Object ? Value(std::make_shared<Object>())
                  : fam.type == FieldType::Int  ? Value(n % 4 + 1)
                                                : Value((n + k) % 3 != 0);
        (void)state.set(name, v);
        save.store(SavedField::named(name).value());
      }
    }
  }
  ObjectPtr* buckets[] = {&state.Object1to10, &state.Object11to20, &state.Object21to30,
                         &state.Object31to40, &state.Object41to50};
  for (int n = 1; n <= played; ++n)
    (*buckets[(n - 1) / 10])->set(ShellState::keyGame(n), Value(record(n)));
  auto completed = state.sharedobj->get("data").asObject();
  for (int g = 1; g <= 60; ++g) completed->set("com.quorlin.game" + std::to_string(g), Value(true));
  save.store("completed");
  save.store("tcoin");
  return Value(save.object());
}

inline Value heavySave() { return longPlayedSave(35, heavyLevelRecord); }

}  // namespace quorlin::bench
