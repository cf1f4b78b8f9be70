#pragma once
// A polyline in the world: points in world space, or in the object's local
// space when useWorldSpace is off. Width in world units (0: one pixel).

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  bool loop = false;  ///< joins the last point to the first
  float width = 0.0f;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  [[nodiscard]] Bounds bounds() const override;
  void Draw(const render::WorldView& view) override;

 private:
  /// The points in world space, in `out` (which keeps its storage between frames).
  void WorldPoints(std::vector<Vector3>& out) const;
  std::vector<Vector3> world_;  // drawing's buffer, kept so frames do not allocate
};

/// A filled polygon in the object's local space (any simple outline, convex or
/// not, either winding), drawn in one colour.
class PolygonRenderer : public Renderer {
 public:
  std::vector<Vector2> points;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};

  [[nodiscard]] Bounds bounds() const override;
  void Draw(const render::WorldView& view) override;

 private:
  std::vector<Vector2> triangulated_;  // the outline the cached indices belong to
  std::vector<int> indices_;
  std::vector<Vector3> world_;  // drawing's buffer, kept so frames do not allocate
};

}  // namespace engine
