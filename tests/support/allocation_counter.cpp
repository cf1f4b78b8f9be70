/*
 * Keeps two process-wide counters that only rise, so a test measures a stretch of code by reading
 * one before and after and subtracting. The replaced operator new forms go through Allocate, which
 * raises the first counter and then calls std::malloc. On glibc without a sanitizer, the malloc
 * family is defined here too: each function raises the second counter and forwards to glibc, so
 * one plain new raises both.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by other files' static constructors are counted too.
// Relaxed order is enough, because no other data is published through the number.
std::atomic<std::int64_t> allocations{0};

// Kept out of line, as are the operators: inlined, GCC takes their free() for a mismatch with new.
[[gnu::noinline]] void* Allocate(std::size_t size) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which operator new would take for exhaustion and throw; asking for
  // one byte keeps a zero-size new non-null.
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

std::int64_t test_support::AllocationCount() { return allocations.load(std::memory_order_relaxed); }

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
// The check is nested because a compiler without __has_feature could not parse the call within the
// same #if as the defined() test.
#define FIGHTER_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FIGHTER_SANITIZED_HEAP 1
#endif

#if defined(FIGHTER_SANITIZED_HEAP) || !defined(__GLIBC__)
// A difference of 0 in such a build says nothing about whether blocks were requested.
std::int64_t test_support::HeapBlockCount() { return 0; }
#else
// glibc's own entry points; the program's malloc family below replaces the one every library calls.
extern "C" {
void* __libc_malloc(std::size_t size);                           // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(std::size_t count, std::size_t size);        // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* p, std::size_t size);                 // NOLINT(bugprone-reserved-identifier)
void* __libc_memalign(std::size_t alignment, std::size_t size);  // NOLINT(bugprone-reserved-identifier)
}

namespace {
std::atomic<std::int64_t> blocks{0};
// Runs inside malloc itself, so it must not allocate: that would re-enter malloc without end.
void CountBlock() { blocks.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

std::int64_t test_support::HeapBlockCount() { return blocks.load(std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t size) {
  CountBlock();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
  CountBlock();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {  // NOLINT(readability-inconsistent-declaration-parameter-name)
  // Counts calls, not new blocks: a resize in place adds one as well.
  CountBlock();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
  CountBlock();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
  CountBlock();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment,  // NOLINT(readability-inconsistent-declaration-parameter-name)
                   std::size_t size) {
  CountBlock();
  void* p = __libc_memalign(alignment, size);
  // Failure is reported through the return value, and *out is left untouched.
  if (p == nullptr) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif

// Every plain form, so no block is made by one allocator and freed by another.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The throwing forms turn a null into bad_alloc; the nothrow forms below hand it to the caller.
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
// free accepts null, so deleting a null pointer does nothing. The sized forms can ignore their
// size because malloc keeps track of it.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t& /*tag*/) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t& /*tag*/) noexcept { std::free(p); }
