#pragma once
// Pictures read from data/ by resource path ("UI/Loading/background"). The
// store answers sizes (sprite bounds need them with or without a screen) from
// the file's header where it can, and hands decoded pixels over to the device
// that makes a texture of them: it keeps no pixels of a file it can read again,
// so a picture lives in memory once, as the device's texture.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_device.h"

struct SDL_Surface;

namespace engine::render {

/// Frees a surface the store handed over.
struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

class ImageStore {
 public:
  /// The store of this process.
  [[nodiscard]] static ImageStore& Shared();

  /// The picture decoded, now owned by the caller (a picture made at run time: a copy), in the
  /// format it was read in; nullptr when absent, refused or unreadable (logged once; a missing
  /// picture is not looked for again until Clear()). The store keeps only its size.
  [[nodiscard]] SurfacePtr Take(const std::string& path);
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

/// Width and height from a PNG file's header, without decoding it; none when `file` is not a PNG.
[[nodiscard]] std::optional<PixelSize> PngHeaderSize(const std::string& file);

}  // namespace engine::render
