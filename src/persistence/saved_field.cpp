/*
 * Makes at run time the handles the compile-time lookup makes from literals, refusing fields that
 * lack a Storable flag.
 */
#include "persistence/saved_field.h"

#include <cassert>
#include <string>

namespace quorlin {

Result<SavedField> SavedField::named(std::string_view name) {
  if (name == "completed") return SavedField(FieldRef{}, true);
  auto ref = ShellState::resolve(name == "tcoin" ? std::string_view("totalCoins") : name);
  if (!ref) return Error{"no saved field is named \"" + std::string(name) + "\"", ErrorKind::NotFound};
  if (!(ref->flags() & FieldFlag::Storable)) return Error{"shell field \"" + std::string(name) + "\" is not saved"};
  return SavedField(*ref, false);
}

SavedField SavedField::member(FieldFamily family, int n, int k) {
  const FamilyInfo& fam = catalogue::family(family);
  // Hp steps by 2 from 1, so n = 2 stops here; with asserts compiled out the caller alone answers
  // for the range.
  assert(fam.storable() && catalogue::inFamily(fam, n, k));
  return SavedField(FieldRef{nullptr, &fam, n, k}, false);
}

}  // namespace quorlin
