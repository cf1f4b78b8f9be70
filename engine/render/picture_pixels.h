#pragma once
// Turning a decoded picture into what the SDL device keeps of it. A device that
// draws into its surface itself keeps one copy of each picture, premultiplied
// ARGB for its own copies; SDL's texture of it is made only for drawing that
// still goes through SDL (textured triangles), from that copy.

#include <optional>

#include "engine/render/turned_copy.h"

struct SDL_Surface;

namespace engine::render {

/// A picture as our own copies draw it.
struct PreparedPicture {
  ArgbImage image;      ///< premultiplied ARGB
  bool opaque = false;  ///< every pixel has full alpha
};

/// The premultiplied copy of a surface of any format; in luminance (alpha kept) when `greyscale`
/// (SDL has no shader for the UI's greyscale images). None when SDL cannot convert it.
[[nodiscard]] std::optional<PreparedPicture> PreparePicture(SDL_Surface* surface, bool greyscale);

/// Luminance of straight RGBA rows in place, alpha kept.
void MakeGreyscale(SDL_Surface* rgba);

/// A straight-alpha ARGB8888 surface of premultiplied pixels, for SDL to make a texture of;
/// the caller frees it. nullptr when SDL cannot make one.
[[nodiscard]] SDL_Surface* StraightSurface(const ArgbImage& image);

}  // namespace engine::render
