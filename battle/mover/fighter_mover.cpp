/*
 * Works out how far a step may go and what the fighter touches. ClampStep and StopAtEnemy return a
 * shortened step and change nothing; Moved and RefreshContacts write the velocity and flags.
 * RefreshContacts takes the previous ground flag from its own last call, so it must run once a
 * frame.
 */
#include "battle/mover/fighter_mover.h"

#include "battle/fighter/fighter_math.h"

namespace fighter {
namespace {

// One axis of ClampStep: `low`/`high` are the bounds, `half` the box's half extent.
float ClampAxis(float centre, float half, float d, float low, float high) {
  // With high 520 and half 20, a centre at 498 and d 5 gives 2; a centre at 510 is already 10
  // outside and gives -10.
  if (d > 0.0f) {
    const float edge = centre + half;
    if (high < edge + d) return high - edge;
  } else if (d < 0.0f) {
    const float edge = centre - half;
    if (low > edge + d) return low - edge;
  }
  return d;
}

}  // namespace

engine::Vector2 FighterMover::ClampStep(engine::Vector2 position, engine::Vector2 d) const {
  if (!bounds) return d;
  d.x = ClampAxis(position.x, bodySize.x * 0.5f, d.x, bounds->left, bounds->right);
  d.y = ClampAxis(position.y, bodySize.y * 0.5f, d.y, bounds->ground, bounds->sky);
  return d;
}

engine::Vector2 FighterMover::StopAtEnemy(engine::Vector2 position, engine::Vector2 d, LungeProbe* probe) const {
  const float length = d.Length();
  if (probe == nullptr || !(length > 0.0f)) return d;
  const float halfWidth = bodySize.x * 0.5f;
  // The ray starts at the centre, so it needs half a width more than the step. With half width 20
  // and a step of 10 it is 30 long; a hit at 25 leaves 5, so d is halved.
  const auto hit = probe->DistanceToEnemy(position, Normalized(d), length + halfWidth);
  if (!hit) return d;
  if (*hit > halfWidth) return d * ((*hit - halfWidth) / length);
  return {};
}

void FighterMover::Moved(engine::Vector2 d, float dt) {
  if (dt > 0.0f) velocity = d * (1.0f / dt);
}

void FighterMover::RefreshContacts(engine::Vector2 position) {
  CharacterCollisionState2D& c = collisionState;
  // Saved before reset clears below; the landing flag at the end compares the two.
  c.wasGroundedLastFrame = c.below;
  c.reset();
  if (bounds) {
    const float hx = colliderSize.x * 0.5f;
    const float hy = colliderSize.y * 0.5f;
    c.below = (position.y - hy) - bounds->ground < checkMapValue;
    c.above = bounds->sky - (position.y + hy) < checkMapValue;
    c.left = (position.x - hx) - bounds->left < checkMapValue;
    c.right = bounds->right - (position.x + hx) < checkMapValue;
  }
  c.becameGroundedThisFrame = c.below && !c.wasGroundedLastFrame;
}

engine::Vector2 FighterMover::DashOffset(float x, float y) { return Normalized(engine::Vector2{x, y}) * kDashDistance; }

}  // namespace fighter
