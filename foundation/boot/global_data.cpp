/*
 * Remembers kept objects by name; when another wakes under a name still held by a live object, one
 * of the two is destroyed at once.
 */
#include "foundation/boot/global_data.h"

namespace fighter {

void GlobalData::Awake() {
  engine::GameObject& self = gameObject();
  engine::GameObject::DontDestroyOnLoad(&self);
  auto cached = cache.find(self.name());
  if (cached != cache.end() && cached->second && cached->second.get() != &self) {
    if (self.name() == "!EventSystem") {
      engine::GameObject::DestroyImmediate(&self);
      // Returns before the cache is written, so it still points at the first event system.
      return;
    }
    engine::GameObject::DestroyImmediate(cached->second);
  }
  cache[self.name()] = self.self();
}

}  // namespace fighter
