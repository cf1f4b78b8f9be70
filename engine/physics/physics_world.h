#pragma once
// Collision queries over the box colliders of one engine: ray casts and box
// overlaps, answered by a Box2D dynamic tree. Queries only: nothing is
// simulated, nothing moves, there are no contacts or callbacks.
//
//   engine::PhysicsWorld physics(engine);          // or the engine's own, see below
//   auto hit = physics.RayCast(origin, blast.right().xy(), 25.0f,
//                              {.mask = targetMask, .ignore = ownCollider});
//   if (hit) hit.collider->gameObject() ...
//   for (const auto& h : physics.OverlapBox(centre, {length, height}, angle, {.mask = targetMask}))
//     ... h.point is the centre of the overlap
//
// Who owns what: the engine owns one world for its whole life, inside its
// physics system (physics_system.h), reached as
// Engine::Current().FindService<PhysicsSystem>()->world(). Colliders register
// with that world when they are added and leave it when destroyed. A test may
// make a world of its own on the stack: it adopts the colliders that are in no
// world when it is made; a world that ends first leaves its colliders
// unregistered, never dangling.
//
// When colliders follow their transforms: Sync() reads every collider's
// transform, size, offset and enabled state into the tree. The engine calls
// it once a frame in its collider-sync phase, before Update. With
// PhysicsSettings::syncBeforeQuery (the default) every query syncs first,
// so a query always sees the transforms as they are at that moment, even
// after an object moved earlier in the same Update; turn it off only where
// nothing moves between the frame's sync and the queries (colliders added
// since the last sync are then not hit either). A sync skips colliders whose
// transforms, size and offset have not changed, so syncing often is cheap.
// A world must not outlive its engine.
//
// Hits: a collider is hit only while it is enabled, its object active in the
// hierarchy, its object's layer in the mask, its size not zero, it is not
// the filter's `ignore`, and it is not a trigger when the filter leaves
// triggers out. Results are in a stable order: by distance,
// then by the colliders' creation order, so equal inputs give equal answers
// whatever the tree's shape.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Engine;

/// Which colliders a query sees.
struct QueryFilter {
  LayerMask mask = LayerMask::Everything();
  const BoxCollider2D* ignore = nullptr;  ///< the caster's own collider, left out; may be null
  bool hitTriggers = true;                ///< false leaves trigger colliders out
};

/// One collider a ray struck.
struct RayHit {
  Ref<BoxCollider2D> collider;  ///< none when nothing was hit
  Vector2 point;                ///< where the ray enters the box (the origin when it starts inside)
  Vector2 normal;               ///< the box's outward normal there (minus the direction when inside)
  float distance = 0.0f;        ///< from the origin to `point`, world units
  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// One collider a box overlaps.
struct OverlapHit {
  Ref<BoxCollider2D> collider;
  Vector2 point;          ///< the centre of the overlapping area (a contact point for effects and hits)
  float distance = 0.0f;  ///< from the query box's centre to `point`
};

struct PhysicsSettings {
  bool syncBeforeQuery = true;  ///< every query runs Sync() first; see the header comment
};

class PhysicsWorld {
 public:
  // ---- lifecycle
  /// A world over `engine`'s objects; adopts the colliders that are in no world yet.
  explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
  /// Unbinds and leaves every collider unregistered.
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // ---- sync
  /// Reads every collider's transform and shape into the tree. Called by the engine before Update.
  void Sync();

  // ---- queries (world units; angles in degrees, counter-clockwise)
  /// The nearest collider on the segment from `origin` along `direction` for `distance` units.
  /// A collider the origin is inside is hit at distance 0. A zero direction hits nothing;
  /// a distance of 0 or less only finds colliders holding the origin. Infinite distances are clamped to kMaxDistance.
  [[nodiscard]] RayHit RayCast(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter = {});
  /// Every collider on that segment, nearest first.
  [[nodiscard]] std::vector<RayHit> RayCastAll(Vector2 origin, Vector2 direction, float distance,
                                               const QueryFilter& filter = {});
  /// Every collider overlapping (or touching) the box of `size` centred at `centre`, turned by `angleDegrees`.
  [[nodiscard]] std::vector<OverlapHit> OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                                   const QueryFilter& filter = {});
  /// The same, into `hits` (cleared first) so a caller can reuse its storage; returns the count.
  int OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, const QueryFilter& filter,
                 std::vector<OverlapHit>& hits);

  // ---- state
  /// Colliders registered, live or not.
  [[nodiscard]] int ColliderCount() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] const PhysicsSettings& settings() const { return settings_; }
  void SetSyncBeforeQuery(bool sync) { settings_.syncBeforeQuery = sync; }

  static constexpr float kMaxDistance = 1.0e6f;

  struct Entry;
  struct Tree;

 private:
  friend class BoxCollider2D;
  void Add(BoxCollider2D& collider);
  void Remove(BoxCollider2D& collider);
  void SyncEntry(Entry& entry);
  [[nodiscard]] bool Passes(const Entry& entry, const QueryFilter& filter) const;
  void CollectRayHits(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter,
                      std::vector<RayHit>& hits);

  Engine& engine_;
  PhysicsSettings settings_;
  std::unique_ptr<Tree> tree_;
  std::vector<std::unique_ptr<Entry>> entries_;  // registration order
  std::uint64_t nextOrder_ = 1;
  static constexpr std::size_t kReservedResults = 64;
  std::vector<const Entry*> scratch_;  // tree candidates of the running overlap
  std::vector<RayHit> rayScratch_;     // hits of the running RayCast
};

}  // namespace engine
