#pragma once
// Platform names and the running platform's code, as the ads SDK reports them.

#include <string>

class MobileAdsConst {
 public:
  static inline const std::string PLATFORM_ANDROID = "Android";
  static inline const std::string PLATFORM_IOS = "IOS";
  static inline const std::string PLATFORM_WINDOWN = "Win";

  /// "Android", "IOS" (iPhone, Apple TV, macOS player), "Win" (Windows player), else "Unknow".
  [[nodiscard]] static std::string PlatformName();
  /// The engine's platform code unchanged (11 on Android).
  [[nodiscard]] static int Platform();
};
