/*
 * Stands in for a render device while a frame is drawn: drawing calls are stored in order, while
 * questions about textures, text and sizes go straight to the device given to Begin. Vertices,
 * indices and points of all calls lie in shared arrays, and each call keeps its offset and count
 * in them. Two recordings can then be compared for how many leading calls agree, and any range of
 * calls can be sent on to the device.
 */
#include "engine/render/draw_recording.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// Output pixels and degrees: far below what moves a pixel's centre across an edge in practice.
constexpr float kPlace = 1e-3f;
// Colours and texture coordinates.
constexpr float kShade = 1e-5f;

// The limit itself still counts as near. A NaN is near nothing, not even another NaN, so a call
// that holds one is taken as changed.
bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool Near(const Rect& a, const Rect& b) {
  return Near(a.x, b.x, kPlace) && Near(a.y, b.y, kPlace) && Near(a.width, b.width, kPlace) &&
         Near(a.height, b.height, kPlace);
}

bool Near(Color a, Color b) {
  return Near(a.r, b.r, kShade) && Near(a.g, b.g, kShade) && Near(a.b, b.b, kShade) && Near(a.a, b.a, kShade);
}

bool Near(Vector2 a, Vector2 b, float tolerance) { return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance); }

}  // namespace

// Forgets the last recording and keeps a plain pointer to the device, which must outlive the use
// of this recording.
void DrawRecording::Begin(RenderDevice& device) {
  Clear();
  device_ = &device;
}

void DrawRecording::Clear() {
  device_ = nullptr;
  calls_.clear();
  vertices_.clear();
  indices_.clear();
  points_.clear();
}

PixelSize DrawRecording::outputSize() const { return device_ != nullptr ? device_->outputSize() : PixelSize{}; }

// Loaded at once, not at replay, so the recorded calls carry the device's own handles. Without a
// device the handle is 0.
TextureHandle DrawRecording::LoadTexture(const std::string& path, bool greyscale) {
  return device_ != nullptr ? device_->LoadTexture(path, greyscale) : 0;
}

TextureHandle DrawRecording::TextTexture(const std::string& text, const TextStyle& style) {
  return device_ != nullptr ? device_->TextTexture(text, style) : 0;
}

PixelSize DrawRecording::TextureSize(TextureHandle texture) const {
  return device_ != nullptr ? device_->TextureSize(texture) : PixelSize{};
}

PixelSize DrawRecording::MeasureText(const std::string& text, const TextStyle& style) {
  return device_ != nullptr ? device_->MeasureText(text, style) : PixelSize{};
}

// Lifting the clip is recorded as a call of its own kind, so it replays at its place in the order.
// The clip rect travels in `source`, which Same compares for every kind.
void DrawRecording::SetClip(std::optional<Rect> clip) {
  Call call;
  call.kind = clip ? Kind::Clip : Kind::NoClip;
  if (clip) call.source = *clip;
  calls_.push_back(call);
}

void DrawRecording::FillRect(const Rect& rect, Color color) {
  Call call;
  call.kind = Kind::Fill;
  call.source = rect;
  call.color = color;
  calls_.push_back(call);
}

void DrawRecording::DrawTexture(TextureHandle texture, const Rect& source, const Rect& target, Color tint, bool flipX,
                                bool flipY, float angle) {
  Call call;
  call.kind = Kind::Texture;
  call.texture = texture;
  call.source = source;
  call.target = target;
  call.color = tint;
  call.flipX = flipX;
  call.flipY = flipY;
  call.angle = angle;
  calls_.push_back(call);
}

// Copies the data, so the caller's spans need to last only for this call. After a quad of 4
// vertices and 6 indices, the next call gets first 4 and firstIndex 6; its indices are stored as
// given and still count from its own first vertex.
void DrawRecording::DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  Call call;
  call.kind = Kind::Triangles;
  call.texture = texture;
  call.first = vertices_.size();
  call.count = vertices.size();
  call.firstIndex = indices_.size();
  call.indexCount = indices.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  calls_.push_back(call);
}

void DrawRecording::DrawLines(std::span<const Vector2> points, Color color) {
  Call call;
  call.kind = Kind::Lines;
  call.color = color;
  // For lines, `first` and `count` refer to points_, not vertices_; the call's kind decides which
  // array they mean.
  call.first = points_.size();
  call.count = points.size();
  points_.insert(points_.end(), points.begin(), points.end());
  calls_.push_back(call);
}

