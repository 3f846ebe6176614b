/*
 * Gathers saved values in one object in memory and writes it whole to the main file and its copy.
 * Each change made through these methods sets `pending_`, and only a MainStorage whose write
 * reports success clears it. Storing alone reaches no file.
 */
#include "persistence/main_save.h"

namespace quorlin {

MainSave::MainSave(ShellState& state, SaveFiles& files) : state_(state), files_(files) { reset(); }

void MainSave::reset() {
  object_ = std::make_shared<Object>();
  object_->set("data", Value::newObject());
  pending_ = true;
}

void MainSave::replace(ObjectPtr o) {
  object_ = o ? std::move(o) : std::make_shared<Object>();
  pending_ = true;
}

void MainSave::store(SavedField field) {
  if (field.isCompletionMap()) {
    storeValue("completed", state_.sharedobj ? state_.sharedobj->get("data") : Value());
    return;
  }
  const FieldRef& ref = field.ref();
  Value v = state_.get(ref);
  if ((ref.flags() & FieldFlag::StoredAsCopy) && v.isArray()) {
    // A new list, so later pushes to the field stay out of the object until it is stored again.
    v = Value(std::make_shared<Array>(*v.asArray()));
  }
  std::string key = ref.field ? std::string(ref.field->key()) : ref.family->compose(ref.n, ref.k);
  storeValue(key, std::move(v));
}

void MainSave::store(std::initializer_list<SavedField> fields) {
  for (SavedField f : fields) store(f);
}

void MainSave::storeValue(std::string_view key, Value v) {
  object_->set(key, std::move(v));
  pending_ = true;
}

bool MainSave::MainStorage() {
  // readMainSave restores only an object that has `tcoin`, so each written save must carry it.
  store("tcoin");
  if (!files_.writeWithCopy(kFileName, kCopyName, Value(object_))) return false;
  pending_ = false;
  return true;
}

}  // namespace quorlin
