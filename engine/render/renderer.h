#pragma once
// Base of every component drawn in the world (sprites, lines, polygons and,
// later, skeletons). Each camera that sees the object's layer draws its
// renderers in ascending sortingOrder; ties go to the farther one (larger z)
// first, then to load order.

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace engine {

namespace render {
class WorldView;
}

class Renderer : public Component {
 public:
  int sortingOrder = 0;
  /// Still scenery (a stage's layers): a camera that draws scenery before anything else keeps
  /// the picture of it and shows that again while every call the scenery makes stays the same.
  bool scenery = false;

  /// Draws through `view`; called in the render phase once per camera that sees it.
  virtual void Draw(const render::WorldView& view) = 0;
  /// A world box around what is drawn.
  [[nodiscard]] virtual Bounds bounds() const = 0;
};

}  // namespace engine
