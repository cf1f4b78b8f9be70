#pragma once
// What the ads SDK asks the platform: which player it runs as and, on
// Android, the package facts the Android bridge would give. The desktop
// acts as the Android player; every fact comes from the "ads_sdk" section
// of the settings, read on every call.
//
//   "ads_sdk": { "platform": "Android" (or a numeric code), "package_name": "...",
//                "version_code": 1, "installed_packages": ["..."], "qx_server": "https://..." }

#include <string>
#include <vector>

/// The engine's runtime-platform codes.
enum class RuntimePlatform : int {
  OSXPlayer = 1,
  WindowsPlayer = 2,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  WebGLPlayer = 17,
  tvOS = 31,
};

class AdsDevice {
 public:
  static constexpr const char* kSection = "ads_sdk";

  /// The platform code the SDK runs as (Android, 11, unless the setting names another).
  [[nodiscard]] static int Platform();
  [[nodiscard]] static bool IsAndroid() { return Platform() == static_cast<int>(RuntimePlatform::Android); }
  /// iPhone, tvOS or macOS: the players whose store is Apple's.
  [[nodiscard]] static bool IsApplePlayer(int platform);
  [[nodiscard]] static bool IsApplePlayer() { return IsApplePlayer(Platform()); }
  [[nodiscard]] static std::string PackageName();
  [[nodiscard]] static int VersionCode();
  /// The application's version text (shared with the rest of the game).
  [[nodiscard]] static std::string VersionText();
  [[nodiscard]] static std::string ProductName();
  /// The package manager's list of installed packages.
  [[nodiscard]] static std::vector<std::string> InstalledPackages();
  /// Base address of the ads configuration server.
  [[nodiscard]] static std::string QxServer();
};
