#pragma once
// Small clips made in memory for the audio tests.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/audio/clip.h"

namespace audio_test {

/// A mono 16-bit tone of the given length at 22050 Hz.
inline engine::audio::WavData Tone(float seconds, int rate = 22050) {
  engine::audio::WavData wav;
  wav.sampleRate = rate;
  wav.channels = 1;
  wav.bitsPerSample = 16;
  wav.frameCount = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate)));
  wav.samples.resize(wav.frameCount * 2);
  for (std::size_t i = 0; i < wav.frameCount; ++i) {
    const auto value =
        static_cast<std::int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * static_cast<double>(i) / rate));
    wav.samples[i * 2] = static_cast<std::uint8_t>(value & 0xFF);
    wav.samples[i * 2 + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  }
  return wav;
}

inline engine::audio::ClipRef ToneClip(const std::string& name, float seconds) {
  return engine::audio::MakeClip(name, Tone(seconds));
}

}  // namespace audio_test
