/*
 * Runs a repeating shine on a child image. OnEnable finds the image and its rest position once,
 * then starts CRFX, which begins the fade and the sweep afresh on each round.
 */
#include "battle/camera/ui_flash_fx.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace fighter {

void UIFlashFX::OnEnable() {
  if (!mFlashFX) {
    if (engine::Transform* child = transform().Find(kShineName)) {
      mFlashFX = child->gameObject().GetComponent<engine::Image>();
      if (auto rect = child->gameObject().GetComponent<engine::RectTransform>()) mFXInitPos = rect->anchoredPosition;
    }
  }
  if (mFlashFX) StartCoroutine(CRFX(), "CRFX");
}

engine::Routine UIFlashFX::CRFX() {
  // A random start keeps several such elements from shining in step.
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
  while (isActiveAndEnabled()) {
    engine::Image* image = mFlashFX.get();
    if (image == nullptr) co_return;
    engine::Tweens::Kill(image, false);
    image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // Two yoyo loops of half the Duration fade in and out within one sweep: by default 0.3 s up
    // and 0.3 s down.
    engine::UiTweens::Fade(*image, 0.8f, Duration * 0.5f).SetLoops(2, engine::LoopType::Yoyo);

    if (auto rect = image->gameObject().GetComponent<engine::RectTransform>()) {
      engine::Tweens::Kill(rect.get(), false);
      rect->anchoredPosition = mFXInitPos;
      engine::UiTweens::AnchorPos(*rect, mFXInitPos * -1.0f, Duration);
    }
    co_await engine::WaitForSeconds(Interval);
  }
}

}  // namespace fighter
