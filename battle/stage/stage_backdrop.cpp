/*
 * Hands the stage's colour to the main camera once, at Start.
 */
#include "battle/stage/stage_backdrop.h"

#include "engine/render/camera.h"

namespace fighter {

void StageBackdrop::Start() {
  if (auto camera = engine::Camera::main()) camera->backgroundColor = color;
}

}  // namespace fighter
