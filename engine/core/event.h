#pragma once
// Callbacks as the game uses them: a single `Action` that may be absent, and
// a multicast `Event` list. Two actions are equal when they are copies of the
// same action, or bind the same receiver to the same member function, so
// removing a callback removes the registration equal to it.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/small_function.h"

namespace engine {

namespace detail {
inline std::uint64_t NextActionId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

template <class... T>
struct TypeList {};

// A member's parameters take an action's arguments when each is the argument itself or a const reference to it.
template <class Params, class Args>
inline constexpr bool kTakesArgs = false;
template <class... P, class... A>
requires(sizeof...(P) == sizeof...(A)) inline constexpr bool kTakesArgs<TypeList<P...>, TypeList<A...>> =
    ((std::is_same_v<P, A> || std::is_same_v<P, const std::remove_cvref_t<A>&>)&&...);
}  // namespace detail

template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): absent callback

  /// Wraps any callable; the copies of this action are equal to each other only.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Action>)
      Action(F f)  // NOLINT(google-explicit-constructor)
      : fn_(std::move(f)), id_(detail::NextActionId()) {}

  /// Binds a member function; equal to every other binding of the same receiver and member.
  template <class T>
  static Action Bind(T* receiver, void (T::*member)(Args...)) {
    return BindMember(receiver, member);
  }

  /// Binds a member that takes some arguments by const reference, so a handler need not copy them.
  template <class T, class... Params>
  requires(detail::kTakesArgs<detail::TypeList<Params...>, detail::TypeList<Args...>> &&
           !std::is_same_v<void (T::*)(Params...), void (T::*)(Args...)>) static Action
      Bind(T* receiver, void (T::*member)(Params...)) {
    return BindMember(receiver, member);
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

  friend bool operator==(const Action& a, const Action& b) {
    if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
    if (a.receiver_ != nullptr || b.receiver_ != nullptr) {
      return a.receiver_ == b.receiver_ && a.member_ == b.member_;
    }
    return a.id_ == b.id_;
  }

 private:
  template <class T, class Member>
  static Action BindMember(T* receiver, Member member) {
    Action action;
    action.fn_ = [receiver, member](Args... args) { (receiver->*member)(std::forward<Args>(args)...); };
    action.receiver_ = receiver;
    static_assert(sizeof(member) <= sizeof(action.member_));
    std::memcpy(action.member_.data(), &member, sizeof(member));
    return action;
  }

  SmallFunction<void(Args...)> fn_;  // a bound member or a small lambda is kept without the heap
  const void* receiver_ = nullptr;
  std::array<unsigned char, 16> member_{};
  std::uint64_t id_ = 0;
};

/// Invokes `action` when it is present.
template <class... Args, class... Given>
void SafeInvoke(const Action<Args...>& action, Given&&... args) {
  if (action) action(std::forward<Given>(args)...);
}

/// A multicast list. `Invoke` calls the registrations in order without copying
/// the list: a callback may add (the new one runs from the next call) or
/// remove (a removed one that has not run yet is skipped) while it runs.
template <class... Args>
class Event {
 public:
  using Callback = Action<Args...>;

  Event() = default;
  // Copies and moves take the registrations; connections stay with the original.
  Event(const Event& other) : slots_(other.LiveSlots()) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      auto copy = other.LiveSlots();
      Clear();
      for (auto& slot : copy) slots_.push_back(std::move(slot));
    }
    return *this;
  }
  Event(Event&& other) noexcept : slots_(other.LiveSlots()) { other.Clear(); }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      auto moved = other.LiveSlots();
      other.Clear();
      Clear();
      for (auto& slot : moved) slots_.push_back(std::move(slot));
    }
    return *this;
  }
  ~Event() {
    if (destroyedFlag_ != nullptr) *destroyedFlag_ = true;  // a callback ended the owner mid-invoke
  }

  void Add(Callback callback) {
    if (callback) slots_.push_back(Slot{std::move(callback), nextSlotId_++, false});
  }
  /// Adds `callback` and returns the connection that removes exactly this registration.
  [[nodiscard]] Connection Subscribe(Callback callback) {
    if (!callback) return {};
    const std::uint64_t id = nextSlotId_++;
    slots_.push_back(Slot{std::move(callback), id, false});
    if (!alive_) alive_ = std::make_shared<char>();
    return Connection(alive_, [this, id] { RemoveSlot(id); });
  }
  /// Removes the last registration equal to `callback`; nothing when none is.
  void Remove(const Callback& callback) {
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
      if (!it->removed && it->callback == callback) {
        Drop(std::next(it).base());
        return;
      }
    }
  }
  Event& operator+=(Callback callback) {
    Add(std::move(callback));
    return *this;
  }
  Event& operator-=(const Callback& callback) {
    Remove(callback);
    return *this;
  }

  void Clear() {
    if (invoking_ > 0) {
      for (auto& slot : slots_) slot.removed = true;
      dirty_ = true;
    } else {
      slots_.clear();
    }
  }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] std::size_t size() const { return slots_.size() - (dirty_ ? CountDead() : 0); }
  explicit operator bool() const { return !empty(); }

  /// Calls every registration in order. A callback that destroys the event
  /// itself (its owner went) ends the invoke after that callback.
  template <class... Given>
  void Invoke(Given&&... args) const {
    bool destroyed = false;
    bool* const outer = destroyedFlag_;
    destroyedFlag_ = &destroyed;
    ++invoking_;
    // A deque keeps its elements in place as registrations are added, and a
    // removed one is only marked, so the callback being called never moves under itself.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Slot& slot = slots_[i];
      if (slot.removed) continue;
      slot.callback(args...);
      if (destroyed) {
        if (outer != nullptr) *outer = true;
        return;  // nothing of this event may be touched now
      }
    }
    destroyedFlag_ = outer;
    if (--invoking_ == 0 && dirty_) {
      std::erase_if(slots_, [](const Slot& s) { return s.removed; });
      dirty_ = false;
    }
  }
  template <class... Given>
  void operator()(Given&&... args) const {
    Invoke(std::forward<Given>(args)...);
  }

 private:
  struct Slot {
    Callback callback;
    std::uint64_t id = 0;
    bool removed = false;  // during an invoke: skipped, and dropped when the invoke ends
  };
  using Slots = std::deque<Slot>;

  Slots LiveSlots() const {
    Slots live;
    for (const auto& slot : slots_) {
      if (!slot.removed) live.push_back(slot);
    }
    return live;
  }
  std::size_t CountDead() const {
    std::size_t dead = 0;
    for (const auto& slot : slots_) dead += slot.removed ? 1 : 0;
    return dead;
  }
  void Drop(typename Slots::iterator it) {
    if (invoking_ > 0) {
      it->removed = true;  // the running invoke may be inside this very callback
      dirty_ = true;
    } else {
      slots_.erase(it);
    }
  }
  void RemoveSlot(std::uint64_t id) {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if (it->id == id && !it->removed) {
        Drop(it);
        return;
      }
    }
  }

  mutable Slots slots_;
  mutable int invoking_ = 0;
  mutable bool dirty_ = false;
  mutable bool* destroyedFlag_ = nullptr;  // the innermost running invoke's, told when the event goes
  std::uint64_t nextSlotId_ = 1;
  std::shared_ptr<char> alive_;  // connections from Subscribe hold it weakly
};

}  // namespace engine
