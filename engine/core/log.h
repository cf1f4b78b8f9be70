#pragma once
// The engine's log: one place every line goes through, with listeners so
// tests and the analytics client can see what was logged.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/connection.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  /// Adds a listener called for every line, until the returned connection goes.
  [[nodiscard]] static Connection AddListener(Listener listener);

  /// Echo lines to stderr (on by default; tests may turn it off).
  static void SetEcho(bool echo);
};

}  // namespace engine
