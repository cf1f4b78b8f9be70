#pragma once
// Scales a background sprite to cover the main camera's view: across its
// width on a square or wide screen, across its height on a tall one.

#include "engine/core/component.h"

namespace fighter {

class ScreenFit : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace fighter
