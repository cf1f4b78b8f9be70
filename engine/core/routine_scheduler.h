#pragma once
// Keeps the running routines in start order and resumes each one whose wait
// is over, once per frame (and the end-of-frame waits after rendering).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine routine, Component* owner, std::string name);
  void Stop(const RoutineHandle& routine);
  void StopNamed(const Component* owner, std::string_view name);
  void StopAllOf(const Component* owner);
  void StopAll();

  /// Resumes routines whose waits are over (not the end-of-frame ones).
  void Tick();
  /// Resumes the routines waiting for the end of the frame.
  void TickEndOfFrame();

  [[nodiscard]] std::size_t runningCount() const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);
  void Reap();
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
