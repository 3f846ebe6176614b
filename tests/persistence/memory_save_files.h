// An in-memory stand-in for the save files. A written value is kept as a deep copy, as a file
// would hold it, so later changes in memory are not seen through it. Writes can be made to fail.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "persistence/save_files.h"

namespace quorlin::testing {

// Copies containers once each, so shared and self-containing values keep their shape.
inline Value deepCopy(const Value& v, std::map<const void*, Value>& done) {
  if (v.isArray()) {
    if (auto it = done.find(v.asArray().get()); it != done.end()) return it->second;
    auto a = std::make_shared<Array>();
    done.emplace(v.asArray().get(), Value(a));
    for (const Value& e : v.asArray()->dense) a->push(deepCopy(e, done));
    for (const auto& [k, e] : v.asArray()->named.entries()) a->named.set(k, deepCopy(e, done));
    return Value(a);
  }
  if (v.isObject()) {
    if (auto it = done.find(v.asObject().get()); it != done.end()) return it->second;
    auto o = std::make_shared<Object>();
    done.emplace(v.asObject().get(), Value(o));
    o->className = v.asObject()->className;
    for (const auto& [k, e] : v.asObject()->members.entries()) o->set(k, deepCopy(e, done));
    return Value(o);
  }
  return v;
}

inline Value deepCopy(const Value& v) {
  std::map<const void*, Value> done;
  return deepCopy(v, done);
}

class MemorySaveFiles : public SaveFiles {
 public:
  struct File {
    bool empty = false;    // exists with no bytes
    bool damaged = false;  // exists with bytes that hold no value
    Value value;
    bool handOut = false;  // read gives the value itself, not a copy (for self-containing values)
  };
  std::map<std::string, File, std::less<>> files;
  std::map<std::string, int, std::less<>> writes;  // successful writes per file
  std::map<std::string, int, std::less<>> writesAtFlush;  // `writes` at the last flush
  std::vector<std::string> keptAside;
  bool failWrites = false;
  bool failKeepAside = false;
  // Sees each value as it is written, so a test can check every state a crash could leave.
  std::function<void(std::string_view name, const Value& whole)> onWrite;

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

  bool flush() override {
    writesAtFlush = writes;
    return !failWrites;
  }

  ReadResult read(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end()) return {ReadStatus::Missing, Value(), ""};
    if (it->second.empty) return {ReadStatus::Empty, Value(), ""};
    if (it->second.damaged) return {ReadStatus::Damaged, Value(), "not a value"};
    return {ReadStatus::Ok, it->second.handOut ? it->second.value : deepCopy(it->second.value), ""};
  }

 protected:
  bool writeFile(std::string_view name, const Value& whole) override {
    if (failWrites) return false;
    files[std::string(name)] = File{false, false, deepCopy(whole)};
    ++writes[std::string(name)];
    if (onWrite) onWrite(name, whole);
    return true;
  }
  bool createEmptyFile(std::string_view name) override {
    if (failWrites) return false;
    files[std::string(name)] = File{true, false, Value()};
    return true;
  }
  bool moveAside(std::string_view name) override {
    auto it = files.find(name);
    if (it == files.end() || failKeepAside) return false;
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

// A list nested `depth` deep (a bare list is 1).
inline Value nested(int depth) {
  Value v = Value(arrayOf({}));
  for (int i = 1; i < depth; ++i) v = Value(arrayOf({v}));
  return v;
}

}  // namespace quorlin::testing
