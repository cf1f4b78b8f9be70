/*
 * Turns stored points into world space and hands them to the WorldView, as a polyline or as a
 * triangle mesh. World points are rebuilt for each draw and bounds call; only the polygon's
 * triangle indices are cached.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/triangulate.h"
#include "engine/render/world_view.h"

namespace engine {

void LineRenderer::WorldPoints(std::vector<Vector3>& out) const {
  out.clear();
  for (const Vector3& p : positions) out.push_back(useWorldSpace ? p : transform().TransformPoint(p));
}

Bounds LineRenderer::bounds() const {
  std::vector<Vector3> world;
  WorldPoints(world);
  if (world.empty()) return {transform().position(), {}};
  return Bounds::Around(world);
}

void LineRenderer::Draw(const render::WorldView& view) {
  WorldPoints(world_);
  view.DrawPolyline(world_, color, width, loop);
}

Bounds PolygonRenderer::bounds() const {
  if (points.empty()) return {transform().position(), {}};
  std::vector<Vector3> world;
  for (const Vector2& p : points) world.push_back(transform().TransformPoint({p.x, p.y, 0.0f}));
  return Bounds::Around(world);
}

void PolygonRenderer::Draw(const render::WorldView& view) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  // Compared by value, since points is public and may be edited in place. Moving the object keeps
  // the indices, which refer to positions in the list.
  if (points != triangulated_) {
    indices_ = render::Triangulate(points);
    triangulated_ = points;
  }
  world_.clear();
  for (const Vector2& p : points) world_.push_back(transform().TransformPoint({p.x, p.y, 0.0f}));
  view.DrawMesh(0, world_, {}, color, indices_);
}

}  // namespace engine
