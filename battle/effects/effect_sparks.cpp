/*
 * Builds the short hit, block, flash and counter bursts. Most go through Burst, which makes a root
 * with an eight-frame spark and a timed removal, and then gain a ring or a glow as a child. The
 * children have no removal of their own, so a ring's seconds must fit within the root's lifetime.
 */
#include "battle/effects/effect_builders.h"
#include "battle/effects/effect_parts.h"
#include "battle/effects/effect_templates.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fighter::effect_builders {
namespace {

using effect_parts::Look;
using effect_templates::kBodyHeight;
constexpr float H = kBodyHeight;

// Sheets of data/Effects/Pictures/ (cell heights in pixels).
constexpr Look kSparkHit{"spark_hit", 96, 0.0f, {1, 1, 1, 1}, effect_parts::kSpark, {0.5f, 0.5f}, 4, 2};
constexpr Look kSparkBlock{"spark_block", 96, 0.0f, {1, 1, 1, 1}, effect_parts::kSpark, {0.5f, 0.5f}, 4, 2};
// The orders step down from spark to ring to glow, so the spark is drawn over whatever accompanies
// it.
constexpr Look kRing{"shock_ring", 128, 0.0f, {1, 1, 1, 1}, effect_parts::kSpark - 1, {0.5f, 0.5f}, 4, 1};
constexpr Look kGlow{"glow", 128, 0.0f, {1, 1, 1, 1}, effect_parts::kSpark - 2};

// Takes the Look by value, so the shared constants stay unchanged. Leaving out the colour gives
// plain white, which shows the picture untinted.
Look Sized(Look look, float height, engine::Color color = {1, 1, 1, 1}) {
  look.height = height;
  look.color = color;
  return look;
}

// A burst: the spark's eight frames over `seconds`, with an optional ring or glow behind.
engine::Ref<engine::GameObject> Burst(const char* name, engine::Transform* parent, const Look& spark, float seconds) {
  auto root = effect_parts::Root(name, parent);
  effect_parts::AddSprite(*root, spark);
  effect_parts::AddFrames(*root, 8.0f / seconds, false);
  // The extra 0.05 seconds lets the last frame finish: a 0.28 second burst runs at about 28.6
  // frames a second and is removed at 0.33.
  effect_parts::RemoveAfter(*root, seconds + 0.05f);
  return root;
}

void Ring(engine::GameObject& root, float height, engine::Color color, float seconds) {
  auto ring = effect_parts::Child("Ring", root);
  effect_parts::AddSprite(*ring, Sized(kRing, height, color));
  // The ring sheet has four cells against the spark's eight, hence the 4; over 0.3 seconds that is
  // about 13.3 frames a second.
  effect_parts::AddFrames(*ring, 4.0f / seconds, false);
}

void Glow(engine::GameObject& root, float height, engine::Color color) {
  auto glow = effect_parts::Child("Glow", root);
  // No flip book is added: the glow is a still picture that stays for the root's whole lifetime.
  effect_parts::AddSprite(*glow, Sized(kGlow, height, color));
}

}  // namespace

engine::Ref<engine::GameObject> HitSparkSmall(engine::Transform* parent) {
  return Burst("HitSpark_Small", parent, Sized(kSparkHit, 0.5f * H), 0.28f);
}

engine::Ref<engine::GameObject> HitSparkBig(engine::Transform* parent) {
  auto root = Burst("HitSpark_Big", parent, Sized(kSparkHit, 0.8f * H), 0.34f);
  Ring(*root, 0.9f * H, {1.0f, 0.9f, 0.6f, 0.85f}, 0.3f);
  return root;
}

engine::Ref<engine::GameObject> HitSparkKi(engine::Transform* parent) {
  auto root = Burst("HitSpark_Ki", parent, Sized(kSparkBlock, 0.65f * H), 0.3f);
  Glow(*root, 0.75f * H, {0.45f, 0.85f, 1.0f, 0.55f});
  return root;
}

engine::Ref<engine::GameObject> HitSparkBeam(engine::Transform* parent) {
  auto root = Burst("HitSpark_Beam", parent, Sized(kSparkBlock, 0.95f * H), 0.34f);
  Ring(*root, 1.1f * H, {0.55f, 0.85f, 1.0f, 0.9f}, 0.3f);
  return root;
}

engine::Ref<engine::GameObject> HitSparkCounter(engine::Transform* parent) {
  // The tint is passed for the spark here because its sheet is shared with the small and big hits.
  auto root = Burst("HitSpark_Counter", parent, Sized(kSparkHit, 0.7f * H, {1.0f, 0.75f, 0.55f, 1.0f}), 0.3f);
  Ring(*root, 0.85f * H, {1.0f, 0.55f, 0.25f, 0.9f}, 0.3f);
  return root;
}

engine::Ref<engine::GameObject> BlockSpark(engine::Transform* parent) {
  auto root = Burst("Block_Spark", parent, Sized(kSparkBlock, 0.42f * H), 0.25f);
  // The ring ends at 0.2 seconds, ahead of the spark's 0.25.
  Ring(*root, 0.4f * H, {0.8f, 0.92f, 1.0f, 0.9f}, 0.2f);
  return root;
}

engine::Ref<engine::GameObject> KiBlastFlash(engine::Transform* parent) {
  auto root = Burst("KiBlast_Flash", parent, Sized(kSparkBlock, 0.32f * H), 0.18f);
  Glow(*root, 0.4f * H, {0.5f, 0.9f, 1.0f, 0.7f});
  return root;
}

engine::Ref<engine::GameObject> CounterBurst(engine::Transform* parent) {
  auto root = effect_parts::Root("Counter_Burst", parent);
  // Does not use Burst, which assumes eight frames: the ring itself is the root's sprite, with
  // four frames in 0.25 seconds and removal at 0.3.
  effect_parts::AddSprite(*root, Sized(kRing, 0.95f * H, {1.0f, 0.6f, 0.3f, 0.95f}));
  effect_parts::AddFrames(*root, 4.0f / 0.25f, false);
  effect_parts::RemoveAfter(*root, 0.3f);
  return root;
}

}  // namespace fighter::effect_builders
