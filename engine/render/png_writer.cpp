// PNG output of captured frames (screenshots).
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine::render {

bool SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    Log::Error("Screenshot " + file.string() + " not written: nothing was captured");
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32, pixels.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("Screenshot " + file.string() + " not written: " + SDL_GetError());
    return false;
  }
  const bool written = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!written) Log::Error("Screenshot " + file.string() + " not written: " + IMG_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace engine::render
