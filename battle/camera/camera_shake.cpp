#include "battle/camera/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace fighter {
namespace {

// A point inside the unit sphere from the seeded source (rejection sampling;
// the fallback after many misses is the centre, which never happens in practice).
engine::Vector3 InsideUnitSphere() {
  for (int attempt = 0; attempt < 32; ++attempt) {
    const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                            engine::Random::Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
  return {};
}

}  // namespace

void CameraShake::Shake() {
  shakeDuration = 0.3f;
  shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
  shakeAmount = maxShakeAmount * 0.5f;
  shakeDuration = 0.15f;
}

void CameraShake::Awake() { camTransform = gameObject().self(); }

void CameraShake::OnEnable() {
  if (camTransform) originalPos = camTransform->transform().localPosition;
}

void CameraShake::Update() {
  if (engine::Time::timeScale() == 0.0f || !camTransform) return;
  engine::Transform& cam = camTransform->transform();
  if (shakeDuration > 0.0f) {
    cam.localPosition = originalPos + InsideUnitSphere() * shakeAmount;
    cam.localRotationZ = engine::Random::value() * shakeAmount;
    const float dt = engine::Time::deltaTime();
    shakeDuration -= dt;
    shakeAmount -= 2.0f * dt;
  } else {
    shakeDuration = 0.0f;
    cam.localPosition = originalPos;
    cam.localRotationZ = 0.0f;
  }
}

}  // namespace fighter
