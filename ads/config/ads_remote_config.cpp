#include "ads/config/ads_remote_config.h"

#include <algorithm>
#include <cctype>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"
#include "ads/utils/mobile_ads_const.h"
#include "ads/utils/zarvo_utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"

namespace {

// A configuration is a few dozen short lines; anything far larger is not one.
constexpr std::size_t kMaxReplyBytes = 256u * 1024u;

// A key as it may appear in a log line: bounded, printable.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text.substr(0, 64)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return out;
}

void WriteLine(std::string_view line) {
  const std::size_t pieces = static_cast<std::size_t>(std::count(line.begin(), line.end(), '=')) + 1;
  const std::size_t equals = line.find('=');
  const std::string key = equals == std::string_view::npos ? std::string() : ads_text::Trim(line.substr(0, equals));
  if (!key.empty() && !AdsRemoteConfig::IsAcceptedKey(key)) {
    // The value may be anything (a forged save, a currency): neither it nor its line is logged.
    engine::Log::Warning("Ads configuration: key \"" + Printable(key) + "\" is not an ads setting; refused");
    return;
  }
  LogUtils::Log(" line data: " + std::string(line) + " | data: " + std::to_string(pieces));
  if (key.empty()) return;
  engine::PlayerPrefs::SetString(key, ads_text::Trim(line.substr(equals + 1)));
}

}  // namespace

void AdsRemoteConfig::Install() { BaseMobileAdsSDKManager::SetConfigFetcher(&AdsRemoteConfig::FetchConfigRoutine); }

std::string AdsRemoteConfig::ConfigUrl() {
  return engine::AppSettings::GetString("ads_sdk", "config_url", "https://mobileads.zarvo.example/config");
}

engine::Routine AdsRemoteConfig::FetchConfig(BaseMobileAdsSDKManager& manager, std::string url,
                                             std::function<void(bool)> callback) {
  return FetchConfigRoutine(manager, std::move(url), std::move(callback));
}

std::string AdsRemoteConfig::BuildStatsQuery() {
  return "p=" + std::to_string(StorePref::Played()) + "&i=" + ZarvoUtils::PackageName() +
         "&t=" + std::to_string(MobileAdsConst::Platform()) + "&v=" + ZarvoUtils::Version() +
         "&r=" + std::to_string(engine::Random::Range(0, 100));
}

engine::Routine AdsRemoteConfig::FetchConfigRoutine(BaseMobileAdsSDKManager& /*manager*/, std::string url,
                                                    std::function<void(bool)> callback) {
  url += url.find('?') == std::string::npos ? "?" : "&";
  url += BuildStatsQuery();
  LogUtils::LogError("AdsManager is loading...  ");
  if (url.starts_with("http://")) {
    engine::Log::Warning("Ads configuration is fetched over plain HTTP: anyone on the way can change it");
  }
  engine::WebRequestOptions options;
  options.url = url;
  options.headers = {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}};
  if (BaseMobileAdsSDKManager::requestTimeout >= 1) options.timeoutSeconds = BaseMobileAdsSDKManager::requestTimeout;
  options.maxResponseBytes = kMaxReplyBytes;
  const engine::WebRequest request = engine::WebRequest::Send(std::move(options));
  co_await engine::WaitFor(request);

  const engine::WebResult& result = request.Result();
  bool success = false;
  if (result.IsTransportError()) {
    LogUtils::Log("AdsManager get configuration file failed.");
  } else if (!result.IsSuccess()) {
    // An error page is not a configuration: applying it could write anything.
    LogUtils::Log("AdsManager get configuration file failed. HTTP status " + std::to_string(result.status));
  } else {
    LogUtils::Log("AdsManager fetch configuration done.");
    ApplyConfigText(result.body);
    success = true;
  }
  if (callback) callback(success);
}

void AdsRemoteConfig::ApplyConfigText(std::string_view content) {
  std::size_t start = 0;
  while (start <= content.size()) {
    const std::size_t end = std::min(content.find_first_of("\r\n", start), content.size());
    WriteLine(content.substr(start, end - start));
    if (end == content.size()) break;
    // CR LF is one break; CR and LF alone are one each.
    start = end + ((content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n') ? 2 : 1);
  }

  const std::string offer = ads_text::Trim(engine::PlayerPrefs::GetString(StorePref::PACKAGE_UPDATE, ""));
  if (offer.empty() || ads_text::ToLower(offer) == "false") return;
  const std::string link = UpdateOfferLink();
  if (link.empty()) {
    engine::Log::Warning("Ads configuration: update offer \"" + Printable(offer) +
                         "\" is no link or package; not opened");
    return;
  }
  engine::UrlOpener::Open(link);  // never through a shell; a refusal is logged there
}
