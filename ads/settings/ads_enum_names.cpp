/*
 * Converts the SDK's enumerations to text and, for advertisers, back again. Both advertiser
 * directions scan one table, so a name written by one is read back by the other as the same
 * member.
 */
#include "ads/settings/ads_enum_names.h"

#include <array>
#include <utility>

namespace {

// The size is explicit: raise it with each new row. A size larger than the rows given would leave
// entries of value 0 with an empty name, and an empty text would then match Admob.
constexpr std::array<std::pair<AdvertiserType, std::string_view>, 10> kAdvertisers{{
    {AdvertiserType::Admob, "Admob"},
    {AdvertiserType::Vungle, "Vungle"},
    {AdvertiserType::AdColony, "AdColony"},
    {AdvertiserType::Ironsource, "Ironsource"},
    {AdvertiserType::Plexa, "Plexa"},
    {AdvertiserType::Facebook, "Facebook"},
    {AdvertiserType::Chartboost, "Chartboost"},
    {AdvertiserType::Heyzap, "Heyzap"},
    {AdvertiserType::AppLovin, "AppLovin"},
    {AdvertiserType::Unknow, "Unknow"},
}};

}  // namespace

std::string_view ToString(AdvertiserType type) {
  for (const auto& [member, name] : kAdvertisers) {
    if (member == type) return name;
  }
  // Reached only by a value outside the table, such as a cast number.
  return "Unknow";
}

std::string_view ToString(SupportedAdTypes type) {
  switch (type) {
    case SupportedAdTypes::None:
      return "None";
    case SupportedAdTypes::Banner:
      return "Banner";
    case SupportedAdTypes::Interstitial:
      return "Interstitial";
    case SupportedAdTypes::Rewarded:
      return "Rewarded";
  }
  return "None";
}

std::string_view ToString(MediationMode mode) {
  return mode == MediationMode::PercentMediation ? "PercentMediation" : "OrderMediation";
}

// Case counts: "admob" gives none, while "Unknow" gives the member Unknow, not none.
std::optional<AdvertiserType> AdvertiserTypeFromName(std::string_view name) {
  for (const auto& [member, text] : kAdvertisers) {
    if (text == name) return member;
  }
  return std::nullopt;
}
