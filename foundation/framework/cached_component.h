#pragma once
// Component base that keeps a handle to its own transform once fetched.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace fighter {

class CachedComponent : public engine::Component {
 public:
  /// This component's transform (fetched once, then kept while its object lives).
  [[nodiscard]] engine::Transform& transform_() {
    if (!_cachedTransform) _cachedTransform = gameObject().self();
    return _cachedTransform->transform();
  }

 private:
  // A transform lives and dies with its object, so the object's handle guards it.
  engine::Ref<engine::GameObject> _cachedTransform;
};

}  // namespace fighter
