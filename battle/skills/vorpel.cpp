/*
 * Runs the beam in two steps a frame: Grow changes the length by the net push and reshapes the
 * parts, then HitTest scans the space between the caps and deals hits or enters a clash.
 * StartSkill has to run before either, since it fetches the hits and clears what an earlier use of
 * the pooled object left behind. Two beams meet through oppSpeed, which one writes in its HitTest
 * and the other uses up in its Grow. Clash, loss and end are reported to the owner's state through
 * ReloadWith.
 */
#include "battle/skills/vorpel.h"

#include <algorithm>
#include <cmath>

#include "battle/hits/hitbox_area.h"
#include "battle/states/fighter_control.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"

namespace fighter {
namespace {

engine::Vector2 Xy(engine::Vector3 v) { return {v.x, v.y}; }

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void Vorpel::Awake() {
  Measure();
  finalHitDone_.reserve(2);  // both fighters at most
}

// Fills in only what is still null, so parts set on the template are kept and StartSkill can call
// it again at no risk to them.
void Vorpel::Measure() {
  engine::Transform& t = transform();
  if (startPoint == nullptr) startPoint = t.Find("START");
  if (midPoint == nullptr) midPoint = t.Find("MID");
  if (endPoint == nullptr) endPoint = t.Find("END");
  if (box_ == nullptr) box_ = gameObject().GetComponent<engine::BoxCollider2D>().get();
  if (!renderer && midPoint != nullptr) renderer = midPoint->gameObject().GetComponent<engine::SpriteRenderer>();
}

engine::Vector3 Vorpel::Axis() const { return startPoint != nullptr ? startPoint->right() : transform().right(); }

// Measure has to precede ResetShape, which moves the parts and the box it finds.
void Vorpel::StartSkill(FighterControl& skillOwner) {
  BaseSkill::StartSkill(skillOwner);
  hitData = skillOwner.FindHitChecked(HitDataIndexName::ULTIMATE_MOVE_0, "the beam's final hit");
  hitNormal = skillOwner.FindHitChecked(HitDataIndexName::ULTIMATE_MOVE_1, "the beam's repeated hit");
  Measure();
  isEndSkill = isCheckHitKiBeam = canHitOp = false;
  currentSpeed = moveSpeed;
  oppSpeed = 0.0f;
  lastHitTime = 0.0f;
  hitTime = 0;
  finalHitDone_.clear();
  ResetShape();
}

// Only the end cap uses endDistance; the box takes its length from currentDistance, with its
// offset at half of that so it starts at the beam's origin.
void Vorpel::PlaceShape(float endDistance) {
  if (startPoint != nullptr && endPoint != nullptr) {
    endPoint->SetPosition(startPoint->position() + Axis() * (moveDirection * endDistance));
  }
  if (box_ != nullptr) {
    box_->size.x = currentDistance;
    box_->offset = {currentDistance / 2.0f, 0.0f};
  }
}

// Starts at the two caps with no middle between them, the shortest length that does not count as a
// lost clash. A localScale.x of zero or below makes the beam grow against its axis.
void Vorpel::ResetShape() {
  currentDistance = startSprWidth + endSprWidth;
  moveDirection = transform().localScale.x > 0.0f ? 1.0f : -1.0f;
  PlaceShape(currentDistance);
  if (midPoint != nullptr) midPoint->localScale.x = 1.0f;
}

// isEndSkill keeps a beam that has dealt its final hit from growing or hitting again while it
// waits to be returned.
void Vorpel::Update() {
  if (owner == nullptr || !IsSpawned() || isEndSkill) return;
  Grow();
  // A lost clash ends the owner's ultimate, which returns this beam: stop here.
  if (!IsSpawned() || owner == nullptr) return;
  HitTest();
}

// With equal speeds of 400 the net push is 0 and the beam stands still; against a faster beam it
// is negative and the beam shrinks.
void Vorpel::Grow() {
  currentDistance += (currentSpeed - oppSpeed) * engine::Time::deltaTime();
  PlaceShape(currentDistance - 1.0f);
  // How many middle widths fit between the caps: with caps 10 and 12 and a middle of 20, a length
  // of 62 gives (62 - 22) / 20 = 2.
  const float a = midSprWidth > 0.0f ? (currentDistance - startSprWidth - endSprWidth) / midSprWidth : 0.0f;
  if (midPoint != nullptr) midPoint->localScale.x = a;
  textureScale.x = a;  // the middle repeats its texture instead of stretching
  if (engine::SpriteRenderer* band = renderer.get()) band->textureScale = textureScale;
  oppSpeed = 0.0f;  // the opposing push counts for one frame
  if (currentDistance < startSprWidth + endSprWidth) {
    ReloadWith<SuperSkillReloadParam>(owner->currentState, true, true, true);
  }
}

// Overlaps are handled in list order: blasts are destroyed, a clashing beam ends the scan, and
// hurtboxes take the repeated or the final hit.
void Vorpel::HitTest() {
  auto* physicsSystem = engine::Engine::Current().FindService<engine::PhysicsSystem>();
  engine::PhysicsWorld* physics = physicsSystem != nullptr ? &physicsSystem->world() : nullptr;
  if (physics == nullptr || startPoint == nullptr || endPoint == nullptr) return;
  const engine::Vector3 start = startPoint->position();
  const engine::Vector3 end = endPoint->position();
  const engine::Vector3 centre = (start + end) * 0.5f;
  auto lease = hits_.Take();  // a hit runs other code: the list is on loan while it is dealt
  std::vector<engine::OverlapHit>& hits = *lease;
  physics->OverlapBox(Xy(centre), {Length(end - start), height}, startPoint->rotationZ(), {.mask = targetMask}, hits);
  // OnDespawned clears owner, so the loop and the report after it work from this copy.
  FighterControl* const self = owner;
  bool ended = false;
  for (const engine::OverlapHit& h : hits) {
    engine::GameObject& other = h.collider->gameObject();
    if (&other == &gameObject()) continue;
    if (other.CompareTag("KI_BLAST")) {
      if (auto blast = other.GetComponent<BaseSkill>()) blast->GetDestroy();
      continue;
    }
    if (other.CompareTag("KI_BEAM")) {
      if (auto beam = other.GetComponent<BaseSkill>()) {
        // The clash is decided once per StartSkill, at the first beam touched. Both beams must
        // have a hurtbox ahead; otherwise canHitOp stays false and this beam goes on hitting as if
        // the other were not there.
        if (!isCheckHitKiBeam) {
          isCheckHitKiBeam = true;
          if (beam->CanHitOppenent() && CanHitOppenent()) {
            canHitOp = true;
            beam->OppenentPushSpeed(currentSpeed);
            ReloadWith<SuperSkillReloadParam>(self->currentState, false, true, false);
            return;
          }
        } else if (canHitOp) {
          // Grow has zeroed oppSpeed since the last push, so it is renewed every frame of contact.
          // Returning here also spares the hurtboxes later in the list.
          beam->OppenentPushSpeed(currentSpeed);
          return;
        }
      }
    }
    auto area = other.GetComponent<HitboxArea>();
    if (!area || area->parent == nullptr) continue;
    FighterControl* victim = area->parent;
    const engine::Vector3 point{h.point.x, h.point.y, 0.0f};
    if (hitTime < kRepeatedHits) {
      const float now = engine::Time::time();
      // The count and the clock are shared by all victims, so one scan deals at most one repeated
      // hit. If the first lands at 2.00 s, the fifth comes after 2.60 s. The final hit does not
      // wait for the interval.
      if (now - lastHitTime > kHitInterval) {
        hitTime += 1;
        lastHitTime = now;
        victim->OnGetHit(hitNormal, point);
        if (hitNormal != nullptr && !hitNormal->hitFx.empty())
          self->parts().SpawnPrefab(hitNormal->hitFx, point, Axis());
      }
      continue;
    }
    // The final hit lands once per fighter, whichever of its hurtboxes the beam touches.
    if (std::find(finalHitDone_.begin(), finalHitDone_.end(), victim) != finalHitDone_.end()) continue;
    // Recorded before the hit is dealt. The loop goes on after this, so another fighter in the
    // same scan still gets its final hit.
    finalHitDone_.push_back(victim);
    isEndSkill = true;
    ended = true;
    victim->OnGetHit(hitData, point);
    if (hitData != nullptr && !hitData->hitFx.empty()) self->parts().SpawnPrefab(hitData->hitFx, point, Axis());
  }
  // Told last: ending the owner's ultimate returns this beam to the pool.
  if (ended) ReloadWith<SuperSkillReloadParam>(self->currentState, true, false, false);
}

// Looks for a hurtbox in a strip as high as the beam. The box is 2000 long and centred 1000 ahead,
// so it reaches from the start cap to 2000 units in front of it; blasts and beams in between do
// not count.
bool Vorpel::CanHitOppenent() {
  auto* physicsSystem = engine::Engine::Current().FindService<engine::PhysicsSystem>();
  engine::PhysicsWorld* physics = physicsSystem != nullptr ? &physicsSystem->world() : nullptr;
  if (physics == nullptr || startPoint == nullptr) return false;
  const engine::Vector3 centre = startPoint->position() + Axis() * (moveDirection * 1000.0f);
  // A list of its own, because HitTest calls this while hits_ is still on loan.
  auto hits = aheadHits_.Take();
  physics->OverlapBox(Xy(centre), {2000.0f, height}, startPoint->rotationZ(), {.mask = targetMask}, *hits);
  for (const engine::OverlapHit& h : *hits) {
    engine::GameObject& other = h.collider->gameObject();
    if (&other == &gameObject() || other.CompareTag("KI_BLAST") || other.CompareTag("KI_BEAM")) continue;
    if (other.GetComponent<HitboxArea>()) return true;
  }
  return false;
}

// Drops the pointers to fighters and their hits, so none outlives the spawn; with no owner, Update
// does nothing until the next StartSkill.
void Vorpel::OnDespawned(engine::SpawnPool& /*pool*/) {
  owner = nullptr;
  hitData = hitNormal = nullptr;
  finalHitDone_.clear();
}

}  // namespace fighter
