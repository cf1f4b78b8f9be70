#pragma once
// The ads SDK's log: every line carries the tag "Google" and is written only
// while the SDK's logger flag is on. Until the SDK manager installs its flag
// the gate is shut, so nothing is written before the SDK starts.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

class LogUtils {
 public:
  static constexpr std::string_view TAG = "Google";

  /// The logger flag; the SDK manager installs its IsEnableLogger here. Empty = off.
  static void SetLoggerGate(std::function<bool()> gate);
  [[nodiscard]] static bool IsEnabled();

  template <class T>
  static void Log(const T& message) {
    if (IsEnabled()) Write(0, Text(message));
  }
  template <class T>
  static void LogWarning(const T& message) {
    if (IsEnabled()) Write(1, Text(message));
  }
  template <class T>
  static void LogError(const T& message) {
    if (IsEnabled()) Write(2, Text(message));
  }

 private:
  static void Write(int level, const std::string& message);
  template <class T>
  static std::string Text(const T& message) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(message));
    } else {
      std::ostringstream out;
      out << message;
      return out.str();
    }
  }
};
