/*
 * Replaces the global operator new and delete, so one atomic counter sees allocations from any
 * thread.
 */
#include "allocations/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  // malloc(0) may return null, which would be thrown as bad_alloc.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quorlin::testing {

long allocationCount() { return allocations.load(); }

}  // namespace quorlin::testing
