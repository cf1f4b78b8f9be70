#include "battle/effects/scroll_texture.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace fighter {

void ScrollTexture::Start() { rend = gameObject().GetComponent<engine::SpriteRenderer>(); }

void ScrollTexture::Update() {
  engine::SpriteRenderer* renderer = rend.get();
  if (renderer == nullptr) return;
  // Only the fraction shows (the picture repeats), and a small one keeps its precision.
  const double offset = engine::Time::timeAsDouble() * static_cast<double>(scrollSpeed);
  renderer->textureOffset = {static_cast<float>(offset - std::floor(offset)), 0.0f};
}

}  // namespace fighter
