#pragma once
// On an effect template: drifts its object at a steady velocity in game time.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace fighter {

class AutoMoveFX : public engine::Component {
 public:
  engine::Vector3 moveDirection;
  float speed = 0.0f;  ///< world units per second along moveDirection

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* m_trans = nullptr;  // own transform: lives as long as this component
};

}  // namespace fighter
