#pragma once
// Base of every behaviour attached to a game object.
//
// Lifecycle, as the frame loop runs it:
//   Awake      when the component is added
//   OnEnable   when added to an active object, and on every re-activation
//   Start      once, before the first Update
//   Update     every frame, in creation order
//   LateUpdate every frame, after routines and tweens
//   OnDisable  on deactivation (its routines end) and before destruction
//   OnDestroy  when destroyed
// OnApplicationPause / OnApplicationQuit come from the platform.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object, public std::enable_shared_from_this<Component> {
 public:
  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const std::string& name() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object active in the hierarchy.
  [[nodiscard]] bool isActiveAndEnabled() const;

  /// A weak handle to this component.
  template <class Self = Component>
  [[nodiscard]] Ref<Self> self() {
    return Ref<Self>(std::dynamic_pointer_cast<Self>(shared_from_this()));
  }

  // ---- routines: owned by this component, they end with it
  /// Runs `routine` to its first wait and returns its handle; refused (empty handle) when inactive.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& routine);
  /// Stops every routine started with this name.
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // ---- frame callbacks (overridden by behaviours)
 protected:
  friend class World;
  friend class GameObject;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  GameObject* owner_ = nullptr;
  std::uint64_t order_ = 0;  // creation order in the world, for Start
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;   // on the world's list of Starts to run
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
};

}  // namespace engine
