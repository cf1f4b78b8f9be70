#pragma once
// The full-screen cover the menus fade in before a switch and fade out once
// the new view has walked in. A fade still running when the other one is
// asked for is completed first (its callback runs), so no switch is lost and
// a late hide never deactivates a cover that is being shown.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace fighter {

class LoadUIView : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  /// The group whose alpha covers the whole screen.
  engine::Ref<engine::CanvasGroup> canv;

  /// Activates the cover, fades it to 1 over 0.3 s, then runs `callback`.
  void StartoadView(engine::Action<> callback);
  /// Fades the cover to 0 over 0.3 s, runs `callback`, then deactivates the cover.
  void EndLoadView(engine::Action<> callback);

 private:
  void CompleteRunningFade();
};

}  // namespace fighter
