#pragma once
// Draws the UI over the world: root canvases in sorting order, each element
// where the UI layout puts it (its rectangle, rotation, tinted colour and
// alpha). Images draw as colour or picture, filled in part, greyscale or
// keeping the picture's shape; texts through the device's fonts.

#include "engine/core/math.h"

namespace engine::render {

class RenderDevice;

/// `gameArea`: the game screen inside the output (the UI's window), in output pixels.
void DrawUi(RenderDevice& device, const Rect& gameArea);

}  // namespace engine::render
