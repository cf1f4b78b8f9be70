/*
 * Holds the logger gate and passes tagged lines to the engine log by level.
 */
#include "ads/utils/log_utils.h"

#include "engine/core/log.h"

namespace {

// A function-local static is built on first use, so a gate can be installed even during static
// initialisation.
std::function<bool()>& Gate() {
  static std::function<bool()> gate;
  return gate;
}

}  // namespace

void LogUtils::SetLoggerGate(std::function<bool()> gate) { Gate() = std::move(gate); }

// The gate is asked on each call; an empty one is tested first because calling it would throw.
bool LogUtils::IsEnabled() { return Gate() && Gate()(); }

void LogUtils::Write(int level, const std::string& message) {
  const std::string line = std::string(TAG) + ": " + message;
  switch (level) {
    case 0:
      engine::Log::Info(line);
      break;
    case 1:
      engine::Log::Warning(line);
      break;
    default:
      engine::Log::Error(line);
      break;
  }
}
