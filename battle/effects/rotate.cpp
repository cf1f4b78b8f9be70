#include "battle/effects/rotate.h"

#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace fighter {

void Rotate::Start() {
  angle = {0.0f, 0.0f, transform().localRotationZ};
  widthAtStart_ = transform().localScale.x;
}

void Rotate::Update() {
  angle.y += kDegreesPerSecond * engine::Time::deltaTime();
  // Keep the angle small so the float keeps its precision over a long fight.
  angle.y = std::fmod(angle.y, 360.0f);
  transform().localRotationZ = angle.z;
  transform().localScale.x = widthAtStart_ * std::cos(angle.y * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace fighter
