#pragma once
// The component every fighter carries to move itself inside the stage
// (rules in fighter_mover.h). The states call move and moveATK; it never
// moves the fighter on its own. Each frame, in its Update, it refreshes the
// contact flags and shows the ground shadow exactly while grounded.
//
//   root: BaseCharacter ..., FighterMoveController2D
//     BODY      a BoxCollider2D: its size (times BODY's scale) is the body box
//       SHADOW  the ground shadow, never flipped with the body
//
// The controller is added to the root before the mover, so its state cycle
// runs first in a frame and reads the flags of the previous frame's end.
// Lunges need the engine's physics world (the physics system's world); without
// one they are not stopped (logged once).
//
// When it is created it finds the stage (the MapInfo of the object tagged
// "MAP"), the BODY collider and the SHADOW; a stage loaded later is found on
// the next step. Without a stage nothing is clamped and nothing touches.

#include "battle/mover/fighter_mover.h"
#include "battle/stage/map_info.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"

namespace fighter {

class FighterMoveController2D : public engine::Component, public FighterMover {
 public:
  // ---- parts (colliderSize, collisionState and velocity are the FighterMover's)
  engine::Ref<MapInfo> mapInfo;
  engine::LayerMask EnemyMask;                         ///< the opponent's body layers, for lunges; set on the template
  engine::Ref<engine::BoxCollider2D> bodyBoxCollider;  ///< on "BODY"
  engine::Ref<engine::GameObject> shadowObj;           ///< "SHADOW" under "BODY"; may be none
  engine::Ref<engine::GameObject> _mTrans;             ///< this root object

  // ---- steps (world units, this frame)
  /// Free movement, knock-back, falling: clamped to the stage, then moved.
  void move(engine::Vector2 d);
  /// Attack lunges: clamped, stopped at the opponent's body (EnemyMask), then moved.
  void moveATK(engine::Vector2 d);
  /// The teleport's offset from the opponent: a random direction, 20 long. Not clamped.
  [[nodiscard]] engine::Vector2 CalDashPosition(engine::Vector2 opponentPosition);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FindStage();
  void ReadParts();  // bounds and body size as they are now
  void Translate(engine::Vector2 d);
  [[nodiscard]] engine::Vector2 position() const;
};

}  // namespace fighter
