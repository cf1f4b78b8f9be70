/*
 * Turns stored preference text into typed values with defaults, and builds the ad settings the SDK
 * runs on. Reads of text values go through Text or GetIntText, so an absent key and an unreadable
 * value are handled in one place. LoadAdsettings joins the two sources: it reads the packaged
 * asset, adds the standard networks it lacks, then lays the stored per-network values over each
 * entry. The class holds no state of its own; what persists is in PlayerPrefs, and the merged
 * settings exist only in the returned object.
 */
#include "ads/prefs/store_pref.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "ads/settings/ads_enum_names.h"
#include "ads/utils/ads_device.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"
#include "ads/utils/mobile_ads_const.h"
#include "engine/core/resources.h"
#include "engine/platform/player_prefs.h"

using engine::PlayerPrefs;

namespace {

// Tests for the key rather than for an empty result: a value stored as "" comes back as "", and
// the fallback serves only an absent key.
std::string Text(std::string_view key, std::string_view fallback) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : std::string(fallback);
}

// The list is trimmed but the event name is not. With "menu,result" stored, "menu" passes, and so
// does "sul" as a piece of "result"; "shop" is refused and logged after the `warning` prefix.
bool EventAccepts(std::string_view key, std::string_view eventName, std::string_view warning) {
  const std::string list = ads_text::Trim(Text(key, "all"));
  if (list.empty() || eventName.empty() || list == "all") return true;
  // A plain piece-of-text match, as the server's lists rely on: "menu,result" accepts "Result".
  if (ads_text::ToLower(list).find(ads_text::ToLower(eventName)) != std::string::npos) return true;
  LogUtils::LogWarning(std::string(warning) + std::string(eventName) + " - loc: " + list);
  return false;
}

// The per-network ids laid over the asset, by slot and stored value name.
struct Overlay {
  InfoAdsType slot;
  const char* name;
};

// Pairs each slot with the name its value is stored under, and the two can differ: the SDKKey slot
// is read from "SdkData" and AppSignature from "AppSign". A slot left out for a network keeps the
// asset's value whatever is stored.
std::vector<Overlay> OverlaysOf(AdvertiserType type) {
  std::vector<Overlay> ids = {
      {InfoAdsType::BannerId, "BannerId"}, {InfoAdsType::InterId, "InterId"}, {InfoAdsType::RewardId, "RewardId"}};
  switch (type) {
    case AdvertiserType::Admob:
      return ids;
    case AdvertiserType::Facebook: {
      auto list = ids;
      list.push_back({InfoAdsType::TestDeviceId, "TEST_DEVICE_ID"});
      return list;
    }
    case AdvertiserType::Vungle:
    case AdvertiserType::AdColony:
    case AdvertiserType::Plexa: {
      auto list = ids;
      list.push_back({InfoAdsType::AppId, "AppId"});
      return list;
    }
    case AdvertiserType::Ironsource:
    case AdvertiserType::Heyzap:
    case AdvertiserType::AppLovin:
      return {{InfoAdsType::SDKKey, "SdkData"}};
    case AdvertiserType::Chartboost:
      return {{InfoAdsType::SDKKey, "SdkData"}, {InfoAdsType::AppSignature, "AppSign"}};
    case AdvertiserType::Unknow:
      return {};
  }
  // Reached only by a value that matches no enumerator; the switch has no default.
  return {};
}

}  // namespace

std::string StorePref::QX_SERVER() { return AdsDevice::QxServer(); }

// Stored "0" gives 0, while stored "abc" gives the fallback, just as an absent key does.
int StorePref::GetIntText(std::string_view key, int fallback) {
  if (!PlayerPrefs::HasKey(key)) return fallback;
  return ads_text::ParseInt(PlayerPrefs::GetString(key)).value_or(fallback);
}

// Written as text because GetIntText reads with GetString; an integer preference would not go
// through the same parse.
void StorePref::SetIntText(std::string_view key, int value) { PlayerPrefs::SetString(key, std::to_string(value)); }

