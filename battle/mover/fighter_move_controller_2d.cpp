/*
 * Carries out a fighter's steps on its root transform, with the rules inherited from FighterMover.
 * move and moveATK first re-read the stage bounds and body size, shorten the step, then go through
 * Translate, which shifts the root and records the velocity. moveATK also casts a ray so that a
 * lunge halts at the opponent. Update moves nothing: it renews the contact flags and matches the
 * shadow to them.
 */
#include "battle/mover/fighter_move_controller_2d.h"

#include <cmath>

#include "battle/fighter/fighter_math.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace fighter {
namespace {

// The ray of the lunge stop, on the engine's physics world.
class PhysicsLungeProbe final : public LungeProbe {
 public:
  PhysicsLungeProbe(engine::LayerMask mask, const engine::BoxCollider2D* own) : mask_(mask), own_(own) {}
  std::optional<float> DistanceToEnemy(engine::Vector2 origin, engine::Vector2 direction, float length) override {
    auto* physicsSystem = engine::Engine::Current().FindService<engine::PhysicsSystem>();
    engine::PhysicsWorld* world = physicsSystem != nullptr ? &physicsSystem->world() : nullptr;
    if (world == nullptr) {
      static bool told = false;  // once per run: every lunge would say it
      if (!told) engine::Log::Warning("FighterMoveController2D: no physics world, lunges do not stop at the opponent");
      told = true;
      return std::nullopt;
    }
    // The ray starts at the fighter's root, inside its own body box, so that collider is ignored;
    // otherwise a lunge could stop on the fighter itself.
    const auto hit = world->RayCast(origin, direction, length, {.mask = mask_, .ignore = own_});
    if (!hit) return std::nullopt;
    return hit.distance;
  }

 private:
  engine::LayerMask mask_;
  const engine::BoxCollider2D* own_;
};

}  // namespace

void FighterMoveController2D::Awake() {
  _mTrans = gameObject().self();
  FindStage();
  for (engine::GameObject* child : transform().children()) {
    if (child->name() != "BODY") continue;
    bodyBoxCollider = child->GetComponent<engine::BoxCollider2D>();
    for (engine::GameObject* part : child->transform().children()) {
      if (part->name() == "SHADOW") shadowObj = part->self();
    }
    break;
  }
  ReadParts();
}

void FighterMoveController2D::FindStage() {
  if (!mapInfo) mapInfo = MapInfo::FindStage();
}

void FighterMoveController2D::ReadParts() {
  FindStage();
  if (const MapInfo* stage = mapInfo.get()) {
    bounds = StageBounds{stage->left, stage->right, stage->sky, stage->ground};
  } else {
    bounds.reset();
  }
  if (const engine::BoxCollider2D* box = bodyBoxCollider.get()) {
    const engine::Vector3 scale = box->transform().lossyScale();
    // A mirrored body can have a negative scale; without abs, a box 40 wide at scale -1 would
    // measure -40 and ClampStep would test the wrong edge.
    bodySize = {std::abs(box->size.x * scale.x), std::abs(box->size.y * scale.y)};
  }
}

engine::Vector2 FighterMoveController2D::position() const { return transform().position().xy(); }

void FighterMoveController2D::Update() {
  ReadParts();
  RefreshContacts(position());
  if (engine::GameObject* shadow = shadowObj.get()) {
    if (shadow->activeSelf() != isGrounded()) shadow->SetActive(isGrounded());
    shadow->transform().SetRotationZ(0.0f);
  }
}

void FighterMoveController2D::Translate(engine::Vector2 d) {
  engine::Transform& root = transform();
  root.SetPosition(root.position() + engine::Vector3{d.x, d.y, 0.0f});
  // `d` is the step after shortening, so a fighter held at a wall records zero velocity on that
  // axis, not the speed it asked for.
  Moved(d, engine::Time::deltaTime());
}

void FighterMoveController2D::move(engine::Vector2 d) {
  ReadParts();
  Translate(ClampStep(position(), d));
}

void FighterMoveController2D::moveATK(engine::Vector2 d) {
  ReadParts();
  d = ClampStep(position(), d);
  PhysicsLungeProbe probe(EnemyMask, bodyBoxCollider.get());
  // Clamping comes first, so the ray covers just the step the stage allows; StopAtEnemy can only
  // shorten that step, so no second clamp is needed.
  Translate(StopAtEnemy(position(), d, &probe));
}

// The opponent's position is not used: the result is an offset to add to it, not a place in the
// world.
engine::Vector2 FighterMoveController2D::CalDashPosition(engine::Vector2 /*opponentPosition*/) {
  const float x = engine::Random::Range(-1.0f, 1.0f);
  const float y = engine::Random::Range(-1.0f, 1.0f);
  return DashOffset(x, y);
}

}  // namespace fighter
