/*
 * Passes creation, lookup and destruction on to the current engine's world, and keeps each
 * object's active state in step with its ancestors. A change of activity takes two passes:
 * MarkActive writes the new state through the affected subtree, then NotifyActive enables or
 * disables the components, so the first callback already sees the whole subtree updated.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
  World& world = Engine::Current().world();
  return world.CreateObject(std::move(name), parent, world.currentSceneIndex());
}

void GameObject::Destroy(const Ref<GameObject>& object) { Destroy(object.get()); }
void GameObject::Destroy(GameObject* object) {
  // Null returns before Current() is asked, so it needs no running engine.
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
  // A child is not refused: after the warning its root and the whole tree are marked all the same.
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

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const GameObject* parent = transform_.parent_;
  // Under an inactive parent, SetActive(true) only stores activeSelf_; the result stays false and
  // no callback runs until the parent is activated.
  const bool now = activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  MarkActive(now);
  NotifyActive(now);
}

void GameObject::MarkActive(bool active) {
  activeInHierarchy_ = active;
  activityChanged_ = true;
  for (GameObject* child : transform_.children_) {
    // A child switched off by its own flag is inactive already, and so is everything below it, so
    // its subtree is skipped.
    if (child->activeSelf_ && child->activeInHierarchy_ != active) child->MarkActive(active);
  }
}

void GameObject::NotifyActive(bool active) {
  if (!activityChanged_) return;  // a callback changed it again and has run its own
  activityChanged_ = false;
  // Index loops: a callback may add components or children.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
    // Refers to the component, not to its slot, so it stays good if a callback adds components and
    // the vector reallocates.
    Component& component = *components_[i];
    if (active) {
      world_->EnableComponent(component);
    } else {
      World::DisableComponent(component);
    }
  }
  // Children that MarkActive skipped have no pending change and return at once.
  for (std::size_t i = 0; i < transform_.children_.size(); ++i) transform_.children_[i]->NotifyActive(active);
}

void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
  // The owner is set before the world hears of the component, so it can be reached from there.
  component->owner_ = this;
  components_.push_back(component);
  world_->OnComponentAdded(component);
}

}  // namespace engine
