#include "battle/effects/built_scale.h"
#include "battle/effects/effect_builders.h"
#include "battle/effects/effect_parts.h"
#include "battle/effects/effect_templates.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fighter::effect_builders {
namespace {

using effect_parts::Look;
constexpr float H = effect_templates::kBodyHeight;

// Flames rise from just below the feet (auras stand at the body's SPRITE, at its feet).
constexpr engine::Vector2 kFromFeet{0.5f, 0.06f};

Look Flame(float height, engine::Color color, int order) {
  return {"aura_flame", 192, height, color, order, kFromFeet, 4, 1};
}

// A soft light behind the chest, so the aura reads as a glow and not only as flames. Kept small:
// the software renderer pays for every blended pixel.
void BodyGlow(engine::GameObject& root, float height, engine::Color color) {
  auto glow = effect_parts::Child("Glow", root, {0.0f, 0.48f * H, 0.0f});
  effect_parts::AddSprite(*glow, {"glow", 128, height, color, effect_parts::kBehindBody - 1});
}

}  // namespace

// The spawner tints the root's flames with the level's KI colour.
engine::Ref<engine::GameObject> AuraCharge(engine::Transform* parent) {
  auto root = effect_parts::Root("Aura_Charge", parent);
  effect_parts::AddSprite(*root, Flame(1.55f * H, {1, 1, 1, 1}, effect_parts::kBehindBody));
  effect_parts::AddFrames(*root, 12.0f, true);
  BodyGlow(*root, 0.8f * H, {1.0f, 1.0f, 1.0f, 0.35f});
  (void)BuiltScaleOf(*root);
  return root;
}

engine::Ref<engine::GameObject> AuraChargeGround1(engine::Transform* parent) {
  auto root = effect_parts::Root("Aura_ChargeGround_1", parent);
  effect_parts::AddSprite(*root, {"ground_ring", 64, 0.32f * H, {1.0f, 1.0f, 0.85f, 0.75f}, effect_parts::kAtFeet});
  return root;
}

engine::Ref<engine::GameObject> AuraChargeGround2(engine::Transform* parent) {
  auto root = effect_parts::Root("Aura_ChargeGround_2", parent);
  effect_parts::AddSprite(*root, {"rising_streaks",
                                  128,
                                  1.0f * H,
                                  {1.0f, 0.98f, 0.85f, 0.85f},
                                  effect_parts::kBehindBody + 1,
                                  {0.5f, 0.0f},
                                  4,
                                  1});
  effect_parts::AddFrames(*root, 10.0f, true);
  return root;
}

engine::Ref<engine::GameObject> AuraTransform(engine::Transform* parent) {
  auto root = effect_parts::Root("Aura_Transform", parent);
  effect_parts::AddSprite(*root,
                          {"pillar", 256, 2.0f * H, {1, 1, 1, 1}, effect_parts::kBehindBody - 2, {0.5f, 0.03f}, 4, 1});
  effect_parts::AddFrames(*root, 14.0f, true);
  auto ring = effect_parts::Child("Ring", *root, {0.0f, 2.0f, 0.0f});
  ring->transform().localScale = {1.0f, 0.25f, 1.0f};
  effect_parts::AddSprite(*ring,
                          {"shock_ring", 128, 1.4f * H, {1, 1, 1, 0.9f}, effect_parts::kAtFeet, {0.5f, 0.5f}, 4, 1});
  effect_parts::AddFrames(*ring, 8.0f, true);
  (void)BuiltScaleOf(*root);
  return root;
}

// Crackling bolts in front of the body; it stays on the body from the power-up on.
engine::Ref<engine::GameObject> AuraSuper(engine::Transform* parent) {
  auto root = effect_parts::Root("Aura_Super", parent);
  effect_parts::AddSprite(*root, {"lightning", 128, 1.25f * H, {1.0f, 0.95f, 0.6f, 0.9f}, 3, {0.5f, 0.08f}, 4, 1});
  effect_parts::AddFrames(*root, 12.0f, true);
  return root;
}

engine::Ref<engine::GameObject> BeamAura(engine::Transform* parent) {
  auto root = effect_parts::Root("Beam_Aura", parent);
  effect_parts::AddSprite(*root, Flame(1.45f * H, {0.55f, 0.85f, 1.0f, 0.85f}, effect_parts::kBehindBody));
  effect_parts::AddFrames(*root, 14.0f, true);
  return root;
}

engine::Ref<engine::GameObject> BeamCharge(engine::Transform* parent) {
  auto root = effect_parts::Root("Beam_Charge", parent);
  effect_parts::AddSprite(*root,
                          {"charge_ball", 96, 0.5f * H, {1, 1, 1, 1}, effect_parts::kSkill + 1, {0.5f, 0.5f}, 4, 1});
  effect_parts::AddFrames(*root, 12.0f, true);
  return root;
}

// The trail part: a sprite the trail would copy the body's picture into (no trail is drawn yet).
engine::Ref<engine::GameObject> Ghost(engine::Transform* parent) {
  auto root = effect_parts::Root("Ghost", parent);
  auto sprite = root->AddComponent<engine::SpriteRenderer>();
  sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
  return root;
}

}  // namespace fighter::effect_builders