// Compares what two calls draw. Offsets are left out, since only the data they lead to matters.
// Counts are compared up front, which keeps the loops below within the other recording's ranges.
bool DrawRecording::Same(const Call& a, const DrawRecording& other, const Call& b) const {
  if (a.kind != b.kind || a.texture != b.texture || a.flipX != b.flipX || a.flipY != b.flipY || a.count != b.count ||
      a.indexCount != b.indexCount) {
    return false;
  }
  if (!Near(a.source, b.source) || !Near(a.target, b.target) || !Near(a.color, b.color) ||
      !Near(a.angle, b.angle, kPlace)) {
    return false;
  }
  switch (a.kind) {
    case Kind::Triangles:
      for (std::size_t i = 0; i < a.count; ++i) {
        const Vertex& u = vertices_[a.first + i];
        const Vertex& v = other.vertices_[b.first + i];
        if (!Near(u.position, v.position, kPlace) || !Near(u.uv, v.uv, kShade) || !Near(u.color, v.color)) {
          return false;
        }
      }
      for (std::size_t i = 0; i < a.indexCount; ++i) {
        // Indices must match exactly: a different one picks a different vertex, however close the
        // positions are.
        if (indices_[a.firstIndex + i] != other.indices_[b.firstIndex + i]) return false;
      }
      return true;
    case Kind::Lines:
      for (std::size_t i = 0; i < a.count; ++i) {
        if (!Near(points_[a.first + i], other.points_[b.first + i], kPlace)) return false;
      }
      return true;
    default:
      return true;
  }
}

// Stops at the first difference, even if later calls agree again: A B C against A B D C gives 2.
// Recordings for different devices share nothing, as texture handles have meaning only on their
// own device.
std::size_t DrawRecording::SamePrefix(const DrawRecording& other) const {
  if (device_ != other.device_) return 0;
  const std::size_t count = std::min(calls_.size(), other.calls_.size());
  std::size_t same = 0;
  while (same < count && Same(calls_[same], other, other.calls_[same])) ++same;
  return same;
}

// Sends calls from `from` up to, but not including, `to`; an end past the last call is cut back.
// Earlier calls are not sent, so a clip set among them applies only if the device still has it.
void DrawRecording::Replay(std::size_t from, std::size_t to) const {
  if (device_ == nullptr) return;
  to = std::min(to, calls_.size());
  for (std::size_t i = from; i < to; ++i) {
    const Call& call = calls_[i];
    switch (call.kind) {
      case Kind::Clip:
        device_->SetClip(call.source);
        break;
      case Kind::NoClip:
        device_->SetClip(std::nullopt);
        break;
      case Kind::Fill:
        device_->FillRect(call.source, call.color);
        break;
      case Kind::Texture:
        device_->DrawTexture(call.texture, call.source, call.target, call.color, call.flipX, call.flipY, call.angle);
        break;
      case Kind::Triangles:
        // Cuts out just this call's vertices, so that its indices, counted from 0, fit again.
        device_->DrawTriangles(call.texture, std::span<const Vertex>(vertices_).subspan(call.first, call.count),
                               std::span<const int>(indices_).subspan(call.firstIndex, call.indexCount));
        break;
      case Kind::Lines:
        device_->DrawLines(std::span<const Vector2>(points_).subspan(call.first, call.count), call.color);
        break;
    }
  }
}

// Makes this recording the first `count` calls of `other`, or all of them if it has fewer. `other`
// must be a different object, because Clear empties this one before anything is copied.
void DrawRecording::CopyPrefix(const DrawRecording& other, std::size_t count) {
  Clear();
  device_ = other.device_;
  count = std::min(count, other.calls_.size());
  for (std::size_t i = 0; i < count; ++i) {
    Call call = other.calls_[i];
    if (call.kind == Kind::Triangles) {
      // The offsets are read before the data is appended and replace the copied ones, so the call
      // points into this recording's arrays.
      const std::size_t first = vertices_.size();
      const std::size_t firstIndex = indices_.size();
      vertices_.insert(vertices_.end(), other.vertices_.begin() + static_cast<std::ptrdiff_t>(call.first),
                       other.vertices_.begin() + static_cast<std::ptrdiff_t>(call.first + call.count));
      indices_.insert(indices_.end(), other.indices_.begin() + static_cast<std::ptrdiff_t>(call.firstIndex),
                      other.indices_.begin() + static_cast<std::ptrdiff_t>(call.firstIndex + call.indexCount));
      call.first = first;
      call.firstIndex = firstIndex;
    } else if (call.kind == Kind::Lines) {
      const std::size_t first = points_.size();
      points_.insert(points_.end(), other.points_.begin() + static_cast<std::ptrdiff_t>(call.first),
                     other.points_.begin() + static_cast<std::ptrdiff_t>(call.first + call.count));
      call.first = first;
    }
    calls_.push_back(call);
  }
}

}  // namespace engine::render
