#pragma once
// The ads SDK's tunable values, kept in the engine's stored preferences.
// Nearly all are text, because the remote configuration writes every line it
// receives as a text preference; each accessor parses on every read, so a new
// value takes effect at once. An absent or unreadable value gives the
// accessor's default and logs nothing.
//
// Forms: integer text (decimal, blanks around and a sign allowed), flag text
// ("true"/"false" in any case, blanks allowed), text, and integer (the
// engine's int preference).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/settings/ad_settings.h"
#include "ads/settings/ads_enums.h"
#include "ads/settings/advertiser_settings.h"

class StorePref {
 public:
  // ---- global keys
  static constexpr const char* TIME_ADS = "TIME_ADS";                      ///< integer text, 15
  static constexpr const char* LEVEL_ADS = "LEVEL_ADS";                    ///< integer text, 0
  static constexpr const char* CURRENT_LEVEL = "CURRENT_LEVEL";            ///< integer text, 0
  static constexpr const char* PLAYED = "PLAYED";                          ///< integer text, 0
  static constexpr const char* DFT_ADS_CFG = "DFT_ADS_CFG";                ///< integer text, 10
  static constexpr const char* DFT_ADS_HIGHLV_CFG = "DFT_ADS_HIGHLV_CFG";  ///< flag text, false
  static constexpr const char* MAX_RETRY_ADS = "MAX_RETRY_ADS";            ///< integer text, 1
  static constexpr const char* BANNER_POSITION = "BANNER_POSITION";        ///< integer text, 1
  static constexpr const char* EVA_INTER = "EVA_INTER";                    ///< text, "all"
  static constexpr const char* EVA_REWARD = "EVA_REWARD";                  ///< text, "all"
  static constexpr const char* UNLOCK_ALL = "UNLOCK_ALL";                  ///< text, "false"
  static constexpr const char* ANALYTICS_ADS = "ANALYTICS_ADS";            ///< text, "false"
  static constexpr const char* TEST_ADS = "TEST_ADS";                      ///< text, the asset's flag
  static constexpr const char* MEDIATION_MODE = "MediationMode";           ///< text, "OrderMediation"
  static constexpr const char* ADS_PLUGIN_KEY = "ADS_PLUGIN_KEY";          ///< integer, 0
  // ---- keys read or written outside this class
  static constexpr const char* REMOVE_ADS_KEY = "REMOVE_ADS_KEY";    ///< integer, 1 = removed
  static constexpr const char* DEBUG = "DEBUG";                      ///< text, "true" turns the logger on
  static constexpr const char* PACKAGE_UPDATE = "PACKAGE_UPDATE";    ///< text, empty
  static constexpr const char* ADS_LIST = "ADS_LIST";                ///< text, the house-ad list
  static constexpr const char* FB_APP_ID = "FB_APP_ID";              ///< text, empty
  static constexpr const char* IS_SMART_BANNER = "IS_SMART_BANNER";  ///< text, "true"
  static constexpr const char* OFFER_WALL_LAST_TRANSACTION_ID = "OFFER_WALL_LAST_TRANSACTION_ID";

  /// The SDK's version; nothing reads it.
  static constexpr const char* verion = "version 1.0.2";
  /// Largest "MAX_RETRY_ADS" honoured, so a bad remote value cannot make adapters spin.
  static constexpr int kMaxRetryLimit = 10;

  /// Base address of the update server (a deployment setting, "ads_sdk.qx_server").
  [[nodiscard]] static std::string QX_SERVER();

  [[nodiscard]] static int Played();
  static void Played(int value);
  [[nodiscard]] static int TimeShowAds();
  static void TimeShowAds(int value);
  [[nodiscard]] static int LevelShowAds();
  static void LevelShowAds(int value);
  [[nodiscard]] static int CurrentLevel();
  static void CurrentLevel(int value);

  /// Network interstitials between house ads: the stored n, 1 when n < 2, 10 when absent or unreadable.
  [[nodiscard]] static int DftAdsCount();
  /// House ads take every interstitial turn.
  [[nodiscard]] static bool DftAdsISHighLevel();
  /// Load retries of the adapters: 1 by default, held to 0..kMaxRetryLimit.
  [[nodiscard]] static int MaxRetryAds();
  /// 0 top, 1 bottom (the default).
  [[nodiscard]] static int BanerPosition();

  /// Whether an interstitial may be shown for the game event `eventName`: "all" (the default),
  /// an empty list or an empty name accept; else the lower-case list must hold the lower-case
  /// name anywhere as a piece of its text (no separator needed).
  [[nodiscard]] static bool EventInterAccepts(std::string_view eventName);
  /// The same on "EVA_REWARD" for rewarded videos.
  [[nodiscard]] static bool EventRewardAccepts(std::string_view eventName);
  /// Reads "EVA_REWARD" when `eventAccepts` is not empty and keeps nothing (no caller).
  static void SetEventRewardAccepts(std::string_view eventAccepts);

  /// "UNLOCK_ALL" is "true" (trimmed, any case); no caller.
  [[nodiscard]] static bool UnklockAll();
  /// False for an empty "ANALYTICS_ADS" or "true" in any case, true for anything else; no caller.
  [[nodiscard]] static bool EnableAnalytics();
  [[nodiscard]] static bool IsDefaultSettingLoaded();
  static void SetDefaultSettingLoaded();
  [[nodiscard]] static std::string AdsSettingDataFileName() { return "AdsSettingsData"; }

  /// The key of one per-network value: platform name + "_" + network + "_" + name.
  [[nodiscard]] static std::string AdvertiserKey(AdvertiserType advertiser, std::string_view name);
  /// Text form: the stored text (not trimmed), or `fallback` when absent.
  [[nodiscard]] static std::string GetAdvertiserPref(AdvertiserType advertiser, std::string_view name,
                                                     const std::string& fallback);
  [[nodiscard]] static std::string GetAdvertiserPref(AdvertiserType advertiser, std::string_view name,
                                                     const char* fallback);
  /// Flag form: the stored flag text, or `fallback` when absent or unreadable.
  [[nodiscard]] static bool GetAdvertiserPref(AdvertiserType advertiser, std::string_view name, bool fallback);
  /// Integer form: the stored integer text, or `fallback` when absent or unreadable.
  [[nodiscard]] static int GetAdvertiserPref(AdvertiserType advertiser, std::string_view name, int fallback);

  /// Appends the standard entry of each of Admob, Facebook, Plexa, Ironsource, AdColony and
  /// Vungle that the list lacks; present entries are left alone.
  static void UpdateAdvertiserSettings(std::vector<AdvertiserSettings>& advertiserSettings);
  /// The "AdsSettingsData" asset (a new empty one when there is none) with the stored
  /// per-network values laid over it in memory. None, with an error line, when the asset is
  /// damaged. Nothing is written back.
  [[nodiscard]] static std::optional<AdSettings> LoadAdsettings();

  /// Integer text of `key`, or `fallback`.
  [[nodiscard]] static int GetIntText(std::string_view key, int fallback);
  static void SetIntText(std::string_view key, int value);
};
