#pragma once
// Stand-in for the engine maker's ads library: started with a game id and a
// test-mode flag, it keeps every placement of the game ("placements" in the
// settings) loaded by itself and tells its listeners when one is ready, when
// an ad starts and how it finished. Rewarded placements ("rewarded_placements")
// cannot be skipped; closing one early is a skip all the same. Banner
// placements ("banner_placements") show as a strip at the banner position.
// Before Initialize nothing is ready and a show finishes as failed.
//
// Settings "clients.plexa": the common keys (clients/common/network_script.h), the three
// lists above, "retry_seconds" (5: wait before a failed placement loads again).

#include <string>

namespace plexa {

inline constexpr const char* kNetwork = "plexa";

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Position codes of the banner.
enum class BannerPosition : int {
  TOP_LEFT = 0,
  TOP_CENTER = 1,
  TOP_RIGHT = 2,
  BOTTOM_LEFT = 3,
  BOTTOM_CENTER = 4,
  BOTTOM_RIGHT = 5,
  CENTER = 6,
};

class IPlexaAdsListener {
 public:
  virtual ~IPlexaAdsListener() = default;
  virtual void OnPlexaAdsReady(const std::string& placementId) = 0;
  virtual void OnPlexaAdsDidError(const std::string& message) = 0;
  virtual void OnPlexaAdsDidStart(const std::string& placementId) = 0;
  virtual void OnPlexaAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class PlexaAds {
 public:
  /// The listener must stay alive until removed.
  static void AddListener(IPlexaAdsListener* listener);
  static void RemoveListener(IPlexaAdsListener* listener);
  static void Initialize(const std::string& gameId, bool testMode);
  [[nodiscard]] static bool IsInitialized();
  [[nodiscard]] static bool IsReady(const std::string& placementId);
  static void Show(const std::string& placementId);
};

class Banner {
 public:
  static void SetPosition(BannerPosition position);
  [[nodiscard]] static BannerPosition position();
  static void Show(const std::string& placementId);
  /// Hides the banner; `destroy` also drops it.
  static void Hide(bool destroy = false);
  [[nodiscard]] static bool visible();
};

}  // namespace plexa
