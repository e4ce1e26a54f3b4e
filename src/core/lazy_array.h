// Fixed-capacity array whose storage is made only when it is first written. Until then it
// reads as all zeros and costs one pointer, so a store full of large result arrays starts up
// without touching memory it may never use. Indices are checked as in Checked_Array, and
// copies are deep.
//
// The storage comes zeroed from the system (calloc), so a large array costs only the pages
// that are written: the panel matrices of a 51-point section touch a fifth of theirs. This
// needs element types that are plain numbers, or fixed arrays of them, whose zero value is
// all zero bytes.
//
// Reading never allocates: an array not yet written reads through a shared block of zeros,
// so a pointer from the const data() taken before the first write keeps seeing zeros.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include "core/runtime_error.h"

namespace corvane {

template <class T, std::size_t N>
class Lazy_Array {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "the storage is made zeroed by calloc");

 public:
  static constexpr int Capacity = static_cast<int>(N);

  Lazy_Array() = default;
  Lazy_Array(const Lazy_Array& other) { *this = other; }
  Lazy_Array& operator=(const Lazy_Array& other) {
    if (this == &other) return *this;
    if (other.items_) {
      Made() = *other.items_;
    } else {
      items_.reset();
    }
    return *this;
  }
  Lazy_Array(Lazy_Array&&) noexcept = default;
  Lazy_Array& operator=(Lazy_Array&&) noexcept = default;

  template <std::integral I>
  T& operator[](I index) {
    if (!In_Range(index)) Raise(err::Subscript);
    return Made()[static_cast<std::size_t>(index)];
  }
  template <std::integral I>
  const T& operator[](I index) const {
    if (!In_Range(index)) Raise(err::Subscript);
    return Read()[static_cast<std::size_t>(index)];
  }

  template <std::integral I>
  static constexpr bool In_Range(I index) {
    if constexpr (std::is_signed_v<I>) {
      if (index < 0) return false;
    }
    return static_cast<std::size_t>(index) < N;
  }

  static constexpr std::size_t size() { return N; }
  T* data() { return Made().data(); }
  const T* data() const { return Read().data(); }
  auto begin() { return Made().begin(); }
  auto end() { return Made().end(); }
  auto begin() const { return Read().begin(); }
  auto end() const { return Read().end(); }
  // Filling an array not yet written with zeros leaves it unmade.
  void fill(const T& value) {
    if (!items_ && value == T{}) return;
    Made().fill(value);
  }

  // True once the array has been written (its storage made).
  bool Made_Yet() const { return items_ != nullptr; }

  friend bool operator==(const Lazy_Array& a, const Lazy_Array& b) {
    return a.items_ == b.items_ || std::ranges::equal(a.Read(), b.Read());
  }

 private:
  using Items = std::array<T, N>;
  struct Free {
    void operator()(Items* items) const { std::free(items); }
  };

  Items& Made() {
    if (!items_) {
      // calloc creates the array (its type needs no constructor) with every element zero.
      auto* items = static_cast<Items*>(std::calloc(1, sizeof(Items)));
      if (items == nullptr) throw std::bad_alloc();
      items_.reset(items);
    }
    return *items_;
  }
  const Items& Read() const { return items_ ? *items_ : Zeros(); }
  static const Items& Zeros() {
    static const Items zeros{};
    return zeros;
  }

  std::unique_ptr<Items, Free> items_;
};

}  // namespace corvane
