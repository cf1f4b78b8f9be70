#pragma once
// The shared machinery of the network stand-ins (Nystrom's Event Queue):
// what a client reports is queued here and delivered on a later frame on the
// main thread, never inside the call that caused it. The queue and every
// client's own state live on one hidden object of the running engine, so a
// new engine (a relaunch, the next test) starts every client afresh.
//
//   clients::ClientHub::Post(0.5, [] { ... });              // after 0.5 s real time, never this frame
//   auto& agent = clients::ClientHub::State<AgentState>();  // made on first use, one per engine
//
// Delivery: in the hub's Update, oldest due first; an event posted while
// others are delivered waits for the next frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"

namespace clients {

class ClientHub : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NetworkClients";

  /// Runs `event` once `delaySeconds` of unscaled time have passed, and never in this frame.
  static void Post(double delaySeconds, std::function<void()> event);
  /// The running engine's state of type T, made on first use; it ends with the engine.
  template <class T>
  [[nodiscard]] static T& State() {
    auto& slot = Current().states_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  /// Events not yet delivered.
  [[nodiscard]] static std::size_t PendingEvents();

 protected:
  void Update() override;

 private:
  [[nodiscard]] static ClientHub& Current();
  struct Queued {
    double due;
    std::uint64_t frame;  // posted in this frame
    std::uint64_t order;
    std::function<void()> run;
  };
  std::vector<Queued> queue_;
  std::map<std::type_index, std::shared_ptr<void>> states_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace clients
