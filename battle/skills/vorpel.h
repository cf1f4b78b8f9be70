#pragma once
// The beam (tag "KI_BEAM"): grows from its start cap along the start cap's
// right vector, hits a hurtbox five times at least 0.15 s apart and then
// once more for good, and clashes with the opponent's beam: each frame each
// beam sets the other's oppSpeed to its own currentSpeed, so each grows at
// (own push - opposing push); a beam pushed back below its two caps loses.
//
// Frames of a clash (frame k = the beams first touch, both see their opponent ahead):
//   k     canHitOp; the other beam's oppSpeed = currentSpeed; the owner's state told (false, true, false)
//   k+1.. grow by (currentSpeed - oppSpeed) * dt, oppSpeed back to 0, renewed by the other beam's scan
//   l     length < both caps: the owner's state told (true, true, true) each frame until the owner's
//         state change despawns this beam; the step ends there
// The three parts are child transforms set on the template; the cap and
// middle widths (world units) are set on the template too.

#include <vector>

#include "battle/data/hit_data.h"
#include "battle/states/base_skill.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scratch_list.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Transform;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace fighter {

class Vorpel : public BaseSkill {
 public:
  // ---- set on the template
  float height = 40.0f;
  float moveSpeed = 1.0f;
  float midSprWidth = 1.0f;
  float startSprWidth = 0.0f;
  float endSprWidth = 0.0f;
  engine::Transform* startPoint = nullptr;  ///< children of the beam's object, found by name when missing
  engine::Transform* midPoint = nullptr;
  engine::Transform* endPoint = nullptr;
  /// The middle part's renderer: its texture tiling follows the band's length, so the band
  /// repeats its picture instead of stretching it.
  engine::Ref<engine::SpriteRenderer> renderer;

  // ---- running
  float currentSpeed = 0.0f;
  float oppSpeed = 0.0f;
  float currentDistance = 0.0f;
  float moveDirection = 1.0f;
  const HitData* hitNormal = nullptr;  ///< ULTIMATE_MOVE_1: the repeated hit
  const HitData* hitData = nullptr;    ///< ULTIMATE_MOVE_0: the final hit
  float lastHitTime = 0.0f;
  int hitTime = 0;
  bool isCheckHitKiBeam = false;
  bool canHitOp = false;
  bool isEndSkill = false;
  engine::Vector2 textureScale{1.0f, 1.0f};

  void StartSkill(FighterControl& skillOwner) override;
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  [[nodiscard]] bool CanHitOppenent() override;
  void OnDespawned(engine::SpawnPool& pool) override;

  static constexpr int kRepeatedHits = 5;
  static constexpr float kHitInterval = 0.15f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Measure();
  void ResetShape();
  void Grow();
  void HitTest();
  void PlaceShape(float endDistance);
  [[nodiscard]] engine::Vector3 Axis() const;

  engine::BoxCollider2D* box_ = nullptr;
  std::vector<FighterControl*> finalHitDone_;  // fighters given the final hit (once each)
  // Overlap results kept for their capacity, so a beam's frame allocates nothing.
  engine::ScratchList<engine::OverlapHit> hits_{16};       // of HitTest
  engine::ScratchList<engine::OverlapHit> aheadHits_{16};  // of CanHitOppenent
};

}  // namespace fighter
