#pragma once
// Draws the world: every enabled camera in ascending depth, each showing the
// renderers on the layers of its culling mask. The lists it sorts are kept
// from frame to frame, so a steady frame allocates nothing.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/world_view.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace engine::render {

class RenderDevice;

class WorldPass {
 public:
  /// `gameArea`: the game screen inside the output, in output pixels (origin top-left).
  void Draw(RenderDevice& device, const Rect& gameArea);

 private:
  struct Item {
    Renderer* renderer;
    float z;
    std::size_t loadOrder;
  };
  struct Lens {
    Camera* camera;
    std::size_t loadOrder;
  };
  std::vector<Lens> cameras_;
  std::vector<Item> items_;
  WorldView::Scratch scratch_;
};

}  // namespace engine::render
