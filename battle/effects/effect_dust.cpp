/*
 * Builds the dust and smoke effects from two sheets, a puff of eight cells and a ring of four.
 * Each frame rate is the cell count divided by the wanted seconds, so one pass fills exactly that
 * time. Only the root gets a timed removal, set 0.02 seconds past the longest animation in the
 * effect; lengthening a part means raising that time too.
 */
#include "battle/effects/effect_builders.h"
#include "battle/effects/effect_parts.h"
#include "battle/effects/effect_templates.h"
#include "engine/core/game_object.h"

namespace fighter::effect_builders {
namespace {

using effect_parts::Look;
constexpr float H = effect_templates::kBodyHeight;

constexpr engine::Color kDust{0.86f, 0.78f, 0.64f, 0.9f};
constexpr engine::Color kSmoke{0.78f, 0.78f, 0.82f, 0.8f};

// The pivot is a quarter of the way up the cell, so most of the puff stands above the spawn point.
Look Puff(float height, engine::Color color) {
  return {"puff", 64, height, color, effect_parts::kAtFeet, {0.5f, 0.25f}, 4, 2};
}

Look FlatRing(float height, engine::Color color) {
  return {"shock_ring", 128, height, color, effect_parts::kAtFeet, {0.5f, 0.5f}, 4, 1};
}

// A ring lying on the ground: drawn squashed to a quarter of its height.
void GroundRing(engine::GameObject& root, float width, engine::Color color, float seconds) {
  auto ring = effect_parts::Child("Ring", root, {0.0f, 2.0f, 0.0f});
  ring->transform().localScale = {1.0f, 0.25f, 1.0f};
  // The width goes in as the cell's height, which holds as long as the ring's cell is square.
  effect_parts::AddSprite(*ring, FlatRing(width, color));
  effect_parts::AddFrames(*ring, 4.0f / seconds, false);
}

void PuffPart(engine::GameObject& root, const char* name, float height, engine::Vector3 velocity, float seconds) {
  auto puff = effect_parts::Child(name, root);
  effect_parts::AddSprite(*puff, Puff(height, kDust));
  // For 0.36 seconds this gives about 22 frames a second; at 70 units a second sideways the puff
  // travels about 25 units meanwhile.
  effect_parts::AddFrames(*puff, 8.0f / seconds, false);
  effect_parts::Drift(*puff, velocity);
}

}  // namespace

engine::Ref<engine::GameObject> DustMove(engine::Transform* parent) {
  auto root = effect_parts::Root("Dust_Move", parent);
  effect_parts::AddSprite(*root, Puff(0.3f * H, kDust));
  effect_parts::AddFrames(*root, 8.0f / 0.32f, false);
  // At 18 units a second the puff climbs about 6 units before it is removed.
  effect_parts::Drift(*root, {0.0f, 18.0f, 0.0f});
  effect_parts::RemoveAfter(*root, 0.34f);
  return root;
}

engine::Ref<engine::GameObject> SmokeMove(engine::Transform* parent) {
  auto root = effect_parts::Root("Smoke_Move", parent);
  effect_parts::AddSprite(*root, Puff(0.45f * H, kSmoke));
  effect_parts::AddFrames(*root, 8.0f / 0.5f, false);
  effect_parts::Drift(*root, {0.0f, 28.0f, 0.0f});
  effect_parts::RemoveAfter(*root, 0.52f);
  return root;
}

engine::Ref<engine::GameObject> DustJump(engine::Transform* parent) {
  auto root = effect_parts::Root("Dust_Jump", parent);
  // The root has no sprite of its own here; it holds the ring and the two puffs together and
  // carries their removal.
  GroundRing(*root, 0.9f * H, kDust, 0.3f);
  PuffPart(*root, "PuffLeft", 0.32f * H, {-70.0f, 10.0f, 0.0f}, 0.36f);
  PuffPart(*root, "PuffRight", 0.32f * H, {70.0f, 10.0f, 0.0f}, 0.36f);
  effect_parts::RemoveAfter(*root, 0.38f);
  return root;
}

engine::Ref<engine::GameObject> GroundSmash(engine::Transform* parent) {
  auto root = effect_parts::Root("Ground_Smash", parent);
  effect_parts::AddSprite(*root, Puff(0.7f * H, kDust));
  effect_parts::AddFrames(*root, 8.0f / 0.5f, false);
  // The ring finishes at 0.4 seconds, before the puff's 0.5, so the puff decides the removal time.
  GroundRing(*root, 1.3f * H, kDust, 0.4f);
  effect_parts::RemoveAfter(*root, 0.52f);
  return root;
}

}  // namespace fighter::effect_builders
