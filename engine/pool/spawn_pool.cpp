/*
 * Hands out instances from per-template slot lists and takes them back, so that a spawn reuses a
 * parked object before it builds one. A spawn picks or builds a slot, bumps its generation,
 * activates the object and then tells its listeners; a despawn ends the spawn first, tells the
 * listeners, then deactivates and parks the object. Delayed despawns wait in a list that the
 * per-frame update drains. Listeners may call back into the pool at any of these points, so state
 * is set before they run and lists are gathered before they are walked.
 */
#include "engine/pool/spawn_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Appends the pool's listeners at and below `object` that are in the active hierarchy, depth first.
void CollectListeners(const GameObject& object, std::vector<Ref<Component>>& out) {
  // An inactive object ends the walk for its whole subtree, as nothing below it can be active in
  // the hierarchy.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    // Disabled listeners are gathered too: whether one is enabled is asked only when its turn
    // comes, so one that an earlier listener switches on is still called.
    if (!component->IsDestroyed() && dynamic_cast<PoolListener*>(component.get()) != nullptr) {
      out.emplace_back(component);
    }
  }
  for (const GameObject* child : object.transform().children()) CollectListeners(*child, out);
}

// Asked again just before each call, since a listener that ran earlier may have destroyed or
// disabled this one. Null means skip it.
PoolListener* AsListener(const Ref<Component>& component) {
  Component* live = component.get();
  return live != nullptr && live->isActiveAndEnabled() ? dynamic_cast<PoolListener*>(live) : nullptr;
}

// Time within a float step of the due time counts as reached, so 0.2 s is exactly 6 frames of 1/30 s.
constexpr double kDueTolerance = 1e-6;

}  // namespace

Ref<SpawnPool> SpawnPool::Create(std::string poolName, Transform* parent) {
  // The name is copied into the object's name here, before the next line moves it away; the two
  // lines can't be swapped.
  auto object = GameObject::Create("[Pool]" + poolName, parent);
  return object->AddComponent<SpawnPool>(std::move(poolName));
}

namespace {

// The run's pools by name, kept by the pools themselves (Awake adds, OnDestroy takes away),
// so finding one is a look-up, not a walk over the world. The newest of a name is last.
struct PoolNames {
  explicit PoolNames(Engine& /*engine*/) {}
  std::map<std::string, std::vector<SpawnPool*>, std::less<>> byName;
};

}  // namespace

Ref<SpawnPool> SpawnPool::Find(std::string_view poolName) {
  // Without a running engine there is no name table to ask, so the answer is none.
  if (!Engine::HasCurrent()) return nullptr;
  auto& names = Engine::Current().State<PoolNames>().byName;
  const auto it = names.find(poolName);
  if (it == names.end() || it->second.empty()) return nullptr;
  return it->second.back()->self<SpawnPool>();
}

// Reserves the working lists and enters the pool under its name. A second pool of the same name is
// only warned about: both stay listed, and Find gives the later one until it is destroyed, then
// the earlier one again.
void SpawnPool::Awake() {
  pending_.reserve(kReservedDespawns);
  due_.reserve(kReservedDespawns);
  // A listener that spawns (a blast's despawn leaves a spark) needs the next depth's list.
  listenerLists_.resize(kReservedListenerDepths);
  for (auto& list : listenerLists_) list.reserve(kReservedListeners);
  auto& pools = Engine::Current().State<PoolNames>().byName[poolName_];
  if (!pools.empty()) Log::Warning("[Pool] A second pool named " + poolName_ + " replaces the first");
  pools.push_back(this);
}

void SpawnPool::OnDestroy() {
  if (Engine::HasCurrent()) {
    auto& names = Engine::Current().State<PoolNames>().byName;
    if (const auto it = names.find(poolName_); it != names.end()) {
      // Takes out this pool alone, wherever it stands in the list, so others of the same name can
      // still be found.
      std::erase(it->second, this);
      if (it->second.empty()) names.erase(it);
    }
  }
  // Every spawn ends with the pool, even of instances that live on elsewhere.
  for (auto& [key, subPool] : subPools_) {
    // Clearing the map may not free a slot at once, because a spawn or despawn further up the call
    // stack can still hold it. The flag makes its handles stale even then.
    for (const auto& slot : subPool.slots) slot->spawned = false;
  }
  subPools_.clear();
  pending_.clear();
}

// ---- templates and sub-pools ------------------------------------------------------

void SpawnPool::AddTemplate(std::string templateKey, Resources::TemplateBuilder builder) {
  templates_[std::move(templateKey)] = std::move(builder);
}

bool SpawnPool::HasTemplate(std::string_view templateKey) const {
  return templates_.count(templateKey) != 0 || Resources::HasTemplate(templateKey);
}

bool SpawnPool::HasSubPool(std::string_view templateKey) const { return subPools_.count(templateKey) != 0; }

