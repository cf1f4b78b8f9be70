#pragma once
// The physics layers of the two fighters. Each side has its own body,
// hurtbox and attack layers, so a fighter's queries (lunges, melee hits,
// its skills) find only the other side.
//
//   body      the BODY box: clamping, lunges stop at the other side's body
//   hurtbox   where hits land (HitboxArea); attacks and skills look for the other side's
//   attack    the ATK_COLLIDER box; nothing looks for it

#include "engine/physics/layer_mask.h"

namespace fighter {

struct FighterLayers {
  static constexpr int kP1Body = 8;
  static constexpr int kP2Body = 9;
  static constexpr int kP1Hurtbox = 10;
  static constexpr int kP2Hurtbox = 11;
  static constexpr int kP1Attack = 12;
  static constexpr int kP2Attack = 13;
};

}  // namespace fighter
