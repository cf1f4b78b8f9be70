// Starting, waiting in and ending routines in a frame takes no new memory once
// routines of that size have run: frames and their shared state are recycled,
// and the waits keep their conditions inside the promise.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/recycled_blocks.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/headless_engine.h"

namespace {

using RoutineAllocations = testsupport::HeadlessEngineTest;

struct Host : engine::Component {
  int steps = 0;
  bool open = true;
};

engine::Routine Inner(Host& host) {
  co_await engine::WaitForSeconds(0.1f);
  ++host.steps;
}

// Every kind of wait, and a routine waiting for another.
engine::Routine Outer(Host& host) {
  co_await engine::NextFrame();
  co_await engine::WaitUntil([&host] { return host.steps >= 0; });
  co_await engine::WaitWhile([&host] { return !host.open; });
  co_await host.StartCoroutine(Inner(host));
  co_await engine::WaitForSecondsRealtime(0.05f);
  co_await engine::EndOfFrame();
  ++host.steps;
}

TEST_F(RoutineAllocations, RoutinesStartedAndEndedInFramesAllocateNothingOnceWarm) {
  auto host = engine::GameObject::Create("host")->AddComponent<Host>();
  auto round = [&] {
    host->StartCoroutine(Outer(*host), "outer");
    RunFrames(10);
  };
  round();  // the first frames of each size come from the heap
  const int stepsBefore = host->steps;
  const std::int64_t before = test_support::AllocationCount();
  for (int i = 0; i < 5; ++i) round();
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(host->steps - stepsBefore, 10) << "every routine ran to its end";
}

TEST(RecycledBlocks, AFreedBlockIsHandedOutAgainForTheSameSizeClass) {
  void* first = engine::RecycledBlocks::Allocate(100);
  engine::RecycledBlocks::Free(first, 100);
  const std::size_t waiting = engine::RecycledBlocks::FreeCount();
  void* second = engine::RecycledBlocks::Allocate(120);  // same class: 128 bytes
  EXPECT_EQ(second, first);
  EXPECT_EQ(engine::RecycledBlocks::FreeCount(), waiting - 1);
  engine::RecycledBlocks::Free(second, 120);

  void* large = engine::RecycledBlocks::Allocate(engine::RecycledBlocks::kLargest + 1);
  engine::RecycledBlocks::Free(large, engine::RecycledBlocks::kLargest + 1);
  EXPECT_EQ(engine::RecycledBlocks::FreeCount(), waiting) << "a block past the largest class is not kept";
}

}  // namespace
