#pragma once
// One advertising network's entry in the ad settings: whether it is used,
// its ids and its weight.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/settings/ads_enums.h"

/// One id of a network, with the label the settings editor shows it under.
struct AdvertiserId {
  explicit AdvertiserId(std::string name) : displayName(std::move(name)) {}
  std::optional<std::string> data;  ///< the id itself; none until set
  std::string displayName;
};

class AdvertiserSettings {
 public:
  /// useSDK, directedForChildren and weight start false, false and 0.
  AdvertiserSettings(AdvertiserType type, std::string link, std::string directive, std::vector<AdvertiserId> ids)
      : advertiser(type),
        preprocessorDirective(std::move(directive)),
        sdkLink(std::move(link)),
        infoList(std::move(ids)) {}

  /// The id of `slot` without the blanks around it; empty when the slot is missing or holds nothing.
  [[nodiscard]] std::string Data(InfoAdsType slot) const;
  /// Stores `value` as given (not trimmed); nothing when the slot is missing.
  void Data(InfoAdsType slot, std::string value);

  AdvertiserType advertiser = AdvertiserType::Unknow;
  bool useSDK = false;
  std::string preprocessorDirective;
  std::string sdkLink;
  std::vector<AdvertiserId> infoList;
  bool directedForChildren = false;
  int weight = 0;
};

/// The entry a network gets when the settings lack one: its directive, its id slots with
/// their labels and empty ids, and its download-page link from the "ads_sdk" settings.
[[nodiscard]] AdvertiserSettings StandardAdvertiserSettings(AdvertiserType type);
