#pragma once
// A copyable callable like std::function, with room inside it for the
// callables the engine's per-frame code makes (a lambda holding a handle or
// two and a few numbers), so making, copying and calling one allocates
// nothing. std::function keeps only 16 bytes in place; a lambda holding a
// weak handle already needs the heap there. A callable larger than
// `Capacity` still works: it lives on the heap, as with std::function.
//
//   engine::SmallFunction<void(float)> set = [handle, from, to](float k) { ... };
//   if (set) set(0.5f);

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 48>
class SmallFunction;

template <class R, class... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
 public:
  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): an absent callable

  // Takes any callable, as std::function does; the constraint keeps copies and moves off it.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, SmallFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...> &&
           std::is_copy_constructible_v<std::decay_t<F>>)
      SmallFunction(F&& f) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
    using Stored = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
      if (f == nullptr) return;
    }
    if constexpr (kInline<Stored>) {
      ::new (static_cast<void*>(buffer_)) Stored(std::forward<F>(f));
      ops_ = &kInlineOps<Stored>;
    } else {
      *reinterpret_cast<Stored**>(buffer_) = new Stored(std::forward<F>(f));
      ops_ = &kHeapOps<Stored>;
    }
  }

  SmallFunction(const SmallFunction& other) : ops_(other.ops_) {
    if (ops_ != nullptr) ops_->copy(buffer_, other.buffer_);
  }
  SmallFunction(SmallFunction&& other) noexcept : ops_(other.ops_) {
    if (ops_ != nullptr) {
      ops_->move(buffer_, other.buffer_);
      other.ops_ = nullptr;
    }
  }
  SmallFunction& operator=(const SmallFunction& other) {
    if (this != &other) {
      SmallFunction copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      if (other.ops_ != nullptr) {
        other.ops_->move(buffer_, other.buffer_);
        ops_ = std::exchange(other.ops_, nullptr);
      }
    }
    return *this;
  }
  SmallFunction& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ~SmallFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  R operator()(Args... args) const { return ops_->invoke(buffer_, std::forward<Args>(args)...); }

  /// True when a callable of type F is kept inside, without the heap.
  template <class F>
  static constexpr bool kInline = sizeof(F) <= Capacity &&
                                  alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

 private:
  struct Ops {
    R (*invoke)(const unsigned char* self, Args&&... args);
    void (*copy)(unsigned char* to, const unsigned char* from);
    void (*move)(unsigned char* to, unsigned char* from) noexcept;  // leaves `from` destroyed
    void (*destroy)(unsigned char* self) noexcept;
  };

  // The call is const, as std::function's is, while the callable it holds may change itself.
  template <class F>
  static F& Inline(const unsigned char* self) {
    return *std::launder(reinterpret_cast<F*>(const_cast<unsigned char*>(self)));
  }
  template <class F>
  static F*& Heap(const unsigned char* self) {
    return *std::launder(reinterpret_cast<F**>(const_cast<unsigned char*>(self)));
  }

  template <class F>
  static constexpr Ops kInlineOps{
      [](const unsigned char* self, Args&&... args) -> R {
        return static_cast<R>(Inline<F>(self)(std::forward<Args>(args)...));
      },
      [](unsigned char* to, const unsigned char* from) { ::new (static_cast<void*>(to)) F(Inline<F>(from)); },
      [](unsigned char* to, unsigned char* from) noexcept {
        ::new (static_cast<void*>(to)) F(std::move(Inline<F>(from)));
        Inline<F>(from).~F();
      },
      [](unsigned char* self) noexcept { Inline<F>(self).~F(); },
  };
  template <class F>
  static constexpr Ops kHeapOps{
      [](const unsigned char* self, Args&&... args) -> R {
        return static_cast<R>((*Heap<F>(self))(std::forward<Args>(args)...));
      },
      [](unsigned char* to, const unsigned char* from) { *reinterpret_cast<F**>(to) = new F(*Heap<F>(from)); },
      [](unsigned char* to, unsigned char* from) noexcept { *reinterpret_cast<F**>(to) = Heap<F>(from); },
      [](unsigned char* self) noexcept { delete Heap<F>(self); },
  };

  void Reset() {
    if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(buffer_);
  }

  alignas(std::max_align_t) unsigned char buffer_[Capacity]{};
  const Ops* ops_ = nullptr;
};

}  // namespace engine
