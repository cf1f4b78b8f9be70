#pragma once
// A still of the fight effects on a bare stage, for the screenshot test and
// the benchmark: a charging fighter in its aura (left), a fighter firing a
// beam at it (right), a KI blast in flight and a hit spark on the right
// fighter's shoulder. World units as on the battle stage: a camera of
// orthographic size 130 at the origin, the ground at y = -100.

#include <string>

#include "battle/effects/effect_templates.h"
#include "battle/effects/fighter_effect_spam.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace effects_test {

struct Showcase {
  static constexpr float kGround = -100.0f;
  static constexpr engine::Vector3 kP1{-170.0f, kGround, 0.0f};
  static constexpr engine::Vector3 kP2{170.0f, kGround, 0.0f};
  static constexpr engine::Vector3 kBeamStart{150.0f, -45.0f, 0.0f};
  static constexpr float kBeamLength = 190.0f;
  static constexpr engine::Vector3 kKiBlast{20.0f, 20.0f, 0.0f};
  static constexpr engine::Vector3 kSpark{150.0f, -10.0f, 0.0f};
  static constexpr engine::Color kKiColor{1.0f, 0.85f, 0.2f, 1.0f};

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<fighter::FighterEffectSpam> p1;
  engine::SpawnHandle beam;
  engine::SpawnHandle kiBlast;
  engine::SpawnHandle spark;
};

/// A fighter shaped as the spawner wants it: root > BODY > SPRITE (the skeleton, feet at the root).
inline engine::Ref<engine::GameObject> ShowcaseFighter(const std::string& name, engine::Vector3 at, const char* skin,
                                                       bool faceLeft) {
  auto root = engine::GameObject::Create(name);
  root->transform().localPosition = at;
  if (faceLeft) root->transform().localScale = {-1.0f, 1.0f, 1.0f};
  auto body = engine::GameObject::Create("BODY", &root->transform());
  auto sprite = engine::GameObject::Create("SPRITE", &body->transform());
  auto figure = sprite->AddComponent<engine::anim::SkeletonAnimation>();
  figure->scale = 0.5f;
  if (figure->Load("Skeletons/humanoid", skin)) figure->state().SetAnimation("idle", true);
  return root;
}

/// Builds the still in the running engine; the effect templates must be registered.
inline Showcase BuildShowcase() {
  namespace et = fighter::effect_templates;
  Showcase s;
  auto eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform().localPosition = {0.0f, 0.0f, -30.0f};
  auto camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = 130.0f;
  camera->backgroundColor = {0.07f, 0.08f, 0.13f, 1.0f};
  auto ground = engine::GameObject::Create("Ground");
  ground->transform().localPosition = {0.0f, Showcase::kGround - 40.0f, 0.0f};
  auto floor = ground->AddComponent<engine::SpriteRenderer>();
  floor->size = {700.0f, 80.0f};
  floor->color = {0.22f, 0.18f, 0.16f, 1.0f};
  floor->sortingOrder = -50;

  s.pool = engine::SpawnPool::Create("InGameEffect");
  auto p1 = ShowcaseFighter("P1", Showcase::kP1, "red", false);
  ShowcaseFighter("P2", Showcase::kP2, "blue", true);
  s.p1 = p1->AddComponent<fighter::FighterEffectSpam>();
  s.p1->auraPrefab = {std::string(et::kAuraCharge), {}};
  s.p1->chargeKiGround1Prefab = {std::string(et::kAuraChargeGround1), {0.0f, 1.0f, 0.0f}};
  s.p1->chargeKiGround2Prefab = {std::string(et::kAuraChargeGround2), {0.0f, 0.0f, 0.0f}};
  s.p1->Init();
  s.p1->ShowAura(true, true, Showcase::kKiColor);

  s.beam = s.pool->Spawn(et::kBeam, Showcase::kBeamStart, 0.0f);
  s.beam->transform().localScale = {-1.0f, 1.0f, 1.0f};  // fired to the left
  et::SetBeamLength(*s.beam, Showcase::kBeamLength);
  s.kiBlast = s.pool->Spawn(et::kKiBlast, Showcase::kKiBlast, 0.0f);
  s.spark = s.pool->Spawn(et::kHitSparkBig, Showcase::kSpark, 0.0f);
  return s;
}

}  // namespace effects_test
