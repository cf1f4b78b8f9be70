#include "engine/pool/spawn_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Live pools of the running engine, by name.
struct PoolRegistry {
  explicit PoolRegistry(Engine& /*engine*/) {}
  std::map<std::string, Ref<SpawnPool>, std::less<>> pools;
};

PoolRegistry& Registry() { return Engine::Current().State<PoolRegistry>(); }

}  // namespace

Ref<SpawnPool> SpawnPool::Create(std::string poolName, Transform* parent) {
  auto object = GameObject::Create("[Pool]" + poolName, parent);
  return object->AddComponent<SpawnPool>(std::move(poolName));
}

Ref<SpawnPool> SpawnPool::Find(std::string_view poolName) {
  auto& pools = Registry().pools;
  auto it = pools.find(poolName);
  return it == pools.end() ? Ref<SpawnPool>() : it->second;
}

void SpawnPool::Awake() {
  auto& pools = Registry().pools;
  auto it = pools.find(poolName_);
  if (it != pools.end() && it->second) {
    Log::Warning("[Pool] A second pool named " + poolName_ + " replaces the first");
  }
  pools[poolName_] = self<SpawnPool>();
}

void SpawnPool::OnDestroy() {
  if (!Engine::HasCurrent()) return;
  auto& pools = Registry().pools;
  auto it = pools.find(poolName_);
  if (it != pools.end() && (it->second.get() == this || !it->second)) pools.erase(it);
}

void SpawnPool::AddTemplate(std::string templateName, Resources::TemplateBuilder builder) {
  templates_[std::move(templateName)] = std::move(builder);
}

bool SpawnPool::HasTemplate(std::string_view templateName) const {
  return templates_.count(templateName) != 0 || Resources::HasTemplate(templateName);
}

Ref<GameObject> SpawnPool::Build(std::string_view templateName) {
  Ref<GameObject> object;
  if (auto it = templates_.find(templateName); it != templates_.end()) {
    object = it->second(&transform());
  } else if (Resources::HasTemplate(templateName)) {
    object = Resources::Instantiate(templateName, &transform());
  }
  if (!object) {
    Log::Error("[Pool] " + poolName_ + " has no template " + std::string(templateName));
    return nullptr;
  }
  if (object->transform().parent() != &transform()) object->transform().SetParent(&transform());
  instances_.push_back({object, std::string(templateName), false, 0});
  return object;
}

int SpawnPool::Preload(std::string_view templateName, int count) {
  int have = SpawnedCount(templateName) + DespawnedCount(templateName);
  int made = 0;
  while (have < count) {
    auto object = Build(templateName);
    if (!object) break;
    object->SetActive(false);
    ++have;
    ++made;
  }
  return made;
}

Ref<GameObject> SpawnPool::Spawn(std::string_view templateName, Transform* parent) {
  Instance* free = nullptr;
  for (auto& instance : instances_) {
    if (!instance.spawned && instance.object && instance.templateName == templateName) {
      free = &instance;
      break;
    }
  }
  if (free == nullptr) {
    if (!Build(templateName)) return nullptr;
    free = &instances_.back();
  }
  free->spawned = true;
  free->spawnId = nextSpawnId_++;
  GameObject& object = *free->object;
  Transform* target = parent ? parent : &transform();
  if (object.transform().parent() != target) object.transform().SetParent(target);
  object.SetActive(true);
  return free->object;
}

bool SpawnPool::Despawn(GameObject& instance) {
  Instance* record = FindInstance(instance);
  if (record == nullptr || !record->spawned) {
    Log::Warning("[Pool] " + poolName_ + " did not spawn " + instance.name() + "; not despawned");
    return false;
  }
  record->spawned = false;
  instance.SetActive(false);
  if (instance.transform().parent() != &transform()) instance.transform().SetParent(&transform());
  return true;
}

void SpawnPool::Despawn(GameObject& instance, float seconds) {
  const Instance* record = FindInstance(instance);
  if (record == nullptr || !record->spawned) {
    Log::Warning("[Pool] " + poolName_ + " did not spawn " + instance.name() + "; not despawned");
    return;
  }
  if (seconds <= 0.0f) {
    Despawn(instance);
    return;
  }
  pending_.push_back({record->object, record->spawnId, seconds});
}

void SpawnPool::Update() {
  if (pending_.empty()) return;
  const float delta = Time::deltaTime();
  auto due = std::vector<PendingDespawn>();
  for (auto& p : pending_) {
    p.remaining -= delta;
    if (p.remaining <= 1e-6f) due.push_back(p);
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const auto& p) { return p.remaining <= 1e-6f; }),
                 pending_.end());
  for (auto& p : due) {
    GameObject* object = p.object.get();
    if (object == nullptr) continue;
    const Instance* record = FindInstance(*object);
    // Only the spawn the delay was asked for: a despawn (and respawn) since then cancels it.
    if (record != nullptr && record->spawned && record->spawnId == p.spawnId) Despawn(*object);
  }
}

bool SpawnPool::IsSpawned(const GameObject& instance) const {
  const Instance* record = FindInstance(instance);
  return record != nullptr && record->spawned;
}

int SpawnPool::SpawnedCount(std::string_view templateName) const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [&](const Instance& i) {
    return i.object && i.spawned && i.templateName == templateName;
  }));
}

int SpawnPool::DespawnedCount(std::string_view templateName) const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [&](const Instance& i) {
    return i.object && !i.spawned && i.templateName == templateName;
  }));
}

SpawnPool::Instance* SpawnPool::FindInstance(const GameObject& object) {
  for (auto& instance : instances_) {
    if (instance.object.get() == &object) return &instance;
  }
  return nullptr;
}

const SpawnPool::Instance* SpawnPool::FindInstance(const GameObject& object) const {
  for (const auto& instance : instances_) {
    if (instance.object.get() == &object) return &instance;
  }
  return nullptr;
}

}  // namespace engine
