#pragma once
// The adapters that listen to a network's static events list their handlers
// once and run that list both ways: on when they start, off when they go, so
// a destroyed adapter is never called.
//
//   void X::Subscribe(bool on) {
//     if (!subscription_.Turn(on)) return;
//     subscription_.Apply(Network::OnLoaded, engine::Action<>::Bind(this, &X::OnLoaded));
//   }

class SubscriptionSwitch {
 public:
  /// Moves to `on`; false when already there (the list must not run twice).
  [[nodiscard]] bool Turn(bool on) {
    if (on == on_) return false;
    on_ = on;
    return true;
  }
  /// Adds `handler` to `event` when on, removes the equal registration when off.
  template <typename Event, typename Handler>
  void Apply(Event& event, const Handler& handler) const {
    if (on_) {
      event += handler;
    } else {
      event -= handler;
    }
  }

 private:
  bool on_ = false;
};
