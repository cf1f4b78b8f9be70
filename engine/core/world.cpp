/*
 * Owns the game objects and drives their components through a frame. Adding a component numbers
 * it, files it in the lists its class needs, and then runs Awake and, if its owner is active,
 * OnEnable. The frame passes walk those lists by index, because the callbacks they run can add,
 * disable or destroy components in the middle of a pass. Destruction runs the callbacks and marks
 * the victim, but its memory moves to the graveyard, which keeps the raw pointers in the lists
 * valid. FlushDestroyed then purges the lists before it empties the graveyard, and that order must
 * hold.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

// Whether the class of `component` overrides `method`, a virtual member of Component: the
// entries of the two virtual tables are compared (the Itanium C++ ABI of gcc and clang, where
// a pointer to a virtual member holds one plus its table offset). Elsewhere every component
// is taken to override it, which is slower and still right.
template <class Method>
bool Overrides(const Component& component, Method method) {
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__i386__))
  struct MemberPointer {
    std::uintptr_t pointer;
    std::ptrdiff_t adjust;
  };
  static_assert(sizeof(Method) == sizeof(MemberPointer));
  MemberPointer bits{};
  std::memcpy(&bits, &method, sizeof bits);
  // A clear low bit means this is not a virtual table offset, so there is nothing to compare and
  // the answer falls back to true.
  if ((bits.pointer & 1u) == 0) return true;
  // A byte offset into the table: a stored 17 gives 16, the third entry where pointers take 8
  // bytes.
  const std::size_t offset = bits.pointer - 1;
  const auto entry = [offset](const Component& c) {
    const char* table = nullptr;
    std::memcpy(&table, static_cast<const void*>(&c), sizeof table);
    const void* function = nullptr;
    std::memcpy(&function, table + offset, sizeof function);
    return function;
  };
  static const Component* const plain = new Component();  // never freed: read by every world
  // A class that doesn't override the method inherits Component's own entry, so equal entries mean
  // no override.
  return entry(component) != entry(*plain);
#else
  (void)component;
  (void)method;
  return true;
#endif
}

}  // namespace

// Runs while the members still exist, since OnDisable and OnDestroy handlers may call back into
// this world.
World::~World() { DestroyAll(); }

// A parent's scene wins over sceneIndex: with a parent in scene 2, passing 0 still gives 2. The
// world link, number and scene are set before SetParent, which refreshes the active state.
Ref<GameObject> World::CreateObject(std::string name, Transform* parent, int sceneIndex) {
  auto object = std::make_shared<GameObject>(std::move(name));
  object->world_ = this;
  object->order_ = nextObjectOrder_++;
  object->sceneIndex_ = parent ? parent->gameObject().sceneIndex_ : sceneIndex;
  objects_.push_back(object);
  if (parent != nullptr) object->transform().SetParent(parent);
  return Ref<GameObject>(object);
}

// All filing is done before Awake. If Awake adds another component, that one gets a higher number
// and lands behind this one, so the lists stay in creation order. It also means that a
// ComponentsOf call from Awake can resize kinds_ without upsetting the loop over it.
void World::OnComponentAdded(const std::shared_ptr<Component>& component) {
  Component* c = component.get();
  c->order_ = nextOrder_++;
  components_.push_back(c);
  if (Overrides(*c, &Component::Update)) updates_.push_back(c);
  if (Overrides(*c, &Component::LateUpdate)) lateUpdates_.push_back(c);
  for (Kind& kind : kinds_) {
    if (kind.matches != nullptr && kind.matches(*c)) InsertInLoadOrder(kind.members, c);
  }
  c->Awake();
  // Awake may have destroyed the component or deactivated its owner, so both are checked again
  // here.
  if (!c->IsDestroyed() && c->owner_->activeInHierarchy()) EnableComponent(*c);
}

std::size_t World::NewKindId() {
  static std::size_t next = 0;  // a number per component type, the same for every world
  return next++;
}

void World::AddKind(std::size_t kind, bool (*matches)(const Component&)) {
  Kind& k = kinds_[kind];
  k.matches = matches;
  k.members.clear();
  // components_ still holds those destroyed earlier in this frame, so they are filtered out here.
  for (Component* c : components_) {
    if (!c->IsDestroyed() && matches(*c)) InsertInLoadOrder(k.members, c);
  }
}

// Load order: the owner's creation, then the component's; components are added in creation
// order, so inserting is nearly always appending.
void World::InsertInLoadOrder(std::vector<Component*>& list, Component* component) {
  // The owner's number decides first: component 9 of object 1 goes before component 4 of object 2.
  const auto before = [](const Component* a, const Component* b) {
    if (a->owner_->order_ != b->owner_->order_) return a->owner_->order_ < b->owner_->order_;
    return a->order_ < b->order_;
  };
  list.insert(std::upper_bound(list.begin(), list.end(), component, before), component);
}

// enableCalled_ pairs every OnEnable with one OnDisable, and it is set before the callback so that
// a nested call returns at once. startQueued_ keeps a component that is switched off and on before
// its Start from being queued twice.
void World::EnableComponent(Component& component) {
  if (!component.enabled_ || component.enableCalled_ || component.IsDestroyed()) return;
  component.enableCalled_ = true;
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    starts_.push_back(&component);
  }
  component.OnEnable();
}

// Routines are stopped even if OnEnable never ran. The flag is cleared before OnDisable, so a
// nested call can't run the callback again.
void World::DisableComponent(Component& component, bool endRoutines) {
  if (endRoutines) component.StopAllCoroutines();
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  component.OnDisable();
}

// Marks and queues the object, which stays in the world until FlushDestroyed; asking again before
// then does nothing.
void World::Destroy(GameObject* object) {
  if (object == nullptr || object->IsDestroyed() || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  pendingObjects_.push_back(object);
}

void World::DestroyImmediate(GameObject* object) { DestroyNow(object); }

// There is no pending mark here, so a component can be queued twice; FlushDestroyed skips the
// second entry because it is already destroyed by then.
void World::DestroyComponent(Component* component) {
  if (component == nullptr || component->IsDestroyed()) return;
  pendingComponents_.push_back(component);
}

// Takes the children first, depth first, then the object's own components, then its parent link.
// Callbacks therefore still see the object attached to its parent.
void World::DestroyNow(GameObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  // Each child leaves this list as it goes, so the walk stays at an index that is refilled.
  auto& children = object->transform_.children_;
  for (std::size_t i = 0; i < children.size();) {
    GameObject* child = children[i];
    DestroyNow(child);
    if (i < children.size() && children[i] == child) ++i;  // still listed: step past it
  }

  // Index loops: OnDisable and OnDestroy may add components, which are ended too.
  auto& components = object->components_;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!components[i]->IsDestroyed()) DisableComponent(*components[i]);
  }
  // A second loop, so the components are disabled before the first OnDestroy runs.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A copy of the pointer, not a reference: OnDestroy may add a component and make the vector
    // reallocate.
    const std::shared_ptr<Component> component = components[i];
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
      // The slot is emptied, not erased, so the other objects keep their index; walks skip empty
      // slots until FlushDestroyed removes them.
      slot.reset();
      break;
    }
  }
  compactNeeded_ = true;
}

// Roots are gathered first, since callbacks may create objects and reallocate objects_. The scene
// is compared on roots alone; descendants go with their root whatever index they carry.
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
  updates_.clear();
  lateUpdates_.clear();
  starts_.clear();
  for (Kind& kind : kinds_) kind.members.clear();
  pendingObjects_.clear();
  pendingComponents_.clear();
  // Last, after the lists of raw pointers have been emptied.
  graveyard_.clear();
}

void World::RunStarts() {
  // Those queued before this pass, in creation order; Starts that enable others queue them for
  // the next frame's pass, as a component added during this one.
  const std::size_t count = starts_.size();
  std::sort(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(count),
            [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  // The size is tested again on each step because a Start may shrink the list, for example through
  // DestroyAll.
  for (std::size_t i = 0; i < count && i < starts_.size(); ++i) {
    Component* component = starts_[i];
    // Cleared before the test below, so that EnableComponent can queue a skipped component again.
    component->startQueued_ = false;
    if (component->started_ || !component->isActiveAndEnabled()) continue;  // queued again when enabled
    component->started_ = true;
    component->Start();
  }
  // Removes just this pass's entries: with 3 at the beginning and 2 queued meanwhile, those 2
  // remain for the next pass.
  starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(std::min(count, starts_.size())));
}

// The count is fixed up front, so components added by an Update wait for the next pass. One whose
// Start hasn't run is skipped.
void World::RunUpdates() {
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count && i < updates_.size(); ++i) {
    Component* component = updates_[i];
    if (component->started_ && component->isActiveAndEnabled()) component->Update();
  }
}

void World::RunLateUpdates() {
  const std::size_t count = lateUpdates_.size();
  for (std::size_t i = 0; i < count && i < lateUpdates_.size(); ++i) {
    Component* component = lateUpdates_[i];
    if (component->started_ && component->isActiveAndEnabled()) component->LateUpdate();
  }
}

void World::FlushDestroyed() {
  // Destroying may queue more (OnDestroy destroying others): loop until calm.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The batch moves to a list of its own, so callbacks that queue more don't grow the vector
    // being walked.
    destroyingObjects_.swap(pendingObjects_);
    pendingObjects_.clear();
    for (GameObject* object : destroyingObjects_) DestroyNow(object);
    destroyingObjects_.clear();
    destroyingComponents_.swap(pendingComponents_);
    pendingComponents_.clear();
    for (Component* component : destroyingComponents_) {
      // Queued twice, or already gone together with its owner.
      if (component->IsDestroyed()) continue;
      DisableComponent(*component);
      component->OnDestroy();
      routines_.StopAllOf(component);
      component->destroyed_ = true;
      auto& list = component->owner_->components_;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
          // The graveyard takes a share before the owner's list lets go; otherwise the raw pointer
          // could dangle in the lists below.
          graveyard_.push_back(*it);
          list.erase(it);
          break;
        }
      }
      compactNeeded_ = true;
    }
    destroyingComponents_.clear();
  }
  // Must come before the graveyard is emptied, because dropping destroyed components reads their
  // flag through the raw pointers.
  if (compactNeeded_) {
    std::erase_if(objects_, [](const auto& o) { return !o; });
    DropDestroyedFromLists();
    compactNeeded_ = false;
  }
  graveyard_.clear();
}

void World::DropDestroyedFromLists() {
  const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
  std::erase_if(components_, destroyed);
  std::erase_if(updates_, destroyed);
  std::erase_if(lateUpdates_, destroyed);
  std::erase_if(starts_, destroyed);
  for (Kind& kind : kinds_) std::erase_if(kind.members, destroyed);
}

// Broadcasts are rare and their handlers may end anything: each component is held by a weak handle.
void World::BroadcastPause(bool paused) {
  std::vector<std::weak_ptr<Component>> all;
  all.reserve(components_.size());
  for (Component* c : components_) all.push_back(c->weak_from_this());
  for (const auto& weak : all) {
    if (auto c = weak.lock(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void World::BroadcastQuit() {
  // A snapshot, so components added by a handler are not called, and one freed meanwhile fails to
  // lock.
  std::vector<std::weak_ptr<Component>> all;
  all.reserve(components_.size());
  for (Component* c : components_) all.push_back(c->weak_from_this());
  for (const auto& weak : all) {
    if (auto c = weak.lock(); c && c->isActiveAndEnabled()) c->OnApplicationQuit();
  }
}

// The earliest created active match wins when names repeat; inactive objects are not found.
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

// Inactive objects count, and so do those waiting in the destroy queue.
std::size_t World::objectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->IsDestroyed(); }));
}

}  // namespace engine
