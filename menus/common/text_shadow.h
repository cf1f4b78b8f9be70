#pragma once
// A label's drop shadow: a second text drawn beneath it that follows the
// front text's words, size and alignment, so a screen changes only the front
// one. The shadow hides with its front text.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace fighter {

class TextShadow : public engine::Component {
 public:
  engine::Ref<engine::Text> front;
  engine::Ref<engine::Text> shadow;

  /// Copies the front text now.
  void Follow();

 protected:
  void LateUpdate() override { Follow(); }
};

}  // namespace fighter
