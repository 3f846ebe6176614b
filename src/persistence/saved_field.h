// A field of the state catalogue that the main save object holds: a saved plain field or family
// member by its name ("NewTotalHintCount", "L7", "Level3star2"), `tcoin` (the key of
// `totalCoins`), or `completed` (the completion map `sharedobj.data`). A name written in code is
// looked up while compiling: one the catalogue lacks, or a field that is never saved, does not
// compile. Names known only while running (a script's, a cloud copy's keys) go through `named`.
#pragma once

#include <string_view>

#include "persistence/shell_state.h"
#include "runtime/result.h"

namespace quorlin {

class SavedField {
 public:
  consteval SavedField(const char* name) : SavedField(lookup(name)) {}
  // An error for a name no field has (not found) or a field that is never saved (bad input).
  static Result<SavedField> named(std::string_view name);
  // Member n (and k) of a saved family; the numbers must lie in the family's range.
  static SavedField member(FieldFamily family, int n, int k = 0);

  // The completion map, which is no field of its own; else the field.
  constexpr bool isCompletionMap() const { return completionMap_; }
  constexpr const FieldRef& ref() const { return ref_; }

 private:
  constexpr SavedField(FieldRef ref, bool completionMap) : ref_(ref), completionMap_(completionMap) {}
  static consteval SavedField lookup(std::string_view name) {
    if (name == "completed") return SavedField(FieldRef{}, true);
    const catalogue::Place at = catalogue::place(name == "tcoin" ? std::string_view("totalCoins") : name);
    if (at.field < 0 && at.family < 0) throw "no field of the state catalogue has this name";
    const unsigned flags = at.field >= 0 ? catalogue::kFields[at.field].flags : catalogue::kFamilies[at.family].flags;
    if (!(flags & FieldFlag::Storable)) throw "this field of the state catalogue is never saved";
    return SavedField(at.field >= 0 ? FieldRef{&catalogue::kFields[at.field], nullptr, 0, 0}
                                    : FieldRef{nullptr, &catalogue::kFamilies[at.family], at.n, at.k},
                      false);
  }

  FieldRef ref_;
  bool completionMap_;
};

}  // namespace quorlin
