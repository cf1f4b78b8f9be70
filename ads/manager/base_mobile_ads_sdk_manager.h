#pragma once
// The one component the game asks for banners, interstitials and rewarded
// videos. It lives on the "MobilesAdsManager" object, which survives scene
// loads, and is reached through Instance().
//
//   BaseMobileAdsSDKManager::InitSDK(configUrl, onStarted, logger);  // once
//   ... the adapter factory appends to AdsManagerList() in onStarted ...
// (The game starts it through AdsNetworkStart, ads/game/ads_network_start.h: the
// remote configuration installed, then the adapter factory's InitSDK.)
//   BaseMobileAdsSDKManager::Instance().ShowInterstitial(onClosed, false);
//
// Each request picks one adapter: in list order (optionally rotating through
// the networks with `isNext`) or at random by weight, as the settings' mediation
// mode says. Banners and interstitials pass the remove-ads flag and the level
// gate first; interstitials also pass the minimum time since the last network
// interstitial (a monotonic clock: setting the date back never blocks them) and
// give house ads their turn. Rewarded videos pass no gate. Once an adapter has
// the caller's callbacks, the adapter answers them; a request that finds
// nothing answers at once with false (and (false, "", 0) for the reward).
//
// One show at a time: from the moment a show is handed to an adapter (a house
// ad too) until its close, any other show request, of either kind, is refused
// at once (close false; reward false, "", 0). Every handed-off show goes through
// an OpenShow (open_show.h): exactly one close, at most one reward, and a close
// that never comes is ended as failed by its watchdog. The full contract and
// what each network sends are in ads/settings/i_ads_manager.h.
//
// Start-up, by frames:
//   InitSDK           counts the start; without an address sets up at once and
//                     calls back true; with one, starts the configuration fetch
//   fetch ends        reads "DEBUG", SetupManagers, calls back with the fetch result
//   later InitSDK     refused with a log line (while starting or once set up); its
//                     callback never runs

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/settings/ad_settings.h"
#include "ads/settings/ads_callbacks.h"
#include "ads/settings/i_ads_manager.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class OpenShow;
class ZarvoAds;

class BaseMobileAdsSDKManager : public engine::Component {
 public:
  // ---- the SDK as a whole (static)
  static constexpr const char* REMOVE_ADS_KEY = "REMOVE_ADS_KEY";
  static constexpr const char* kObjectName = "MobilesAdsManager";
  static constexpr int kHouseAdCanvasOrder = 32767;

  /// Time-out of the configuration request in seconds; 0 = none.
  static inline int requestTimeout = 0;
  /// The SDK logger flag: gates every LogUtils line.
  static inline bool loggerEnabled = false;

  /// The manager: the first active one loaded, else a new "MobilesAdsManager" that survives loads.
  [[nodiscard]] static BaseMobileAdsSDKManager& Instance();
  /// Starts the SDK once. `url` absent: no fetch. `callback` may be absent.
  static void InitSDK(std::optional<std::string> url, AdsEventHandler callback, bool logger);
  [[nodiscard]] static bool IsEnableLogger() { return loggerEnabled; }
  /// `time` below 0 is refused with an error; 0 means no time-out.
  static void SetTimeOut(int time);
  /// Standard Base64 (with "+" and "/") of the UTF-8 bytes, every "=" removed: "ab" gives "YWI".
  [[nodiscard]] static std::string Base64Encode(std::string_view plainText);

  /// The configuration fetch: a routine on the manager that fetches `url`, applies the reply and
  /// calls `done` with whether a reply arrived. Until one is installed, a fetch ends next frame as failed.
  using ConfigFetcher =
      std::function<engine::Routine(BaseMobileAdsSDKManager& manager, std::string url, std::function<void(bool)> done)>;
  static void SetConfigFetcher(ConfigFetcher fetcher);

