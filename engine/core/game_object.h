#pragma once
// A named object in a scene: tag, layer, active flag, transform and an
// ordered list of components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class World;

class GameObject : public Object, public std::enable_shared_from_this<GameObject> {
 public:
  /// Makes a new active object in the current scene of the running engine.
  static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);
  /// Ends the object (and its children) at the end of this frame.
  static void Destroy(const Ref<GameObject>& object);
  static void Destroy(GameObject* object);
  /// Ends the object (and its children) at once.
  static void DestroyImmediate(const Ref<GameObject>& object);
  static void DestroyImmediate(GameObject* object);
  /// Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  /// The first active object with this name, in load order.
  static Ref<GameObject> Find(std::string_view name);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

  explicit GameObject(std::string name);
  ~GameObject() override;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent up to the root (kept up to date, not walked).
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_ && !IsDestroyed(); }
  /// Runs OnEnable/OnDisable on the components below that change state.
  void SetActive(bool active);

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Ref<GameObject> self() { return Ref<GameObject>(shared_from_this()); }
  /// Build index of the scene that owns the object; -1 when it survives loads.
  [[nodiscard]] int sceneIndex() const { return sceneIndex_; }

  /// Adds a component: its Awake runs at once, and OnEnable if the object is active.
  template <class T, class... A>
  Ref<T> AddComponent(A&&... args) {
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    AttachComponent(component);
    return Ref<T>(component);
  }
  /// The first component of type T (subclasses count), or none.
  template <class T>
  [[nodiscard]] Ref<T> GetComponent() const {
    for (const auto& c : components_) {
      if (auto typed = std::dynamic_pointer_cast<T>(c); typed && !c->IsDestroyed()) return Ref<T>(typed);
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& c : components_) {
      if (auto typed = std::dynamic_pointer_cast<T>(c); typed && !c->IsDestroyed()) found.emplace_back(typed);
    }
    return found;
  }
  /// This object's component or the first one below, depth first.
  template <class T>
  [[nodiscard]] Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto own = GetComponent<T>()) return own;
    for (GameObject* child : transform_.children()) {
      if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <class T>
  [[nodiscard]] Ref<T> GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->transform_.parent_) {
      if (auto found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  /// Destroys one component at the end of the frame.
  static void DestroyComponent(Component* component);

  [[nodiscard]] const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void AttachComponent(const std::shared_ptr<Component>& component);
  // Recomputes activeInHierarchy from activeSelf and the parent's; on a change, every object
  // below whose activity follows is marked first, then OnEnable/OnDisable run, parents first.
  void RefreshActive();
  void MarkActive(bool active);
  void NotifyActive(bool active);
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : GetComponents<T>()) found.push_back(c);
    for (GameObject* child : transform_.children()) child->CollectInChildren<T>(found, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool activityChanged_ = false;  // marked by MarkActive, its callbacks not yet run
  World* world_ = nullptr;
  std::uint64_t order_ = 0;  // creation order in the world (load order)
  int sceneIndex_ = 0;
  bool pendingDestroy_ = false;
  Transform transform_{*this};
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