int StorePref::Played() { return GetIntText(PLAYED, 0); }
void StorePref::Played(int value) { SetIntText(PLAYED, value); }
int StorePref::TimeShowAds() { return GetIntText(TIME_ADS, 15); }
void StorePref::TimeShowAds(int value) { SetIntText(TIME_ADS, value); }
int StorePref::LevelShowAds() { return GetIntText(LEVEL_ADS, 0); }
void StorePref::LevelShowAds(int value) { SetIntText(LEVEL_ADS, value); }
int StorePref::CurrentLevel() { return GetIntText(CURRENT_LEVEL, 0); }
void StorePref::CurrentLevel(int value) { SetIntText(CURRENT_LEVEL, value); }

int StorePref::DftAdsCount() {
  const int count = GetIntText(DFT_ADS_CFG, 10);
  // Stored 1, 0 or -5 all give 1, so the result is never below 1; 2 and above pass unchanged.
  return count < 2 ? 1 : count;
}

bool StorePref::DftAdsISHighLevel() { return ads_text::ParseFlag(Text(DFT_ADS_HIGHLV_CFG, "false")).value_or(false); }

// A stored 50 gives 10 and -3 gives 0; the default of 1 passes through the same clamp.
int StorePref::MaxRetryAds() { return std::clamp(GetIntText(MAX_RETRY_ADS, 1), 0, kMaxRetryLimit); }

int StorePref::BanerPosition() { return GetIntText(BANNER_POSITION, 1); }

bool StorePref::EventInterAccepts(std::string_view eventName) {
  return EventAccepts(EVA_INTER, eventName, "AdsManager disable show Inter ads - eventName: ");
}

bool StorePref::EventRewardAccepts(std::string_view eventName) {
  return EventAccepts(EVA_REWARD, eventName, "AdsManager disable show rewardvideo ads - eventName: ");
}

void StorePref::SetEventRewardAccepts(std::string_view eventAccepts) {
  if (eventAccepts.empty()) return;
  // A read that keeps nothing: the setter stores nothing, it only reads "EVA_REWARD" with the
  // argument as its default (callers rely on it writing nothing).
  (void)Text(EVA_REWARD, eventAccepts);
}

bool StorePref::UnklockAll() {
  const bool all = ads_text::ToLower(ads_text::Trim(Text(UNLOCK_ALL, "false"))) == "true";
  if (all) LogUtils::LogWarning("Unlock all level");
  return all;
}

bool StorePref::EnableAnalytics() {
  const std::string value = ads_text::Trim(Text(ANALYTICS_ADS, "false"));
  // Inverted on purpose: an empty value or "true" turns analytics off, anything else on.
  if (value.empty() || ads_text::ToLower(value) == "true") {
    LogUtils::LogWarning("AdsManager disable analytic");
    return false;
  }
  LogUtils::LogWarning("AdsManager enable analytic");
  return true;
}

bool StorePref::IsDefaultSettingLoaded() { return PlayerPrefs::GetInt(ADS_PLUGIN_KEY, 0) == 1; }
void StorePref::SetDefaultSettingLoaded() { PlayerPrefs::SetInt(ADS_PLUGIN_KEY, 1); }

// Stored values are found only by this exact text. Changing any of its three parts orphans what
// devices already hold, and reads fall back to the asset's values.
std::string StorePref::AdvertiserKey(AdvertiserType advertiser, std::string_view name) {
  return MobileAdsConst::PlatformName() + "_" + std::string(ToString(advertiser)) + "_" + std::string(name);
}

std::string StorePref::GetAdvertiserPref(AdvertiserType advertiser, std::string_view name,
                                         const std::string& fallback) {
  return Text(AdvertiserKey(advertiser, name), fallback);
}

// Keeps string literals on the text form: without this overload a const char* would convert to
// bool in preference to std::string, and a literal fallback would select the flag form.
std::string StorePref::GetAdvertiserPref(AdvertiserType advertiser, std::string_view name, const char* fallback) {
  return GetAdvertiserPref(advertiser, name, std::string(fallback));
}

