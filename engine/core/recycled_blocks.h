#pragma once
// Memory blocks for records that come and go every few frames (routine
// frames and their shared state): a freed block waits on a free list of its
// size class and is handed out again, so starting a routine in a fight frame
// takes no new memory once one of that size has ended. Classes are powers of
// two from 64 bytes; larger blocks come from the heap each time. The lists
// are the thread's own and are freed when it ends.
//
//   void* frame = engine::RecycledBlocks::Allocate(size);
//   engine::RecycledBlocks::Free(frame, size);   // the same size it was asked with

#include <cstddef>
#include <new>

namespace engine {

class RecycledBlocks {
 public:
  /// A block of at least `size` bytes, aligned for any type. Throws std::bad_alloc as operator new does.
  [[nodiscard]] static void* Allocate(std::size_t size);
  /// Gives back a block from Allocate with the size it was asked with.
  static void Free(void* block, std::size_t size) noexcept;
  /// Blocks of this thread waiting for reuse (for tests).
  [[nodiscard]] static std::size_t FreeCount();

  static constexpr std::size_t kSmallest = 64;
  static constexpr std::size_t kLargest = 4096;
};

/// An allocator over RecycledBlocks, for std::allocate_shared.
template <class T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>& /*other*/) noexcept {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { RecycledBlocks::Free(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const RecycledAllocator& /*a*/, const RecycledAllocator<U>& /*b*/) noexcept {
    return true;
  }
};

}  // namespace engine
