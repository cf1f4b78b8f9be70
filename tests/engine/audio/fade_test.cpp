/*
 * Checks volume fades on an AudioSource component as engine frames advance: finishing, being
 * killed, being replaced, and losing their object halfway. The fixture starts one source playing
 * at volume 0.8 on the null back end, and RunFor or RunFrames then moves the fade along.
 * Completion callbacks set local flags or counters, which show whether a fade ended by itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/core/game_object.h"
#include "tests/engine/audio/test_clips.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class AudioFade : public testsupport::HeadlessEngineTest {
 protected:
  // The null back end is chosen before Play so that the voice starts there and its volume can be
  // read back.
  AudioFade() {
    engine::audio::UseNullBackend();
    source_ = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source_->SetClip(audio_test::ToneClip("Audio/f", 5.0f));
    source_->SetVolume(0.8f);
    source_->Play();
  }
  // This body runs before source_ and the base class are torn down, so audio shuts down while the
  // engine fixture still stands.
  ~AudioFade() override { engine::audio::ShutdownAudio(); }

  engine::Ref<AudioSource> source_;
};

// Halfway through, the volume need only lie between 0 and 0.8, so the test does not fix the shape
// of the curve. The extra second at the end would expose a second completion.
TEST_F(AudioFade, ReachesTheTargetAndCompletesOnce) {
  int completions = 0;
  source_->FadeVolume(0.0f, 0.4f, [&] { ++completions; });
  RunFor(0.2);
  EXPECT_GT(source_->volume(), 0.0f);
  EXPECT_LT(source_->volume(), 0.8f);
  EXPECT_FLOAT_EQ(engine::audio::NullRecorder()->VolumeOf(source_->source().voice()), source_->volume());
  EXPECT_EQ(completions, 0);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(source_->volume(), 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(source_->isFading());
  RunFor(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(AudioFade, KilledFadeNeverCompletes) {
  bool completed = false;
  source_->FadeVolume(0.0f, 0.4f, [&] { completed = true; });
  RunFrames(3);
  source_->KillFade();
  const float heldAt = source_->volume();
  RunFor(1.0);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(source_->volume(), heldAt);
  EXPECT_TRUE(source_->isPlaying());
}

TEST_F(AudioFade, NewFadeReplacesTheOldWithoutCompletingIt) {
  bool oldCompleted = false;
  bool newCompleted = false;
  source_->FadeVolume(0.0f, 0.4f, [&] { oldCompleted = true; });
  RunFrames(3);
  // The old fade aimed at 0 and this one aims at 1, so the final volume tells which of them won.
  source_->FadeVolume(1.0f, 0.2f, [&] { newCompleted = true; });
  RunFor(1.0);
  EXPECT_FALSE(oldCompleted);
  EXPECT_TRUE(newCompleted);
  EXPECT_FLOAT_EQ(source_->volume(), 1.0f);
}

TEST_F(AudioFade, CompletionMayDestroyTheSource) {
  auto other = GameObject::Create("other")->AddComponent<AudioSource>();
  other->SetClip(audio_test::ToneClip("Audio/o", 5.0f));
  other->Play();
  bool otherCompleted = false;
  // This callback destroys its own source while fades are being advanced. The other fade is due at
  // the same time and must still complete.
  source_->FadeVolume(0.0f, 0.1f, [&] { GameObject::DestroyImmediate(&source_->gameObject()); });
  other->FadeVolume(0.0f, 0.1f, [&] { otherCompleted = true; });
  RunFor(0.3);
  EXPECT_EQ(source_, nullptr);
  EXPECT_TRUE(otherCompleted);
}

TEST_F(AudioFade, DestroyedSourceDropsItsFade) {
  bool completed = false;
  source_->FadeVolume(0.0f, 0.2f, [&] { completed = true; });
  GameObject::Destroy(&source_->gameObject());
  RunFor(1.0);
  EXPECT_FALSE(completed);
}

// Fades follow scaled time while playback follows real time: the volume stays at 0.8, yet the clip
// runs out.
TEST_F(AudioFade, HeldWhileTimeIsStoppedButSoundPlaysOn) {
  source_->FadeVolume(0.0f, 0.4f);
  engine::Time::SetTimeScale(0.0f);
  RunFor(10.0);  // real time passes; the 5 s clip would have ended
  EXPECT_FLOAT_EQ(source_->volume(), 0.8f);
  EXPECT_FALSE(source_->isPlaying());
}

}  // namespace
