#pragma once
// Base of every component drawn in the world (sprites, lines, polygons,
// skeletons). Each camera that sees the object's layer draws its
// renderers in ascending sortingOrder; ties go to the farther one (larger z)
// first, then to load order.
//
// Pictures are loaded ahead: in the render phase of the frame a renderer comes
// in (shown or hidden, an effect a pool keeps ready), the render service has it
// load every picture it can show, so the frame that first shows it loads
// nothing. Pictures a live renderer can show also stay through the idle release
// that follows a scene load (RenderService).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace engine {

namespace render {
class RenderDevice;
class WorldView;
}  // namespace render

class RenderService;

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
  /// Loads on `device` every picture Draw can ask for, shown or hidden (none by default). A picture
  /// given after the renderer's first render phase loads when first drawn.
  virtual void PreparePictures(render::RenderDevice& /*device*/) {}

 private:
  friend class RenderService;
  std::uint64_t preparedFor_ = 0;  // the render service's device whose pictures it prepared; 0 = none yet
};

}  // namespace engine
