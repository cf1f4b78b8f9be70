#pragma once
// A stage layer that follows the main camera by a fraction of its movement,
// so far layers drift slower than the ground: factor 0 stays put in the
// world, 1 stays put on the screen (the sky). Runs in LateUpdate, after the
// camera rig has moved for the frame.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace fighter {

class ParallaxLayer : public engine::Component {
 public:
  engine::Vector2 factor{0.0f, 0.0f};
  /// The layer's local position when the camera is at the world origin.
  engine::Vector3 basePosition;

 protected:
  void LateUpdate() override;

 private:
  // Looking the camera up walks every object: done again only when it has gone.
  engine::Ref<engine::Camera> camera_;
};

}  // namespace fighter
