#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  World& world = Engine::Current().world();
  return world.CreateObject(std::move(name), parent, world.currentSceneIndex());
}

void GameObject::Destroy(const Ref<GameObject>& object) { Destroy(object.get()); }
void GameObject::Destroy(GameObject* object) {
  if (object != nullptr) Engine::Current().world().Destroy(object);
}
void GameObject::DestroyImmediate(const Ref<GameObject>& object) { DestroyImmediate(object.get()); }
void GameObject::DestroyImmediate(GameObject* object) {
  if (object != nullptr) Engine::Current().world().DestroyImmediate(object);
}
void GameObject::DestroyComponent(Component* component) {
  if (component != nullptr) Engine::Current().world().DestroyComponent(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  GameObject* root = object;
  while (root->transform_.parent_ != nullptr) root = root->transform_.parent_;
  if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name());
  // The whole tree follows its root.
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->sceneIndex_ = -1;
    for (GameObject* child : o->transform_.children_) stack.push_back(child);
  }
}

Ref<GameObject> GameObject::Find(std::string_view name) { return Engine::Current().world().Find(name); }

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
  auto all = Engine::Current().world().FindWithTag(tag);
  return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Engine::Current().world().FindWithTag(tag);
}

bool GameObject::activeInHierarchy() const {
  if (!activeSelf_ || IsDestroyed()) return false;
  return transform_.parent_ == nullptr || transform_.parent_->activeInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
  const bool now = activeInHierarchy();
  if (now == wasActive) return;
  const auto components = components_;
  for (const auto& component : components) {
    if (now) {
      World::EnableComponent(*component);
    } else {
      World::DisableComponent(*component);
    }
  }
  const auto children = transform_.children_;
  for (GameObject* child : children) {
    if (child->activeSelf_) child->PropagateActive(wasActive);
  }
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
  component->owner_ = this;
  components_.push_back(component);
  Engine::Current().world().OnComponentAdded(component);
}

}  // namespace engine
