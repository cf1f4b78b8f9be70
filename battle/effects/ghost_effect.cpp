/*
 * Fades the parts in ghostList by their rank, not their age. RunGhostFx and StopGhostFx only
 * switch state, Update does the recolouring, and FadeTrailPart takes a part off the list and
 * returns it to the pool.
 */
#include "battle/effects/ghost_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "foundation/boot/game_config.h"

namespace fighter {

void GhostEffect::Start() {
  m_Trans = &transform();
  effectPool = engine::SpawnPool::Find(GameConfig::EFFECT_POOL_NAME);
  // Kept apart from color because Update overwrites color.a for each part, while alpha must stay
  // at the peak.
  alpha = color.a;
}

void GhostEffect::RunGhostFx(engine::Color ghostColor) {
  color = ghostColor;
  isActive = true;
  alpha = ghostColor.a;
}

void GhostEffect::StopGhostFx() { isActive = false; }

void GhostEffect::SetSprSortingOrder(int /*order*/) {}

void GhostEffect::SpawnTrailPart() {}

engine::Routine GhostEffect::FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer) {
  for (std::int32_t i = 0; i < destroyFrame; ++i) co_await engine::NextFrame{};
  std::erase(ghostList, trailPartRenderer);
  engine::SpriteRenderer* part = trailPartRenderer.get();
  engine::SpawnPool* pool = effectPool.get();
  if (part != nullptr && pool != nullptr) pool->Despawn(part->gameObject());
}

void GhostEffect::Update() {
  if (engine::Time::timeScale() == 0.0f || !isActive) return;
  frameSpawm = frameSpawm <= 0 ? 2 : frameSpawm - 1;
  // Parts that went with their objects no longer count.
  std::erase_if(ghostList, [](const auto& part) { return !part; });
  const auto n = static_cast<float>(ghostList.size());
  for (std::size_t k = 1; k <= ghostList.size(); ++k) {
    // With alpha 0.9 and three parts, the newest gets 0.6, the next 0.3 and the oldest 0. An empty
    // list skips the loop, so n is not zero here.
    color.a = alpha - static_cast<float>(k) * alpha / n;
    ghostList[ghostList.size() - k]->color = color;
  }
}

}  // namespace fighter
