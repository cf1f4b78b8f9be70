/*
 * Checks the WAV reader against files assembled byte by byte in memory. MakeWav turns a WavLayout
 * into a complete RIFF file using the Put helpers, and the tests pass the bytes to ParseWav,
 * sometimes after damaging them. The last test also writes the bytes to disk and expects
 * ReadWavFile to agree with ParseWav.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/wav_file.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::audio::ParseWav;
using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first, as RIFF requires: 0x01020304 becomes 04 03 02 01.
void PutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters, so a shorter name must be padded, as in "fmt ".
void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe a valid file of 4 frames: 8 data bytes at 2 bytes each. The test tables
// fill these fields by position, so changing their order would change the cases.
struct WavLayout {
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::size_t dataBytes = 8;
  bool junkFirst = false;  // an odd-sized chunk before "fmt "
};

// The body is built first because the RIFF size in front must count everything from "WAVE"
// onwards. By default that is 4 + 24 + 16 = 44 bytes, in a file of 52.
Bytes MakeWav(const WavLayout& layout) {
  Bytes body;
  PutTag(body, "WAVE");
  if (layout.junkFirst) {
    PutTag(body, "LIST");
    // The stored size leaves out the pad byte. A reader that skips only 3 bytes would land one
    // short of "fmt " and miss it.
    PutU32(body, 3);
    body.insert(body.end(), {1, 2, 3, 0});  // 3 bytes and a pad byte
  }
  PutTag(body, "fmt ");
  PutU32(body, 16);
  PutU16(body, layout.format);
  PutU16(body, layout.channels);
  PutU32(body, layout.rate);
  // Bytes per second, then bytes per frame: 44100 and 2 for the defaults.
  PutU32(body, layout.rate * layout.channels * layout.bits / 8);
  PutU16(body, static_cast<std::uint16_t>(layout.channels * layout.bits / 8));
  PutU16(body, layout.bits);
  PutTag(body, "data");
  PutU32(body, static_cast<std::uint32_t>(layout.dataBytes));
  for (std::size_t i = 0; i < layout.dataBytes; ++i) body.push_back(static_cast<std::uint8_t>(i));
  Bytes out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(AudioWav, ReadsPcmLayouts) {
  struct Case {
    WavLayout layout;
    int channels, bits;
    std::size_t frames;
  };
  // Frames are the data bytes divided by the frame size, rounded down. In the last row 10 / 4
  // gives 2 frames, so only 8 sample bytes are kept.
  const Case cases[] = {
      {{1, 1, 22050, 16, 8, false}, 1, 16, 4},
      {{1, 2, 44100, 16, 8, false}, 2, 16, 2},
      {{1, 1, 8000, 8, 5, false}, 1, 8, 5},
      {{1, 1, 22050, 16, 8, true}, 1, 16, 4},    // chunk before the format, padded
      {{1, 2, 22050, 16, 10, false}, 2, 16, 2},  // a torn last frame is dropped
  };
  for (const Case& c : cases) {
    std::string error;
    const auto wav = ParseWav(MakeWav(c.layout), &error);
    ASSERT_TRUE(wav.has_value()) << error;
    EXPECT_EQ(wav->channels, c.channels);
    EXPECT_EQ(wav->bitsPerSample, c.bits);
    EXPECT_EQ(wav->sampleRate, static_cast<int>(c.layout.rate));
    EXPECT_EQ(wav->frameCount, c.frames);
    EXPECT_EQ(wav->samples.size(), c.frames * c.channels * c.bits / 8);
  }
}

TEST(AudioWav, LengthFollowsRate) {
  // 8000 data bytes at 2 per frame make 4000 frames, which last 1 s at 4000 Hz.
  const auto wav = ParseWav(MakeWav({1, 1, 100 * 40, 16, 2 * 4000, false}));
  ASSERT_TRUE(wav.has_value());
  EXPECT_FLOAT_EQ(wav->Length(), 1.0f);
}

TEST(AudioWav, RefusesBrokenFiles) {
  const Bytes good = MakeWav({});
  // The data chunk still claims 8 bytes, but only 5 are left.
  Bytes truncated(good.begin(), good.end() - 3);
  Bytes notRiff = good;
  std::memcpy(notRiff.data(), "RIFX", 4);
  // Keeps the 12-byte RIFF header, the 8-byte chunk header and the 16-byte format, ending just
  // before "data".
  Bytes noData(good.begin(), good.begin() + 12 + 8 + 16);

  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not riff", notRiff},
      {"data chunk past the end", truncated},
      {"no data chunk", noData},
      {"float samples", MakeWav({3, 1, 22050, 32, 8, false})},
      {"24-bit", MakeWav({1, 1, 22050, 24, 6, false})},
      {"six channels", MakeWav({1, 6, 22050, 16, 12, false})},
      {"rate zero", MakeWav({1, 1, 0, 16, 8, false})},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseWav(c.bytes, &error).has_value()) << c.name;
    // A refusal must also explain itself through the error string.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(AudioWav, FileReadGivesTheSameSamplesAsParsingItsBytes) {
  testsupport::TempFolder folder;
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // 202 data bytes hold 50 stereo frames of 4 bytes, with 2 left over. The count is even, so the
  // next chunk follows without a pad byte.
  Bytes trailing = MakeWav({1, 2, 22050, 16, 4 * 50 + 2, false});  // a torn last frame
  PutTag(trailing, "LIST");                                        // and a chunk after the samples
  PutU32(trailing, 4);
  trailing.insert(trailing.end(), {9, 9, 9, 9});
  const Case cases[] = {
      {"mono 16-bit", MakeWav({})},
      {"chunk before the format", MakeWav({1, 1, 8000, 8, 301, true})},
      {"stereo, torn frame, chunk after the data", trailing},
  };
  for (const Case& c : cases) {
    const auto file = folder.path() / "clip.wav";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the file is read. Each case overwrites the previous file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    const auto parsed = ParseWav(c.bytes);
    std::string error;
    const auto read = engine::audio::ReadWavFile(file, &error);
    ASSERT_TRUE(parsed.has_value()) << c.name;
    ASSERT_TRUE(read.has_value()) << c.name << ": " << error;
    EXPECT_EQ(read->samples, parsed->samples) << c.name;
    EXPECT_EQ(read->frameCount, parsed->frameCount) << c.name;
    EXPECT_EQ(read->channels, parsed->channels) << c.name;
    EXPECT_EQ(read->sampleRate, parsed->sampleRate) << c.name;
  }
  std::string error;
  EXPECT_FALSE(engine::audio::ReadWavFile(folder.path() / "absent.wav", &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
