/*
 * Steps a null audio backend by hand in frames of 1/30 s and checks how a fade moves one source's
 * volume, and whether its completion callback runs when the fade ends, is killed, is replaced or
 * loses its source. The fixture selects the backend before it makes the source, and drops the
 * source before it shuts audio down. Resetting an empty pointer does nothing, so a test may
 * already have dropped the source itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/audio/source.h"
#include "tests/engine/audio_test_clips.h"

namespace {

using engine::audio::Source;

constexpr float kFrame = 1.0f / 30.0f;

class AudioFade : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::audio::UseNullBackend();
    source_ = std::make_unique<Source>();
    source_->SetClip(audio_test::ToneClip("Audio/f", 5.0f));
    source_->SetVolume(0.8f);
    source_->Play();
  }
  void TearDown() override {
    source_.reset();
    engine::audio::ShutdownAudio();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::audio::Update(kFrame, kFrame);
  }

  std::unique_ptr<Source> source_;
};

TEST_F(AudioFade, MovesLinearlyAndCompletesOnce) {
  int completions = 0;
  // 0.4 s is 12 frames, so the volume falls from 0.8 by about 0.067 a frame: 0.4 after 6 frames, 0
  // after 12.
  source_->FadeVolume(0.0f, 0.4f, [&] { ++completions; });
  Frames(6);  // 0.2 s: half way
  EXPECT_NEAR(source_->volume(), 0.4f, 1e-4f);
  // The backend's voice has to follow the fade, not just the value the source reports.
  EXPECT_NEAR(engine::audio::NullRecorder()->VolumeOf(source_->voice()), 0.4f, 1e-4f);
  EXPECT_EQ(completions, 0);
  Frames(6);
  EXPECT_FLOAT_EQ(source_->volume(), 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(source_->IsFading());
  Frames(30);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioFade, KilledFadeNeverCompletes) {
  bool completed = false;
  source_->FadeVolume(0.0f, 0.4f, [&] { completed = true; });
  Frames(3);
  source_->KillFade();
  const float heldAt = source_->volume();
  Frames(30);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(source_->volume(), heldAt);
}

TEST_F(AudioFade, NewFadeReplacesOldWithoutCompletingIt) {
  bool oldCompleted = false;
  bool newCompleted = false;
  source_->FadeVolume(0.0f, 0.4f, [&] { oldCompleted = true; });
  Frames(3);
  // This starts 3 frames into the old fade, from about 0.6, and needs 6 frames itself.
  source_->FadeVolume(1.0f, 0.2f, [&] { newCompleted = true; });
  Frames(30);
  EXPECT_FALSE(oldCompleted);
  EXPECT_TRUE(newCompleted);
  EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
}

TEST_F(AudioFade, ZeroLengthCompletesAtNextUpdate) {
  bool completed = false;
  source_->FadeVolume(0.0f, 0.0f, [&] { completed = true; });
  // Even a zero-length fade must not call back from inside FadeVolume.
  EXPECT_FALSE(completed);
  Frames(1);
  EXPECT_TRUE(completed);
}

TEST_F(AudioFade, CompletionMayDestroyItsSource) {
  Source other;
  other.SetClip(audio_test::ToneClip("Audio/o", 5.0f));
  other.Play();
  bool otherCompleted = false;
  // Both fades are due after 3 frames, so one source goes away while the other's fade still has to
  // be completed.
  source_->FadeVolume(0.0f, 0.1f, [&] { source_.reset(); });
  other.FadeVolume(0.0f, 0.1f, [&] { otherCompleted = true; });
  Frames(5);
  EXPECT_EQ(source_, nullptr);
  EXPECT_TRUE(otherCompleted);
}

TEST_F(AudioFade, CompletionMayStartAnotherFade) {
  int completions = 0;
  source_->FadeVolume(0.0f, 0.1f, [&] {
    ++completions;
    source_->FadeVolume(0.5f, 0.1f, [&] { ++completions; });
  });
  // Two fades of 3 frames each, one started by the other's completion, fit into 10 frames.
  Frames(10);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(source_->volume(), 0.5f);
}

TEST_F(AudioFade, DestroyedSourceDropsItsFade) {
  bool completed = false;
  source_->FadeVolume(0.0f, 0.2f, [&] { completed = true; });
  source_.reset();
  Frames(10);
  EXPECT_FALSE(completed);
}

}  // namespace
