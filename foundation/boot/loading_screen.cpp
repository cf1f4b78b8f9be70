/*
 * Gives both loading screens their fade and their load loop. The canvas group's fade alone decides
 * when the callback runs; the picture's fade just accompanies it.
 */
#include "foundation/boot/loading_screen.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace fighter {

void LoadingScreen::FadeTo(float alpha, const engine::Action<>& onCanvasFaded) {
  // A new fade replaces one still running, so a hide never lands after a later show.
  if (engine::Image* image = LoadingImage.get()) {
    engine::Tweens::Kill(image);
    engine::UiTweens::Fade(*image, alpha, kFadeSeconds);
  }
  engine::CanvasGroup* group = canv.get();
  if (group == nullptr) {
    // With no group there is no fade to wait for, so the callback runs before FadeTo returns.
    engine::SafeInvoke(onCanvasFaded);
    return;
  }
  engine::Tweens::Kill(group);
  engine::UiTweens::Fade(*group, alpha, kFadeSeconds).OnComplete([onCanvasFaded] {
    engine::SafeInvoke(onCanvasFaded);
  });
}

engine::Routine LoadingScreen::LoadWithProgress(int sceneIndex) {
  auto load = engine::SceneManager::LoadSceneAsync(sceneIndex);
  while (true) {
    // The cast cuts off the fraction: progress 0.427 shows 42%, and 100% appears only at full
    // progress.
    const int percent = static_cast<int>(load->progress * 100.0f);
    if (progressTx) progressTx->text = std::to_string(percent) + "%";
    co_await engine::NextFrame();
    // Tests the value shown before the wait, which is what keeps 100% up for a frame.
    if (percent >= 100) break;
  }
}

}  // namespace fighter
