/*
 * Runs Source against the real SDL back end: the play, pause and stop states, two sources at once,
 * and a switch back to the null back end. SetUp picks the driver and opens the device, and
 * TearDown undoes both.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/audio/source.h"
#include "engine/core/log.h"
#include "tests/engine/audio/test_clips.h"

namespace {

using engine::audio::Source;

// SDL's "dummy" driver mixes into nothing, so the SDL back end can be run
// without a sound card and without making a noise.
class AudioSdlBackend : public ::testing::Test {
 protected:
  // The driver variable has to be set before SDL audio opens, because SDL reads it then. When
  // opening fails the test body is skipped, but gtest still runs TearDown.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!engine::audio::UseSdlBackend()) GTEST_SKIP() << "SDL audio cannot open here";
  }
  void TearDown() override {
    engine::audio::ShutdownAudio();
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(AudioSdlBackend, PlaysPausesAndStops) {
  EXPECT_EQ(engine::audio::NullRecorder(), nullptr);
  Source source;
  // At 30 s the clip cannot plausibly end by itself during the test.
  source.SetClip(audio_test::ToneClip("Audio/t", 30.0f));
  source.SetPitch(1.25f);
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  source.Pause();
  EXPECT_TRUE(source.IsPaused());
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  source.SetVolume(0.1f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSdlBackend, SourcesDoNotShareAChannel) {
  Source first;
  Source second;
  first.SetClip(audio_test::ToneClip("Audio/1", 30.0f));
  second.SetClip(audio_test::ToneClip("Audio/2", 30.0f));
  first.Play();
  second.Play();
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioSdlBackend, BackToNullStopsEverything) {
  Source source;
  source.SetClip(audio_test::ToneClip("Audio/t", 30.0f));
  source.Play();
  // Switches while the source is still alive and playing; the source must then report that it
  // stopped, and SDL audio must be closed.
  engine::audio::UseNullBackend();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
