#pragma once
// Base of every drawn UI element (images, texts): a colour whose alpha the
// fades change, and whether pointer hits may land on it.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  /// A pointer hit inside the rectangle lands on this element (and blocks what lies below).
  bool raycastTarget = true;

  [[nodiscard]] float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
