#pragma once
// One camera's view while it draws: maps world points to output pixels and
// draws world-space meshes and lines through the device. Renderers get one
// per camera that sees them.

#include <span>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {
class Camera;
}

namespace engine::render {

class WorldView {
 public:
  /// `area`: the camera's part of the output, in output pixels (origin top-left).
  WorldView(RenderDevice& device, const Camera& camera, const Rect& area);

  [[nodiscard]] RenderDevice& device() const { return device_; }
  [[nodiscard]] Vector2 ToOutput(Vector3 world) const;
  /// Output pixels per world unit.
  [[nodiscard]] float pixelsPerUnit() const { return scale_; }
  /// Degrees the camera turns the picture (world angle + this = output angle).
  [[nodiscard]] float cameraRotation() const { return -rotation_; }

  /// Triangles with world corners, texture coordinates and per-corner colours
  /// (texture 0: colours only). `uv` and `colors` may be empty (0,0 / white).
  void DrawMesh(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv,
                std::span<const Color> colors, std::span<const int> indices) const;
  /// Same with one colour for every corner.
  void DrawMesh(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv, Color color,
                std::span<const int> indices) const;
  /// A polyline `width` world units wide (0: one pixel).
  void DrawPolyline(std::span<const Vector3> world, Color color, float width, bool loop) const;

 private:
  RenderDevice& device_;
  Vector2 eye_;
  float rotation_ = 0.0f;  // camera z rotation, degrees
  float cos_ = 1.0f;
  float sin_ = 0.0f;
  float scale_ = 1.0f;
  Vector2 centre_;  // output pixel of the eye
};

}  // namespace engine::render
