#pragma once
// Audio clips: sounds loaded once by resource path and shared by every source
// that plays them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/wav_file.h"

namespace engine::audio {

/// One loaded sound. Immutable once loaded; shared through ClipRef.
struct Clip {
  std::uint32_t id = 0;  ///< unique per loaded clip, for back-end caches
  std::string path;      ///< the resource path it was loaded by ("Audio/menu_click")
  WavData wav;

  [[nodiscard]] float Length() const { return wav.Length(); }
};

using ClipRef = std::shared_ptr<const Clip>;

/// Loads "Audio/x" from <resource root>/Audio/x.wav (a ".wav" ending may be given).
/// The same path gives the same clip until UnloadClips. A path that is empty,
/// absolute, holds "..", a backslash or a control character is refused.
/// Returns nullptr and logs a warning when refused, missing or unreadable.
[[nodiscard]] ClipRef LoadClip(std::string_view path);

/// Makes a clip from PCM already in memory (tests, generated sounds). Not cached.
[[nodiscard]] ClipRef MakeClip(std::string name, WavData wav);

/// Forgets every cached clip; sources that hold one keep it alive.
void UnloadClips();

/// The file a clip path maps to, or nullopt when the path is refused.
[[nodiscard]] std::optional<std::filesystem::path> ClipFilePath(std::string_view path);

}  // namespace engine::audio
