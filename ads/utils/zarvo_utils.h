#pragma once
// Device and package queries of the ads SDK.

#include <string>
#include <string_view>

class ZarvoUtils {
 public:
  /// On Android: whether `package` is installed (logged when it is); elsewhere false at once.
  [[nodiscard]] static bool PackageAppIsPresent(std::string_view package);
  /// The application's identifier (its Android package name).
  [[nodiscard]] static std::string PackageName();
  /// On Android the integer version code as text ("37"); elsewhere the application's version text.
  [[nodiscard]] static std::string Version();
  /// The device's unique identifier.
  [[nodiscard]] static std::string GetUniqueIdentifier();
  /// The application's product name.
  [[nodiscard]] static std::string AppName();
};
