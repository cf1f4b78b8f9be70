#pragma once
// Tweens of UI values. Each ends quietly when its component is destroyed.

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  /// The colour alpha of an image or text.
  static Tween Fade(Graphic& graphic, float to, float duration);
  /// The alpha of a canvas group.
  static Tween Fade(CanvasGroup& group, float to, float duration);
  static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static Tween FillAmount(Image& image, float to, float duration);
};

}  // namespace engine
