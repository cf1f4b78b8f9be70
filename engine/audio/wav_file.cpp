/*
 * Turns the bytes of a WAV file into WavData. Locate walks the chunks, checks the format and
 * returns offsets rather than samples, so its two callers can choose how to take them: ParseWav
 * copies them out of a borrowed span, and ReadWavFile shifts them within the buffer it owns.
 * Failures found here go through Fail, which sets the reason if one is wanted and returns nullopt.
 */
#include "engine/audio/wav_file.h"

#include <cstring>
#include <fstream>

namespace engine::audio {
namespace {

// Built byte by byte, so host byte order and alignment do not matter: 44 AC 00 00 gives 44100.
std::uint32_t ReadU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// T appears only in the return type, so callers have to name it.
template <class T>
std::optional<T> Fail(std::string* error, const char* reason) {
  if (error != nullptr) *error = reason;
  return std::nullopt;
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Where a file's samples are and how they are laid out; the samples stay in the bytes.
struct Layout {
  WavData format;  // everything but the samples
  std::size_t dataOffset = 0;
  std::size_t dataSize = 0;
};

std::optional<Layout> Locate(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return Fail<Layout>(error, "not a RIFF/WAVE file");
  }
  Layout layout;
  WavData& wav = layout.format;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t offset = 12;
  // Chunks may come in any order; a chunk of odd size is followed by one pad byte.
  while (offset + 8 <= bytes.size()) {
    const std::uint8_t* header = bytes.data() + offset;
    const std::uint32_t size = ReadU32(header + 4);
    const std::size_t bodyStart = offset + 8;
    // The loop condition keeps bodyStart within the bytes, so the subtraction cannot wrap, as
    // adding a huge size to the offset could with a 32-bit size_t.
    if (size > bytes.size() - bodyStart) return Fail<Layout>(error, "chunk runs past the end of the file");
    const std::uint8_t* body = bytes.data() + bodyStart;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      if (size < 16) return Fail<Layout>(error, "format chunk too short");
      const std::uint16_t format = ReadU16(body);
      if (format != kFormatPcm && format != kFormatExtensible) {
        return Fail<Layout>(error, "only PCM is supported");
      }
      wav.channels = ReadU16(body + 2);
      // A rate above the int range turns negative here and is refused by the range check below.
      wav.sampleRate = static_cast<int>(ReadU32(body + 4));
      wav.bitsPerSample = ReadU16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      // A repeated chunk replaces the earlier one: the last counts.
      layout.dataOffset = bodyStart;
      layout.dataSize = size;
      haveData = true;
    }
    offset = bodyStart + size + (size & 1u);
  }
  // Checked after the walk, since the format chunk may follow the data.
  if (!haveFormat) return Fail<Layout>(error, "no format chunk");
  if (!haveData) return Fail<Layout>(error, "no data chunk");
  if (wav.channels < 1 || wav.channels > 2) return Fail<Layout>(error, "only mono or stereo is supported");
  if (wav.bitsPerSample != 8 && wav.bitsPerSample != 16) {
    return Fail<Layout>(error, "only 8- or 16-bit samples are supported");
  }
  if (wav.sampleRate < 4000 || wav.sampleRate > 192000) return Fail<Layout>(error, "sample rate out of range");
  const std::size_t frameBytes = static_cast<std::size_t>(wav.channels) * (wav.bitsPerSample / 8);
  // Channels and bits were checked above, so frameBytes is 1, 2 or 4 and never zero. With 4, a
  // 10-byte data chunk gives 2 frames and keeps 8 bytes.
  wav.frameCount = layout.dataSize / frameBytes;
  layout.dataSize = wav.frameCount * frameBytes;  // drop a torn last frame
  return layout;
}

}  // namespace

std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
  auto layout = Locate(bytes, error);
  if (!layout) return std::nullopt;
  WavData wav = std::move(layout->format);
  const auto* data = bytes.data() + layout->dataOffset;
  wav.samples.assign(data, data + layout->dataSize);
  return wav;
}

std::optional<WavData> ReadWavFile(const std::filesystem::path& file, std::string* error) {
  // Opened at the end so that tellg gives the length; seekg goes back before the read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return Fail<WavData>(error, "cannot open the file");
  const std::streamoff length = in.tellg();
  if (length < 0) return Fail<WavData>(error, "cannot read the file");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), length)) return Fail<WavData>(error, "cannot read the file");
  auto layout = Locate(bytes, error);
  if (!layout) return std::nullopt;
  // The samples move to the front of the buffer they were read into, which becomes the clip's.
  std::memmove(bytes.data(), bytes.data() + layout->dataOffset, layout->dataSize);
  // Cut only after the move, since the samples may lie past the new size.
  bytes.resize(layout->dataSize);
  WavData wav = std::move(layout->format);
  wav.samples = std::move(bytes);
  return wav;
}

}  // namespace engine::audio
