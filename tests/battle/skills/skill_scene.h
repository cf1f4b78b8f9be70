#pragma once
// A headless scene for the skills: a physics world, the effect pool
// "InGameEffect" with the blast and beam templates, hurtboxes and walls,
// and the two fighters of the duel as owners.
//
// Layers: 14 the skills, 10 the player's hurtboxes, 11 the opponent's.

#include <memory>

#include "battle/hits/hitbox_area.h"
#include "battle/skills/ki_blast.h"
#include "battle/skills/vorpel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/spawn_pool.h"
#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

class SkillScene : public HeadlessEngineTest {
 protected:
  static constexpr int kSkillLayer = 14;
  static constexpr int kP1Hurt = 10;
  static constexpr int kP2Hurt = 11;
  static constexpr const char* kBlast = "Effects/KiBlast";
  static constexpr const char* kBeam = "Effects/Beam";

  SkillScene() {
    pool = engine::SpawnPool::Create("InGameEffect");
    pool->AddTemplate(kBlast, [](engine::Transform* parent) {
      auto o = engine::GameObject::Create("KiBlast", parent);
      o->SetTag("KI_BLAST");
      o->SetLayer(kSkillLayer);
      o->AddComponent<engine::BoxCollider2D>()->size = {6.0f, 6.0f};
      o->AddComponent<fighter::KiBlast>();
      return o;
    });
    pool->AddTemplate(kBeam, [](engine::Transform* parent) {
      auto o = engine::GameObject::Create("Beam", parent);
      o->SetTag("KI_BEAM");
      o->SetLayer(kSkillLayer);
      o->AddComponent<engine::BoxCollider2D>()->size = {22.0f, 40.0f};
      for (const char* part : {"START", "MID", "END"}) engine::GameObject::Create(part, &o->transform());
      auto beam = o->AddComponent<fighter::Vorpel>();
      beam->startSprWidth = 10.0f;
      beam->endSprWidth = 12.0f;
      beam->midSprWidth = 20.0f;
      beam->height = 40.0f;
      beam->moveSpeed = 300.0f;
      return o;
    });
    duel = std::make_unique<Duel>();
    duel->p().opMask = engine::LayerMask::Of(kP2Hurt);
    duel->n().opMask = engine::LayerMask::Of(kP1Hurt);
  }
  ~SkillScene() override { duel.reset(); }

  /// A box on `layer`; a hurtbox of `fighter` when given.
  engine::Ref<engine::GameObject> Box(engine::Vector2 centre, engine::Vector2 size, int layer,
                                      fighter::FighterControl* fighter = nullptr) {
    auto o = engine::GameObject::Create("Box");
    o->SetLayer(layer);
    o->transform().SetPosition({centre.x, centre.y, 0.0f});
    o->AddComponent<engine::BoxCollider2D>()->size = size;
    if (fighter != nullptr) o->AddComponent<fighter::HitboxArea>()->parent = fighter;
    return o;
  }

  /// Spawns and starts a skill for `owner` at `at`, facing `degrees`.
  template <class Skill>
  engine::Ref<Skill> Launch(const char* key, fighter::FighterControl& owner, engine::Vector2 at, float degrees) {
    engine::SpawnHandle spawn = pool->Spawn(key, {at.x, at.y, 0.0f}, degrees);
    auto skill = spawn->GetComponent<Skill>();
    skill->StartSkill(owner);
    return skill;
  }

  engine::Ref<engine::SpawnPool> pool;
  std::unique_ptr<Duel> duel;
};

}  // namespace testsupport
