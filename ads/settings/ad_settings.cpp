/*
 * Converts the settings asset from JSON into AdSettings, all or nothing. FromJson walks the
 * advertiser list and hands each element to ReadEntry, which uses ReadAdvertiser for the network
 * and ReadWeight for the weight. A failure travels up as an empty optional with its text in the
 * shared `reason`, while members of the wrong type surface as JSON exceptions caught in FromJson.
 * A weight that is a number but unusable is the mild case: it is logged and the entry stays.
 */
#include "ads/settings/ad_settings.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "ads/settings/ads_enum_names.h"
#include "engine/core/log.h"

namespace {

// The entry's weight when it is a whole number that fits an int. A number outside that (1e100,
// 2.5) is warned, naming the key, and weighs 0: a cast of 1e100 to int is undefined, so the
// range is checked before it narrows. Anything but a number makes the entry malformed (none).
std::optional<int> ReadWeight(const nlohmann::json& entry, std::size_t index, std::string* error) {
  const auto found = entry.find("weight");
  // An absent weight is ordinary and gives 0 without a warning.
  if (found == entry.end()) return 0;
  const std::string key = "advertiserSettings[" + std::to_string(index) + "].weight";
  if (!found->is_number()) {
    *error = key + " is not a number";
    return std::nullopt;
  }
  const char* problem = "is out of range";
  // Must come before the integer test, which is also true for unsigned values. Read as int64,
  // 18446744073709551615 would become -1 and pass the range check.
  if (found->is_number_unsigned()) {
    const auto value = found->get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(value);
  } else if (found->is_number_integer()) {
    const auto value = found->get<std::int64_t>();
    if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
  } else {
    const double value = found->get<double>();
    // 3.0 counts as whole and gives 3. 1e100 is whole too, so it fails only the range test and is
    // reported as out of range, as an infinite value is.
    const bool whole = std::isfinite(value) && value == std::trunc(value);
    if (whole && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    if (!whole && std::isfinite(value)) problem = "is not a whole number";
  }
  engine::Log::Warning("AdsSettingsData: " + key + " " + problem + "; the weight 0 applies");
  return 0;
}

std::optional<AdvertiserType> ReadAdvertiser(const nlohmann::json& value) {
  if (value.is_string()) return AdvertiserTypeFromName(value.get<std::string>());
  if (value.is_number_integer()) {
    const auto code = value.get<long long>();
    // The range is checked before the cast, so a code below 0 or above Unknow gives none instead
    // of an enum value without a name.
    if (code >= 0 && code <= static_cast<long long>(AdvertiserType::Unknow)) return static_cast<AdvertiserType>(code);
  }
  return std::nullopt;
}

// `error` must not be null, as it is written without a check. Each empty return leaves a text
// there, which FromJson relies on to notice the failure.
std::optional<AdvertiserSettings> ReadEntry(const nlohmann::json& entry, std::size_t index, std::string* error) {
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
      // Damage inside the id list is tolerated: an element that is no object is skipped, and a
      // `data` that is not a string leaves the id as constructed.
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
  const std::optional<int> weight = ReadWeight(entry, index, error);
  if (!weight) return std::nullopt;
  settings.weight = *weight;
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
        // Set before the entries are read, so it can be true even when the call fails. A member
        // that is not an array counts as no list.
        if (hadList != nullptr) *hadList = true;
        for (std::size_t index = 0; index < list->size(); ++index) {
          auto read = ReadEntry((*list)[index], index, &reason);
          // One bad entry discards the whole asset: the text left in `reason` blocks the
          // successful return below, and the entries already read are dropped.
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
