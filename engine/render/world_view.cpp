/*
 * Projects world points to output pixels for one camera and hands the resulting shapes to the
 * device. The constructor fixes eye, turn, scale and centre, so a view does not follow a camera
 * that moves later. Meshes go through Emit, quads as one turned copy where possible and otherwise
 * as a mesh, polylines as device lines or as quads. Meshes and wide lines refill the same scratch
 * buffers, so their contents last only until the next such draw.
 */
#include "engine/render/world_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine::render {

// Only a reference to own_ is bound here; own_ is declared before scratch_ and is built before the
// other constructor's body runs.
WorldView::WorldView(RenderDevice& device, const Camera& camera, const Rect& area)
    : WorldView(device, camera, area, own_) {}

WorldView::WorldView(RenderDevice& device, const Camera& camera, const Rect& area, Scratch& scratch)
    : scratch_(scratch), device_(device) {
  const Vector3 eye = camera.transform().position();
  eye_ = {eye.x, eye.y};
  rotation_ = camera.transform().rotationZ();
  // The picture turns against the camera: with the camera at 90 degrees, world right (1, 0) shows
  // as pointing down.
  cos_ = std::cos(-rotation_ * kDegToRad);
  sin_ = std::sin(-rotation_ * kDegToRad);
  // orthographicSize is half the visible height: size 5 in an area 1000 pixels high gives 100
  // pixels per unit. Zero or less gives scale 0, which puts every point at the centre.
  scale_ = camera.orthographicSize > 0.0f ? area.height / (2.0f * camera.orthographicSize) : 0.0f;
  centre_ = {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
}

Vector2 WorldView::ToOutput(Vector3 world) const {
  const float dx = world.x - eye_.x;
  const float dy = world.y - eye_.y;
  const float lx = dx * cos_ - dy * sin_;
  const float ly = dx * sin_ + dy * cos_;
  return {centre_.x + lx * scale_, centre_.y - ly * scale_};
}

template <class ColorAt>
void WorldView::Emit(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv,
                     ColorAt colorAt, std::span<const int> indices) const {
  std::vector<Vertex>& vertices = scratch_.vertices;
  vertices.resize(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    vertices[i].position = ToOutput(world[i]);
    vertices[i].uv = i < uv.size() ? uv[i] : Vector2{};
    vertices[i].color = colorAt(i);
  }
  device_.DrawTriangles(texture, vertices, indices);
}

void WorldView::DrawMesh(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv,
                         std::span<const Color> colors, std::span<const int> indices) const {
  Emit(
      texture, world, uv, [colors](std::size_t i) { return i < colors.size() ? colors[i] : Color{}; }, indices);
}

void WorldView::DrawMesh(TextureHandle texture, std::span<const Vector3> world, std::span<const Vector2> uv,
                         Color color, std::span<const int> indices) const {
  Emit(
      texture, world, uv, [color](std::size_t) { return color; }, indices);
}

void WorldView::DrawQuad(TextureHandle texture, const Vector3 (&corners)[4], Vector2 uvFrom, Vector2 uvTo,
                         Color color) const {
  Vector2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = ToOutput(corners[i]);
  const Vector2 u = p[1] - p[0];
  const Vector2 v = p[3] - p[0];
  const float lu = u.Length();
  const float lv = v.Length();
  // A side without length covers nothing and has no direction to measure.
  if (lu <= 0.0f || lv <= 0.0f) return;
  const PixelSize size = device_.TextureSize(texture);
  // The dot product over both lengths is the cosine of the corner, so this admits corners within
  // about 0.06 degrees of square.
  if (texture != 0 && size.width > 0 && std::fabs(u.x * v.x + u.y * v.y) <= 1e-3f * lu * lv) {
    // Screen y runs down, so an unmirrored quad turns clockwise from u to v.
    const bool mirrored = u.x * v.y - u.y * v.x > 0.0f;
    // The angle follows the bottom edge alone, so mirroring must come from the flips. A quad
    // mirrored left to right has its bottom edge along (-1, 0): half a turn plus a vertical flip
    // gives that picture.
    const float angle = std::atan2(-u.y, u.x) / kDegToRad;
    const Vector2 centre = (p[0] + p[2]) * 0.5f;
    const Rect target{centre.x - lu * 0.5f, centre.y - lv * 0.5f, lu, lv};
    const float u0 = std::min(uvFrom.x, uvTo.x);
    const float u1 = std::max(uvFrom.x, uvTo.x);
    const float v0 = std::min(uvFrom.y, uvTo.y);
    const float v1 = std::max(uvFrom.y, uvTo.y);
    const auto w = static_cast<float>(size.width);
    const auto h = static_cast<float>(size.height);
    // Source rows count from the top, so a v range of 0.5 to 1 starts at row 0.
    const Rect source{u0 * w, (1.0f - v1) * h, (u1 - u0) * w, (v1 - v0) * h};
    device_.DrawTexture(texture, source, target, color, uvFrom.x > uvTo.x, (uvFrom.y > uvTo.y) != mirrored, angle);
    return;
  }
  const Vector3 positions[4] = {corners[0], corners[1], corners[2], corners[3]};
  // Picture rows run top down, so v is flipped against the world's y.
  const Vector2 uvs[4] = {
      {uvFrom.x, 1.0f - uvFrom.y}, {uvTo.x, 1.0f - uvFrom.y}, {uvTo.x, 1.0f - uvTo.y}, {uvFrom.x, 1.0f - uvTo.y}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  DrawMesh(texture, positions, uvs, color, indices);
}

void WorldView::DrawPolyline(std::span<const Vector3> world, Color color, float width, bool loop) const {
  if (world.size() < 2) return;
  std::vector<Vector2>& points = scratch_.points;
  points.clear();
  for (const Vector3& p : world) points.push_back(ToOutput(p));
  // Repeating the first point makes the closing side an ordinary segment.
  if (loop) points.push_back(points.front());
  const float pixels = width * scale_;
  // A width of 0 ends up here at any scale.
  if (pixels <= 1.5f) {
    device_.DrawLines(points, color);
    return;
  }
  // Wide lines: one quad per segment, plus a square at each inner joint so corners do not notch.
  std::vector<Vertex>& vertices = scratch_.vertices;
  std::vector<int>& indices = scratch_.indices;
  vertices.clear();
  indices.clear();
  const float half = pixels * 0.5f;
  const auto quad = [&](Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const int base = static_cast<int>(vertices.size());
    for (const Vector2 p : {a, b, c, d}) vertices.push_back({p, color, {}});
    for (const int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector2 a = points[i];
    const Vector2 b = points[i + 1];
    const Vector2 d = b - a;
    const float length = d.Length();
    // Coinciding points have no direction, and the normal below would divide by zero.
    if (length <= 0.0f) continue;
    // Half the line's width, square to the segment: a 4 pixel line along (1, 0) gives (0, 2), so
    // the quad reaches 2 pixels to either side.
    const Vector2 n{-d.y / length * half, d.x / length * half};
    quad(a + n, b + n, b - n, a - n);
    if (i > 0) {
      quad({a.x - half, a.y - half}, {a.x + half, a.y - half}, {a.x + half, a.y + half}, {a.x - half, a.y + half});
    }
  }
  device_.DrawTriangles(0, vertices, indices);
}

}  // namespace engine::render
