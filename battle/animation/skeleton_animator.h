#pragma once
// The fighter's thin layer over its skeleton: plays animations by name on one
// track, changes the skin when a power level needs another look, and turns
// the skeleton's "Hit" events into the timing of melee hits.
//
//   root: BaseCharacter (a HitDataIndexSetter), then SkeletonAnimator
//     BODY / SPRITE: SkeletonAnimation        (found among the root's children)
//     ... / ATK_COLLIDER                      (found at any depth, starts switched off)
//
// When, for a fighter whose skeleton plays "Atk_Combo_0":
//   Start            subscribes to the skeleton's animation state (load the skeleton before)
//   "Hit" event      SetHitDataIndex(ATK_COMBO_1) on the fighter, then ATK_COLLIDER on
//                    (an animation outside HitIndexForAnimation: its name is logged as an
//                    error, the index stays, the collider still goes on)
//   any start/completion  ATK_COLLIDER off
// So a melee hit lands only between a "Hit" event and the end or replacement of
// the animation that fired it. Events with other names are ignored.

#include <optional>
#include <string_view>

#include "battle/animation/animation_index.h"
#include "battle/data/hit_data.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"

namespace fighter {

/// What the animator tells its fighter; BaseCharacter implements it.
class HitDataIndexSetter {
 public:
  virtual void SetHitDataIndex(HitDataIndexName index) = 0;

 protected:
  ~HitDataIndexSetter() = default;
};

/// The hit a "Hit" event of `animation` selects; nullopt for an animation outside the table.
[[nodiscard]] std::optional<HitDataIndexName> HitIndexForAnimation(std::string_view animation);

class SkeletonAnimator : public engine::Component {
 public:
  // ---- parts (found when the component is created)
  engine::Ref<engine::anim::SkeletonAnimation> mSkeletonAnimation;
  engine::Ref<engine::GameObject> mAttackCollider;  ///< "ATK_COLLIDER"
  engine::Ref<engine::Component> mCharacter;        ///< the HitDataIndexSetter on this object

  // ---- playing
  /// Nothing when `animName` is already the current animation; otherwise sets it on the one
  /// track, looping only for AnimationIndex::LOOPING. Unknown names are logged by the runtime.
  void Play(std::string_view animName);
  /// Puts on `skinName`, then the slots' setup pose. An unknown skin is logged; the old one stays.
  void ChangeSkin(std::string_view skinName);

  // ---- the animation state's listeners (subscribed in Start)
  void OnEvent(const engine::anim::TrackEntry& entry, const engine::anim::EventKey& event);
  void OnStart(const engine::anim::TrackEntry& entry);
  void OnComplete(const engine::anim::TrackEntry& entry);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetCollider(bool on);
  engine::anim::AnimationState* subscribed_ = nullptr;  // the state holding our listeners
};

}  // namespace fighter
