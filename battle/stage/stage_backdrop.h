#pragma once
// The colour behind everything on a stage: the main camera clears to it, so
// the open sky costs no drawing (the software renderer pays per pixel for
// every shape, and the sky is most of the screen).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace fighter {

class StageBackdrop : public engine::Component {
 public:
  engine::Color color{0.3f, 0.5f, 0.8f, 1.0f};

 protected:
  void Start() override;
};

}  // namespace fighter
