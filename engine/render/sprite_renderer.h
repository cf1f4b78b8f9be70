#pragma once
// A picture (by name from data/) or a plain coloured rectangle in the world,
// placed by its transform (position, z rotation, signed scale) about `pivot`.
// A picture is pixels / pixelsPerUnit world units large before scaling.

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  /// Picture name ("Map/stage_1/background"); empty draws a `size` rectangle of `color`.
  std::string sprite;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};  ///< tint of the picture, or the rectangle's colour
  bool flipX = false;
  bool flipY = false;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};  ///< 0..1 over the picture, from the bottom-left
  Vector2 size{1.0f, 1.0f};   ///< local size of the plain rectangle
  /// The material's texture tiling and offset: the picture repeats `textureScale`
  /// times across the rectangle, moved by `textureOffset` (both in picture widths).
  Vector2 textureScale{1.0f, 1.0f};
  Vector2 textureOffset{0.0f, 0.0f};
  /// A sprite sheet: the picture holds sheetColumns × sheetRows frames of one size, counted
  /// left to right from the top row. The quad is one frame large and shows `sheetFrame`
  /// (clamped to the sheet); tiling and offset repeat inside that frame. See FlipBook.
  int sheetColumns = 1;
  int sheetRows = 1;
  int sheetFrame = 0;

  /// Local size (world units before the transform's scale): one sheet frame of the picture, else `size`.
  [[nodiscard]] Vector2 localSize() const;
  /// The picture's size in pixels; zero without a readable picture.
  [[nodiscard]] Vector2 spritePixelSize() const;
  [[nodiscard]] Bounds bounds() const override;
  void Draw(const render::WorldView& view) override;
  /// Loads `sprite`.
  void PreparePictures(render::RenderDevice& device) override;

 private:
  void Corners(Vector3 out[4]) const;
};

}  // namespace engine
