/*
 * Checks how LoadClip turns resource paths into clips: a good path loads, repeated loads share one
 * clip, and bad paths or bad files give null. The fixture unloads the clips after each test, so
 * one test's loads do not serve the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tests/support/headless_engine.h"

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

// Compares the references themselves, not the samples. A path with the ".wav" ending must lead to
// the same clip as one without it.
TEST_F(AudioClip, SamePathGivesSameClip) {
  const auto first = LoadClip("Audio/menu_click");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(LoadClip("Audio/menu_click"), first);
  EXPECT_EQ(LoadClip("Audio/menu_click.wav"), first);
}

TEST_F(AudioClip, RefusesPathsOutsideData) {
  const char* refused[] = {
      "",         "/etc/passwd",       "../CMakeLists",       "Audio/../../secret",
      "Audio/..", "Audio\\menu_click", "C:/Audio/menu_click", "Audio/menu\nclick",
  };
  for (const char* path : refused) {
    EXPECT_FALSE(engine::audio::ClipFilePath(path).has_value()) << path;
    EXPECT_EQ(LoadClip(path), nullptr) << path;
  }
}

TEST_F(AudioClip, MissingOrBrokenFileGivesNone) {
  EXPECT_EQ(LoadClip("Audio/no_such_sound"), nullptr);

  const testsupport::TempFolder data;
  std::filesystem::create_directories(data.path() / "Audio");
  std::ofstream(data.path() / "Audio" / "broken.wav") << "RIFF....WAVEnot really";
  // The resource root outlives this test, so it is saved and put back. The check in between is an
  // EXPECT because a failing ASSERT would return before the root is restored.
  const auto root = engine::Resources::Root();
  engine::Resources::SetRoot(data.path());
  EXPECT_EQ(LoadClip("Audio/broken"), nullptr);
  engine::Resources::SetRoot(root);
}

}  // namespace
