#pragma once
// Layout data of a UI element, next to its Transform. Canvas space is in
// reference units with the origin at the bottom-left and y up, as the
// editor shows it.
//
// The element's rectangle inside its parent's rectangle:
//   anchor area  = parent rect between anchorMin and anchorMax (0..1 each axis)
//   size         = anchor area size + sizeDelta (so with equal anchors: sizeDelta)
//   pivot point  = anchor area at `pivot` + anchoredPosition + transform().localPosition
// The Transform's localScale then scales the rectangle (and everything below)
// about the pivot; its localRotationZ is reported to the renderer.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0.0f, 0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};

  /// Stretches over the whole parent rectangle (anchors 0..1, no size change).
  void StretchToParent();
  /// Anchors and pivot at one point of the parent (0..1), with a fixed size.
  void AnchorAt(Vector2 anchor, Vector2 size, Vector2 position = {});

  /// The rectangle in its parent's local frame, before the transform's scale (reference units).
  [[nodiscard]] Rect LocalRect(const Rect& parentRect) const;
};

}  // namespace engine
