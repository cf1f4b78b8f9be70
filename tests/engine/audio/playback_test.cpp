/*
 * Drives Source directly, without game objects or an engine loop, and checks what reaches the null
 * back end. Each test sets up a source, calls Play, advances the clock with Frames, then reads the
 * source's state or the recorder's log, positions and volumes. The back end is created and shut
 * down around each test, so the log starts empty.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/audio/source.h"
#include "tests/engine/audio/test_clips.h"

namespace {

using engine::audio::NullBackend;
using engine::audio::Source;
using engine::audio::VoiceEvent;

// Time moves in fixed steps of a thirtieth of a second, so 6 frames make 0.2 s and no test waits
// on a real clock.
constexpr float kFrame = 1.0f / 30.0f;

class AudioPlayback : public ::testing::Test {
 protected:
  void SetUp() override { engine::audio::UseNullBackend(); }
  void TearDown() override { engine::audio::ShutdownAudio(); }

  // Valid only while the null back end is in use, since NullRecorder gives null under another one.
  static NullBackend& Recorder() { return *engine::audio::NullRecorder(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::audio::Update(kFrame);
  }
};

TEST_F(AudioPlayback, PlayStartsWithItsSettings) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/a", 1.0f));
  source.SetVolume(0.5f);
  source.SetPitch(1.5f);
  source.SetLoop(true);
  source.Play();

  // The setters called before Play leave no records of their own; their values arrive together in
  // the single Play record.
  ASSERT_EQ(Recorder().Records().size(), 1u);
  const auto& played = Recorder().Records().front();
  EXPECT_EQ(played.event, VoiceEvent::Play);
  EXPECT_EQ(played.clip, "Audio/a");
  EXPECT_FLOAT_EQ(played.volume, 0.5f);
  EXPECT_FLOAT_EQ(played.pitch, 1.5f);
  EXPECT_TRUE(played.loop);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioPlayback, OneShotEndsAfterItsLengthLoopDoesNot) {
  Source once;
  once.SetClip(audio_test::ToneClip("Audio/once", 0.5f));
  Source looped;
  looped.SetClip(audio_test::ToneClip("Audio/loop", 0.5f));
  looped.SetLoop(true);
  once.Play();
  looped.Play();

  // The clip's end at 0.5 s falls on frame 15, where float rounding could tip the result either
  // way. The checks therefore sit on each side of it, at frames 14 and 16 (0.53 s).
  Frames(14);  // 0.47 s
  EXPECT_TRUE(once.IsPlaying());
  Frames(2);
  EXPECT_FALSE(once.IsPlaying());
  // This brings the total to 76 frames, or 2.53 s, about five times round the loop.
  Frames(60);
  EXPECT_TRUE(looped.IsPlaying());
}

// 16 frames at pitch 2 cover 1.07 s of a 1 s clip. At normal pitch the same frames would leave it
// playing.
TEST_F(AudioPlayback, PitchShortensPlayback) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/fast", 1.0f));
  source.SetPitch(2.0f);
  source.Play();
  Frames(16);  // 0.53 s at twice the speed
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioPlayback, PauseHoldsAndUnPauseCarriesOn) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/p", 1.0f));
  source.Play();
  Frames(6);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  // These 2 s would outlast the 1 s clip if they counted. The position must still be the 0.2 s
  // reached before the pause, with a small tolerance for summed float steps.
  Frames(60);  // paused time does not count
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(Recorder().PositionOf(source.voice()), 0.2f, 1e-4f);
}

// Play on a paused source rewinds to 0, whereas UnPause would go on from 0.2 s.
TEST_F(AudioPlayback, PlayAfterPauseStartsOver) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/p", 1.0f));
  source.Play();
  Frames(6);
  source.Pause();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FLOAT_EQ(Recorder().PositionOf(source.voice()), 0.0f);
}

TEST_F(AudioPlayback, UnPauseWithoutPauseDoesNothing) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/p", 1.0f));
  source.Play();
  source.UnPause();
  // Looks for a Resume record because IsPlaying would be true whether or not the call did
  // anything.
  EXPECT_TRUE(Recorder().Records(VoiceEvent::Resume).empty());
}

TEST_F(AudioPlayback, StopEndsPlaybackAndPause) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/s", 1.0f));
  source.Play();
  source.Pause();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioPlayback, PlayWithoutClipIsIgnored) {
  Source source;
  source.Play();
  EXPECT_TRUE(Recorder().Records().empty());
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioPlayback, SettingsAreClamped) {
  struct Case {
    float volumeIn, volumeOut, pitchIn, pitchOut;
  };
  // Volume is held to 0..1 and pitch to 0.1..3. The last row checks that values inside the ranges
  // pass through unchanged. No clip is needed for this.
  const Case cases[] = {{-1.0f, 0.0f, -2.0f, 0.1f}, {2.0f, 1.0f, 9.0f, 3.0f}, {0.3f, 0.3f, 0.8f, 0.8f}};
  for (const Case& c : cases) {
    Source source;
    source.SetVolume(c.volumeIn);
    source.SetPitch(c.pitchIn);
    EXPECT_FLOAT_EQ(source.volume(), c.volumeOut);
    EXPECT_FLOAT_EQ(source.pitch(), c.pitchOut);
  }
}

TEST_F(AudioPlayback, VolumeChangesAWholeVoiceAtOnce) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/v", 1.0f));
  source.Play();
  // No frame runs between this call and the check, so the new volume must reach the sounding voice
  // at once.
  source.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(Recorder().VolumeOf(source.voice()), 0.25f);
}

TEST_F(AudioPlayback, DestroyedSourceStopsItsVoice) {
  auto source = std::make_unique<Source>();
  source->SetClip(audio_test::ToneClip("Audio/d", 1.0f));
  source->Play();
  // Destroys the source while the back end is still up, so the voice must be stopped by the
  // source's own destruction.
  source.reset();
  EXPECT_TRUE(Recorder().AudibleVoices().empty());
}

TEST_F(AudioPlayback, NullBackendNeverOpensADevice) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/n", 1.0f));
  source.Play();
  Frames(3);
  // SDL_WasInit returns the subsystems that are running, so 0 means SDL audio was not started.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Every hit of every fight plays a sound: the record must stay bounded over a
// long run (it grew by megabytes over a 200-fight soak) and keep the latest.
TEST_F(AudioPlayback, RecordStaysBoundedOverLongRuns) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/hit", 0.1f));
  // Goes past the cap several times over, so old records have to be dropped repeatedly.
  constexpr std::size_t kPlays = NullBackend::kMaxRecords * 5 + 7;
  for (std::size_t i = 0; i < kPlays; ++i) {
    source.SetVolume(static_cast<float>(i % 100) / 100.0f);
    source.Play();
  }
  EXPECT_LE(Recorder().Records().size(), NullBackend::kMaxRecords);
  // Trimming may discard old records in bulk, but at least half the cap must remain.
  EXPECT_GE(Recorder().Records().size(), NullBackend::kMaxRecords / 2);
  const auto& last = Recorder().Records().back();
  EXPECT_EQ(last.clip, "Audio/hit");
  // The last loop index is kPlays - 1, so its volume identifies the newest record.
  EXPECT_FLOAT_EQ(last.volume, static_cast<float>((kPlays - 1) % 100) / 100.0f);
}

}  // namespace
