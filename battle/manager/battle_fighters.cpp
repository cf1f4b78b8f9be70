/*
 * Turns a bare template instance into a fighter ready for battle and connects it to the scene
 * around it. The templates are registered first; each instance then goes through WireFighter,
 * which sets the part handles that the hooks and the effect reservation read later. Hit acceptance
 * is carried by the `parent` pointer of the hurtboxes, which SetHittable sets or clears. The hooks
 * hold references and look their parts up again on each call, so a part that is missing simply
 * skips its effect.
 */
#include "battle/manager/battle_fighters.h"

#include "battle/animation/skeleton_animator.h"
#include "battle/camera/camera_shake.h"
#include "battle/effects/fighter_effect_setup.h"
#include "battle/effects/fighter_effect_spam.h"
#include "battle/effects/ghost_effect.h"
#include "battle/hits/check_atk_collider.h"
#include "battle/hits/hitbox_area.h"
#include "battle/hud/in_game_gui.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/npc/npc_template_parts.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/templates/fighter_templates.h"
#include "engine/core/engine.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/audio/audio_handle.h"

namespace fighter {
namespace {

// The controllers' parts, with the effect spawner (and the templates of its auras and dust) and the
// after-image added.
FighterTemplateParts WithEffects(FighterTemplateParts parts) {
  // Adds the spawner and fills in its effect items in one step, so the items are there when
  // WireFighter calls Init on the instance.
  parts.effects = [](engine::GameObject& root) { SetFighterEffectItems(*root.AddComponent<FighterEffectSpam>()); };
  parts.ghost = [](engine::GameObject& root) { root.AddComponent<GhostEffect>(); };
  return parts;
}

// Every live T on the object and below, inactive ones too, depth first; walked in place, so
// making a fighter unhittable at the knock-out gathers no list.
template <class T, class Apply>
void ForEachInFighter(engine::GameObject& object, const Apply& apply) {
  // The walk runs over the live component list, so `apply` must not add or remove components or
  // children; changing fields is fine.
  for (const auto& component : object.components()) {
    if (auto* part = dynamic_cast<T*>(component.get()); part != nullptr && !component->IsDestroyed()) apply(*part);
  }
  // `T` has to be named in the recursive call, since it cannot be deduced from the arguments.
  for (engine::GameObject* child : object.transform().children()) ForEachInFighter<T>(*child, apply);
}

// Looked up on each shake rather than kept, so a changed camera is found and a scene without one
// gives nullptr.
CameraShake* FindShake() {
  auto shake = engine::Engine::Current().world().FindObjectOfType<CameraShake>();
  return shake.get();
}

}  // namespace

void RegisterBattleFighterTemplates() {
  RegisterFighterTemplates(WithEffects(PlayerTemplateParts()), WithEffects(NpcTemplateParts()));
}

// Copies `opMask` and hands out pointers to the control, so the template must have set the mask
// beforehand. Handles for absent parts stay empty, and later users check for that.
FighterControl* WireFighter(engine::GameObject& root) {
  auto control = root.GetComponent<FighterControl>();
  if (!control) return nullptr;
  FighterControl& f = *control;
  f.animator = root.GetComponent<SkeletonAnimator>();
  f.audioHandle = root.GetComponent<AudioHandle>();
  f.moveHandler = root.GetComponent<FighterMoveController2D>();
  f.effectSpam = root.GetComponent<FighterEffectSpam>();
  f.ghostEffect = root.GetComponent<GhostEffect>();
  if (engine::Transform* body = root.transform().Find("BODY")) f.bodyTrans = body->gameObject().self();
  // Fresh hurtboxes get their fighter here; until then they have no one to pass a hit to.
  SetHittable(f, true);
  ForEachInFighter<CheckAtkCollider>(root, [&f](CheckAtkCollider& attack) {
    attack.parent = &f;
    attack.opMask = f.opMask;
  });
  // Runs last, once the spawner's handle and the rest of the fighter are wired.
  if (FighterEffectSpam* spam = f.effectSpam.get()) spam->Init();
  return &f;
}

// Needs the fighter's power level loaded, because the hit sparks come from `currentPowerData()`.
// StartFight therefore calls it after its first wait and not while the fighter is created.
void ReserveFightEffects(FighterControl& fighter) {
  FighterEffectSpam* spam = fighter.effectSpam.get();
  // The pool is known only through the spawner, so a fighter without a spawner, or a spawner
  // without a pool, reserves nothing.
  engine::SpawnPool* pool = spam != nullptr ? spam->effectPool.get() : nullptr;
  if (pool == nullptr) return;
  auto reserve = [pool](std::string_view prefab) {
    if (!prefab.empty() && pool->HasSubPool(prefab)) pool->Preload(prefab, kFightEffectsReady);
  };
  for (const FighterEffectItem* item :
       {&spam->auraPrefab, &spam->tranformAuraPrefab, &spam->chargeKiGround1Prefab, &spam->chargeKiGround2Prefab,
        &spam->jumpFXPrefab, &spam->smokeFXPrefab, &spam->moveFXPrefab, &spam->blockFxPrefab}) {
    reserve(item->prefab);
  }
  // Several hits may name the same spark; each repeat asks for the same total of
  // kFightEffectsReady.
  for (const HitData& hit : fighter.currentPowerData().hitDataList) reserve(hit.hitFx);
}

// An empty `parent` is what makes a hurtbox drop hits; the collider objects themselves stay
// active. Repeated calls with the same value change nothing.
void SetHittable(FighterControl& fighter, bool hittable) {
  ForEachInFighter<HitboxArea>(fighter.gameObject(),
                               [&](HitboxArea& area) { area.parent = hittable ? &fighter : nullptr; });
}

SceneFighterHooks FighterHooks(const engine::Ref<FighterControl>& self, std::function<void(bool)> endBattle) {
  // Copied into the hooks below, so each one checks the fighter and then its spawner at the time
  // of the call.
  auto spam = [self]() -> FighterEffectSpam* {
    FighterControl* f = self.get();
    return f != nullptr ? f->effectSpam.get() : nullptr;
  };
  SceneFighterHooks hooks;
  hooks.showAura = [spam](bool isShow, bool isOnGround, engine::Color color) {
    if (auto* s = spam()) s->ShowAura(isShow, isOnGround, color);
  };
  hooks.showAuraTransform = [spam](bool isShow, engine::Color color) {
    if (auto* s = spam()) s->ShowAuraTranform(isShow, color);
  };
  hooks.activeSuperAura = [spam] {
    if (auto* s = spam()) s->ActiveSuperAuraFX();
  };
  hooks.spawnDust = [spam](int kind, bool flip) {
    auto* s = spam();
    if (s == nullptr) return;
    switch (kind) {
      case 0:
        s->SpawnJumpFX();
        break;
      case 1:
        s->SpawnMoveFX(flip);
        break;
      case 2:
        s->SpawnSmokeFX();
        break;
      // Kinds other than 0, 1 and 2, negative ones included, give the ground smash; only kind 1
      // uses `flip`.
      default:
        s->SpawnGroundSmashFX();
        break;
    }
  };
  hooks.spawnBlockFx = [spam](engine::Vector3 position) {
    if (auto* s = spam()) s->SpawnBlockFX(position);
  };
  hooks.ghost = [self](bool run, engine::Color color) {
    FighterControl* f = self.get();
    GhostEffect* ghost = f != nullptr ? f->ghostEffect.get() : nullptr;
    if (ghost == nullptr) return;
    if (run) {
      ghost->RunGhostFx(color);
    } else {
      ghost->StopGhostFx();
    }
  };
  hooks.shake = [](bool isNormal) {
    if (CameraShake* shake = FindShake()) isNormal ? shake->Shake() : shake->ShakeShort();
  };
  hooks.pushButton = [](bool show) {
    // Asked before `I()` is touched, so a fight in a scene without a HUD passes over the button.
    if (!InGameGUI::IsInstanceValid()) return;
    if (engine::GameObject* button = InGameGUI::I().pushBtn.get()) button->SetActive(show);
  };
  // Only raises a flag on the HUD; the banner itself is left to the HUD.
  hooks.showDeadOne = [] {
    if (InGameGUI::IsInstanceValid()) InGameGUI::I().startShowDeadOne = true;
  };
  hooks.endBattle = std::move(endBattle);
  return hooks;
}

}  // namespace fighter
