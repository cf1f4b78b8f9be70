/*
 * Checks a callable wrapper that stores small callables inside itself and large ones on the heap.
 * Two kinds of evidence are used: the allocation counter shows that the inline path stays off the
 * heap, and the use count of a captured shared pointer shows how many copies of a callable are
 * alive.
 */
#include "engine/core/small_function.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "tests/support/allocation_counter.h"

namespace {

using engine::SmallFunction;

TEST(SmallFunction, ALambdaHoldingAHandleIsMadeCopiedMovedAndCalledWithoutAllocating) {
  auto owner = std::make_shared<float>(2.0f);
  std::weak_ptr<float> handle = owner;
  const float from = 1.0f;
  const float to = 5.0f;
  float seen = 0.0f;
  const std::int64_t before = test_support::AllocationCount();
  {
    SmallFunction<void(float)> set = [handle, from, to, &seen](float k) {
      if (auto value = handle.lock()) seen = *value * (from + (to - from) * k);
    };
    SmallFunction<void(float)> copy = set;
    SmallFunction<void(float)> moved = std::move(copy);
    set = moved;
    moved(0.5f);
    set(0.25f);
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  // The last call wins: set(0.25) gives 2 * (1 + 4 * 0.25) = 4, after moved(0.5) had stored 6.
  EXPECT_FLOAT_EQ(seen, 4.0f);
  // Weak handles do not add to the use count, and the pointer locked inside each call is gone
  // again.
  EXPECT_EQ(owner.use_count(), 1);
  EXPECT_TRUE(handle.lock()) << "the copies released their handles, and only those";
}

// Each way a held callable can end: the captured handle's count shows a copy leaked or was freed twice.
TEST(SmallFunction, EveryHeldCallableIsDestroyedOnceWhetherInsideOrOnTheHeap) {
  auto counted = std::make_shared<int>(7);
  auto small = [counted] { return *counted; };
  // The 200-byte pad makes this callable too big for inline storage, so both paths are covered.
  auto large = [counted, pad = std::array<char, 200>{}] { return *counted + pad[0]; };
  static_assert(SmallFunction<int()>::kInline<decltype(small)>);
  static_assert(!SmallFunction<int()>::kInline<decltype(large)>);
  {
    SmallFunction<int()> a = small;
    SmallFunction<int()> b = large;
    SmallFunction<int()> c = a;
    SmallFunction<int()> d = b;
    EXPECT_EQ(counted.use_count(), 7);  // the two lambdas and four copies
    c = std::move(d);                   // c's own copy goes, d's moves in
    EXPECT_EQ(counted.use_count(), 6);
    a = nullptr;
    EXPECT_EQ(counted.use_count(), 5);
    EXPECT_FALSE(a);
    EXPECT_EQ(b(), 7);
    EXPECT_EQ(c(), 7);
    b = c;  // a heap callable copied over another
    // The copy c held in b's place adds one count and b's old callable gives one back, so the
    // total stays at five.
    EXPECT_EQ(counted.use_count(), 5);
    EXPECT_EQ(b(), 7);
  }
  // Left are counted itself and the captures in small and large.
  EXPECT_EQ(counted.use_count(), 3);
}

TEST(SmallFunction, EmptyAndNullFunctionPointersHoldNothing) {
  SmallFunction<int(int)> none;
  SmallFunction<int(int)> null = nullptr;
  int (*pointer)(int) = nullptr;
  // A null function pointer has to make the wrapper empty; wrapped as a callable, it would test
  // true and crash when called.
  SmallFunction<int(int)> fromNullPointer = pointer;
  SmallFunction<int(int)> twice = [](int x) { return x * 2; };
  EXPECT_FALSE(none);
  EXPECT_FALSE(null);
  EXPECT_FALSE(fromNullPointer);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice(21), 42);
}

TEST(SmallFunction, ACallableKeepsItsOwnStateBetweenCalls) {
  SmallFunction<int()> next = [n = 0]() mutable { return ++n; };
  // Copied before the first call, so its n is still 0.
  SmallFunction<int()> copy = next;
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 2);
  EXPECT_EQ(copy(), 1) << "a copy counts on its own";
}

}  // namespace
