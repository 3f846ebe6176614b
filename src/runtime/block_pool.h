// Blocks of one size, handed out from free lists kept per thread. A save is read as some thousand
// lists and objects, made and freed all at once; the general allocator keeps only a few freed
// blocks of a size at hand, so most of those allocations took its slow path. Blocks come from
// slabs that are never given back: the pool holds as many blocks as were ever in use at once.
// A block freed on another thread than the one that made it joins that thread's list. Under
// AddressSanitizer every block is its own allocation, so that a use after free is still caught.
#pragma once

#include <cstddef>
#include <new>

namespace quorlin {

namespace block_pool {
// A slab of `bytes`, kept for the life of the program.
void* newSlab(std::size_t bytes);

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif
#else
inline constexpr bool kPooled = true;
#endif
}  // namespace block_pool

template <std::size_t Size>
class BlockPool {
 public:
  static_assert(Size % alignof(std::max_align_t) == 0);

  static void* allocate() {
    Lists& l = lists();
    if (Free* f = l.free) {
      l.free = f->next;
      return f;
    }
    if (l.next == l.end) {
      l.next = static_cast<char*>(block_pool::newSlab(kSlab));
      l.end = l.next + kSlab;
    }
    void* p = l.next;
    l.next += Size;
    return p;
  }

  static void deallocate(void* p) {
    Lists& l = lists();
    l.free = ::new (p) Free{l.free};
  }

 private:
  static constexpr std::size_t kSlab = Size * 256;
  struct Free {
    Free* next;
  };
  struct Lists {
    Free* free = nullptr;
    char* next = nullptr;  // the rest of the current slab
    char* end = nullptr;
  };
  static Lists& lists() {
    thread_local Lists l;
    return l;
  }
};

// An allocator that takes single objects from a BlockPool, for std::allocate_shared.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  static constexpr std::size_t kBlock =
      (sizeof(T) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
      alignof(std::max_align_t);

  static constexpr bool kSingle = block_pool::kPooled && alignof(T) <= alignof(std::max_align_t);

  T* allocate(std::size_t n) {
    if (kSingle && n == 1)
      return static_cast<T*>(BlockPool<kBlock>::allocate());
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (kSingle && n == 1)
      BlockPool<kBlock>::deallocate(p);
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

}  // namespace quorlin
