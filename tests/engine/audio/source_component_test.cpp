/*
 * Checks that an AudioSource component follows its game object's life: engine frames advance its
 * playback, and deactivating or destroying the object silences it. Tests get a source from
 * MakeSource, run frames, then ask the component or the null recorder.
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

class AudioSourceComponent : public testsupport::HeadlessEngineTest {
 protected:
  AudioSourceComponent() { engine::audio::UseNullBackend(); }
  ~AudioSourceComponent() override { engine::audio::ShutdownAudio(); }

  // Returns the component alone; tests reach the object again through gameObject(). The clip is
  // named after the object, such as "Audio/a" for "a".
  engine::Ref<AudioSource> MakeSource(const char* name, float seconds) {
    auto object = GameObject::Create(name);
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(audio_test::ToneClip(std::string("Audio/") + name, seconds));
    return source;
  }
  static engine::audio::NullBackend& Recorder() { return *engine::audio::NullRecorder(); }
};

TEST_F(AudioSourceComponent, FramesDrivePlayback) {
  auto source = MakeSource("a", 0.5f);
  source->Play();
  RunFor(0.4);
  EXPECT_TRUE(source->isPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->isPlaying());  // the clip ran to its end
}

TEST_F(AudioSourceComponent, DeactivatingStopsAndDropsTheFade) {
  auto source = MakeSource("a", 5.0f);
  source->Play();
  bool faded = false;
  source->FadeVolume(0.0f, 0.2f, [&] { faded = true; });
  source->gameObject().SetActive(false);
  // Longer than the 0.2 s fade but shorter than the 5 s clip, so the silence must come from the
  // deactivation.
  RunFor(1.0);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(faded);
  source->Play();
  EXPECT_FALSE(source->isPlaying());  // refused while inactive
}

TEST_F(AudioSourceComponent, DestroyedObjectFallsSilent) {
  auto source = MakeSource("a", 5.0f);
  source->Play();
  // The voice is noted first because the reference reads as null once the object is gone.
  const auto voice = source->source().voice();
  GameObject::Destroy(&source->gameObject());
  RunFrames(1);
  EXPECT_EQ(source, nullptr);
  EXPECT_FALSE(Recorder().IsActive(voice));
}

}  // namespace
