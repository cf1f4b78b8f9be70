#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

World::~World() { DestroyAll(); }

Ref<GameObject> World::CreateObject(std::string name, Transform* parent, int sceneIndex) {
  auto object = std::make_shared<GameObject>(std::move(name));
  object->sceneIndex_ = parent ? parent->gameObject().sceneIndex_ : sceneIndex;
  objects_.push_back(object);
  if (parent != nullptr) object->transform().SetParent(parent);
  return Ref<GameObject>(object);
}

void World::OnComponentAdded(const std::shared_ptr<Component>& component) {
  components_.push_back(component);
  component->Awake();
  if (!component->IsDestroyed() && component->owner_->activeInHierarchy()) EnableComponent(*component);
}

void World::EnableComponent(Component& component) {
  if (!component.enabled_ || component.enableCalled_ || component.IsDestroyed()) return;
  component.enableCalled_ = true;
  component.OnEnable();
}

void World::DisableComponent(Component& component, bool endRoutines) {
  if (endRoutines) component.StopAllCoroutines();
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  component.OnDisable();
}

void World::Destroy(GameObject* object) {
  if (object == nullptr || object->IsDestroyed() || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  pendingObjects_.push_back(object);
}

void World::DestroyImmediate(GameObject* object) { DestroyNow(object); }

void World::DestroyComponent(Component* component) {
  if (component == nullptr || component->IsDestroyed()) return;
  pendingComponents_.push_back(component);
}

void World::DestroyNow(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  const auto children = object->transform_.children_;
  for (GameObject* child : children) DestroyNow(child);

  const auto components = object->components_;
  for (const auto& component : components) {
    if (component->IsDestroyed()) continue;
    DisableComponent(*component);
  }
  for (const auto& component : components) {
    if (component->IsDestroyed()) continue;
    component->OnDestroy();
    routines_.StopAllOf(component.get());
    component->destroyed_ = true;
    graveyard_.push_back(component);
  }
  if (object->transform_.parent_ != nullptr) {
    auto& siblings = object->transform_.parent_->transform_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    object->transform_.parent_ = nullptr;
  }
  object->destroyed_ = true;
  for (auto& slot : objects_) {
    if (slot.get() == object) {
      graveyard_.push_back(slot);
      slot.reset();
      break;
    }
  }
  compactNeeded_ = true;
}

void World::UnloadScene(int sceneIndex) {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object && !object->IsDestroyed() && object->transform_.parent_ == nullptr &&
        object->sceneIndex_ == sceneIndex) {
      roots.push_back(object.get());
    }
  }
  for (GameObject* root : roots) DestroyNow(root);
}

void World::DestroyAll() {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object && !object->IsDestroyed() && object->transform_.parent_ == nullptr) roots.push_back(object.get());
  }
  for (GameObject* root : roots) DestroyNow(root);
  routines_.StopAll();
  objects_.clear();
  components_.clear();
  pendingObjects_.clear();
  pendingComponents_.clear();
  graveyard_.clear();
}

void World::RunStarts() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    auto component = components_[i].lock();
    if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
    component->started_ = true;
    component->Start();
  }
}

void World::RunUpdates() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    auto component = components_[i].lock();
    if (component && component->started_ && component->isActiveAndEnabled()) component->Update();
  }
}

void World::RunLateUpdates() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    auto component = components_[i].lock();
    if (component && component->started_ && component->isActiveAndEnabled()) component->LateUpdate();
  }
}

void World::FlushDestroyed() {
  // Destroying may queue more (OnDestroy destroying others): loop until calm.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (GameObject* object : objects) DestroyNow(object);
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Component* component : components) {
      if (component->IsDestroyed()) continue;
      DisableComponent(*component);
      component->OnDestroy();
      routines_.StopAllOf(component);
      component->destroyed_ = true;
      auto& list = component->owner_->components_;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
          graveyard_.push_back(*it);
          list.erase(it);
          break;
        }
      }
      compactNeeded_ = true;
    }
  }
  if (compactNeeded_) {
    std::erase_if(objects_, [](const auto& o) { return !o; });
    std::erase_if(components_, [](const auto& c) { return c.expired() || c.lock()->IsDestroyed(); });
    compactNeeded_ = false;
  }
  graveyard_.clear();
}

void World::BroadcastPause(bool paused) {
  for (auto& weak : std::vector(components_)) {
    if (auto c = weak.lock(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void World::BroadcastQuit() {
  for (auto& weak : std::vector(components_)) {
    if (auto c = weak.lock(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
  }
}

Ref<GameObject> World::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object && object->activeInHierarchy() && object->name() == name) return Ref<GameObject>(object);
  }
  return nullptr;
}

std::vector<Ref<GameObject>> World::FindWithTag(std::string_view tag) const {
  std::vector<Ref<GameObject>> found;
  for (const auto& object : objects_) {
    if (object && object->activeInHierarchy() && object->tag() == tag) found.emplace_back(object);
  }
  return found;
}

std::size_t World::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->IsDestroyed(); }));
}

}  // namespace engine
