/*
 * Checks LoadClip on the stock resource root: a known sound loads with its format, repeated loads
 * share one clip, and refused, absent or unreadable paths give null. Clips are unloaded after each
 * test, so each one starts from a fresh load.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/core/log.h"

namespace {

using engine::audio::LoadClip;

class AudioClip : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    engine::audio::UnloadClips();
    engine::Log::SetEcho(true);
  }
};

TEST_F(AudioClip, LoadsWavByResourcePath) {
  const auto clip = LoadClip("Audio/menu_click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->path, "Audio/menu_click");
  EXPECT_EQ(clip->wav.sampleRate, 22050);
  EXPECT_EQ(clip->wav.channels, 1);
  EXPECT_GT(clip->Length(), 0.0f);
}

TEST_F(AudioClip, SamePathGivesSameClip) {
  const auto first = LoadClip("Audio/menu_click");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LoadClip("Audio/menu_click"), first);
  // The ending is optional and must not produce a second clip.
  EXPECT_EQ(LoadClip("Audio/menu_click.wav"), first);
}

TEST_F(AudioClip, RefusesPathsOutsideData) {
  // Covers an empty path, absolute and drive paths, parent steps at the start, middle and end, a
  // backslash and a control character.
  const char* refused[] = {
      "",
      "/etc/passwd",
      "../CMakeLists",
      "Audio/../../secret",
      "Audio/..",
      "Audio\\menu_click",
      "C:/Audio/menu_click",
      "Audio/menu\nclick",
  };
  for (const char* path : refused) {
    EXPECT_FALSE(engine::audio::ClipFilePath(path).has_value()) << path;
    EXPECT_EQ(LoadClip(path), nullptr) << path;
  }
}

TEST_F(AudioClip, MissingOrBrokenFileGivesNone) {
  EXPECT_EQ(LoadClip("Audio/no_such_sound"), nullptr);
  EXPECT_EQ(LoadClip("Audio/audio_tables"), nullptr);  // not a WAV
}

}  // namespace
