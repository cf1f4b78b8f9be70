#pragma once
// How a fighter moves inside the stage, free of components: fighters fly
// freely (no gravity), and every step is shortened so the body box stays
// inside the stage's rectangle. FighterMoveController2D puts this on the
// fighter's root; tests drive it directly.
//
//   FighterMover mover;
//   mover.bounds = StageBounds{-520, 520, 320, 0};
//   mover.bodySize = {40, 110};
//   Vector2 step = mover.ClampStep(position, {5, 0});        // then move by it
//   mover.RefreshContacts(position);                         // once a frame
//   if (mover.isGrounded()) ...
//
// World units throughout; positions are the fighter's root (the body box's centre).

#include <optional>

#include "engine/core/math.h"

namespace fighter {

/// The stage's rectangle (MapInfo's left, right, sky, ground).
struct StageBounds {
  float left = 0.0f;
  float right = 0.0f;
  float sky = 0.0f;
  float ground = 0.0f;
};

/// The contact flags of the last contact test.
struct CharacterCollisionState2D {
  bool right = false;
  bool left = false;
  bool above = false;
  bool below = false;
  bool becameGroundedThisFrame = false;
  bool wasGroundedLastFrame = false;

  /// Clears all but wasGroundedLastFrame.
  void reset() { right = left = above = below = becameGroundedThisFrame = false; }
  [[nodiscard]] bool hasCollision() const { return below || right || left || above; }
};

/// The lunge stop's look-up (a ray against the opponent's body); a recording double in tests.
class LungeProbe {
 public:
  /// Distance from `origin` along the unit `direction` to the first enemy body within `length`, or none.
  [[nodiscard]] virtual std::optional<float> DistanceToEnemy(engine::Vector2 origin, engine::Vector2 direction,
                                                             float length) = 0;

 protected:
  ~LungeProbe() = default;
};

class FighterMover {
 public:
  /// Within this many units of a bound the fighter touches it.
  static constexpr float checkMapValue = 2.0f;
  /// The teleport lands this far from the opponent.
  static constexpr float kDashDistance = 20.0f;

  // ---- set up
  std::optional<StageBounds> bounds;  ///< none: no stage, nothing is clamped and nothing touches
  engine::Vector2 bodySize;           ///< the body box in world units: clamping and the lunge stop
  engine::Vector2 colliderSize;       ///< the box of the contact test

  // ---- read by the states
  CharacterCollisionState2D collisionState;
  engine::Vector2 velocity;  ///< the last step over its frame time

  [[nodiscard]] bool isGrounded() const { return collisionState.below; }
  [[nodiscard]] bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
  [[nodiscard]] bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
  [[nodiscard]] bool hitWall() const { return collisionState.left || collisionState.right; }
  [[nodiscard]] bool hitSky() const { return collisionState.above; }

  // ---- steps
  /// `d` shortened so the body box's edge stops on a bound it would cross; a body already
  /// outside is pulled back by a step further out; a step away from a bound is untouched.
  [[nodiscard]] engine::Vector2 ClampStep(engine::Vector2 position, engine::Vector2 d) const;
  /// An attack lunge stops at the opponent's body: `d` ends half a body width short of the
  /// first body on its path (zero when one is already that close). No probe: `d` unchanged.
  [[nodiscard]] engine::Vector2 StopAtEnemy(engine::Vector2 position, engine::Vector2 d, LungeProbe* probe) const;
  /// After a step of `d` in `dt` seconds: velocity = d / dt; a zero dt keeps the last velocity.
  void Moved(engine::Vector2 d, float dt);

  /// The per-frame contact test at `position`.
  void RefreshContacts(engine::Vector2 position);

  /// The teleport offset from two draws in [-1, 1]: their direction, kDashDistance long (zero for 0, 0).
  [[nodiscard]] static engine::Vector2 DashOffset(float x, float y);
};

}  // namespace fighter
