#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/core/random.h"
#include "tests/ads_game/bootstrap_fixture.h"

namespace adstest {
namespace {

using engine::UiQuery;

class Mediation : public BootstrapTest {
 protected:
  /// Starts the SDK on the shipped settings with `mode`; networks in `empty` never fill.
  BaseMobileAdsSDKManager& Start(const char* mode, const std::vector<std::string>& empty = {}) {
    engine::PlayerPrefs::SetString(StorePref::MEDIATION_MODE, mode);
    StorePref::TimeShowAds(0);
    for (const auto& network : empty) SetClient(network, "fill_rate", 0.0);
    MobileAdsSDKManager::InitSDK(true);
    RunFrames(20);
    return BaseMobileAdsSDKManager::Instance();
  }
};

TEST_F(Mediation, OrderedModeShowsTheFirstLoadedNetworkInWeightOrder) {
  struct Case {
    std::vector<std::string> empty;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "Admob"},
      {{"admob"}, "Ironsource"},
      {{"admob", "ironsource"}, "Facebook"},
      {{"admob", "ironsource", "audience_network"}, "Plexa"},
      {{"admob", "ironsource", "audience_network", "plexa"}, "AdColony"},
      {{"admob", "ironsource", "audience_network", "plexa", "adcolony"}, "Vungle"},
  };
  for (const Case& c : cases) {
    for (const bool rewarded : {false, true}) {
      Fresh();
      auto& manager = Start("OrderMediation", c.empty);
      ShowResult shown;
      if (rewarded) {
        manager.ShowRewardedVideo(shown.Callback(), shown.Reward(), false);
      } else {
        manager.ShowInterstitial(shown.Callback(), false);
      }
      RunFrames(2);
      EXPECT_EQ(OpenOverlay(), c.expected) << c.expected << (rewarded ? " rewarded" : " interstitial");
      EXPECT_EQ(shown.calls, 0);
    }
  }
}

TEST_F(Mediation, WeightedModePicksByTheDrawAgainstCumulativeWeights) {
  // Weights 1, 2, 3, 4, 5, 6 in list order give bounds 1, 3, 6, 10, 15, 21.
  struct Case {
    int draw;
    const char* expected;
  };
  const Case cases[] = {{0, "Admob"}, {1, "Ironsource"}, {2, "Ironsource"}, {3, "Facebook"},
                        {9, "Plexa"}, {10, "AdColony"},  {15, "Vungle"},    {20, "Vungle"}};
  for (const Case& c : cases) {
    Fresh();
    auto& manager = Start("PercentMediation");
    engine::Random::QueueInts({c.draw});
    manager.ShowInterstitial(nullptr, false);
    RunFrames(2);
    EXPECT_EQ(OpenOverlay(), c.expected) << "draw " << c.draw;
  }
}

TEST_F(Mediation, WeightedModeSkipsNetworksWithNothingLoaded) {
  auto& manager = Start("PercentMediation", {"admob", "ironsource"});
  engine::Random::QueueInts({0});  // bounds now 3, 7, 12, 18 for Facebook, Plexa, AdColony, Vungle
  manager.ShowRewardedVideo(nullptr, nullptr, false);
  RunFrames(2);
  EXPECT_EQ(OpenOverlay(), "Facebook");
}

// A thousand interstitial and rewarded requests across all six stand-ins, with random fill,
// load failures, ads that cannot play, early closes, shows the network loses (the watchdog ends
// them), a second request in the same frame and one of the other kind while an ad is on screen
// (both refused): every caller hears back exactly once, and no video pays twice.
TEST_F(Mediation, AThousandScriptedRequestsEachEndExactlyOnce) {
  nlohmann::json all = engine::AppSettings::All();
  all["ads_sdk"]["show_watchdog_seconds"] = 3;
  UseSettings(all);
  for (const char* network : kNetworks) SetClient(network, "fill_rate", 0.7);
  for (const char* network : kNetworks) SetClient(network, "auto_close", "always");
  StorePref::SetIntText(StorePref::MAX_RETRY_ADS, 2);
  auto& manager = Start("PercentMediation");
  std::mt19937 rng(2024);

  struct Request {
    int calls = 0;
    int rewards = 0;
    bool rewarded = false;
  };
  std::deque<Request> requests;  // stable addresses: the callbacks hold them
  auto request = [&](bool rewarded) -> Request& {
    Request& made = requests.emplace_back();
    made.rewarded = rewarded;
    auto callback = AdsEventHandler([&made](bool) { ++made.calls; });
    if (rewarded) {
      manager.ShowRewardedVideo(
          callback, [&made](bool, std::string, float) { ++made.rewards; }, false);
    } else {
      manager.ShowInterstitial(callback, false);
    }
    return made;
  };
  int shown = 0;
  int early = 0;
  int overlapping = 0;
  int lost = 0;
  for (int i = 0; i < 1000; ++i) {
    const bool rewarded = rng() % 2 == 0;
    // Now and then a network cannot play its next ad, or loses it (the script waits for that
    // network's next show).
    if (rng() % 10 == 0) Script(kNetworks[rng() % 6]).QueueShow({clients::ShowEnd::FailToShow});
    if (rng() % 25 == 0) {
      Script(kNetworks[rng() % 6]).QueueShow({clients::ShowEnd::Silent});
      ++lost;
    }
    Request& first = request(rewarded);
    if (rng() % 8 == 0) {
      ++overlapping;
      request(rewarded);  // the same kind in the same frame
    }
    RunFrames(1);
    const std::string open = OpenOverlay();
    if (!open.empty()) {
      ++shown;
      if (rng() % 6 == 0) {
        ++overlapping;
        request(!rewarded);  // the other kind while one is on screen
      }
      if (rng() % 3 == 0) {
        ++early;
        RunFrames(static_cast<int>(rng() % 20));
        UiQuery::Tap(open + "Close");
      }
    }
    ASSERT_TRUE(RunUntil([&] { return first.calls > 0; }, 300)) << "request " << i << " hung on " << open;
    RunFrames(static_cast<int>(rng() % 15));  // let reloads come back, or not
  }
  RunFor(5.0);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].calls, 1) << "request " << i;
    EXPECT_LE(requests[i].rewards, requests[i].rewarded ? 1 : 0) << "request " << i;
  }
  EXPECT_GT(shown, 300) << "the run should show many ads";
  EXPECT_GT(early, 50);
  EXPECT_GT(overlapping, 100);
  EXPECT_GT(lost, 20);
}

}  // namespace
}  // namespace adstest
