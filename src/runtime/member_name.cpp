/*
 * Allocates, hashes and frees the shared text of names longer than 15 bytes.
 */
#include "runtime/member_name.h"

#include <new>

#include "runtime/hash_slots.h"

namespace quorlin {

std::uint32_t MemberName::hashLong(std::string_view s) { return HashSlots::hashText(s); }

void MemberName::share(std::string_view s) {
  // One block holds the header and the bytes behind it, so one delete frees both.
  void* block = ::operator new(sizeof(LongText) + s.size());
  auto* t = ::new (block) LongText{1, hashLong(s), s.size()};
  std::memcpy(t->text(), s.data(), s.size());
  w0_ = reinterpret_cast<std::uint64_t>(t);
  w1_ = kLongTag;
}

void MemberName::free() {
  LongText* t = longText();
  t->~LongText();
  ::operator delete(t);
}

}  // namespace quorlin
