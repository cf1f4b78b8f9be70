#pragma once
// The fighter templates as a fight uses them: "Characters/PLAYER" with the
// player's control and "Characters/AI" with the computer's, each with its
// effect spawner, after-image, hurtbox and melee collider; and the wiring a
// fresh fighter needs once it is instantiated (its part handles, the
// colliders' fighter, the effect spawner's Init).
//
//   RegisterBattleFighterTemplates();                       // with the battle scene
//   auto root = Resources::Instantiate(kPlayerTemplatePath);
//   FighterControl& f = *WireFighter(*root);
//   f.sceneHooks = FighterHooks(root->GetComponent<FighterControl>(), endBattle);  // then match, hub, InitFighter

#include <functional>
#include <memory>

#include "battle/states/fighter_control.h"
#include "battle/states/scene_fighter_parts.h"
#include "engine/core/game_object.h"

namespace fighter {

/// Registers both fighter templates with their fight code (a second call replaces them).
void RegisterBattleFighterTemplates();

/// The fighter's controller with its part handles set, the hurtbox and melee collider pointed at
/// it and its effect spawner initialised; nullptr when `root` holds no FighterControl.
FighterControl* WireFighter(engine::GameObject& root);

/// Has the effect pool hold ready, before the fight starts, as many of the fighter's own effects and
/// hit sparks as a fight shows at once (dust of quick steps, sparks of a flurry), so a fight frame
/// builds none. Effects with no sub-pool yet are left alone.
void ReserveFightEffects(FighterControl& fighter);
inline constexpr int kFightEffectsReady = 6;

/// Lets `fighter`'s hurtboxes take hits (true) or drop every hit (false): the end of a fight.
void SetHittable(FighterControl& fighter, bool hittable);

/// Scene hooks for the instantiated fighter `self`: its effects, trail and the camera shake, the
/// HUD's push button and dead banner; `endBattle` as given.
[[nodiscard]] SceneFighterHooks FighterHooks(const engine::Ref<FighterControl>& self,
                                             std::function<void(bool)> endBattle);

}  // namespace fighter
