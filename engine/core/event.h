#pragma once
// Callbacks as the game uses them: a single `Action` that may be absent, and
// a multicast `Event` list. Two actions are equal when they are copies of the
// same action, or bind the same receiver to the same member function, so
// removing a callback removes the registration equal to it.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
inline std::uint64_t NextActionId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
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
    Action action;
    action.fn_ = [receiver, member](Args... args) { (receiver->*member)(std::forward<Args>(args)...); };
    action.receiver_ = receiver;
    static_assert(sizeof(member) <= sizeof(action.member_));
    std::memcpy(action.member_.data(), &member, sizeof(member));
    return action;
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
  std::function<void(Args...)> fn_;
  const void* receiver_ = nullptr;
  std::array<unsigned char, 16> member_{};
  std::uint64_t id_ = 0;
};

/// Invokes `action` when it is present.
template <class... Args, class... Given>
void SafeInvoke(const Action<Args...>& action, Given&&... args) {
  if (action) action(std::forward<Given>(args)...);
}

template <class... Args>
class Event {
 public:
  using Callback = Action<Args...>;

  void Add(Callback callback) {
    if (callback) callbacks_.push_back(std::move(callback));
  }
  /// Removes the last registration equal to `callback`; nothing when none is.
  void Remove(const Callback& callback) {
    for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
      if (*it == callback) {
        callbacks_.erase(std::next(it).base());
        return;
      }
    }
  }
  Event& operator+=(Callback callback) { Add(std::move(callback)); return *this; }
  Event& operator-=(const Callback& callback) { Remove(callback); return *this; }

  void Clear() { callbacks_.clear(); }
  [[nodiscard]] bool empty() const { return callbacks_.empty(); }
  [[nodiscard]] std::size_t size() const { return callbacks_.size(); }
  explicit operator bool() const { return !callbacks_.empty(); }

  /// Calls every registration in order; a callback may change the list safely.
  template <class... Given>
  void Invoke(Given&&... args) const {
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback(args...);
  }
  template <class... Given>
  void operator()(Given&&... args) const { Invoke(std::forward<Given>(args)...); }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace engine
