/*
 * Checks the weight arithmetic behind mediation: turning a weight into a percentage, filling in
 * weights by mode and sorting by weight. WithWeights builds the lists, numbering the advertiser
 * types by position so that an entry can still be recognised after sorting.
 */
#include <gtest/gtest.h>

#include "ads/utils/mobile_ads_window_utils.h"

namespace {

std::vector<AdvertiserSettings> WithWeights(std::initializer_list<int> weights) {
  std::vector<AdvertiserSettings> list;
  int i = 0;
  for (int w : weights) {
    list.emplace_back(static_cast<AdvertiserType>(i++), "", "", std::vector<AdvertiserId>{});
    list.back().weight = w;
  }
  return list;
}

TEST(MobileAdsWindowUtils, ConvertWeightToPercent) {
  struct Case {
    float weight;
    std::initializer_list<int> list;
    int percent;
  };
  // The percentage is the weight over the list's sum, truncated and kept within 1 to 100: 300
  // against 300 + 100 gives 75. When the sum is zero, a positive weight gives 100 and a zero or
  // negative one gives 1.
  const Case cases[] = {
      {5, {5, 495}, 1}, {300, {300, 100}, 75}, {100, {100}, 100},
      {1, {1, 999}, 1},  // 0.1 % truncates to 0, clamped up to 1
      {2, {1, 2}, 66},   // 66.6 truncated
      {0.7f, {1}, 70},   // in float 0.7 x 100 is 70 (in double it would truncate to 69)
      {5, {0, 0}, 100}, {0, {0, 0}, 1},        {-3, {0}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MobileAdsWindowUtils::ConvertWeightToPercent(c.weight, WithWeights(c.list)), c.percent)
        << "weight " << c.weight;
  }
}

TEST(MobileAdsWindowUtils, SetListValuesByMode) {
  auto three = WithWeights({7, 3, 9});
  MobileAdsWindowUtils::SetListValues(MediationMode::OrderMediation, three);
  EXPECT_EQ((std::vector<int>{three[0].weight, three[1].weight, three[2].weight}), (std::vector<int>{1, 2, 3}));

  auto unchanged = WithWeights({7, 3, 9});
  MobileAdsWindowUtils::SetListValues(MediationMode::PercentMediation, unchanged);
  EXPECT_EQ(unchanged[1].weight, 3);

  // A lone entry gets weight 1 in both modes, even in percent mode, which leaves longer lists
  // alone.
  for (auto mode : {MediationMode::OrderMediation, MediationMode::PercentMediation}) {
    auto one = WithWeights({40});
    EXPECT_EQ(MobileAdsWindowUtils::SetListValues(mode, one).front().weight, 1);
  }
}

TEST(MobileAdsWindowUtils, SortListIsStableByWeight) {
  // Types 0 and 2 share weight 3 and must keep that order, giving 3, 1, 0, 2.
  const auto list = WithWeights({3, 1, 3, 0});
  const auto sorted = MobileAdsWindowUtils::SortList(list);
  std::vector<AdvertiserType> order;
  for (const auto& e : sorted) order.push_back(e.advertiser);
  EXPECT_EQ(order, (std::vector<AdvertiserType>{static_cast<AdvertiserType>(3), static_cast<AdvertiserType>(1),
                                                static_cast<AdvertiserType>(0), static_cast<AdvertiserType>(2)}));
  EXPECT_EQ(list[0].weight, 3);  // the input stays as it was
}

}  // namespace
