/*
 * Keeps one heap entry per registered box collider and answers ray and box queries in two steps: a
 * Box2D dynamic tree proposes candidates by their bounds, then exact geometry decides. Sync turns
 * transforms into world-space quads, polygon shapes and tree proxies, and the queries test against
 * those cached forms. A proxy's user data points back at its entry, so the proxy has to go before
 * the entry does. Hits are sorted last, because the tree visits candidates in an order of its own.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_geometry.h"

namespace engine {

namespace {

// The local values of one transform in a collider's chain, as they were at its last sync.
struct ChainLink {
  // Only compared as an address, never followed, so it may outlast the transform it names.
  const Transform* transform = nullptr;
  Vector3 position;
  float rotationZ = 0.0f;
  Vector3 scale;
};
constexpr int kRememberedDepth = 6;  // deeper chains are recomputed at every sync

}  // namespace

// One registered collider with the world-space forms from its last sync. The tree stores the
// entry's address, so an entry must not move in memory while it has a proxy.
struct PhysicsWorld::Entry {
  BoxCollider2D* collider = nullptr;  // valid while registered: the collider leaves in its OnDestroy
  Ref<BoxCollider2D> ref;             // what hits hand out
  std::uint64_t order = 0;
  int32 proxy = b2_nullNode;  // in the tree only while live
  bool live = false;
  Quad quad;
  b2PolygonShape shape;
  // What the quad was computed from; unchanged inputs skip the recompute.
  std::array<ChainLink, kRememberedDepth> chain;
  int depth = -1;  // -1: nothing remembered
  Vector2 size;
  Vector2 offset;

  // Walks the present parent chain beside the remembered one. The address test comes first: if the
  // chain became shorter, t is null, differs from the stored link and is never read.
  [[nodiscard]] bool Unchanged(const BoxCollider2D& c) const {
    if (depth < 0 || c.size != size || c.offset != offset) return false;
    const Transform* t = &c.transform();
    for (int i = 0; i < depth; ++i, t = t->parent()) {
      const ChainLink& link = chain[i];
      if (t != link.transform || t->localPosition != link.position || t->localRotationZ != link.rotationZ ||
          t->localScale != link.scale) {
        return false;
      }
    }
    // A transform left over here means the old root has gained a parent.
    return t == nullptr;
  }
  void Remember(const BoxCollider2D& c) {
    size = c.size;
    offset = c.offset;
    depth = 0;
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent(), ++depth) {
      // Tested before the store, so a chain of six fits and a seventh link sets depth to -1, which
      // makes Unchanged fail at the next sync.
      if (depth == kRememberedDepth) {
        depth = -1;
        return;
      }
      chain[depth] = {t, t->localPosition, t->localRotationZ, t->localScale};
    }
  }
};

struct PhysicsWorld::Tree {
  b2DynamicTree tree;
};

namespace {

// The shapes already hold world-space corners, so tests against them need no further transform.
const b2Transform kIdentity = [] {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}();

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A world-space quad as a Box2D polygon with no skin, so touching means touching.
void FillShape(const Quad& quad, b2PolygonShape& shape) {
  shape.m_count = 4;
  shape.m_radius = 0.0f;
  for (int i = 0; i < 4; ++i) shape.m_vertices[i] = ToB2(quad.corners[i]);
  for (int i = 0; i < 4; ++i) {
    // Crossing an edge with 1 turns it clockwise, which is outward for counter-clockwise corners:
    // a bottom edge (2, 0) gives (0, -2), then (0, -1).
    b2Vec2 normal = b2Cross(shape.m_vertices[(i + 1) % 4] - shape.m_vertices[i], 1.0f);
    normal.Normalize();
    shape.m_normals[i] = normal;
  }
  shape.m_centroid = ToB2(quad.Centre());
}

b2AABB BoundsOf(const Quad& quad) {
  b2AABB aabb;
  // Starts from a real corner, not from zero, so the bounds of a far box do not stretch to the
  // origin.
  aabb.lowerBound = aabb.upperBound = ToB2(quad.corners[0]);
  for (const Vector2 c : quad.corners) {
    aabb.lowerBound = b2Min(aabb.lowerBound, ToB2(c));
    aabb.upperBound = b2Max(aabb.upperBound, ToB2(c));
  }
  return aabb;
}

// Adapters from lambdas to the callback shapes b2DynamicTree expects.
template <class F>
struct TreeQuery {
  // Returning true continues the tree walk; false ends it.
  F visit;
  bool QueryCallback(int32 proxy) { return visit(proxy); }
};
// Deduces F from the initializer, since a lambda's type cannot be written out.
template <class F>
TreeQuery(F) -> TreeQuery<F>;

template <class F>
struct TreeRay {
  // The returned fraction becomes the new end of the ray; 0 stops the cast.
  F visit;
  float RayCastCallback(const b2RayCastInput& input, int32 proxy) { return visit(input, proxy); }
};
template <class F>
TreeRay(F) -> TreeRay<F>;

template <class Hit>
void SortHits(std::vector<Hit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    // Ties are common: two boxes that both hold a ray's origin are each at distance 0, and the one
    // registered first wins.
    return a.collider->creationOrder() < b.collider->creationOrder();
  });
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(engine), settings_(settings), tree_(std::make_unique<Tree>()) {
  // Room for a busy frame's candidates and hits from the start: a query in a frame allocates nothing.
  scratch_.reserve(kReservedResults);
  rayScratch_.reserve(kReservedResults);
  // Colliders made before the world: adopt them in load order.
  for (const auto& object : engine_.world().objects()) {
    if (!object || object->IsDestroyed()) continue;
    for (const auto& component : object->components()) {
      auto collider = std::dynamic_pointer_cast<BoxCollider2D>(component);
      // Colliders that belong to another world stay there; a collider is in one world at most.
      if (collider && !collider->IsDestroyed() && collider->world_ == nullptr) Add(*collider);
    }
  }
}

// Relies on each registered collider still being alive. With the back pointer cleared, another
// world can adopt it.
PhysicsWorld::~PhysicsWorld() {
  for (const auto& entry : entries_) entry->collider->world_ = nullptr;
}

// The collider gets no proxy here, so queries cannot hit it until a sync has run. The order number
// is copied into the collider because SortHits reads it from there.
void PhysicsWorld::Add(BoxCollider2D& collider) {
  if (collider.world_ != nullptr) return;
  auto entry = std::make_unique<Entry>();
  entry->collider = &collider;
  entry->ref = collider.self<BoxCollider2D>();
  entry->order = nextOrder_++;
  collider.world_ = this;
  collider.creationOrder_ = entry->order;
  entries_.push_back(std::move(entry));
}

// A collider not registered here is left untouched, its world pointer included. The proxy is
// destroyed first, as it still refers to the entry about to be freed.
void PhysicsWorld::Remove(BoxCollider2D& collider) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->collider == &collider; });
  if (it == entries_.end()) return;
  if ((*it)->proxy != b2_nullNode) tree_->tree.DestroyProxy((*it)->proxy);
  entries_.erase(it);
  collider.world_ = nullptr;
}

void PhysicsWorld::Sync() {
  for (const auto& entry : entries_) SyncEntry(*entry);
}

// Brings one entry up to date and keeps the rule that a proxy exists exactly while the entry is
// live. Disabled, non-finite and flat boxes all fall through to the proxy removal at the end.
void PhysicsWorld::SyncEntry(Entry& entry) {
  const BoxCollider2D* collider = entry.collider;
  entry.live = collider->isActiveAndEnabled();
  if (entry.live) {
    // Without a proxy the remembered inputs do not count: a collider enabled again must be put
    // back in the tree even if it never moved.
    if (entry.proxy != b2_nullNode && entry.Unchanged(*collider)) return;
    entry.Remember(*collider);
    const Vector2 before = entry.quad.Centre();
    entry.quad = TransformBox(collider->transform(), collider->size, collider->offset);
    // Corners 1 and 3 need no test of their own, since a non-finite one spoils the area or the
    // edge lengths and HasArea then returns false.
    entry.live = Finite(entry.quad.corners[0]) && Finite(entry.quad.corners[2]) && HasArea(entry.quad);
    if (entry.live) {
      FillShape(entry.quad, entry.shape);
      const b2AABB aabb = BoundsOf(entry.quad);
      if (entry.proxy == b2_nullNode) {
        entry.proxy = tree_->tree.CreateProxy(aabb, &entry);
      } else {
        // Box2D stretches the stored bounds along this displacement, so a steadily moving box
        // needs fewer reinsertions.
        tree_->tree.MoveProxy(entry.proxy, aabb, ToB2(entry.quad.Centre() - before));
      }
      return;
    }
  }
  if (entry.proxy != b2_nullNode) {
    tree_->tree.DestroyProxy(entry.proxy);
    entry.proxy = b2_nullNode;
  }
}

// Layer and trigger flag are read from the collider itself, so a change to them counts at once,
// without a sync.
bool PhysicsWorld::Passes(const Entry& entry, const QueryFilter& filter) const {
  if (!entry.live || entry.collider == filter.ignore) return false;
  const BoxCollider2D& collider = *entry.collider;
  // Checked again here: without syncBeforeQuery a collider may have been disabled since the sync.
  return filter.mask.Contains(collider.layer()) && (filter.hitTriggers || !collider.isTrigger) &&
         collider.isActiveAndEnabled();
}

// Shared by RayCast and RayCastAll: fills `hits` with everything on the segment, sorted. Unusable
// input leaves it empty and skips the sync.
void PhysicsWorld::CollectRayHits(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter,
                                  std::vector<RayHit>& hits) {
  hits.clear();
  const float length = direction.Length();
  if (!Finite(origin) || !Finite(direction) || length < 1e-12f || std::isnan(distance)) return;
  if (settings_.syncBeforeQuery) Sync();
  const Vector2 d = direction * (1.0f / length);
  // An infinite distance becomes kMaxDistance here, while a negative one stays negative and takes
  // the point test below. NaN had to be refused earlier, as it would pass through both
  // comparisons.
  const float reach = std::min(distance, kMaxDistance);
  const b2Vec2 p1 = ToB2(origin);

  auto inside = [&](const Entry& entry) { hits.push_back(RayHit{entry.ref, origin, d * -1.0f, 0.0f}); };
  if (reach <= 1e-6f) {  // too short for a segment (Box2D refuses an empty one): the origin alone
    b2AABB point;
    point.lowerBound = point.upperBound = p1;
    TreeQuery query{[&](int32 proxy) {
      const auto& entry = *static_cast<const Entry*>(tree_->tree.GetUserData(proxy));
      if (Passes(entry, filter) && entry.shape.TestPoint(kIdentity, p1)) inside(entry);
      return true;
    }};
    tree_->tree.Query(&query, point);
  } else {
    b2RayCastInput input;
    input.p1 = p1;
    input.p2 = ToB2(origin + d * reach);
    input.maxFraction = 1.0f;
    TreeRay ray{[&](const b2RayCastInput& segment, int32 proxy) {
      const auto& entry = *static_cast<const Entry*>(tree_->tree.GetUserData(proxy));
      if (!Passes(entry, filter)) return segment.maxFraction;
      // Asked before the cast because Box2D's polygon ray cast reports no hit for a ray that
      // starts inside.
      if (entry.shape.TestPoint(kIdentity, p1)) {
        inside(entry);
      } else if (b2RayCastOutput out; entry.shape.RayCast(&out, input, kIdentity, 0)) {
        // The fraction is of the whole segment: 0.25 with a reach of 20 is a hit at 5 units.
        const float at = out.fraction * reach;
        hits.push_back(RayHit{entry.ref, origin + d * at, FromB2(out.normal), at});
      }
      return segment.maxFraction;  // never clip: every hit is collected, then ordered
    }};
    tree_->tree.RayCast(&ray, input);
  }
  SortHits(hits);
}

RayHit PhysicsWorld::RayCast(Vector2 origin, Vector2 direction, float distance, const QueryFilter& filter) {
  CollectRayHits(origin, direction, distance, filter, rayScratch_);
  RayHit nearest = rayScratch_.empty() ? RayHit{} : rayScratch_.front();
  // Drops the refs but keeps the capacity for the next ray.
  rayScratch_.clear();
  return nearest;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vector2 origin, Vector2 direction, float distance,
                                             const QueryFilter& filter) {
  std::vector<RayHit> hits;
  CollectRayHits(origin, direction, distance, filter, hits);
  return hits;
}

std::vector<OverlapHit> PhysicsWorld::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees,
                                                 const QueryFilter& filter) {
  std::vector<OverlapHit> hits;
  OverlapBox(centre, size, angleDegrees, filter, hits);
  return hits;
}

int PhysicsWorld::OverlapBox(Vector2 centre, Vector2 size, float angleDegrees, const QueryFilter& filter,
                             std::vector<OverlapHit>& hits) {
  hits.clear();
  if (!Finite(centre) || !Finite(size) || !std::isfinite(angleDegrees)) return 0;
  // A negative size counts as its mirror image, so (-2, 1) covers the same box as (2, 1).
  const Quad box = MakeBox(centre, {std::fabs(size.x), std::fabs(size.y)}, angleDegrees);
  if (!HasArea(box)) return 0;
  if (settings_.syncBeforeQuery) Sync();
  // These raw pointers are good only until an entry is removed, so the list is refilled for each
  // query.
  scratch_.clear();
  TreeQuery query{[&](int32 proxy) {
    const auto* entry = static_cast<const Entry*>(tree_->tree.GetUserData(proxy));
    if (Passes(*entry, filter)) scratch_.push_back(entry);
    return true;
  }};
  // Box2D pads its stored bounds, and a turned box does not fill its own, so these are candidates,
  // not yet hits.
  tree_->tree.Query(&query, BoundsOf(box));

  // The clip that finds the overlap's centre also decides whether there is one.
  for (const Entry* entry : scratch_) {
    if (const std::optional<Vector2> point = OverlapCentre(box, entry->quad)) {
      hits.push_back(OverlapHit{entry->ref, *point, (*point - centre).Length()});
    }
  }
  SortHits(hits);
  return static_cast<int>(hits.size());
}

}  // namespace engine
