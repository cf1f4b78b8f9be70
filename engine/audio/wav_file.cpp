#include "engine/audio/wav_file.h"

#include <cstring>

namespace engine::audio {
namespace {

std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<WavData> Fail(std::string* error, const char* reason) {
  if (error != nullptr) *error = reason;
  return std::nullopt;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail(error, "not a RIFF/WAVE file");
  }
  WavData wav;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t offset = 12;
  // Chunks may come in any order; a chunk of odd size is followed by one pad byte.
  while (offset + 8 <= bytes.size()) {
    const std::uint8_t* header = bytes.data() + offset;
    const std::uint32_t size = ReadU32(header + 4);
    const std::size_t bodyStart = offset + 8;
    if (size > bytes.size() - bodyStart) return Fail(error, "chunk runs past the end of the file");
    const std::uint8_t* body = bytes.data() + bodyStart;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (size < 16) return Fail(error, "format chunk too short");
      const std::uint16_t format = ReadU16(body);
      if (format != kFormatPcm && format != kFormatExtensible) {
        return Fail(error, "only PCM is supported");
      }
      wav.channels = ReadU16(body + 2);
      wav.sampleRate = static_cast<int>(ReadU32(body + 4));
      wav.bitsPerSample = ReadU16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      wav.samples.assign(body, body + size);
      haveData = true;
    }
    offset = bodyStart + size + (size & 1u);
  }
  if (!haveFormat) return Fail(error, "no format chunk");
  if (!haveData) return Fail(error, "no data chunk");
  if (wav.channels < 1 || wav.channels > 2) return Fail(error, "only mono or stereo is supported");
  if (wav.bitsPerSample != 8 && wav.bitsPerSample != 16) {
    return Fail(error, "only 8- or 16-bit samples are supported");
  }
  if (wav.sampleRate < 4000 || wav.sampleRate > 192000) return Fail(error, "sample rate out of range");
  const std::size_t frameBytes = static_cast<std::size_t>(wav.channels) * (wav.bitsPerSample / 8);
  wav.frameCount = wav.samples.size() / frameBytes;
  wav.samples.resize(wav.frameCount * frameBytes);  // drop a torn last frame
  return wav;
}

}  // namespace engine::audio
