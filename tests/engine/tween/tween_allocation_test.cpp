// Making, stepping and ending tweens in a frame takes no new memory: records
// are reused and small getters, setters and callbacks live inside them. A
// handle to an ended tween stays dead when its record runs a new tween.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/headless_engine.h"

namespace {

using TweenAllocations = testsupport::HeadlessEngineTest;

struct Fader : engine::Component {
  float alpha = 0.0f;
  int completed = 0;
  void Done() { ++completed; }
};

engine::Tween FadeOf(Fader& fader, float to) {
  engine::Ref<Fader> handle = fader.self<Fader>();
  return engine::Tweens::To(
             handle, [handle] { return handle ? handle->alpha : 0.0f; },
             [handle](float v) {
               if (Fader* f = handle.get()) f->alpha = v;
             },
             to, 0.1f)
      .OnComplete(engine::Action<>::Bind(&fader, &Fader::Done));
}

TEST_F(TweenAllocations, TweensMadeSteppedAndEndedInFramesAllocateNothing) {
  auto fader = engine::GameObject::Create("fader")->AddComponent<Fader>();
  RunFrames(1);  // the engine's own first-frame set-up
  const std::int64_t before = test_support::AllocationCount();
  for (int i = 0; i < 20; ++i) {
    FadeOf(*fader, i % 2 == 0 ? 1.0f : 0.0f).SetLoops(2, engine::LoopType::Yoyo);
    FadeOf(*fader, 0.5f).Kill(i % 2 == 0);
    engine::Tweens::Kill(fader.get());
    RunFrames(1);
  }
  EXPECT_EQ(test_support::AllocationCount() - before, 0);
  EXPECT_EQ(fader->completed, 10) << "each Kill(true) completed its tween";
}

TEST_F(TweenAllocations, AHandleToAnEndedTweenDoesNothingOnceItsRecordIsReused) {
  auto fader = engine::GameObject::Create("fader")->AddComponent<Fader>();
  engine::Tween old = FadeOf(*fader, 1.0f);
  RunFrames(5);  // 0.1 s: ended, its record back on the free list
  ASSERT_FALSE(old.IsActive());
  fader->completed = 0;
  // More than the prepared records, so the ended one is surely running one of these.
  std::vector<engine::Tween> fresh;
  for (std::size_t i = 0; i <= engine::TweenSystem::kPreparedRecords; ++i) fresh.push_back(FadeOf(*fader, 0.0f));
  EXPECT_FALSE(old.IsActive());
  old.Kill(true);  // must not end a new tween on the reused record
  for (const engine::Tween& t : fresh) ASSERT_TRUE(t.IsActive());
  EXPECT_EQ(fader->completed, 0);
}

}  // namespace
