/*
 * Converts between window pixels and canvas units with one uniform scale, and holds the focused
 * input field.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/input_field.h"

namespace engine {

float Canvas::scaleFactor() const { return Engine::Current().State<UiScreen>().ScaleFor(referenceResolution); }

Rect Canvas::canvasRect() const {
  const float scale = scaleFactor();
  const Vector2 window = Engine::Current().State<UiScreen>().windowSize();
  // A 1600 by 720 window against a 1280 by 720 reference scales by min(1.25, 1) = 1, so the
  // rectangle is 1600 by 720.
  return {0.0f, 0.0f, window.x / scale, window.y / scale};
}

UiScreen::UiScreen(Engine& /*engine*/) {}

float UiScreen::ScaleFor(Vector2 reference) const {
  // A minimised or unset size falls back to 1, because callers divide by the result.
  if (reference.x <= 0.0f || reference.y <= 0.0f || window_.x <= 0.0f || window_.y <= 0.0f) return 1.0f;
  return std::min(window_.x / reference.x, window_.y / reference.y);
}

Vector2 UiScreen::WindowToCanvas(Vector2 pixel) const {
  const float scale = ScaleFor(Canvas::kDefaultReference);
  // The y axis flips: pixel y 0 is the canvas top.
  return {pixel.x / scale, (window_.y - pixel.y) / scale};
}

Vector2 UiScreen::CanvasToWindow(Vector2 point) const {
  const float scale = ScaleFor(Canvas::kDefaultReference);
  return {point.x * scale, window_.y - point.y * scale};
}

InputField* UiScreen::focusedInput() const { return focused_.get(); }

void UiScreen::SetFocusedInput(InputField* field) { focused_ = field ? field->self<InputField>() : Ref<InputField>(); }

}  // namespace engine
