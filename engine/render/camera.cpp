/*
 * Converts points between world, viewport (0..1) and screen pixels for a camera. Both screen
 * conversions go through the viewport ones, which undo or apply the camera's position and z
 * rotation, so a change to one direction must be mirrored in the other.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vector2 GameScreenSize() {
  if (!Engine::HasCurrent()) return Canvas::kDefaultReference;
  return Engine::Current().State<UiScreen>().windowSize();
}

// Turns counterclockwise for positive degrees, with y up: (1,0) by 90 gives (0,1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Ref<Camera> Camera::main() {
  Ref<Camera> first;
  for (auto& camera : Engine::Current().world().FindObjectsOfType<Camera>()) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
    if (!first) first = camera;
  }
  return first;
}

Rect Camera::pixelRect() const {
  const Vector2 screen = GameScreenSize();
  return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rect without height yields 1, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  // Turned by the negative angle, to express the offset in the camera's own axes.
  const Vector2 local = Rotate({world.x - eye.x, world.y - eye.y}, -transform().rotationZ());
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * aspect();
  if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, world.z};
  // With orthographicSize 5, a point 2.5 above an unrotated camera gets y = 0.5 + 2.5 / 10 = 0.75.
  return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), world.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 local{(viewport.x - 0.5f) * 2.0f * orthographicSize * aspect(),
                      (viewport.y - 0.5f) * 2.0f * orthographicSize};
  const Vector2 turned = Rotate(local, transform().rotationZ());
  const Vector3 eye = transform().position();
  return {eye.x + turned.x, eye.y + turned.y, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // An empty rect has no pixels to divide by; the view's centre is returned, at the given z.
  if (r.width <= 0.0f || r.height <= 0.0f) return ViewportToWorldPoint({0.5f, 0.5f, screen.z});
  return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

int Screen::width() { return static_cast<int>(std::lround(GameScreenSize().x)); }
int Screen::height() { return static_cast<int>(std::lround(GameScreenSize().y)); }

}  // namespace engine
