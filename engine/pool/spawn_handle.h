#pragma once
// One spawn of a pooled instance. The pool reuses instances, so "this
// object" is not enough to name a spawn: every spawn bumps the instance's
// generation, and a handle remembers the one it was made for. Once the
// instance is despawned (and perhaps spawned again for someone else), or
// destroyed, or its pool is gone, the handle is stale: it reports
// IsSpawned() false, yields no object, and a despawn through it does nothing.
//
//   engine::SpawnHandle spark = pool.Spawn("Effects/HitSpark");
//   pool.Despawn(spark, 0.5f);     // half a second of game time later, if still this spawn
//   ...
//   if (spark) spark->transform() ...   // only while this spawn lasts

#include <cstdint>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

/// What a pool keeps for each instance it made; shared with the handles of its spawns.
struct SpawnSlot {
  Ref<GameObject> object;
  std::uint32_t generation = 0;  ///< bumped by each spawn
  bool spawned = false;
  bool busy = false;  ///< despawn notifications are running: not free to spawn yet
};

class SpawnHandle {
 public:
  SpawnHandle() = default;  ///< none: never spawned

  /// True while the spawn this handle was made for lasts.
  [[nodiscard]] bool IsSpawned() const {
    const auto slot = slot_.lock();
    return slot && slot->spawned && slot->generation == generation_ && slot->object;
  }
  explicit operator bool() const { return IsSpawned(); }
  /// The instance while this spawn lasts; none once it is stale.
  [[nodiscard]] Ref<GameObject> object() const { return IsSpawned() ? slot_.lock()->object : Ref<GameObject>(); }
  /// The instance or nullptr; do not keep it past the frame.
  [[nodiscard]] GameObject* get() const { return object().get(); }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  /// Which spawn of the instance this is (1 for its first).
  [[nodiscard]] std::uint32_t generation() const { return generation_; }

  /// Same instance, same spawn.
  friend bool operator==(const SpawnHandle& a, const SpawnHandle& b) {
    return a.generation_ == b.generation_ && !a.slot_.owner_before(b.slot_) && !b.slot_.owner_before(a.slot_);
  }

 private:
  friend class SpawnPool;
  SpawnHandle(const std::shared_ptr<SpawnSlot>& slot, std::uint32_t generation)
      : slot_(slot), generation_(generation) {}
  std::weak_ptr<SpawnSlot> slot_;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
