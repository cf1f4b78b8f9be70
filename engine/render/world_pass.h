#pragma once
// Draws the world: every enabled camera in ascending depth, each showing the
// renderers on the layers of its culling mask. The lists it sorts are kept
// from frame to frame, so a steady frame allocates nothing. The first camera,
// when it clears to its colour, draws the scenery that comes first in its
// order through a SceneryCache (engine/render/scenery_cache.h).

#include <vector>

#include "engine/core/math.h"
#include "engine/render/scenery_cache.h"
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
  /// The scenery picture kept between frames.
  [[nodiscard]] const SceneryCache& scenery() const { return scenery_; }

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
  std::vector<Renderer*> sceneryItems_;
  WorldView::Scratch scratch_;
  SceneryCache scenery_;
};

}  // namespace engine::render
