#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/triangulate.h"
#include "engine/render/world_view.h"

namespace engine {

std::vector<Vector3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> world;
  world.reserve(positions.size());
  for (const Vector3& p : positions) world.push_back(transform().TransformPoint(p));
  return world;
}

Bounds LineRenderer::bounds() const {
  const auto world = WorldPoints();
  if (world.empty()) return {transform().position(), {}};
  return Bounds::Around(world);
}

void LineRenderer::Draw(const render::WorldView& view) {
  const auto world = WorldPoints();
  view.DrawPolyline(world, color, width, loop);
}

Bounds PolygonRenderer::bounds() const {
  if (points.empty()) return {transform().position(), {}};
  std::vector<Vector3> world;
  for (const Vector2& p : points) world.push_back(transform().TransformPoint({p.x, p.y, 0.0f}));
  return Bounds::Around(world);
}

void PolygonRenderer::Draw(const render::WorldView& view) {
  if (points.size() < 3 || color.a <= 0.0f) return;
  if (points != triangulated_) {
    indices_ = render::Triangulate(points);
    triangulated_ = points;
  }
  std::vector<Vector3> world;
  world.reserve(points.size());
  for (const Vector2& p : points) world.push_back(transform().TransformPoint({p.x, p.y, 0.0f}));
  view.DrawMesh(0, world, {}, color, indices_);
}

}  // namespace engine
