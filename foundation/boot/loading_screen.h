#pragma once
// What the two loading screens share: a full-screen picture and a canvas
// group faded together, and a percentage label that follows a scene load.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fighter {

class LoadingScreen : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::CanvasGroup> canv;
  engine::Ref<engine::Text> progressTx;
  engine::Ref<engine::Image> LoadingImage;

 protected:
  /// Fades the picture and the group to `alpha`; `onCanvasFaded` runs when the group's fade completes.
  void FadeTo(float alpha, const engine::Action<>& onCanvasFaded);
  /// Loads the scene, showing "{0}%" every frame until 100 has been shown for one frame.
  engine::Routine LoadWithProgress(int sceneIndex);
};

}  // namespace fighter
