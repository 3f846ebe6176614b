// An in-memory stand-in for the save files. A written value is kept as a deep copy, as a file
// would hold it, so later changes in memory are not seen through it. Writes can be made to fail.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "persistence/save_files.h"

namespace quorlin::testing {

inline Value deepCopy(const Value& v) {
  if (v.isArray()) {
    auto a = std::make_shared<Array>();
    for (const Value& e : v.asArray()->dense) a->push(deepCopy(e));
    for (const auto& [k, e] : v.asArray()->named.entries()) a->named.set(k, deepCopy(e));
    return Value(a);
  }
  if (v.isObject()) {
    auto o = std::make_shared<Object>();
    o->className = v.asObject()->className;
    for (const auto& [k, e] : v.asObject()->members.entries()) o->set(k, deepCopy(e));
    return Value(o);
  }
  return v;
}

class MemorySaveFiles : public SaveFiles {
 public:
  struct File {
    bool empty = false;    // exists with no bytes
    bool damaged = false;  // exists with bytes that hold no value
    Value value;
  };
  std::map<std::string, File, std::less<>> files;
  std::map<std::string, int, std::less<>> writes;  // successful writes per file
  std::vector<std::string> keptAside;
  bool failWrites = false;

  void put(const std::string& name, const Value& v) { files[name] = File{false, false, deepCopy(v)}; }
  void putDamaged(const std::string& name) { files[name] = File{false, true, Value()}; }
  void putEmpty(const std::string& name) { files[name] = File{true, false, Value()}; }
  Value content(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? Value() : it->second.value;
  }
  int writeCount(const std::string& name) const {
    auto it = writes.find(name);
    return it == writes.end() ? 0 : it->second;
  }

  ReadResult read(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end()) return {ReadStatus::Missing, Value(), ""};
    if (it->second.empty) return {ReadStatus::Empty, Value(), ""};
    if (it->second.damaged) return {ReadStatus::Damaged, Value(), "not a value"};
    return {ReadStatus::Ok, deepCopy(it->second.value), ""};
  }
  bool write(std::string_view name, const Value& whole) override {
    if (failWrites) return false;
    files[std::string(name)] = File{false, false, deepCopy(whole)};
    ++writes[std::string(name)];
    return true;
  }
  bool createEmpty(std::string_view name) override {
    if (failWrites) return false;
    files[std::string(name)] = File{true, false, Value()};
    return true;
  }
  bool keepAside(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end()) return false;
    keptAside.emplace_back(name);
    files[std::string(name) + ".aside"] = it->second;
    files.erase(files.find(name));
    return true;
  }
};

// An object from key-value pairs.
inline ObjectPtr objectOf(std::initializer_list<std::pair<const char*, Value>> members) {
  auto o = std::make_shared<Object>();
  for (const auto& [k, v] : members) o->set(k, v);
  return o;
}

inline ArrayPtr arrayOf(std::initializer_list<Value> items) { return std::make_shared<Array>(items); }

}  // namespace quorlin::testing
