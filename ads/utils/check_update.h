#pragma once
// The ads configuration server's update-check address.

#include <string>

class CheckUpdate {
 public:
  static constexpr const char* kPath = "/mobileads/checkupdate";
  /// The server base address followed by "/mobileads/checkupdate" (no query).
  [[nodiscard]] static std::string UrlUpdate();
};
