#pragma once
// One camera's view while it draws: maps world points to output pixels and
// draws world-space meshes and lines through the device. Renderers get one
// per camera that sees them.

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_device.h"

namespace engine {
class Camera;
}

namespace engine::render {

class WorldView {
 public:
  /// Buffers the view fills for the device; whoever draws every frame keeps one, so no frame allocates.
  struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vector2> points;
  };

  /// `area`: the camera's part of the output, in output pixels (origin top-left).
  /// `scratch` must outlive the view; without one the view uses its own.
  WorldView(RenderDevice& device, const Camera& camera, const Rect& area, Scratch& scratch);
  WorldView(RenderDevice& device, const Camera& camera, const Rect& area);
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;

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
  /// A textured quad with world corners bottom-left, bottom-right, top-right, top-left (`corners`),
  /// showing the texture from `uvFrom` to `uvTo` (0..1, origin bottom-left; a reversed range mirrors).
  /// A quad that stays a rectangle on screen goes through the device's turned copy, which the
  /// software renderer does far faster than textured triangles; any other shape goes as triangles.
  void DrawQuad(TextureHandle texture, const Vector3 (&corners)[4], Vector2 uvFrom, Vector2 uvTo, Color color) const;
  /// A polyline `width` world units wide (0: one pixel).
  void DrawPolyline(std::span<const Vector3> world, Color color, float width, bool loop) const;

 private:
  template <class ColorAt>
  void Emit(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv, ColorAt colorAt,
            std::span<const int> indices) const;

  Scratch own_;
  Scratch& scratch_;
  RenderDevice& device_;
  Vector2 eye_;
  float rotation_ = 0.0f;  // camera z rotation, degrees
  float cos_ = 1.0f;
  float sin_ = 0.0f;
  float scale_ = 1.0f;
  Vector2 centre_;  // output pixel of the eye
};

}  // namespace engine::render
