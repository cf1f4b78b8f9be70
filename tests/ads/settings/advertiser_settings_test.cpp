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
  EXPECT_EQ(admob.Data(InfoAdsType::SDKKey), "ca-banner");  // two names of one slot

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
  EXPECT_FALSE(AdvertiserTypeFromName("ironsource").has_value());
}

}  // namespace
