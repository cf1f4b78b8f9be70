#pragma once
// Reading of RIFF/WAVE files holding plain PCM: the only format our clips use.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

/// Decoded PCM from a WAV file. Samples keep the file's own layout
/// (interleaved, little-endian, 8-bit unsigned or 16-bit signed).
struct WavData {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::size_t frameCount = 0;
  std::vector<std::uint8_t> samples;

  /// Length in seconds at the file's own rate.
  [[nodiscard]] float Length() const {
    return sampleRate > 0 ? static_cast<float>(frameCount) / static_cast<float>(sampleRate) : 0.0f;
  }
};

/// Parses a whole WAV file. On failure returns nullopt and, when given, puts
/// the reason in *error. Never reads past the bytes given.
[[nodiscard]] std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

/// Reads and parses the WAV file at `file`: one read of the whole file, whose
/// buffer then holds the samples (no second copy). Failure as ParseWav, with
/// a missing or unreadable file reported the same way.
[[nodiscard]] std::optional<WavData> ReadWavFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine::audio
