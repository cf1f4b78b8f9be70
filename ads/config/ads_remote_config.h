#pragma once
// The remote ads configuration: at every SDK start the manager fetches a flat
// list of stored-preference lines from the configuration server and writes
// them into the stored preferences, where StorePref, the adapters and the house
// ads read them. Install() plugs the fetch into the manager:
//
//   AdsRemoteConfig::Install();
//   BaseMobileAdsSDKManager::InitSDK(AdsRemoteConfig::ConfigUrl(), onStarted, logger);
//
// The request: GET <url>?p=<starts>&i=<package>&t=<platform code>&v=<version>&r=<0..99>
// ("&" instead of "?" when the url has a query already; values are not escaped),
// with "Cache-Control: max-age=0, no-cache, no-store" and "Pragma: no-cache",
// timed out after BaseMobileAdsSDKManager::requestTimeout seconds when that is 1 or more.
//
// The reply, by frames:
//   fetch starts      "AdsManager is loading...  "; a plain-HTTP address warns
//   reply, 2xx        every accepted line written, the update offer handled, result true
//   reply, other      nothing written, result false
//   no reply          (no connection, name lookup, time-out) nothing written, result false
//
// Reply lines (LF, CR or CR LF): key "=" value; both trimmed; the value is everything after
// the first "=", so links with a query arrive whole; a line without "=" is skipped. Only keys
// the ads SDK reads are written (IsAcceptedKey); any other is refused with one log line, so
// the server can never touch the saved game, the currencies or the analytics ids.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

class BaseMobileAdsSDKManager;

class AdsRemoteConfig {
 public:
  /// Makes the manager fetch through FetchConfigRoutine.
  static void Install();
  /// The configuration address setting "ads_sdk.config_url" (HTTPS by default).
  [[nodiscard]] static std::string ConfigUrl();

  /// A new fetch of `url` for the manager to run (FetchConfigRoutine).
  [[nodiscard]] static engine::Routine FetchConfig(BaseMobileAdsSDKManager& manager, std::string url,
                                                   std::function<void(bool)> callback);
  /// One fetch of `url` (the statistics query is appended); `callback` gets whether a good reply arrived.
  [[nodiscard]] static engine::Routine FetchConfigRoutine(BaseMobileAdsSDKManager& manager, std::string url,
                                                          std::function<void(bool)> callback);
  /// "p=..&i=..&t=..&v=..&r=..", without the leading "?" or "&".
  [[nodiscard]] static std::string BuildStatsQuery();
  /// Writes the accepted lines of `content`, then opens the update offer when there is one.
  static void ApplyConfigText(std::string_view content);

  /// Whether the server may write `key`: the ads SDK's own keys and the per-network keys.
  [[nodiscard]] static bool IsAcceptedKey(std::string_view key);
  /// The link the stored "PACKAGE_UPDATE" offer opens; empty when there is no (well-formed) offer.
  [[nodiscard]] static std::string UpdateOfferLink();
};