// Finds the key's sub-pool, or makes an empty one when `make` is set and the key has a template.
// The pointer stays good while other keys are added, since std::map does not move its elements.
SpawnPool::SubPool* SpawnPool::SubPoolFor(std::string_view templateKey, bool make) {
  if (auto it = subPools_.find(templateKey); it != subPools_.end()) return &it->second;
  if (!make) return nullptr;
  if (!HasTemplate(templateKey)) {
    Log::Error("[Pool] " + poolName_ + " has no template " + std::string(templateKey));
    return nullptr;
  }
  return &subPools_.emplace(std::string(templateKey), SubPool{}).first->second;
}

bool SpawnPool::AddSubPool(std::string_view templateKey, int preloadAmount) {
  if (HasSubPool(templateKey)) return false;
  SubPool* subPool = SubPoolFor(templateKey, true);
  if (subPool == nullptr) return false;
  // A negative amount counts as 0: the sub-pool is made, with nothing built.
  subPool->preloadAmount = std::max(0, preloadAmount);
  Preload(templateKey, subPool->preloadAmount);
  return true;
}

std::shared_ptr<SpawnSlot> SpawnPool::Build(std::string_view templateKey, SubPool& subPool) {
  Ref<GameObject> object;
  // A builder given to AddTemplate wins over the Resources template of the same key.
  if (auto it = templates_.find(templateKey); it != templates_.end()) {
    object = it->second(&transform());
  } else {
    object = Resources::Instantiate(templateKey, &transform());
  }
  if (!object) {
    Log::Error("[Pool] " + poolName_ + " could not build " + std::string(templateKey));
    return nullptr;
  }
  // A builder is free to ignore the parent it is given; the instance is brought under the pool's
  // object regardless.
  if (object->transform().parent() != &transform()) object->transform().SetParent(&transform());
  auto slot = std::make_shared<SpawnSlot>();
  slot->object = object;
  subPool.slots.push_back(slot);
  return slot;
}

// `count` is a total, not an amount to add: with 2 spawned and 1 parked, Preload(key, 5) builds 2.
// Stops at the first failed build and returns what was made until then.
int SpawnPool::Preload(std::string_view templateKey, int count) {
  SubPool* subPool = SubPoolFor(templateKey, true);
  if (subPool == nullptr) return 0;
  int have = Count(templateKey, true) + Count(templateKey, false);
  int made = 0;
  for (; have < count; ++have, ++made) {
    auto slot = Build(templateKey, *subPool);
    if (!slot) break;
    slot->object->SetActive(false);
  }
  return made;
}

// ---- spawn and despawn ------------------------------------------------------------

SpawnHandle SpawnPool::Spawn(std::string_view templateKey, Transform* parent) {
  SubPool* subPool = SubPoolFor(templateKey, true);
  return subPool ? SpawnSlotNow(*subPool, templateKey, parent, nullptr, 0.0f) : SpawnHandle();
}

SpawnHandle SpawnPool::Spawn(std::string_view templateKey, Vector3 position, float rotationZ, Transform* parent) {
  SubPool* subPool = SubPoolFor(templateKey, true);
  return subPool ? SpawnSlotNow(*subPool, templateKey, parent, &position, rotationZ) : SpawnHandle();
}

SpawnHandle SpawnPool::SpawnSlotNow(SubPool& subPool, std::string_view templateKey, Transform* parent,
                                    const Vector3* position, float rotationZ) {
  // Instances destroyed from outside, for example along with the parent they were spawned under,
  // leave slots without an object; they are dropped here so that the search below meets live ones
  // only.
  std::erase_if(subPool.slots, [](const auto& slot) { return !slot->object; });
  std::shared_ptr<SpawnSlot> slot;
  for (const auto& candidate : subPool.slots) {
    // A busy slot is already marked as not spawned, but its despawn listeners are still running;
    // taking it now would let the rest of that despawn deactivate the new spawn.
    if (!candidate->spawned && !candidate->busy) {
      slot = candidate;
      break;
    }
  }
  if (!slot) slot = Build(templateKey, subPool);
  if (!slot) return {};

  // Marked and numbered before the object is activated, so code run by the activation already sees
  // this spawn. The first spawn gets generation 1; 0 is left to handles that never had one.
  slot->spawned = true;
  SpawnHandle spawn(slot, ++slot->generation);
  GameObject& object = *slot->object;
  Transform* target = parent ? parent : &transform();
  if (object.transform().parent() != target) object.transform().SetParent(target);
  if (position != nullptr) {
    // Placed while a parked instance is still inactive, so it does not wake at the spot where its
    // last spawn ended.
    object.transform().SetPosition(*position);
    object.transform().SetRotationZ(rotationZ);
  }
  object.SetActive(true);
  ForEachListener(object, [&](PoolListener& listener) {
    if (!spawn.IsSpawned()) return false;  // a listener (or an OnEnable) ended it already
    listener.OnSpawned(*this, spawn);
    return true;
  });
  return spawn;
}

