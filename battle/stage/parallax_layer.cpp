#include "battle/stage/parallax_layer.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace fighter {

void ParallaxLayer::LateUpdate() {
  auto camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 eye = camera->transform().position();
  transform().localPosition = {basePosition.x + eye.x * factor.x, basePosition.y + eye.y * factor.y,
                               basePosition.z};
}

}  // namespace fighter
