#pragma once
// Every live game object in load order, and the per-frame walk over their
// components: Start of new ones, Update, LateUpdate, deferred destruction.
//
// The passes walk lists, never the whole world: a component goes on the Update
// list and the LateUpdate list when it is added, only if its class overrides
// that step; it goes on the Start list each time it is enabled before it has
// started. Destroyed components leave the lists at the end of the frame.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

class World {
 public:
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Ref<GameObject> CreateObject(std::string name, Transform* parent, int sceneIndex);
  void Destroy(GameObject* object);           // end of frame
  void DestroyImmediate(GameObject* object);  // now
  void DestroyComponent(Component* component);
  /// Destroys every root object of the given scene at once (scene unload).
  void UnloadScene(int sceneIndex);
  void DestroyAll();

  // ---- frame steps, called by the engine in this order
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroyed();
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // ---- lifecycle hooks used by GameObject and Component
  void OnComponentAdded(const std::shared_ptr<Component>& component);
  /// Runs OnEnable (once until the next OnDisable); a component not yet started waits for its Start.
  void EnableComponent(Component& component);
  static void DisableComponent(Component& component, bool endRoutines = true);

  // ---- queries
  template <class T>
  [[nodiscard]] Ref<T> FindObjectOfType(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!object || object->IsDestroyed()) continue;
      if (!includeInactive && !object->activeInHierarchy()) continue;
      for (const auto& component : object->components()) {
        if (component->IsDestroyed() || (!includeInactive && !component->enabled())) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(component)) return Ref<T>(typed);
      }
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> FindObjectsOfType() const {
    std::vector<Ref<T>> found;
    for (const auto& object : objects_) {
      if (!object || object->IsDestroyed() || !object->activeInHierarchy()) continue;
      for (const auto& component : object->components()) {
        if (component->IsDestroyed() || !component->enabled()) continue;
        if (auto typed = std::dynamic_pointer_cast<T>(component)) found.emplace_back(typed);
      }
    }
    return found;
  }
  /// Every live component of type T (subclasses count), in load order (objects in creation order,
  /// each object's components in its order), active or not; destroyed ones are skipped by the
  /// caller until the end of the frame drops them. The first call for a type gathers them once;
  /// from then on the list is kept as components come and go, so a pass never walks the world.
  /// T must derive from Component without virtual inheritance.
  template <class T>
  [[nodiscard]] const std::vector<Component*>& ComponentsOf() {
    static const std::size_t kind = NewKindId();
    if (kinds_.size() <= kind) kinds_.resize(kind + 1);
    if (kinds_[kind].matches == nullptr) {
      AddKind(kind, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    return kinds_[kind].members;
  }
  [[nodiscard]] Ref<GameObject> Find(std::string_view name) const;
  [[nodiscard]] std::vector<Ref<GameObject>> FindWithTag(std::string_view tag) const;
  [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  [[nodiscard]] std::size_t objectCount() const;

  [[nodiscard]] RoutineScheduler& routines() { return routines_; }
  [[nodiscard]] int currentSceneIndex() const { return currentScene_; }
  void SetCurrentSceneIndex(int index) { currentScene_ = index; }

 private:
  struct Kind {
    bool (*matches)(const Component&) = nullptr;
    std::vector<Component*> members;  // load order
  };
  static std::size_t NewKindId();
  void AddKind(std::size_t kind, bool (*matches)(const Component&));
  static void InsertInLoadOrder(std::vector<Component*>& list, Component* component);
  void DestroyNow(GameObject* object);
  void DropDestroyedFromLists();
  std::vector<std::shared_ptr<GameObject>> objects_;  // load order
  // Every component alive, in creation order; a destroyed one stays (in the graveyard) until the
  // end of the frame, so the raw pointers here never dangle.
  std::vector<Component*> components_;
  std::vector<Component*> updates_;                 // creation order; their class overrides Update
  std::vector<Component*> lateUpdates_;             // creation order; their class overrides LateUpdate
  std::vector<Component*> starts_;                  // enabled, not yet started
  std::vector<Kind> kinds_;                         // by kind id; those asked for so far
  std::uint64_t nextOrder_ = 0;                     // components' creation order
  std::uint64_t nextObjectOrder_ = 0;               // objects' creation order
  std::vector<std::shared_ptr<Object>> graveyard_;  // freed after the frame
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  std::vector<GameObject*> destroyingObjects_;    // scratch of FlushDestroyed, kept for its capacity
  std::vector<Component*> destroyingComponents_;  // scratch of FlushDestroyed
  RoutineScheduler routines_;
  int currentScene_ = 0;
  bool compactNeeded_ = false;
};

}  // namespace engine