// The fallback covers two cases: as text it stands in for an absent key, and value_or applies it
// when the stored text is no flag, such as "maybe".
bool StorePref::GetAdvertiserPref(AdvertiserType advertiser, std::string_view name, bool fallback) {
  return ads_text::ParseFlag(Text(AdvertiserKey(advertiser, name), ads_text::BoolText(fallback))).value_or(fallback);
}

int StorePref::GetAdvertiserPref(AdvertiserType advertiser, std::string_view name, int fallback) {
  return GetIntText(AdvertiserKey(advertiser, name), fallback);
}

// Missing networks go behind the existing entries, in the order of kStandard. A list holding only
// Facebook becomes Facebook, Admob, Plexa, Ironsource, AdColony, Vungle.
void StorePref::UpdateAdvertiserSettings(std::vector<AdvertiserSettings>& advertiserSettings) {
  static constexpr std::array kStandard = {AdvertiserType::Admob,    AdvertiserType::Facebook,
                                           AdvertiserType::Plexa,    AdvertiserType::Ironsource,
                                           AdvertiserType::AdColony, AdvertiserType::Vungle};
  for (AdvertiserType type : kStandard) {
    const bool present = std::any_of(advertiserSettings.begin(), advertiserSettings.end(),
                                     [type](const AdvertiserSettings& entry) { return entry.advertiser == type; });
    if (!present) advertiserSettings.push_back(StandardAdvertiserSettings(type));
  }
}

std::optional<AdSettings> StorePref::LoadAdsettings() {
  AdSettings settings;
  bool hadList = false;
  if (auto asset = engine::Resources::LoadJson(AdsSettingDataFileName())) {
    std::string error;
    auto read = AdSettings::FromJson(*asset, &hadList, &error);
    if (!read) {
      // A damaged asset stops the load, unlike a missing one, which goes on with an empty list and
      // the standard entries.
      LogUtils::LogError("AdSettings " + AdsSettingDataFileName() + " is damaged: " + error);
      return std::nullopt;
    }
    settings = std::move(*read);
  } else {
    LogUtils::Log("AdSettings LoadAdsettings null -> create new instance.");
    hadList = true;  // a new instance carries its own empty list
  }

  settings.isTestAdsMode = ads_text::Trim(Text(TEST_ADS, settings.isTestAdsMode ? "true" : "false")) == "true";
  // Case is ignored but blanks are not: "OrderMediation " picks the weighted mode.
  settings.mediationMode = ads_text::ToUpper(Text(MEDIATION_MODE, "OrderMediation")) == "ORDERMEDIATION"
                               ? MediationMode::OrderMediation
                               : MediationMode::PercentMediation;
  if (hadList) {
    LogUtils::Log("AdSettings advertiser list count: " + std::to_string(settings.advertiserSettings.size()));
  } else {
    LogUtils::Log("AdSettings advertiser list empty.");
  }
  // Must run before the loop below, so that the entries added here also receive their stored
  // switches, weights and ids.
  UpdateAdvertiserSettings(settings.advertiserSettings);

  int used = 0;
  for (AdvertiserSettings& entry : settings.advertiserSettings) {
    // The field's type picks the overload: useSDK and directedForChildren are read as flags,
    // weight as an integer. Each field's present value is its own fallback, so without a stored
    // value the asset's stays.
    entry.useSDK = GetAdvertiserPref(entry.advertiser, "UseSDK", entry.useSDK);
    entry.weight = GetAdvertiserPref(entry.advertiser, "Weight", entry.weight);
    // Tests the switch just overlaid, not the asset's: a network turned on by a stored "true" gets
    // its stored ids in this same pass, and one turned off keeps the asset's ids.
    if (entry.useSDK) {
      ++used;
      for (const Overlay& overlay : OverlaysOf(entry.advertiser)) {
        entry.Data(overlay.slot, GetAdvertiserPref(entry.advertiser, overlay.name, entry.Data(overlay.slot)));
      }
    }
    entry.directedForChildren = GetAdvertiserPref(entry.advertiser, "DirectedChild", entry.directedForChildren);
  }
  LogUtils::Log("AdSettings LoadAdsettings SDK USE: " + std::to_string(used));
  return settings;
}
