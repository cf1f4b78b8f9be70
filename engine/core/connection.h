#pragma once
// A subscription that ends by itself when its owner goes (a scoped
// connection). Engine hooks, log listeners and event registrations hand one
// back; keep it as a member of whatever the callback reaches into, and the
// callback can never run after that object is gone.
//
//   class Hud {
//     engine::Connection onFrame_ = engine.AddHook(FramePhase::Render, [this] { Draw(); });
//   };  // destroying the Hud removes the hook
//
// The source of the subscription may end first (the engine shuts down before
// a component's destructor runs): the connection then does nothing.

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Connection {
 public:
  /// A connection to nothing; `connected()` is false.
  Connection() = default;
  /// `disconnect` runs once, at most, while `source` is alive.
  Connection(std::weak_ptr<void> source, std::function<void()> disconnect)
      : source_(std::move(source)), disconnect_(std::move(disconnect)) {}
  ~Connection() { Disconnect(); }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept
      : source_(std::move(other.source_)), disconnect_(std::exchange(other.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      source_ = std::move(other.source_);
      disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
  }

  /// Ends the subscription now; safe to call again, and after the source is gone.
  void Disconnect() {
    auto disconnect = std::exchange(disconnect_, nullptr);
    if (disconnect && !source_.expired()) disconnect();
    source_.reset();
  }
  /// True while the subscription runs: not disconnected and its source alive.
  [[nodiscard]] bool connected() const { return disconnect_ != nullptr && !source_.expired(); }
  /// Keeps the subscription for the source's whole life; this object no longer ends it.
  void Release() {
    disconnect_ = nullptr;
    source_.reset();
  }

 private:
  std::weak_ptr<void> source_;
  std::function<void()> disconnect_;
};

}  // namespace engine
