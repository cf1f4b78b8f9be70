#pragma once
// Alpha and input control over a whole subtree: alphas multiply down the
// tree, and any group below which `interactable` or `blocksRaycasts` is off
// turns that off for everything inside it.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Stops the groups above from applying here.
  bool ignoreParentGroups = false;
};

}  // namespace engine