  // ---- settings and adapters
  /// The weight-ordered advertiser list after set-up; empty before.
  [[nodiscard]] std::vector<::AdvertiserSettings>& AdvertiserSettings();
  /// The adapters, owned here, in the order the factory appended them.
  [[nodiscard]] std::vector<std::unique_ptr<IAdsManager>>& AdsManagerList() { return adsManagers; }
  [[nodiscard]] bool isTestAdsMode() const { return adSettings && adSettings->isTestAdsMode; }
  [[nodiscard]] bool IsInitialized() const { return isInitialized; }
  /// The house-ads adapter (not in AdsManagerList); none before set-up or off the mobile players.
  [[nodiscard]] ZarvoAds* HouseAds() const { return houseAds.get(); }

  // ---- requests
  /// Remove-ads flag and level gate.
  [[nodiscard]] bool CanShowAds();
  void ShowBanner(bool isNext);
  void HideBanner();
  void ShowInterstitial(AdsEventHandler callback, bool isNext);
  void ShowRewardedVideo(AdsEventHandler callback, RewardEventHandler rewardCallback, bool isNext);
  /// An interstitial for the game event `eventName`, when "EVA_INTER" accepts it.
  void ActionInter(std::string_view eventName, AdsEventHandler callback);
  /// A rewarded video for the game event `eventName`, when "EVA_REWARD" accepts it.
  void ActionReward(std::string_view eventName, AdsEventHandler callback, RewardEventHandler rewardCallback);
  [[nodiscard]] bool BannerIsReady();
  [[nodiscard]] bool InterstitialIsReady();
  [[nodiscard]] bool RewardVideoIsReady();
  /// A show handed to an adapter has not closed yet: show requests are refused meanwhile.
  [[nodiscard]] bool ShowIsOpen() const;
  /// true: stores 1 under "REMOVE_ADS_KEY" and hides every banner; false: stores 0.
  void RemoveAds(bool remove);
  /// Writes the warning "AdsSDK NotImplemented."; nothing calls it.
  virtual void InitDone(const std::vector<::AdvertiserSettings>& advertiserSettings, bool isTestAdsMode);

 private:
  void StartInit(std::optional<std::string> url, AdsEventHandler callback);
  void OnConfigFetched(bool success, const AdsEventHandler& callback);
  void SetupManagers();
  [[nodiscard]] bool IsAdsListEmpty();
  [[nodiscard]] IAdsManager* Pick(SupportedAdTypes adType, bool isNext);
  [[nodiscard]] IAdsManager* PickInOrder(SupportedAdTypes adType, bool isNext);
  [[nodiscard]] IAdsManager* PickByWeight(SupportedAdTypes adType);
  [[nodiscard]] static std::int64_t NowTicks();
  /// While a show is open: ends this request as refused and returns true. `rewardCallback` is
  /// null for an interstitial.
  bool RefusedWhileOpen(const AdsEventHandler& callback, const RewardEventHandler* rewardCallback);
  void HandInter(IAdsManager& adapter, AdsEventHandler callback);
  void HandReward(IAdsManager& adapter, AdsEventHandler callback, RewardEventHandler rewardCallback);

  static inline engine::Ref<BaseMobileAdsSDKManager> instance;

  std::vector<std::unique_ptr<IAdsManager>> adsManagers;
  bool isInitialized = false;
  bool isStarting = false;  // a start is running: a second InitSDK would duplicate adapters
  std::optional<AdSettings> adSettings;
  std::unique_ptr<ZarvoAds> houseAds;
  int intersSinceHouseAd = 0;
  /// Monotonic time of the last network interstitial, in 100 ns ticks; none yet.
  std::optional<std::int64_t> lastInterTicks;
  ConfigFetcher runningFetcher;  // the copy whose routine is running
  std::vector<::AdvertiserSettings> noSettings;
  int bannerIndex = -1;
  int interIndex = -1;
  int rewardIndex = -1;
  std::shared_ptr<OpenShow> openShow_;  // the last show handed to an adapter
};
