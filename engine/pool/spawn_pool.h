#pragma once
// Named object pools (the Object Pool pattern). A pool lives on a scene
// object and keeps instances of templates by name: spawning reuses a
// despawned instance or builds a new one; despawning deactivates it (its
// OnDisable runs and its routines end) and parks it under the pool's object.
//
//   auto pool = engine::SpawnPool::Create("InGameEffect");
//   pool->AddTemplate("Spark", buildSpark);
//   auto spark = pool->Spawn("Spark", parent);   // active when this returns
//   pool->Despawn(*spark, 0.5f);                 // half a second of game time later
//
// A delayed despawn belongs to the one spawn it was asked for: despawning
// earlier (or despawning and spawning again) cancels it.

#include <string>
#include <string_view>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace engine {

class GameObject;
class Transform;

class SpawnPool : public Component {
 public:
  explicit SpawnPool(std::string poolName) : poolName_(std::move(poolName)) {}

  /// A new object "[Pool]<poolName>" carrying a pool, registered under `poolName`.
  static Ref<SpawnPool> Create(std::string poolName, Transform* parent = nullptr);
  /// The live pool of that name, or none.
  [[nodiscard]] static Ref<SpawnPool> Find(std::string_view poolName);

  [[nodiscard]] const std::string& poolName() const { return poolName_; }

  /// A template the pool builds by name; without one, the Resources template of that path is used.
  void AddTemplate(std::string templateName, Resources::TemplateBuilder builder);
  [[nodiscard]] bool HasTemplate(std::string_view templateName) const;

  /// Builds instances until `count` of that template exist; returns how many were made.
  int Preload(std::string_view templateName, int count);
  /// An active instance under `parent` (the pool's object when null); none when the template is unknown.
  Ref<GameObject> Spawn(std::string_view templateName, Transform* parent = nullptr);
  /// Deactivates a spawned instance and parks it; false (nothing done) when it is not spawned from here.
  bool Despawn(GameObject& instance);
  /// Despawns after `seconds` of game time, unless this spawn has ended by then.
  void Despawn(GameObject& instance, float seconds);
  [[nodiscard]] bool IsSpawned(const GameObject& instance) const;

  [[nodiscard]] int SpawnedCount(std::string_view templateName) const;
  [[nodiscard]] int DespawnedCount(std::string_view templateName) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Instance {
    Ref<GameObject> object;
    std::string templateName;
    bool spawned = false;
    std::uint64_t spawnId = 0;  // which spawn a delayed despawn belongs to
  };
  struct PendingDespawn {
    Ref<GameObject> object;
    std::uint64_t spawnId = 0;
    float remaining = 0.0f;
  };

  Ref<GameObject> Build(std::string_view templateName);
  Instance* FindInstance(const GameObject& object);
  [[nodiscard]] const Instance* FindInstance(const GameObject& object) const;

  std::string poolName_;
  std::map<std::string, Resources::TemplateBuilder, std::less<>> templates_;
  std::vector<Instance> instances_;
  std::vector<PendingDespawn> pending_;
  std::uint64_t nextSpawnId_ = 1;
};

}  // namespace engine
