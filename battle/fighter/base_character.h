#pragma once
// The fighter base: a component on the fighter's root object holding the
// rules of fighter_core.h (HP, KI, power levels, the state machine; the
// timeline of a fight is there) and the parts it drives. Only its two
// subclasses are placed: the player's fighter and the computer's.
//
//   root: <controller> (a BaseCharacter), AudioHandle, SkeletonAnimator, FighterMoveController2D, ...
//     BODY          bodyTrans: its x scale sign and right vector give the facing; the body box
//       (empty)     tmpTrans, made by the controller: body-space offsets to world positions
//
// A subclass that overrides Awake calls BaseCharacter::Awake first.
// Parts are weak handles: a destroyed part reads as none and is skipped.
// The HUD panel is any component implementing FighterPanel.

#include "battle/fighter/fighter_core.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"

namespace fighter {

class AudioHandle;
class FighterEffectSpam;
class FighterMoveController2D;
class GhostEffect;
class SkeletonAnimator;

class BaseCharacter : public engine::Component, public FighterCore {
 public:
  // ---- parts
  engine::Ref<BaseCharacter> _oppenent;  ///< set by the battle manager once both fighters exist
  engine::LayerMask opMask;              ///< the opponent's hurtbox layers; set on the template
  engine::Ref<SkeletonAnimator> animator;
  engine::Ref<FighterEffectSpam> effectSpam;
  engine::Ref<GhostEffect> ghostEffect;
  engine::Ref<AudioHandle> audioHandle;
  engine::Ref<FighterMoveController2D> moveHandler;
  engine::Ref<engine::GameObject> bodyTrans;  ///< the child "BODY"
  engine::Ref<engine::GameObject> tmpTrans;   ///< an empty child of "BODY"
  engine::Ref<engine::GameObject> _trans;     ///< this root object
  engine::Ref<engine::Component> hub;         ///< the HP and KI panel: a FighterPanel

  // ---- base behaviour that reaches the parts
  /// The animator's Play.
  void PlayAnimation(std::string_view animName) override;
  /// The sound bank's PlaySound.
  void PlaySound(SoundIndex index) override;

  /// The unit vector from this fighter to its opponent; zero without an opponent or on top of it.
  [[nodiscard]] engine::Vector3 GetOpDirection() const;

 protected:
  void Awake() override;
  [[nodiscard]] FighterPanel* panel() override;
  [[nodiscard]] FighterCore* opponent() override { return _oppenent.get(); }
};

}  // namespace fighter
