#pragma once
// The fighter's melee collider ("ATK_COLLIDER"). The animator switches its
// object on at each "Hit" event and off when an animation starts or ends;
// while on, it casts its box against opMask each frame until it touches a
// hurtbox of the opponent that can be hit (its HitboxArea names the opponent),
// then tells its fighter's hitOpponent once. So one "Hit" event deals at most
// one hit, and none once the fight's end has made the fighters unhittable.

#include "engine/core/component.h"
#include "engine/core/scratch_list.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"

namespace fighter {

class FighterControl;

class CheckAtkCollider : public engine::Component {
 public:
  FighterControl* parent = nullptr;                         ///< set by the fighter's component; none deals nothing
  engine::LayerMask opMask = engine::LayerMask::Nothing();  ///< the opponent's hurtbox layers
  bool isChecked = false;                                   ///< this activation's hit was dealt

 protected:
  void OnEnable() override { isChecked = false; }
  void Update() override;

 private:
  engine::ScratchList<engine::OverlapHit> hits_{8};  // the cast's results, kept for their capacity
};

}  // namespace fighter
