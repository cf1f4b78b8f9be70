#include "ads/settings/ad_settings.h"

#include <nlohmann/json.hpp>

#include "ads/settings/ads_enum_names.h"

namespace {

std::optional<AdvertiserType> ReadAdvertiser(const nlohmann::json& value) {
  if (value.is_string()) return AdvertiserTypeFromName(value.get<std::string>());
  if (value.is_number_integer()) {
    const auto code = value.get<long long>();
    if (code >= 0 && code <= static_cast<long long>(AdvertiserType::Unknow)) return static_cast<AdvertiserType>(code);
  }
  return std::nullopt;
}

std::optional<AdvertiserSettings> ReadEntry(const nlohmann::json& entry, std::string* error) {
  if (!entry.is_object()) {
    *error = "an advertiser entry is not an object";
    return std::nullopt;
  }
  const auto type = ReadAdvertiser(entry.value("advertiser", nlohmann::json()));
  if (!type) {
    *error = "an advertiser entry names no known network";
    return std::nullopt;
  }
  std::vector<AdvertiserId> ids;
  if (auto list = entry.find("infoList"); list != entry.end() && list->is_array()) {
    for (const auto& id : *list) {
      if (!id.is_object()) continue;
      AdvertiserId made(id.value("displayName", std::string()));
      if (auto data = id.find("data"); data != id.end() && data->is_string()) made.data = data->get<std::string>();
      ids.push_back(std::move(made));
    }
  }
  AdvertiserSettings settings(*type, entry.value("sdkLink", std::string()),
                              entry.value("preprocessorDirective", std::string()), std::move(ids));
  settings.useSDK = entry.value("useSDK", false);
  settings.directedForChildren = entry.value("directedForChildren", false);
  settings.weight = entry.value("weight", 0);
  return settings;
}

}  // namespace

std::optional<AdSettings> AdSettings::FromJson(const nlohmann::json& asset, bool* hadList, std::string* error) {
  std::string reason;
  if (hadList != nullptr) *hadList = false;
  try {
    if (!asset.is_object()) {
      reason = "the asset is not an object";
    } else {
      AdSettings settings;
      settings.mediationMode = asset.value("mediationMode", std::string("OrderMediation")) == "PercentMediation"
                                   ? MediationMode::PercentMediation
                                   : MediationMode::OrderMediation;
      settings.isTestAdsMode = asset.value("isTestAdsMode", false);
      if (auto list = asset.find("advertiserSettings"); list != asset.end() && list->is_array()) {
        if (hadList != nullptr) *hadList = true;
        for (const auto& entry : *list) {
          auto read = ReadEntry(entry, &reason);
          if (!read) break;
          settings.advertiserSettings.push_back(std::move(*read));
        }
      }
      if (reason.empty()) return settings;
    }
  } catch (const nlohmann::json::exception& e) {
    reason = e.what();  // a member of the wrong type
  }
  if (error != nullptr) *error = reason;
  return std::nullopt;
}
