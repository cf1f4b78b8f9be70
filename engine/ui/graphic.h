#pragma once
// Base of every drawn UI element (images, texts): a colour whose alpha the
// fades change, and whether pointer hits may land on it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace render {
class RenderDevice;
}
struct UiDrawItem;

class Graphic : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  /// A pointer hit inside the rectangle lands on this element (and blocks what lies below).
  bool raycastTarget = true;

  [[nodiscard]] float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  /// How a graphic the UI pass does not know itself (a skeleton) draws: `rect` is its
  /// element in output pixels. Images and texts never get this call.
  virtual void DrawCustom(render::RenderDevice& /*device*/, const UiDrawItem& /*item*/, const Rect& /*rect*/) {}
};

}  // namespace engine
