/*
 * Grows a beam along its start cap's right axis while an owner is set and the object is spawned.
 * StartSkill resets the length to one full set of sprites; Update then lengthens it, and Place
 * moves the end cap and resizes the box to match.
 */
#include "battle/skills/finger_beam.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {

void FingerBeam::StartSkill(FighterControl& skillOwner) {
  BaseSkill::StartSkill(skillOwner);
  // The children and the box are looked up on the first start only; later starts of the same
  // object reuse the pointers.
  if (measured_) {
    hitedId.clear();
  } else {
    measured_ = true;
    engine::Transform& t = transform();
    if (startPoint == nullptr) startPoint = t.Find("START");
    if (midPoint == nullptr) midPoint = t.Find("MID");
    if (endPoint == nullptr) endPoint = t.Find("END");
    box_ = gameObject().GetComponent<engine::BoxCollider2D>().get();
    if (midPoint != nullptr) currentMaterial = midPoint->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  currentDistance = startSprWidth + midSprWidth + endSprWidth;
  // Facing comes from the sign of the scale; a scale of exactly 0 counts as -1.
  moveDirection = transform().localScale.x > 0.0f ? 1.0f : -1.0f;
  Place();
  if (midPoint != nullptr) midPoint->localScale.x = 1.0f;
}

void FingerBeam::Place() {
  if (startPoint != nullptr && endPoint != nullptr) {
    endPoint->SetPosition(startPoint->position() + startPoint->right() * (moveDirection * currentDistance));
  }
  if (box_ != nullptr) {
    box_->size.x = currentDistance;
    // Half the length as offset keeps the near edge at the origin: length 6 puts the centre at 3,
    // covering 0 to 6.
    box_->offset = {currentDistance / 2.0f, 0.0f};
  }
}

void FingerBeam::Update() {
  if (owner == nullptr || !IsSpawned()) return;
  currentDistance += moveSpeed * engine::Time::deltaTime();
  Place();
  // The middle fills what the caps leave: widths 1, 4 and 1 at distance 10 give (10 - 1 - 1) / 4 =
  // 2. A zero width gives 0 instead of a division by zero.
  const float a = midSprWidth > 0.0f ? (currentDistance - startSprWidth - endSprWidth) / midSprWidth : 0.0f;
  if (midPoint != nullptr) midPoint->localScale.x = a;
  materialScale = {a, 1.0f};
  if (engine::SpriteRenderer* band = currentMaterial.get()) band->textureScale = materialScale;
}

}  // namespace fighter
