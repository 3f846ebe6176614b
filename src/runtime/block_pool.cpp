#include "runtime/block_pool.h"

#include <mutex>
#include <vector>

namespace quorlin::block_pool {

void* newSlab(std::size_t bytes) {
  // Listed so that the slabs stay reachable: they are in use until the program ends.
  static std::mutex guard;
  static auto* slabs = new std::vector<void*>;
  void* slab = ::operator new(bytes);
  std::lock_guard lock(guard);
  slabs->push_back(slab);
  return slab;
}

}  // namespace quorlin::block_pool
