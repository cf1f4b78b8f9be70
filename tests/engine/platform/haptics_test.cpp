/*
 * Checks the haptics recorder that a headless engine offers as a service: which requests it
 * accepts, how long a vibration lasts and what it writes down. Time passes only as the tests run
 * frames, so durations can be compared exactly or within a millisecond. The record is also held to
 * a size limit, and a second recorder must not take the place of the engine's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/haptics.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::HapticKind;
using engine::Haptics;

// The engine's recorder, a system of its schedule.
class HapticsTest : public testsupport::HeadlessEngineTest {
 protected:
  Haptics& haptics = engine().Service<Haptics>();
};

TEST_F(HapticsTest, RecordsEachRequestWithWhatIsChecked) {
  struct Case {
    int milliseconds;
    int amplitude;
    bool accepted;
    // Amplitude is brought into 1..255, so 0 is stored as 1 and 300 as 255, while a duration of
    // zero or less refuses the whole request. Refused cases never reach the check of this field.
    int recordedAmplitude;
  };
  const std::vector<Case> cases{
      {10000, 20, true, 20}, {50, Haptics::kDefaultAmplitude, true, Haptics::kDefaultAmplitude},
      {50, 0, true, 1},      {50, 300, true, 255},
      {0, 20, false, 0},     {-5, 20, false, 0},
  };
  for (const auto& c : cases) {
    // Leaves entry 0 free for the request of this round.
    haptics.ClearRecords();
    EXPECT_EQ(haptics.Vibrate(c.milliseconds, c.amplitude), c.accepted) << c.milliseconds << " ms";
    if (!c.accepted) {
      EXPECT_TRUE(haptics.Records().empty()) << c.milliseconds << " ms";
      continue;
    }
    ASSERT_EQ(haptics.Records().size(), 1u);
    EXPECT_EQ(haptics.Records()[0].kind, HapticKind::Vibrate);
    EXPECT_EQ(haptics.Records()[0].milliseconds, c.milliseconds);
    EXPECT_EQ(haptics.Records()[0].amplitude, c.recordedAmplitude) << c.amplitude;
  }
  EXPECT_TRUE(LogContains("A vibration of -5 ms is refused"));
}

TEST_F(HapticsTest, RunsOnRealTimeUntilItEndsOrIsCancelled) {
  // 100 ms is 3 frames of 1/30 s, whatever the time scale.
  engine::Time::SetTimeScale(0.0f);
  haptics.Vibrate(100, 20);
  EXPECT_TRUE(haptics.IsVibrating());
  EXPECT_EQ(haptics.CurrentAmplitude(), 20);
  RunFrames(2);
  EXPECT_TRUE(haptics.IsVibrating());
  RunFrames(1);
  EXPECT_FALSE(haptics.IsVibrating());
  EXPECT_EQ(haptics.CurrentAmplitude(), 0);

  haptics.Vibrate(10000, 20);
  RunFrames(30);
  // 30 frames are one second, so 10000 - 1000 ms remain; the 1 ms allows for rounding in the frame
  // times.
  EXPECT_NEAR(haptics.RemainingMilliseconds(), 9000, 1);
  haptics.Impact(engine::HapticImpact::Medium);  // replaces the long one
  EXPECT_EQ(haptics.CurrentAmplitude(), Haptics::kMediumAmplitude);
  // Two frames, about 67 ms, must outlast the impact; had it been queued behind the long
  // vibration, some 9 s would be left.
  RunFrames(2);
  EXPECT_FALSE(haptics.IsVibrating());

  haptics.Vibrate(10000, 20);
  haptics.Cancel();
  EXPECT_FALSE(haptics.IsVibrating());
  haptics.Cancel();  // with nothing running: still recorded
  EXPECT_EQ(haptics.Records(HapticKind::Cancel).size(), 2u);
  EXPECT_EQ(haptics.Records(HapticKind::Impact).size(), 1u);
  // No frame has run since the last request, so the stamps agree exactly. With the time scale at
  // 0, this has to be unscaled time.
  EXPECT_EQ(haptics.Records().back().at, engine::Time::unscaledTimeAsDouble());
}

// A hit vibrates, so a long session must not grow the record without bound.
TEST_F(HapticsTest, RecordStaysBoundedAndKeepsTheLatest) {
  constexpr int kRequests = static_cast<int>(Haptics::kMaxRecords) * 3 + 5;
  // The duration serves as a serial number, which shows below that the latest entry survived. It
  // starts at 1 because 0 would be refused.
  for (int i = 1; i <= kRequests; ++i) haptics.Vibrate(i);
  EXPECT_LE(haptics.Records().size(), Haptics::kMaxRecords);
  // The lower bound leaves room for dropping old entries in blocks, but not for emptying the
  // record.
  EXPECT_GE(haptics.Records().size(), Haptics::kMaxRecords / 2);
  EXPECT_EQ(haptics.Records().back().milliseconds, kRequests);
}

TEST_F(HapticsTest, TheEngineFindsOnlyItsOwnRecorder) {
  EXPECT_EQ(engine().FindService<Haptics>(), &haptics);
  {
    Haptics second(engine());
    second.Vibrate(100, 20);
    EXPECT_EQ(engine().FindService<Haptics>(), &haptics);
    EXPECT_FALSE(haptics.IsVibrating()) << "a recorder made by hand records for itself";
  }
  // The end of the second recorder must not unregister the first.
  EXPECT_EQ(engine().FindService<Haptics>(), &haptics);
}

}  // namespace
