#pragma once
// Draws the world: every enabled camera in ascending depth, each showing the
// renderers on the layers of its culling mask.

#include "engine/core/math.h"

namespace engine::render {

class RenderDevice;

/// `gameArea`: the game screen inside the output, in output pixels (origin top-left).
void DrawWorld(RenderDevice& device, const Rect& gameArea);

}  // namespace engine::render
