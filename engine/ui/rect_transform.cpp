/*
 * Computes an element's rectangle from its parent's, with presets for stretched and fixed-size
 * layouts.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

void RectTransform::StretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {};
  sizeDelta = {};
}

void RectTransform::AnchorAt(Vector2 anchor, Vector2 size, Vector2 position) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = {0.5f, 0.5f};
  sizeDelta = size;
  anchoredPosition = position;
}

Rect RectTransform::LocalRect(const Rect& parentRect) const {
  const float minX = parentRect.x + anchorMin.x * parentRect.width;
  const float maxX = parentRect.x + anchorMax.x * parentRect.width;
  const float minY = parentRect.y + anchorMin.y * parentRect.height;
  const float maxY = parentRect.y + anchorMax.y * parentRect.height;
  // With anchors 0..1, sizeDelta is a margin: -20 in a parent 200 wide gives 180, and a centred
  // pivot puts x at 100 - 90 = 10.
  const float width = (maxX - minX) + sizeDelta.x;
  const float height = (maxY - minY) + sizeDelta.y;
  // The pivot is placed within the anchor area, not within the resized rectangle.
  const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

}  // namespace engine
