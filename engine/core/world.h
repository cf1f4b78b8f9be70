#pragma once
// Every live game object in load order, and the per-frame walk over their
// components: Start of new ones, Update, LateUpdate, deferred destruction.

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
  static void EnableComponent(Component& component);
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
  [[nodiscard]] Ref<GameObject> Find(std::string_view name) const;
  [[nodiscard]] std::vector<Ref<GameObject>> FindWithTag(std::string_view tag) const;
  [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  [[nodiscard]] std::size_t objectCount() const;

  [[nodiscard]] RoutineScheduler& routines() { return routines_; }
  [[nodiscard]] int currentSceneIndex() const { return currentScene_; }
  void SetCurrentSceneIndex(int index) { currentScene_ = index; }

 private:
  void DestroyNow(GameObject* object);
  std::vector<std::shared_ptr<GameObject>> objects_;  // load order
  std::vector<std::weak_ptr<Component>> components_;  // creation order
  std::vector<std::shared_ptr<Object>> graveyard_;    // freed after the frame
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  RoutineScheduler routines_;
  int currentScene_ = 0;
  bool compactNeeded_ = false;
};

}  // namespace engine
