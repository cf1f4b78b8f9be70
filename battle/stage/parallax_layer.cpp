/*
 * Sets the layer's position from the camera's, never adding to the last one, so no error builds
 * up.
 */
#include "battle/stage/parallax_layer.h"

#include "engine/core/game_object.h"

namespace fighter {

void ParallaxLayer::LateUpdate() {
  if (!camera_ || !camera_->isActiveAndEnabled()) camera_ = engine::Camera::main();
  const engine::Camera* camera = camera_.get();
  if (camera == nullptr) return;
  const engine::Vector3 eye = camera->transform().position();
  // At factor 0.6, a camera at x 100 puts a layer based at 0 at x 60.
  transform().localPosition = {basePosition.x + eye.x * factor.x, basePosition.y + eye.y * factor.y, basePosition.z};
}

}  // namespace fighter
