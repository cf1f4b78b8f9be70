/*
 * Checks that a list lent out again and again keeps its capacity, and that a second lease taken
 * during the first gets separate storage. A lease ends with its scope, so the inner braces decide
 * when a list goes back.
 */
#include "engine/core/scratch_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/allocation_counter.h"

namespace {

TEST(ScratchList, ALeaseReusesTheKeptCapacityWithoutAllocating) {
  engine::ScratchList<int> list(8);
  {
    auto items = list.Take();
    for (int i = 0; i < 5; ++i) items->push_back(i);
  }
  const std::int64_t before = test_support::AllocationCount();
  for (int round = 0; round < 10; ++round) {
    auto items = list.Take();
    EXPECT_TRUE(items->empty()) << "round " << round << ": a lease starts empty";
    // Eight items fill the capacity asked for in the constructor, though the earlier lease pushed
    // only five.
    for (int i = 0; i < 8; ++i) items->push_back(i);
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_GE(list.capacity(), 8u);
}

TEST(ScratchList, ANestedLeaseGetsItsOwnListAndTheOuterOneIsLeftAlone) {
  engine::ScratchList<int> list(4);
  {
    auto outer = list.Take();
    outer->assign({1, 2, 3});
    {
      auto inner = list.Take();  // code run from the outer loop reaches the same list
      EXPECT_TRUE(inner->empty());
      inner->assign({7, 8, 9, 10, 11, 12});
    }
    EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3}));
  }
  // The inner list grew to six items, past the initial four.
  EXPECT_GE(list.capacity(), 6u) << "the larger of the two lists is kept";
}

}  // namespace
