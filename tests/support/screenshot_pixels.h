#pragma once
// Drawing headless into an offscreen SDL surface and reading the picture back:
// the capture, pixel reads and colour counts screenshot tests check with.

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>

#include "engine/core/engine.h"
#include "engine/render/render_device.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"

namespace testsupport {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// Makes an offscreen software surface of `size` the render service's device.
inline void UseOffscreenDevice(engine::render::PixelSize size = {1280, 720}) {
  engine::render::DeviceSettings settings;
  settings.size = size;
  auto device = engine::render::SdlDevice::OpenOffscreen(settings);
  EXPECT_NE(device, nullptr);
  engine::Engine::Current().Service<engine::RenderService>().SetDevice(std::move(device));
}

/// Runs one frame and returns what it drew (no pixels when nothing could be captured).
inline engine::render::Pixels CaptureFrame(engine::Engine& engine) {
  engine.Step();
  auto pixels = engine::Engine::Current().Service<engine::RenderService>().Capture();
  EXPECT_TRUE(pixels.has_value());
  return pixels ? *pixels : engine::render::Pixels{};
}

inline Rgb PixelAt(const engine::render::Pixels& pixels, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
  return {pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2]};
}

/// Close enough for blended or filtered edges.
inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// Pixels in the box [x0, x1) x [y0, y1) (y down) within `tolerance` of `colour` on every channel.
inline int CountNear(const engine::render::Pixels& pixels, int x0, int y0, int x1, int y1, Rgb colour,
                     int tolerance = 10) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += Near(PixelAt(pixels, x, y), colour, tolerance);
  }
  return n;
}

/// Distinct colours among every `step`-th pixel of every `step`-th row.
inline std::size_t DistinctColours(const engine::render::Pixels& pixels, int step) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < pixels.height; y += step) {
    for (int x = 0; x < pixels.width; x += step) {
      const std::size_t i = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
      colours.insert(static_cast<std::uint32_t>(pixels.rgba[i]) << 24 |
                     static_cast<std::uint32_t>(pixels.rgba[i + 1]) << 16 |
                     static_cast<std::uint32_t>(pixels.rgba[i + 2]) << 8 | pixels.rgba[i + 3]);
    }
  }
  return colours.size();
}

/// A PNG file read back as RGBA pixels; nothing when it cannot be read.
inline std::optional<engine::render::Pixels> LoadPicture(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (picture == nullptr) return std::nullopt;
  engine::render::Pixels pixels;
  pixels.width = picture->w;
  pixels.height = picture->h;
  pixels.rgba.resize(static_cast<std::size_t>(picture->w) * picture->h * 4);
  for (int y = 0; y < picture->h; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
    std::copy(row, row + static_cast<std::ptrdiff_t>(picture->w) * 4,
              pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y) * picture->w * 4);
  }
  SDL_FreeSurface(picture);
  return pixels;
}

/// Saves the picture as <folder>/<name> when $FIGHTER_SCREENSHOT_DIR names a folder, for people to look at.
inline void KeepScreenshot(const engine::render::Pixels& pixels, const std::filesystem::path& name) {
  const char* folder = std::getenv("FIGHTER_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0') return;
  EXPECT_TRUE(engine::render::SavePng(pixels, std::filesystem::path(folder) / name)) << name;
}

}  // namespace testsupport
