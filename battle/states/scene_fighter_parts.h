#pragma once
// FighterParts over a fighter's own components in a scene: the root and
// "BODY" transforms, FighterMoveController2D, SkeletonAnimator, AudioHandle,
// the effect pool "InGameEffect", the engine's haptics, the stored
// "VibrateOn" setting, the match set-up and the analytics client.
//
// Parts that live on other branches of the battle (the effect spawner's
// auras and dust, the after-image, the camera shake, the HUD's push button
// and dead banner, the battle manager's end) reach them through
// SceneFighterHooks; each hook may be empty, and then nothing happens.

#include <functional>
#include <map>
#include <memory>

#include "battle/states/fighter_parts.h"
#include "engine/pool/spawn_handle.h"

namespace fighter {

class BaseCharacter;

/// What the battle's other parts give a fighter's scene parts; every hook may be empty.
struct SceneFighterHooks {
  std::function<void(bool isShow, bool isOnGround, engine::Color)> showAura;
  std::function<void(bool isShow, engine::Color)> showAuraTransform;
  std::function<void()> activeSuperAura;
  std::function<void(int kind, bool flip)> spawnDust;  ///< 0 jump, 1 move, 2 smoke, 3 ground smash
  std::function<void(engine::Vector3)> spawnBlockFx;
  std::function<void(bool run, engine::Color)> ghost;
  std::function<void(bool isNormal)> shake;  ///< false: the short shake
  std::function<void(bool show)> pushButton;
  std::function<void()> showDeadOne;
  std::function<void(bool isPlayerWin)> endBattle;
};

/// Scene parts for `fighter` reaching the battle through `hooks`; both must outlive them (the
/// fighter owns them and its hooks, which the battle manager fills after instantiating it).
std::unique_ptr<FighterParts> MakeSceneParts(BaseCharacter& fighter, const SceneFighterHooks& hooks);

}  // namespace fighter
