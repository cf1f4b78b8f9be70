#include "foundation/boot/loading_screen.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/tween/tween.h"

namespace fighter {

void LoadingScreen::FadeTo(float alpha, const engine::Action<>& onCanvasFaded) {
  if (auto* image = LoadingImage.get()) {
    engine::Tweens::Kill(image);
    engine::Tweens::To(LoadingImage, [image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); },
                       alpha, kFadeSeconds);
  }
  auto* group = canv.get();
  if (group == nullptr) {
    engine::SafeInvoke(onCanvasFaded);
    return;
  }
  // A new fade replaces one still running, so a hide never lands after a later show.
  engine::Tweens::Kill(group);
  engine::Tweens::To(canv, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha,
                     kFadeSeconds)
      .OnComplete([onCanvasFaded] { engine::SafeInvoke(onCanvasFaded); });
}

engine::Routine LoadingScreen::LoadWithProgress(int sceneIndex) {
  auto load = engine::SceneManager::LoadSceneAsync(sceneIndex);
  while (true) {
    const int percent = static_cast<int>(load->progress * 100.0f);
    if (progressTx) progressTx->text = std::to_string(percent) + "%";
    co_await engine::NextFrame();
    if (percent >= 100) break;
  }
}

}  // namespace fighter
