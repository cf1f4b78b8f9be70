#pragma once
// Singleton component registered by its own creation: the first live
// instance is `I()`; later ones are neither registered nor destroyed.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace fighter {

template <class T>
class ManualSingletonMono : public engine::Component {
 public:
  /// The registered instance, or nullptr; never searches or creates.
  [[nodiscard]] static T* I() { return instance.get(); }

 protected:
  void Awake() override {
    if (!instance) instance = this->template self<T>();
  }
  void OnDestroy() override {
    if (instance.get() == this) instance.reset();
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace fighter
