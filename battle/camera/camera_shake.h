#pragma once
// Shakes the camera object it sits on: while a shake lasts, the camera's
// local position jitters around its rest position and it tilts, by a
// strength that fades by 2 units per second. Nothing moves while the game's
// time scale is 0, so a paused shake holds still and goes on after resume.
// A new shake replaces the running one (CameraFxHandle sets the two fields).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace fighter {

class CameraShake : public engine::Component {
 public:
  engine::Ref<engine::GameObject> camTransform;  ///< own object (its transform)
  float shakeDuration = 0.0f;                    ///< seconds left
  float shakeAmount = 0.0f;                      ///< current strength, world units and degrees
  float maxShakeAmount = 0.7f;
  engine::Vector3 originalPos;  ///< local position at rest

  /// The same as CameraFxHandle::ShakeNormal; nothing calls it.
  void Shake();
  /// The same as CameraFxHandle::ShakeShort; nothing calls it.
  void ShakeShort();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace fighter
