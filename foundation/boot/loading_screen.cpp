#include "foundation/boot/loading_screen.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/tween/tween.h"

namespace fighter {

void LoadingScreen::FadeTo(float alpha, engine::Action<> onCanvasFaded) {
  if (LoadingImage) engine::Tween::Alpha(LoadingImage.get(), alpha, kFadeSeconds);
  if (!canv) {
    engine::SafeInvoke(onCanvasFaded);
    return;
  }
  engine::Tween::Alpha(canv.get(), alpha, kFadeSeconds).OnComplete([onCanvasFaded] { engine::SafeInvoke(onCanvasFaded); });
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
