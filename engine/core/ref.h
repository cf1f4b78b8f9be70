#pragma once
// Weak handles to engine objects. A handle to a destroyed object compares
// equal to none, so game code can hold references across frames safely.

#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                   // NOLINT(google-explicit-constructor): none
  Ref(const std::shared_ptr<T>& object) : ptr_(object) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.weak()) {}  // NOLINT

  /// The object, or nullptr when it is none or destroyed. Do not keep it past the frame.
  [[nodiscard]] T* get() const {
    T* object = ptr_.lock().get();
    return (object != nullptr && !object->IsDestroyed()) ? object : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  [[nodiscard]] const std::weak_ptr<T>& weak() const { return ptr_; }
  void reset() { ptr_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  template <class U>
  friend bool operator==(const Ref& a, const U* b) {
    return a.get() == b;
  }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
