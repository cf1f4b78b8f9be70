#pragma once
// Scrolls the picture of its object's sprite renderer sideways: the texture
// offset is (game seconds since start × scrollSpeed, 0), so every scrolling
// object of a scene moves in step.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {

class ScrollTexture : public engine::Component {
 public:
  float scrollSpeed = 0.5f;  ///< picture widths per second
  engine::Ref<engine::SpriteRenderer> rend;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace fighter
