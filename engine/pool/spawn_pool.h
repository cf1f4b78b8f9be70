#pragma once
// Named object pools (the Object Pool pattern). A pool lives on a scene
// object and keeps one sub-pool per template key: spawning takes a despawned
// instance of that template or builds a new one; despawning deactivates it
// (its OnDisable runs and its routines end) and parks it under the pool's
// object, ready for the next spawn.
//
//   auto pool = engine::SpawnPool::Create("InGameEffect");
//   pool->AddSubPool("Effects/HitSpark", 3);                 // three built now, inactive
//   engine::SpawnHandle spark = pool->Spawn("Effects/HitSpark", hitPoint, 0.0f);
//   pool->Despawn(spark, 0.5f);                              // half a second of game time later
//
// Keys: a template key is the template's path ("Effects/HitSpark", the
// Resources template of that path, or one given to AddTemplate), never the
// name of the objects it builds, so two templates whose objects share a name
// never share a sub-pool.
//
// Spawns: every Spawn returns a SpawnHandle for that one spawn (see
// spawn_handle.h). Despawn through a handle, or after a delay through a
// handle, acts only on that spawn: once the instance was despawned (and maybe
// spawned again for someone else) the handle is stale and does nothing. A
// delayed despawn counts scaled game time (it waits while the time scale is
// 0) and is checked in the pool's Update. Components that derive from
// PoolListener hear each spawn and despawn (see pool_listener.h).
//
// Who owns what: the pool's object owns the instances it parks; a spawned
// instance lives under the parent given to Spawn and goes with it if that
// parent is destroyed (the pool then forgets it). Destroying the pool ends
// its parked instances and makes every handle stale.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/pool/pool_listener.h"
#include "engine/pool/spawn_handle.h"

namespace engine {

class GameObject;
class Transform;

class SpawnPool : public Component {
 public:
  explicit SpawnPool(std::string poolName) : poolName_(std::move(poolName)) {}

  // ---- lifecycle
  /// A new object "[Pool]<poolName>" carrying a pool of that name.
  static Ref<SpawnPool> Create(std::string poolName, Transform* parent = nullptr);
  /// The live pool of that name (the newest, when two were made), or none.
  [[nodiscard]] static Ref<SpawnPool> Find(std::string_view poolName);
  [[nodiscard]] const std::string& poolName() const { return poolName_; }

  // ---- templates and sub-pools
  /// A builder for the key; without one, the Resources template of that path is used.
  void AddTemplate(std::string templateKey, Resources::TemplateBuilder builder);
  [[nodiscard]] bool HasTemplate(std::string_view templateKey) const;
  /// Makes the key's sub-pool with `preloadAmount` inactive instances. False, and the first kept with its
  /// preload, when the key has one already; false with an error when the key names no template.
  bool AddSubPool(std::string_view templateKey, int preloadAmount);
  /// True once the key has a sub-pool (made by AddSubPool, Preload or a first Spawn).
  [[nodiscard]] bool HasSubPool(std::string_view templateKey) const;
  /// Builds inactive instances until `count` of that key exist; returns how many were made.
  int Preload(std::string_view templateKey, int count);

  // ---- spawn and despawn
  /// An active instance under `parent` (the pool's object when null); a stale handle when the key is unknown.
  SpawnHandle Spawn(std::string_view templateKey, Transform* parent = nullptr);
  /// The same, placed at a world position and z-rotation (degrees) before it is activated.
  SpawnHandle Spawn(std::string_view templateKey, Vector3 position, float rotationZ, Transform* parent = nullptr);
  /// Ends that spawn now; false (nothing done) when the handle is stale or from another pool.
  bool Despawn(const SpawnHandle& spawn);
  /// Ends that spawn after `seconds` of scaled game time, unless it has ended by then (0 or less: now).
  /// False when the handle is stale or from another pool.
  bool Despawn(const SpawnHandle& spawn, float seconds);
  /// Ends the instance's current spawn, whichever it is; for callers that hold only the instance.
  bool Despawn(GameObject& instance);
  /// The handle of the instance's current spawn; stale when it is not spawned from here.
  [[nodiscard]] SpawnHandle CurrentSpawn(const GameObject& instance) const;
  [[nodiscard]] bool IsSpawned(const GameObject& instance) const;

  // ---- counts
  [[nodiscard]] int SpawnedCount(std::string_view templateKey) const;
  [[nodiscard]] int DespawnedCount(std::string_view templateKey) const;
  /// Delayed despawns waiting, stale ones included until their time comes.
  [[nodiscard]] int PendingDespawnCount() const { return static_cast<int>(pending_.size()); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct SubPool {
    int preloadAmount = 0;
    std::vector<std::shared_ptr<SpawnSlot>> slots;  // in build order
  };
  struct PendingDespawn {
    std::weak_ptr<SpawnSlot> slot;
    std::uint32_t generation = 0;
    double due = 0.0;  // scaled game time
  };

  SubPool* SubPoolFor(std::string_view templateKey, bool make);
  std::shared_ptr<SpawnSlot> Build(std::string_view templateKey, SubPool& subPool);
  SpawnHandle SpawnSlotNow(SubPool& subPool, std::string_view templateKey, Transform* parent, const Vector3* position,
                           float rotationZ);
  bool DespawnSlot(const std::shared_ptr<SpawnSlot>& slot);
  [[nodiscard]] std::shared_ptr<SpawnSlot> SlotOf(const GameObject& instance) const;
  [[nodiscard]] std::shared_ptr<SpawnSlot> SlotOf(const SpawnHandle& spawn) const;
  [[nodiscard]] int Count(std::string_view templateKey, bool spawned) const;
  // Calls `call(PoolListener&)` for each live listener on the instance until it returns false.
  template <class Call>
  void ForEachListener(GameObject& instance, Call&& call);

  std::string poolName_;
  std::map<std::string, Resources::TemplateBuilder, std::less<>> templates_;
  std::map<std::string, SubPool, std::less<>> subPools_;
  // Delayed despawns a fight keeps waiting at once, with room to spare: reserved when the pool
  // wakes, so a frame that asks for one allocates nothing.
  static constexpr std::size_t kReservedDespawns = 64;
  static constexpr std::size_t kReservedListenerDepths = 4;
  static constexpr std::size_t kReservedListeners = 16;
  std::vector<PendingDespawn> pending_;
  std::vector<PendingDespawn> due_;                         // this frame's due despawns, gathered before any runs
  std::vector<std::vector<Ref<Component>>> listenerLists_;  // one per depth of nested spawns
  std::size_t listenerDepth_ = 0;
};

}  // namespace engine
