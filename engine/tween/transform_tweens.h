#pragma once
// Tweens of a game object's transform. Each ends when the object is destroyed.

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

class TransformTweens {
 public:
  static Tween Scale(Transform& transform, Vector3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration);
  /// World position.
  static Tween Move(Transform& transform, Vector3 to, float duration);
  static Tween MoveLocal(Transform& transform, Vector3 to, float duration);
  /// Local z rotation in degrees, straight from the current angle to `toDegrees`
  /// (whole turns kept: 0 to 720 spins twice), never by the shortest path.
  static Tween RotateZ(Transform& transform, float toDegrees, float duration);
};

}  // namespace engine
