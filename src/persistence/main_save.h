// The main save object (`sharedobj3`) and its file `Quorlin.conf`. The object mirrors the saved
// shell fields under their own names; a key exists only once its field was first stored (or since
// it was read from the file). Keys the object holds that no field uses (an older or newer release's)
// stay untouched and travel with every write.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "persistence/save_files.h"
#include "persistence/saved_field.h"
#include "persistence/shell_state.h"
#include "runtime/value.h"

namespace quorlin {

class MainSave {
 public:
  static constexpr std::string_view kFileName = "Quorlin.conf";
  // The last good main save, written whole beside it after it at every write, so that a damaged
  // or lost main save file is restored from it at the next start.
  static constexpr std::string_view kCopyName = "Quorlin.conf.last-good";

  MainSave(ShellState& state, SaveFiles& files);

  // The main save object itself.
  const ObjectPtr& object() const { return object_; }
  // Makes the object new, holding only an empty `data` object (start-up).
  void reset();
  // Makes `o` the main save object (the object read from the file, or a cloud copy taken over).
  void replace(ObjectPtr o);

  bool has(std::string_view key) const { return object_->has(key); }
  Value value(std::string_view key) const { return object_->get(key); }

  // Copies a saved field into the object under its key. Lists and objects are stored by
  // reference, `PROGRESS_COUNT` and `StarArray1` as copies.
  void store(SavedField field);
  void store(std::initializer_list<SavedField> fields);
  // Stores a value under a key of its own, for writers that save a related value under a key.
  void storeValue(std::string_view key, Value v);

  // Stores `tcoin` and writes the whole object to the file, then to its copy. A failed write changes nothing in
  // memory and stays pending: the next write carries every change. Returns whether it was written.
  bool MainStorage();
  // True while the object holds changes that have not reached the file.
  bool writePending() const { return pending_; }

 private:
  ShellState& state_;
  SaveFiles& files_;
  ObjectPtr object_;
  bool pending_ = false;
};

}  // namespace quorlin
