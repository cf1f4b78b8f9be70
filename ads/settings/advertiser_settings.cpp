/*
 * Reads and writes a network's ids by slot number and builds the default entry for a network. A
 * slot is a plain index into infoList, so the order of the labels below decides which id each slot
 * reaches.
 */
#include "ads/settings/advertiser_settings.h"

#include <nlohmann/json.hpp>

#include "ads/settings/ads_enum_names.h"
#include "ads/utils/ads_text.h"
#include "engine/platform/app_settings.h"

std::string AdvertiserSettings::Data(InfoAdsType slot) const {
  const auto index = static_cast<std::size_t>(slot);
  // The unsigned index makes this one test cover negative values too. With ironSource's single
  // "App Key", SDKKey (0) is found, while InterId (1) is past the end and gives an empty text.
  if (index >= infoList.size() || !infoList[index].data) return {};
  return ads_text::Trim(*infoList[index].data);
}

void AdvertiserSettings::Data(InfoAdsType slot, std::string value) {
  const auto index = static_cast<std::size_t>(slot);
  if (index >= infoList.size()) return;
  infoList[index].data = std::move(value);
}

AdvertiserSettings StandardAdvertiserSettings(AdvertiserType type) {
  auto ids = [](std::initializer_list<const char*> names) {
    std::vector<AdvertiserId> list;
    for (const char* name : names) list.emplace_back(name);
    return list;
  };
  const auto& links = engine::AppSettings::Section("ads_sdk");
  std::string link;
  // The object test comes first because value() throws on any other JSON type; a network without a
  // link gets an empty one.
  if (auto found = links.find("sdk_links"); found != links.end() && found->is_object()) {
    link = found->value(std::string(ToString(type)), std::string());
  }
  switch (type) {
    case AdvertiserType::Admob:
      return {type, link, "USE_ADMOB", ids({"Banner ID", "Interstitial ID", "Rewarded Video ID"})};
    case AdvertiserType::Facebook:
      return {type, link, "USE_FACEBOOK", ids({"Baner ID", "Interstitial ID", "Rewarded Video ID", "Test DeVice ID"})};
    case AdvertiserType::Plexa:
      return {type, link, "USE_PLEXAADS", ids({"Baner ID", "Interstitial ID", "Rewarded Video ID", "Game ID"})};
    case AdvertiserType::Ironsource:
      return {type, link, "USE_IRONSOURCE", ids({"App Key"})};
    case AdvertiserType::AdColony:
      return {type, link, "USE_ADCOLONY", ids({"Baner ID", "Interstitial ID", "Rewarded Video ID", "Game ID"})};
    case AdvertiserType::Vungle:
      return {type, link, "USE_VUNGLE", ids({"Baner ID", "Interstitial ID", "Rewarded Video ID", "Game ID"})};
    default:
      // No directive and no slots: for these networks reading an id gives an empty text and
      // storing one does nothing.
      return {type, link, "", {}};
  }
}
