#pragma once
// An orthographic camera. It looks down the world's -z axis from its
// transform's position (z is ignored), turned by its z rotation, and shows
// orthographicSize world units above and below its centre. Cameras draw in
// ascending depth into their part (`rect`) of the game screen.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Camera : public Component {
 public:
  /// The enabled camera tagged "MainCamera" (first in load order); failing that the
  /// first enabled camera; none when there is no camera.
  [[nodiscard]] static Ref<Camera> main();

  float orthographicSize = 5.0f;  ///< half the view height, world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  bool clearWithColor = true;  ///< false: draws over what lower cameras drew
  float depth = 0.0f;
  int cullingMask = -1;               ///< bit n set: objects on layer n are drawn
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  ///< part of the game screen, 0..1, origin bottom-left

  /// Width over height of what the camera shows.
  [[nodiscard]] float aspect() const;
  /// The camera's part of the game screen in pixels (origin bottom-left, as Screen).
  [[nodiscard]] Rect pixelRect() const;

  /// World point to game-screen pixels (origin bottom-left, y up); z is kept.
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  /// Game-screen pixels (origin bottom-left) to a world point at the given z.
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  /// World point to 0..1 over the camera's view (origin bottom-left).
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
};

/// The game screen: the area the game draws in (the window, less the bars that
/// keep the 16:9 shape). Headless it is the configured surface size.
class Screen {
 public:
  [[nodiscard]] static int width();
  [[nodiscard]] static int height();
};

}  // namespace engine
