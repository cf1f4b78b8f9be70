/*
 * Starts coroutines on a host component, steps the engine frame by frame, and checks on which
 * frame each wait ends and what stops a routine early. Starting runs the body up to its first
 * wait; from then on only frames resume it. Routines report through locals of the test held by
 * reference, so those locals must live as long as the routine may still resume.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::HeadlessEngineTest;
using Routines = HeadlessEngineTest;

struct Host : engine::Component {};

engine::Ref<Host> MakeHost() { return engine::GameObject::Create("host")->AddComponent<Host>(); }

std::uint64_t Frame() { return engine::Time::frameCount(); }

// Notes the frame before and after one wait. The coroutine keeps a reference to the list, not a
// copy.
engine::Routine Record(std::vector<std::uint64_t>& frames, float seconds) {
  frames.push_back(Frame());
  co_await engine::WaitForSeconds(seconds);
  frames.push_back(Frame());
}

TEST_F(Routines, StartRunsToFirstWaitAtOnce) {
  std::vector<std::uint64_t> frames;
  auto host = MakeHost();
  host->StartCoroutine(Record(frames, 1.0f));
  // No frame has run yet, so the single entry comes from StartCoroutine itself.
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(Routines, SecondsWaitsEndOnTheFrameTheTimeIsReached) {
  struct Case {
    float seconds;
    double timeScale;
    std::uint64_t framesUntilResume;
  };
  // 1/30 s frames: 0.5 s is 15 frames; 0 s ends next frame, even when time stands still.
  const std::vector<Case> cases{{0.5f, 1.0, 15}, {0.0f, 1.0, 1}, {0.0f, 0.0, 1}, {0.1f, 2.0, 2}};
  // At scale 2 a frame adds 2/30 s, so 0.1 s would take 1.5 frames and the wait ends on the
  // second. The 40 frames run below cover the longest case, 15.
  for (const auto& c : cases) {
    std::vector<std::uint64_t> frames;
    engine().time().timeScale = c.timeScale;
    auto host = MakeHost();
    host->StartCoroutine(Record(frames, c.seconds));
    RunFrames(40);
    ASSERT_EQ(frames.size(), 2u) << c.seconds;
    EXPECT_EQ(frames[1] - frames[0], c.framesUntilResume) << c.seconds << " s at scale " << c.timeScale;
  }
}

TEST_F(Routines, ScaledWaitHoldsWhileTimeIsStoppedButRealtimeWaitGoesOn) {
  engine::Time::SetTimeScale(0.0f);
  bool scaledDone = false;
  bool realDone = false;
  auto host = MakeHost();
  // The lambda is kept in a variable because a coroutine made from it reaches its captures through
  // the lambda object, which has to outlive every resume.
  auto scaled = [&]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.2f);
    scaledDone = true;
  };
  auto real = [&]() -> engine::Routine {
    co_await engine::WaitForSecondsRealtime(0.2f);
    realDone = true;
  };
  host->StartCoroutine(scaled());
  host->StartCoroutine(real());
  // 0.2 s is 6 frames of real time, so 10 are enough for the realtime wait, while scaled time does
  // not move at all.
  RunFrames(10);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
}

TEST_F(Routines, NextFrameAndEndOfFrameAndConditions) {
  std::vector<std::string> log;
  bool flag = false;
  auto host = MakeHost();
  auto routine = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    log.push_back("next@" + std::to_string(Frame()));
    co_await engine::EndOfFrame();
    log.push_back("end@" + std::to_string(Frame()));
    co_await engine::WaitUntil([&] { return flag; });
    log.push_back("until@" + std::to_string(Frame()));
  };
  RunFrames(1);  // frame 1
  host->StartCoroutine(routine());
  // These are frames 2 to 4. The first two waits both end in frame 2, and the condition is still
  // false in 3 and 4, so it is met in frame 5.
  RunFrames(3);
  flag = true;
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"next@2", "end@2", "until@5"}));
}

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
  auto host = MakeHost();
  std::vector<std::string> log;
  auto inner = [&]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.1f);
    log.emplace_back("inner");
  };
  auto outer = [&]() -> engine::Routine {
    // Waits on the handle of a routine that has already run to its own first wait.
    co_await host->StartCoroutine(inner());
    log.emplace_back("outer");
  };
  host->StartCoroutine(outer());
  RunFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Routines, StopByHandleByNameAndWithOwner) {
  int ticks = 0;
  // Never ends by itself, so a finished handle can only come from one of the stops below.
  auto counter = [&]() -> engine::Routine {
    while (true) {
      ++ticks;
      co_await engine::NextFrame();
    }
  };
  auto host = MakeHost();
  auto byHandle = host->StartCoroutine(counter());
  host->StopCoroutine(byHandle);
  EXPECT_TRUE(byHandle.IsDone());
  host->StartCoroutine(counter(), "Count");
  host->StopCoroutine("Count");
  // Both routines ticked once on starting and were stopped before any frame, so this is 2 and has
  // to stay 2.
  const int afterStops = ticks;
  RunFrames(3);
  EXPECT_EQ(ticks, afterStops);

  auto owned = host->StartCoroutine(counter());
  host->gameObject().SetActive(false);  // deactivation ends the owner's routines
  EXPECT_TRUE(owned.IsDone());
  // Needed before the next start, because an inactive owner refuses to start routines.
  host->gameObject().SetActive(true);
  auto last = host->StartCoroutine(counter());
  engine::GameObject::DestroyImmediate(&host->gameObject());
  // The handle still answers after its owner has been destroyed.
  EXPECT_TRUE(last.IsDone());
}

TEST_F(Routines, InactiveOwnerRefusesToStart) {
  auto host = MakeHost();
  host->gameObject().SetActive(false);
  bool ran = false;
  auto routine = [&]() -> engine::Routine {
    ran = true;
    co_return;
  };
  // Calling the lambda only creates the coroutine. Its body would begin on starting, which is
  // refused here, and the handle that comes back is already done.
  auto handle = host->StartCoroutine(routine());
  EXPECT_FALSE(ran);
  EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, RoutineMayDestroyItsOwnObject) {
  auto host = MakeHost();
  auto routine = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    // Destroys the owner while its routine is running, so the engine has to cope with the owner
    // being gone when the body returns.
    engine::GameObject::DestroyImmediate(&host->gameObject());
  };
  host->StartCoroutine(routine());
  RunFrames(3);
  EXPECT_FALSE(host);
}

}  // namespace