template <class Call>
void SpawnPool::ForEachListener(GameObject& instance, Call&& call) {
  // Gathered before any of them runs (a listener may change the hierarchy), into a list of this
  // depth kept for its capacity: a listener may spawn or despawn again.
  // (Indexed each time: a nested call may grow listenerLists_ and move the lists.)
  const std::size_t depth = listenerDepth_;
  if (listenerLists_.size() <= depth) listenerLists_.resize(depth + 1);
  listenerLists_[depth].clear();
  CollectListeners(instance, listenerLists_[depth]);
  ++listenerDepth_;
  for (std::size_t i = 0; i < listenerLists_[depth].size(); ++i) {
    PoolListener* listener = AsListener(listenerLists_[depth][i]);
    if (listener != nullptr && !call(*listener)) break;
  }
  // Gives this depth back. If a blast's listener at depth 0 spawns a spark, the spark's listeners
  // use list 1, and the blast's walk then goes on in list 0 undisturbed.
  listenerDepth_ = depth;
  listenerLists_[depth].clear();
}

// Ends the spawn first, so its handles are stale by the time listeners hear of it and a listener
// that despawns through one changes nothing. Callers pass a slot they hold themselves, which keeps
// it alive if a listener destroys the pool.
bool SpawnPool::DespawnSlot(const std::shared_ptr<SpawnSlot>& slot) {
  slot->spawned = false;
  // Drops the delays still waiting for this instance, as the spawn they were meant for is over.
  std::erase_if(pending_, [&](const PendingDespawn& p) { return p.slot.lock() == slot; });
  GameObject* object = slot->object.get();
  if (object == nullptr) return true;
  slot->busy = true;
  ForEachListener(*object, [&](PoolListener& listener) {
    listener.OnDespawned(*this);
    return true;
  });
  slot->busy = false;
  if ((object = slot->object.get()) == nullptr) return true;  // a listener destroyed it
  object->SetActive(false);
  if (object->transform().parent() != &transform()) object->transform().SetParent(&transform());
  return true;
}

bool SpawnPool::Despawn(const SpawnHandle& spawn) {
  auto slot = SlotOf(spawn);
  return slot ? DespawnSlot(slot) : false;
}

bool SpawnPool::Despawn(const SpawnHandle& spawn, float seconds) {
  auto slot = SlotOf(spawn);
  if (!slot) return false;
  if (seconds <= 0.0f) return DespawnSlot(slot);
  // Asking twice keeps both entries: with due times 10.5 and 12.0 the first ends the spawn, and
  // DespawnSlot then removes the second.
  pending_.push_back({slot, spawn.generation(), Time::timeAsDouble() + seconds});
  return true;
}

bool SpawnPool::Despawn(GameObject& instance) {
  auto slot = SlotOf(instance);
  if (!slot || !slot->spawned) {
    Log::Warning("[Pool] " + poolName_ + " did not spawn " + instance.name() + "; not despawned");
    return false;
  }
  return DespawnSlot(slot);
}

void SpawnPool::Update() {
  if (pending_.empty()) return;
  const double now = Time::timeAsDouble();
  due_.clear();  // kept for its capacity
  // Due entries are moved out before any is run, because DespawnSlot erases from pending_ and a
  // listener may add to it. A delay added by a listener during this pass is looked at in the next
  // Update.
  std::erase_if(pending_, [&](const PendingDespawn& p) {
    if (p.due > now + kDueTolerance) return false;
    due_.push_back(p);
    return true;
  });
  for (const auto& p : due_) {
    auto slot = p.slot.lock();
    // Only the spawn the delay was asked for: a despawn (and respawn) since then cancels it.
    if (slot && slot->spawned && slot->generation == p.generation && slot->object) DespawnSlot(slot);
  }
  due_.clear();
}

SpawnHandle SpawnPool::CurrentSpawn(const GameObject& instance) const {
  auto slot = SlotOf(instance);
  return slot && slot->spawned ? SpawnHandle(slot, slot->generation) : SpawnHandle();
}

bool SpawnPool::IsSpawned(const GameObject& instance) const {
  auto slot = SlotOf(instance);
  return slot && slot->spawned;
}

// Walks all slots of all sub-pools, so the cost grows with the number of instances. A slot whose
// object is gone matches nothing.
std::shared_ptr<SpawnSlot> SpawnPool::SlotOf(const GameObject& instance) const {
  for (const auto& [key, subPool] : subPools_) {
    for (const auto& slot : subPool.slots) {
      if (slot->object.get() == &instance) return slot;
    }
  }
  return nullptr;
}

std::shared_ptr<SpawnSlot> SpawnPool::SlotOf(const SpawnHandle& spawn) const {
  // Checked first: it guarantees that the lock below succeeds and that the slot has an object to
  // look up.
  if (!spawn.IsSpawned()) return nullptr;
  auto slot = spawn.slot_.lock();
  // A handle from another pool names a slot this one does not hold.
  return SlotOf(*slot->object) == slot ? slot : nullptr;
}

// ---- counts -------------------------------------------------------------------------

int SpawnPool::Count(std::string_view templateKey, bool spawned) const {
  auto it = subPools_.find(templateKey);
  if (it == subPools_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.slots.begin(), it->second.slots.end(),
                                        [&](const auto& slot) { return slot->object && slot->spawned == spawned; }));
}

int SpawnPool::SpawnedCount(std::string_view templateKey) const { return Count(templateKey, true); }
int SpawnPool::DespawnedCount(std::string_view templateKey) const { return Count(templateKey, false); }

}  // namespace engine
