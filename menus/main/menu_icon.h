#pragma once
// Places an icon by the screen's shape: when it starts, its local x becomes
// (screen width / screen height) x 125, so it keeps its distance from the
// centre on wide and narrow screens alike; y and z stay.

#include "engine/core/component.h"

namespace fighter {

class MenuIcon : public engine::Component {
 public:
  static constexpr float kUnitsPerAspect = 125.0f;

 protected:
  void Start() override;
};

}  // namespace fighter
