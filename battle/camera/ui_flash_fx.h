#pragma once
// A periodic shine across an interface element: its child image "UIFlashFX"
// fades in and out while it sweeps from its rest position to the mirrored
// one, once every `Interval` seconds, for as long as the element is enabled.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace fighter {

class UIFlashFX : public engine::Component {
 public:
  static constexpr const char* kShineName = "UIFlashFX";

  float Duration = 0.6f;                ///< seconds of one sweep
  float Interval = 2.0f;                ///< seconds between sweeps
  engine::Ref<engine::Image> mFlashFX;  ///< the shine
  engine::Vector2 mFXInitPos;           ///< the shine's anchored position at rest

 protected:
  void OnEnable() override;

 private:
  engine::Routine CRFX();
};

}  // namespace fighter
