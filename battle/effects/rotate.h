#pragma once
// Decoration: spins its object about the vertical (y) axis at 100 degrees per
// second of game time. Our transforms turn only in the picture plane, so the
// y angle shows as the object's width following cos(angle), as a flat sprite
// turning about its upright axis looks under an orthographic camera.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace fighter {

class Rotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  engine::Vector3 angle;  ///< Euler angles in degrees: x unused, y spun, z the picture-plane turn

 protected:
  void Start() override;
  void Update() override;

 private:
  float widthAtStart_ = 1.0f;
};

}  // namespace fighter
