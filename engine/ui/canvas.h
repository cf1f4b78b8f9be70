#pragma once
// A screen-space canvas: the root of a tree of UI elements. Root canvases
// draw in ascending sorting order (ties in load order); inside a canvas,
// parents draw before children and later siblings on top.
//
// The canvas scales its reference resolution to the window keeping the
// aspect ratio: scale = min(window / reference) per axis, and the canvas
// rectangle grows along the longer axis so stretched elements fill the window.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Engine;
class InputField;

class Canvas : public Component {
 public:
  static constexpr Vector2 kDefaultReference{1280.0f, 720.0f};

  int sortingOrder = 0;
  Vector2 referenceResolution = kDefaultReference;

  /// Window pixels per reference unit for the current window.
  [[nodiscard]] float scaleFactor() const;
  /// The canvas rectangle in reference units: origin (0, 0), size window / scaleFactor.
  [[nodiscard]] Rect canvasRect() const;
};

/// The window the UI is laid out for (per engine). Headless it stays at the
/// reference size; the renderer sets the real size when the window changes.
class UiScreen {
 public:
  explicit UiScreen(Engine& engine);

  void SetWindowSize(Vector2 pixels) { window_ = pixels; }
  [[nodiscard]] Vector2 windowSize() const { return window_; }

  /// Window pixels (origin top-left, y down) to canvas units of a default-reference canvas.
  [[nodiscard]] Vector2 WindowToCanvas(Vector2 pixel) const;
  [[nodiscard]] Vector2 CanvasToWindow(Vector2 point) const;
  [[nodiscard]] float ScaleFor(Vector2 reference) const;

  /// The input field that takes typed text, or none.
  [[nodiscard]] InputField* focusedInput() const;
  void SetFocusedInput(InputField* field);

 private:
  Vector2 window_ = Canvas::kDefaultReference;
  Ref<InputField> focused_;
};

}  // namespace engine
