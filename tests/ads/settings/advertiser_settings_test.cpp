/*
 * Checks the per-network settings entry and how its values are read from JSON. An entry keeps its
 * ids in a list of slots, and an InfoAdsType is turned into an index into that list, so the tests
 * go through reads, writes and an index past the end. The standard entries are then compared with
 * a table of directives and slot counts. The last test feeds weights through AdSettings::FromJson
 * and tells a value that is warned about from one that rejects the asset.
 */
#include <gtest/gtest.h>

#include "ads/settings/ads_enum_names.h"
#include "ads/settings/advertiser_settings.h"
#include "tests/support/headless_engine.h"

namespace {

class AdvertiserSettingsTest : public testsupport::HeadlessEngineTest {};

TEST_F(AdvertiserSettingsTest, DataReadsTrimmedAndStoresAsGiven) {
  AdvertiserSettings admob = StandardAdvertiserSettings(AdvertiserType::Admob);
  EXPECT_FALSE(admob.useSDK);
  EXPECT_EQ(admob.weight, 0);
  EXPECT_FALSE(admob.directedForChildren);
  ASSERT_EQ(admob.infoList.size(), 3u);
  EXPECT_EQ(admob.infoList[0].displayName, "Banner ID");

  EXPECT_EQ(admob.Data(InfoAdsType::BannerId), "");  // no id yet
  admob.Data(InfoAdsType::BannerId, "  ca-banner  ");
  EXPECT_EQ(*admob.infoList[0].data, "  ca-banner  ");
  EXPECT_EQ(admob.Data(InfoAdsType::BannerId), "ca-banner");
  // Both names lead to slot 0. A network uses that slot either for its banner id or for its SDK
  // key, and writing one overwrites the other.
  EXPECT_EQ(admob.Data(InfoAdsType::SDKKey), "ca-banner");  // two names of one slot

  // The list has slots 0 to 2. A write past the end is dropped and does not grow the list, and the
  // read below gives an empty text.
  admob.Data(InfoAdsType::AppId, "beyond");  // slot 3 of three ids
  EXPECT_EQ(admob.infoList.size(), 3u);
  EXPECT_EQ(admob.Data(InfoAdsType::AppId), "");
}

TEST_F(AdvertiserSettingsTest, StandardEntriesHaveTheirDirectivesAndSlots) {
  struct Case {
    AdvertiserType type;
    const char* directive;
    std::size_t slots;
  };
  const Case cases[] = {
      {AdvertiserType::Admob, "USE_ADMOB", 3},       {AdvertiserType::Facebook, "USE_FACEBOOK", 4},
      {AdvertiserType::Plexa, "USE_PLEXAADS", 4},    {AdvertiserType::Ironsource, "USE_IRONSOURCE", 1},
      {AdvertiserType::AdColony, "USE_ADCOLONY", 4}, {AdvertiserType::Vungle, "USE_VUNGLE", 4},
  };
  for (const auto& c : cases) {
    const auto entry = StandardAdvertiserSettings(c.type);
    EXPECT_EQ(entry.preprocessorDirective, c.directive) << ToString(c.type);
    EXPECT_EQ(entry.infoList.size(), c.slots) << ToString(c.type);
    EXPECT_FALSE(entry.sdkLink.empty()) << ToString(c.type);  // from the shipped settings
  }
  EXPECT_EQ(ToString(AdvertiserType::Unknow), "Unknow");
  EXPECT_EQ(AdvertiserTypeFromName("Ironsource"), AdvertiserType::Ironsource);
  // The lookup respects capitals and returns no value for a name it does not know.
  EXPECT_FALSE(AdvertiserTypeFromName("ironsource").has_value());
}

}  // namespace

#include <nlohmann/json.hpp>

#include "ads/settings/ad_settings.h"

namespace {

class AdSettingsWeightTest : public testsupport::HeadlessEngineTest {};

// A weight is read only when it is a whole number that fits an int; anything else is warned,
// naming the key, and weighs 0 (the cast of 1e100 to int would be undefined).
TEST_F(AdSettingsWeightTest, WeightsAreRangeCheckedBeforeTheyNarrow) {
  struct Case {
    nlohmann::json weight;
    int expected;
    const char* warning;  // empty: none
  };
  // 2147483647 is the largest int and still passes, while one more is refused. 4.0 passes because
  // it has no fraction. The largest unsigned 64-bit value is there because a plain cast would
  // typically turn it into -1.
  const Case cases[] = {
      {7, 7, ""},
      {-3, -3, ""},
      {2147483647, 2147483647, ""},
      {4.0, 4, ""},
      {1e100, 0, "advertiserSettings[0].weight is out of range"},
      {-1e100, 0, "advertiserSettings[0].weight is out of range"},
      {2147483648LL, 0, "advertiserSettings[0].weight is out of range"},
      {-2147483649LL, 0, "advertiserSettings[0].weight is out of range"},
      {18446744073709551615ULL, 0, "advertiserSettings[0].weight is out of range"},
      {2.5, 0, "advertiserSettings[0].weight is not a whole number"},
  };
  for (const Case& c : cases) {
    // The log grows over all cases, so only lines added after this point belong to the current
    // one. Otherwise an earlier warning could satisfy a later check.
    const std::size_t before = logLines().size();
    // The inner pairs form one object, and the braces around it make an array with that single
    // entry, hence the index 0 in the messages.
    const nlohmann::json asset = {{"advertiserSettings", {{{"advertiser", "Admob"}, {"weight", c.weight}}}}};
    std::string error;
    const auto settings = AdSettings::FromJson(asset, nullptr, &error);
    // A weight out of range costs only the weight: the settings still load.
    ASSERT_TRUE(settings.has_value()) << c.weight.dump() << ": " << error;
    EXPECT_EQ(settings->advertiserSettings.at(0).weight, c.expected) << c.weight.dump();
    std::string warned;
    for (std::size_t i = before; i < logLines().size(); ++i) warned += logLines()[i];
    if (*c.warning == '\0') {
      EXPECT_EQ(warned, "") << c.weight.dump();
    } else {
      EXPECT_NE(warned.find(std::string("[warning] AdsSettingsData: ") + c.warning), std::string::npos)
          << c.weight.dump() << " logged: " << warned;
    }
  }
  // Not a number at all: the entry, and so the asset, is malformed, naming the key.
  std::string error;
  // The text "9" is not converted, although it looks like a number.
  const nlohmann::json text = {{"advertiserSettings", {{{"advertiser", "Admob"}, {"weight", "9"}}}}};
  EXPECT_FALSE(AdSettings::FromJson(text, nullptr, &error).has_value());
  EXPECT_EQ(error, "advertiserSettings[0].weight is not a number");
}

}  // namespace
