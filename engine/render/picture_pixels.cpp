/*
 * Converts SDL surfaces into premultiplied ARGB images and such images back into straight-alpha
 * surfaces. On the way in, the pixels are brought to RGBA bytes, greyed if asked, scanned for full
 * alpha and then premultiplied, in that order, since the grey weights apply to straight colour.
 * Greyscale forces a converted copy, so the caller's own pixels are not changed.
 */
#include "engine/render/picture_pixels.h"

#include <SDL.h>

#include <algorithm>

namespace engine::render {

void MakeGreyscale(SDL_Surface* rgba) {
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;
      // The weights add up to 1000, so white stays at 255 and the result fits a byte; pure red
      // gives 255 * 299 / 1000 = 76.
      const auto grey = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000);
      p[0] = p[1] = p[2] = grey;
    }
  }
  SDL_UnlockSurface(rgba);
}

std::optional<PreparedPicture> PreparePicture(SDL_Surface* surface, bool greyscale) {
  if (surface == nullptr) return std::nullopt;
  // Straight RGBA bytes to read: the surface itself when it is in that form and stays as it is,
  // else a converted copy (a colour key becomes alpha), let go once read.
  const bool asIs = surface->format->format == SDL_PIXELFORMAT_RGBA32 && !greyscale && !SDL_HasColorKey(surface);
  SDL_Surface* rgba = asIs ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return std::nullopt;
  if (greyscale) MakeGreyscale(rgba);
  PreparedPicture prepared;
  SDL_LockSurface(rgba);
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  prepared.opaque = true;
  // One pixel below full alpha settles the answer, so both loops stop there.
  for (int y = 0; y < rgba->h && prepared.opaque; ++y) {
    const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[static_cast<std::ptrdiff_t>(x) * 4 + 3] != 255) {
        prepared.opaque = false;
        break;
      }
    }
  }
  prepared.image = PremultipliedFromRgba(bytes, rgba->w, rgba->h, rgba->pitch);
  SDL_UnlockSurface(rgba);
  // The copy can go only now, because `bytes` points into it until the image is built; the
  // caller's own surface is left to the caller.
  if (rgba != surface) SDL_FreeSurface(rgba);
  return prepared;
}

SDL_Surface* StraightSurface(const ArgbImage& image) {
  // At least 1 by 1, so an empty image still gets a surface, whose loops below then copy nothing.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, image.width), std::max(1, image.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_LockSurface(surface);
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* in = image.pixels.data() + static_cast<std::ptrdiff_t>(y) * image.width;
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = in[x];
      const std::uint32_t a = p >> 24;
      // Full alpha needs no change, and alpha 0 would divide by zero below.
      if (a == 255 || a == 0) {
        out[x] = a == 0 ? 0u : p;
        continue;
      }
      // Back to straight colour, rounded: times alpha again it gives the premultiplied value.
      const auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      // With alpha 128, a premultiplied 64 becomes (64 * 255 + 64) / 128 = 128.
      out[x] = a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF);
    }
  }
  SDL_UnlockSurface(surface);
  return surface;
}

}  // namespace engine::render
