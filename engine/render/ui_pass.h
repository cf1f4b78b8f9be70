#pragma once
// Draws the UI over the world: root canvases in sorting order, each element
// where the UI layout puts it (its rectangle, rotation, tinted colour and
// alpha). Images draw as colour or picture, filled in part, greyscale or
// keeping the picture's shape; texts through the device's fonts. The draw
// list is kept from frame to frame, so a steady frame allocates nothing, and
// the texts a canvas holds hidden (a banner shown later) are readied when the
// canvas is first drawn, so the frame that shows one makes nothing either.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_layout.h"

namespace engine {
class Canvas;
}

namespace engine::render {

class RenderDevice;

class UiPass {
 public:
  /// `gameArea`: the game screen inside the output (the UI's window), in output pixels.
  void Draw(RenderDevice& device, const Rect& gameArea);

 private:
  // The texts of canvases not drawn last frame, shown or hidden, readied on the device.
  void PrepareNewCanvases(RenderDevice& device);

  std::vector<UiDrawItem> items_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> prepared_;  // the canvases drawn last frame
  std::vector<UiDrawItem> texts_;  // scratch: a new canvas's texts
};

}  // namespace engine::render
