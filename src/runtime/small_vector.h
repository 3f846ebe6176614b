// A vector that keeps its first N elements inside itself and moves them to the heap only when it
// grows past N. Most lists of a save are short (a bag list holds four items), so a list stored
// with its owner costs one allocation instead of two, and its elements sit next to its header.
// The interface is the part of std::vector the game uses; pointers to elements are invalidated by
// growth as std::vector's are, and also by moving the vector while its elements are inline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace quorlin {

template <class T, std::size_t N>
class SmallVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  SmallVector() = default;
  SmallVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
  SmallVector(const SmallVector& other) { assign(other.begin(), other.end()); }
  SmallVector(SmallVector&& other) noexcept { take(other); }
  ~SmallVector() { release(); }

  SmallVector& operator=(const SmallVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  SmallVector& operator=(SmallVector&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  void reserve(std::size_t n) {
    if (n > capacity_) reallocate(n);
  }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == capacity_) [[unlikely]]
      return growAndEmplace(std::forward<Args>(args)...);
    T* at = ::new (static_cast<void*>(data_ + size_)) T(std::forward<Args>(args)...);
    ++size_;
    return *at;
  }
  void push_back(const T& v) { emplace_back(v); }
  void push_back(T&& v) { emplace_back(std::move(v)); }
  void pop_back() { data_[--size_].~T(); }

  // New elements are value-initialised (undefined, for values).
  void resize(std::size_t n) {
    if (n < size_) {
      std::destroy(data_ + n, data_ + size_);
    } else {
      // Growing by one again and again (an array written past its end) stays linear.
      if (n > capacity_) reallocate(std::max(n, capacity_ * 2));
      std::uninitialized_value_construct(data_ + size_, data_ + n);
    }
    size_ = n;
  }

  void clear() {
    std::destroy(data_, data_ + size_);
    size_ = 0;
  }

  void assign(std::size_t n, const T& v) {
    clear();
    reserve(n);
    std::uninitialized_fill_n(data_, n, v);
    size_ = n;
  }

  template <class It>
  void assign(It first, It last) {
    clear();
    reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (; first != last; ++first) emplace_back(*first);
  }

  T* erase(T* at) {
    std::move(at + 1, end(), at);
    pop_back();
    return at;
  }

 private:
  bool isInline() const { return data_ == inlineData(); }
  T* inlineData() { return std::launder(reinterpret_cast<T*>(inline_)); }
  const T* inlineData() const { return std::launder(reinterpret_cast<const T*>(inline_)); }

  // Moves the elements into room for n, on the heap.
  void reallocate(std::size_t n) {
    T* fresh = std::allocator<T>().allocate(n);
    std::uninitialized_move(data_, data_ + size_, fresh);
    std::destroy(data_, data_ + size_);
    if (!isInline()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = fresh;
    capacity_ = n;
  }

  template <class... Args>
  [[gnu::noinline]] T& growAndEmplace(Args&&... args) {
    // The new element may be made from one of ours: build it before the elements move.
    T made(std::forward<Args>(args)...);
    reallocate(std::max<std::size_t>(capacity_ * 2, N + 1));
    T* at = ::new (static_cast<void*>(data_ + size_)) T(std::move(made));
    ++size_;
    return *at;
  }

  void release() {
    clear();
    if (!isInline()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = inlineData();
    capacity_ = N;
  }

  // Leaves `other` empty and inline.
  void take(SmallVector& other) {
    if (other.isInline()) {
      std::uninitialized_move(other.data_, other.data_ + other.size_, inlineData());
      size_ = other.size_;
      other.clear();
      return;
    }
    data_ = std::exchange(other.data_, other.inlineData());
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, N);
  }

  T* data_ = inlineData();
  std::size_t size_ = 0;
  std::size_t capacity_ = N;
  alignas(T) unsigned char inline_[N * sizeof(T)];
};

}  // namespace quorlin
