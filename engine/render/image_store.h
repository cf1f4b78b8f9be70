#pragma once
// Pictures read from data/ by resource path ("UI/Loading/background"), decoded
// once and kept in memory as 32-bit RGBA. Both back ends use it: the null one
// for sizes (sprite bounds need them with or without a screen), the SDL one
// to make textures.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_device.h"

struct SDL_Surface;

namespace engine::render {

class ImageStore {
 public:
  /// The store of this process.
  [[nodiscard]] static ImageStore& Shared();

  /// The decoded picture, or nullptr when absent, refused or unreadable (logged once; a
  /// missing picture is not looked for again until Clear()). Owned by the store; valid until Clear().
  [[nodiscard]] SDL_Surface* Find(const std::string& path);
  /// Width and height in pixels; none when the picture cannot be read.
  [[nodiscard]] std::optional<PixelSize> SizeOf(const std::string& path);
  /// Keeps a picture made at run time (a downloaded icon) under `name`, which then draws like a
  /// file's picture. A name keeps its first picture (textures made from it are cached), so a
  /// second Put of it is refused. Needs width × height × 4 bytes.
  bool Put(const std::string& name, const Pixels& pixels);
  /// Forgets every picture (tests that rewrite data/).
  void Clear();

  ImageStore();
  ~ImageStore();
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The file under data/ for a picture path: as given when it names an existing
/// file, else with ".png" then ".jpg" added. None when refused or absent.
[[nodiscard]] std::optional<std::string> ResolvePicture(const std::string& path);

}  // namespace engine::render
