#pragma once
// Lazy singleton component. `I()` returns the live instance: the one already
// held, else the first active one in the loaded scenes, else a new object
// "[@TypeName]" carrying a fresh T. The created object belongs to the current
// scene; a class that must outlive scene changes keeps itself alive.

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/framework/type_name.h"

namespace fighter {

template <class T>
class SingletonMono : public engine::Component {
 public:
  [[nodiscard]] static T& I() {
    if (T* held = singleton.get()) return *held;
    singleton = engine::Engine::Current().world().FindObjectOfType<T>();
    if (T* found = singleton.get()) return *found;
    auto object = engine::GameObject::Create("[@" + TypeName<T>() + "]");
    singleton = object->template AddComponent<T>();
    return *singleton.get();
  }
  /// The live instance without making one: the one held, else the first active one in the
  /// loaded scenes (held from then on); null when there is none.
  [[nodiscard]] static T* FindLive() {
    if (T* held = singleton.get()) return held;
    singleton = engine::Engine::Current().world().FindObjectOfType<T>();
    return singleton.get();
  }
  /// True while the held instance lives; never searches or creates.
  [[nodiscard]] static bool IsInstanceValid() { return static_cast<bool>(singleton); }

 protected:
  static inline engine::Ref<T> singleton;
};

}  // namespace fighter
