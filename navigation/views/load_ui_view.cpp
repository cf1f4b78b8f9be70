/*
 * Fades the cover in or out and runs the caller's callback when the fade ends, or at once when
 * there is no canvas group.
 */
#include "navigation/views/load_ui_view.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace fighter {

void LoadUIView::CompleteRunningFade() {
  // Completing the fade, not just stopping it, makes its OnComplete run, so a caller waiting on it
  // still continues.
  if (engine::CanvasGroup* group = canv.get()) engine::Tweens::Kill(group, /*complete=*/true);
}

void LoadUIView::StartoadView(engine::Action<> callback) {
  CompleteRunningFade();
  // Has to follow the line above: completing a fade-out deactivates this object.
  gameObject().SetActive(true);
  engine::CanvasGroup* group = canv.get();
  if (group == nullptr) {
    engine::SafeInvoke(callback);
    return;
  }
  engine::UiTweens::Fade(*group, 1.0f, kFadeSeconds).OnComplete([callback] { engine::SafeInvoke(callback); });
}

void LoadUIView::EndLoadView(engine::Action<> callback) {
  CompleteRunningFade();
  // The callback runs before the deactivation and might destroy the cover, so finish holds a
  // reference and checks it.
  engine::Ref<engine::GameObject> object = gameObject().self();
  auto finish = [callback, object] {
    engine::SafeInvoke(callback);
    if (engine::GameObject* o = object.get()) o->SetActive(false);
  };
  engine::CanvasGroup* group = canv.get();
  if (group == nullptr) {
    finish();
    return;
  }
  engine::UiTweens::Fade(*group, 0.0f, kFadeSeconds).OnComplete(finish);
}

}  // namespace fighter
