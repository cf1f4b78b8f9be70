#pragma once
// The shared machinery of the network stand-ins (Nystrom's Event Queue):
// what a client reports is queued here and delivered on a later frame on the
// main thread, never inside the call that caused it. The queue lives on one
// hidden object of the running engine; every client's own state is the
// engine's per-run state (engine::Engine::State), so a new engine (a
// relaunch, the next test) starts every client afresh, and a client's state
// outlives every scene object of its engine (an adapter that lets go of a
// network object in its destructor still finds it).
//
//   clients::ClientHub::Post(0.5, [] { ... });              // after 0.5 s real time, never this frame
//   auto& agent = clients::ClientHub::State<AgentState>();  // made on first use, one per engine
//
// Delivery: in the hub's Update, oldest due first; an event posted while
// others are delivered waits for the next frame.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace clients {

class ClientHub : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NetworkClients";

  /// Runs `event` once `delaySeconds` of unscaled time have passed, and never in this frame.
  static void Post(double delaySeconds, std::function<void()> event);
  /// The running engine's state of type T (default-constructible), made on first use; it ends
  /// with the engine, after every scene object.
  template <class T>
  [[nodiscard]] static T& State() {
    return engine::Engine::Current().State<PerEngine<T>>().value;
  }
  /// Events not yet delivered.
  [[nodiscard]] static std::size_t PendingEvents();

 protected:
  void Update() override;

 private:
  // Engine::State makes its stores from the engine; the clients' stores need nothing from it.
  template <class T>
  struct PerEngine {
    explicit PerEngine(engine::Engine& /*engine*/) {}
    T value{};
  };
  struct Slot {
    engine::Ref<ClientHub> hub;
  };
  [[nodiscard]] static ClientHub& Current();
  struct Queued {
    double due;
    std::uint64_t frame;  // posted in this frame
    std::uint64_t order;
    std::function<void()> run;
  };
  std::vector<Queued> queue_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace clients
