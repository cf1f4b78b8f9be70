/*
 * Allocate rounds a request up to its size class and pops that class's list, going to the heap
 * when it is empty; Free pushes the block back, so the last one freed is reused first. The size
 * given to Free picks the list. A block freed on another thread joins that thread's list.
 */
#include "engine/core/recycled_blocks.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kClasses = 7;  // 64, 128, ... 4096
static_assert(RecycledBlocks::kSmallest << (kClasses - 1) == RecycledBlocks::kLargest);
static_assert(RecycledBlocks::kSmallest >= alignof(std::max_align_t));

// A free block holds the link to the next one of its class.
struct FreeBlock {
  FreeBlock* next;
};

// 65 bytes gives index 1 (128). Callers rule out sizes above kLargest first, as the index would
// run past `heads`.
std::size_t ClassOf(std::size_t size) {
  std::size_t index = 0;
  for (std::size_t capacity = RecycledBlocks::kSmallest; capacity < size; capacity <<= 1) ++index;
  return index;
}

struct FreeLists {
  std::array<FreeBlock*, kClasses> heads{};
  bool open = true;  // false once the thread's lists are gone: blocks go straight back to the heap
  FreeLists() = default;
  FreeLists(const FreeLists&) = delete;
  FreeLists& operator=(const FreeLists&) = delete;
  ~FreeLists() {
    open = false;
    for (FreeBlock*& head : heads) {
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
    }
  }
};

thread_local FreeLists lists;

}  // namespace

void* RecycledBlocks::Allocate(std::size_t size) {
  if (size > kLargest || !lists.open) return ::operator new(size);
  const std::size_t index = ClassOf(size);
  FreeBlock*& head = lists.heads[index];
  // Asks for the whole class size, not `size`, so the block can later serve any request of its
  // class.
  if (head == nullptr) return ::operator new(kSmallest << index);
  return std::exchange(head, head->next);
}

void RecycledBlocks::Free(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size > kLargest || !lists.open) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = lists.heads[ClassOf(size)];
  // The link is written into the freed block itself, so the list needs no memory of its own.
  head = ::new (block) FreeBlock{head};
}

std::size_t RecycledBlocks::FreeCount() {
  std::size_t count = 0;
  for (const FreeBlock* head : lists.heads) {
    for (; head != nullptr; head = head->next) ++count;
  }
  return count;
}

}  // namespace engine
