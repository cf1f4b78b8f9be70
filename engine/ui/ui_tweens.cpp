/*
 * Wraps single UI values as tweens. Float values share FloatTween, which takes a reader and a
 * writer; the anchored position is a vector and goes through Tweens::Custom. The closures capture
 * handles, not references, because they run after the creating call has returned.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A float member of a component, read and written through its weak handle.
template <class C, class Read, class Write>
Tween FloatTween(C& component, float to, float duration, Read read, Write write) {
  Ref<C> handle = component.template self<C>();
  // The reader falls back to 0 and the writer does nothing once the handle is empty, so neither
  // touches a destroyed component.
  return Tweens::To(
      handle, [handle, read] { return handle ? read(*handle.get()) : 0.0f; },
      [handle, write](float v) {
        if (C* c = handle.get()) write(*c, v);
      },
      to, duration);
}

}  // namespace

Tween UiTweens::Fade(Graphic& graphic, float to, float duration) {
  return FloatTween(
      graphic, to, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; });
}

Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
  return FloatTween(
      group, to, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; });
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
  return FloatTween(
      image, to, duration, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  Ref<RectTransform> handle = rect.self<RectTransform>();
  return Tweens::Custom(
      handle,
      [handle, to]() -> Tweens::Apply {
        // The start position is read when this function runs, not when AnchorPos is called, so
        // movement in between is taken into account.
        const RectTransform* start = handle.get();
        const Vector2 from = start != nullptr ? start->anchoredPosition : to;
        return [handle, from, to](float k) {
          // From (0, 0) to (100, 40), k = 0.25 gives (25, 10).
          if (RectTransform* r = handle.get()) r->anchoredPosition = from + (to - from) * k;
        };
      },
      duration);
}

}  // namespace engine
