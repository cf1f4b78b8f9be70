#include <gtest/gtest.h>

#include <limits>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/game/ads_fyber.h"
#include "ads/game/ads_manager.h"
#include "clients/offer_wall/offer_wall_behaviour.h"
#include "clients/offer_wall/offer_wall_network.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"
#include "engine/ui/ui_query.h"
#include "tests/support/headless_engine.h"

namespace {

using offer_wall::AdFormat;
using offer_wall::CurrencyAnswer;
using offer_wall::Network;
using offer_wall::OfferWallScript;
using offer_wall::RequestAnswer;

/// A view that hears whether a rewarded video is held.
struct View {
  std::vector<bool> heard;
  void OnVideo(bool available) { heard.push_back(available); }
  engine::Action<bool> Callback() { return engine::Action<bool>::Bind(this, &View::OnVideo); }
};

class AdsFyberTest : public testsupport::HeadlessEngineTest {
 protected:
  AdsFyberTest() { Reset(); }
  ~AdsFyberTest() override { Reset(); }
  static void Reset() {
    Network::Reset();
    AdsFyber::I().Reset();
    engine::WebClient::ForceReachability(std::nullopt);
  }
  static void SetOnline(bool online) {
    engine::WebClient::ForceReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : engine::NetworkReachability::NotReachable);
  }

  /// A new AdsManager in the scene; its Start runs on the next frame.
  engine::Ref<AdsManager> MakeManager() {
    auto object = engine::GameObject::Create("AdsManager");
    auto manager = object->AddComponent<AdsManager>();
    RunFrames(1);
    return manager;
  }

  static std::size_t Requests(AdFormat format) {
    std::size_t n = 0;
    for (AdFormat f : Network::Calls().requests) n += f == format ? 1 : 0;
    return n;
  }

  /// Gets an offer wall held: asked for with none held, answered next frame.
  void HoldOfferWall(AdsManager& manager) {
    OfferWallScript::QueueRequest({RequestAnswer::Kind::Fill, 0.0});
    EXPECT_FALSE(manager.ShowOfferWall(nullptr));
    RunFrames(1);
    ASSERT_TRUE(manager.IsOfferWallAvaiable());
  }

  /// Shows the held wall with a receiver recording into `paid`, closes it and runs until the
  /// currency answer (queued by the caller) has arrived.
  void ShowAndClose(AdsManager& manager, std::vector<int>& paid) {
    ASSERT_TRUE(manager.ShowOfferWall([&paid](int diamonds) { paid.push_back(diamonds); }));
    EXPECT_FALSE(manager.IsOfferWallAvaiable());  // a held ad is shown once
    RunFrames(1);
    ASSERT_TRUE(engine::UiQuery::Tap("OfferWallClose"));
    RunFrames(3);
  }
};

TEST_F(AdsFyberTest, OfflineLoopWaitsTenThenTwentyFiveAndRequestsNothing) {
  SetOnline(false);
  MakeManager();
  RunFor(80.0);  // checks near 10, 35 and 60 s find no connection
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 0u);
  SetOnline(true);
  RunFor(4.0);  // 84 s
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 0u);
  RunFor(2.0);  // the check near 85 s
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 1u);
}

TEST_F(AdsFyberTest, OnlineLoopRequestsAfterTenSecondsAndAgainOnlyWithoutAVideo) {
  OfferWallScript::QueueRequest({RequestAnswer::Kind::NoFill, 0.0});
  MakeManager();
  RunFor(9.8);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 0u);
  RunFor(0.4);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 1u);  // answered: no fill
  RunFor(10.0);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 2u);  // filled after 1 s
  RunFor(60.0);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 2u);  // a video is held
  EXPECT_TRUE(AdsFyber::I().mVideoAd);
  EXPECT_EQ(Requests(AdFormat::INTERSTITIAL), 0u);  // nothing here asks for those
  EXPECT_EQ(Requests(AdFormat::OFFER_WALL), 0u);
}

TEST_F(AdsFyberTest, AvailabilityReachesEveryRegisteredView) {
  auto manager = MakeManager();
  View result;
  View casino;
  manager->RegisterAdsAvailableCallback(result.Callback());
  manager->RegisterAdsAvailableCallback(casino.Callback());
  RunFor(11.5);  // requested at 10 s, filled 1 s later
  EXPECT_EQ(result.heard, std::vector<bool>{true});
  EXPECT_EQ(casino.heard, std::vector<bool>{true});

  std::vector<bool> walls;
  manager->OnOfferRewardAvaiable.Add([&walls](bool held) { walls.push_back(held); });
  manager->UnRegisterAdsAvailableCallback(casino.Callback());  // a newly made, equal callback
  HoldOfferWall(*manager);
  EXPECT_EQ(result.heard, (std::vector<bool>{true, true}));  // every change reports the video state
  EXPECT_EQ(casino.heard, std::vector<bool>{true});
  EXPECT_EQ(walls.back(), true);
}

TEST_F(AdsFyberTest, ShowOfferWallWithNothingHeldRequestsOneAndKeepsNoReceiver) {
  auto manager = MakeManager();
  bool called = false;
  EXPECT_FALSE(manager->ShowOfferWall([&called](int) { called = true; }));
  EXPECT_EQ(Requests(AdFormat::OFFER_WALL), 1u);
  EXPECT_TRUE(Network::Calls().closeOnRedirect);
  EXPECT_FALSE(AdsFyber::I().OnOfferWallEnd);
  EXPECT_TRUE(AdsFyber::I().mOnRequestAds);
  EXPECT_FALSE(manager->ShowOfferWall(nullptr));  // one request in flight across all formats
  EXPECT_EQ(Requests(AdFormat::OFFER_WALL), 1u);
  RunFrames(40);
  EXPECT_FALSE(called);
}

TEST_F(AdsFyberTest, SameTransactionTwicePaysOnce) {
  auto manager = MakeManager();
  std::vector<int> paid;
  HoldOfferWall(*manager);
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Answer, "T-1", 30.0, 0.0});
  ShowAndClose(*manager, paid);
  EXPECT_EQ(paid, std::vector<int>{30});
  EXPECT_EQ(engine::PlayerPrefs::GetString("OFFER_WALL_LAST_TRANSACTION_ID"), "T-1");

  HoldOfferWall(*manager);
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Answer, "T-1", 30.0, 0.0});
  ShowAndClose(*manager, paid);
  EXPECT_EQ(paid, std::vector<int>{30});
  EXPECT_TRUE(AdsFyber::I().OnOfferWallEnd);  // still pending
}

TEST_F(AdsFyberTest, DeltaIsPaidTruncatedAndNeverNegative) {
  struct Case {
    double delta;
    int paid;
  };
  // Anything that is not a positive finite count pays 0 or the most an int holds, never a cast
  // of NaN or of a number beyond int (both undefined).
  const Case cases[] = {{12.9, 12},
                        {0.5, 0},
                        {-3.0, 0},
                        {7.0, 7},
                        {std::numeric_limits<double>::quiet_NaN(), 0},
                        {-std::numeric_limits<double>::infinity(), 0},
                        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
                        {1e300, std::numeric_limits<int>::max()}};
  auto manager = MakeManager();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    std::vector<int> paid;
    HoldOfferWall(*manager);
    OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Answer, "T-" + std::to_string(++n), c.delta, 0.0});
    ShowAndClose(*manager, paid);
    EXPECT_EQ(paid, std::vector<int>{c.paid});
  }
}

TEST_F(AdsFyberTest, CurrencyErrorPaysNothingAndKeepsTheReceiverPending) {
  auto manager = MakeManager();
  std::vector<int> paid;
  HoldOfferWall(*manager);
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Error, std::nullopt, std::nullopt, 0.0});
  ShowAndClose(*manager, paid);
  EXPECT_TRUE(paid.empty());
  EXPECT_TRUE(AdsFyber::I().OnOfferWallEnd);
  // The next good answer pays the receiver that waited.
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Answer, "T-5", 4.0, 0.0});
  AdsFyber::I().RequestVirtualCurrency();
  RunFrames(2);
  EXPECT_EQ(paid, std::vector<int>{4});
}

TEST_F(AdsFyberTest, OfferWallKeptOpenPaysTheSettingsCoins) {
  auto manager = MakeManager();
  std::vector<int> paid;
  HoldOfferWall(*manager);
  ASSERT_TRUE(manager->ShowOfferWall([&paid](int diamonds) { paid.push_back(diamonds); }));
  RunFor(5.5);
  ASSERT_TRUE(engine::UiQuery::Tap("OfferWallClose"));
  RunFor(1.5);  // the currency server answers after its latency
  EXPECT_EQ(paid, std::vector<int>{20});
}

TEST_F(AdsFyberTest, InitRunsOncePerRunAndAGoneManagerIsUnregistered) {
  auto first = MakeManager();
  engine::GameObject::Destroy(&first->gameObject());
  RunFrames(1);
  EXPECT_EQ(AdsFyber::I().RewardVideoAvailableCallback.size(), 0u);
  EXPECT_EQ(AdsFyber::I().OfferWallAvailableCallback.size(), 0u);

  auto second = MakeManager();
  EXPECT_EQ(Network::Calls().starts, 1);
  EXPECT_EQ(AdsFyber::I().RewardVideoAvailableCallback.size(), 1u);
  RunFor(10.5);  // the loop runs on the new instance
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 1u);
}

TEST_F(AdsFyberTest, UnansweredRequestStopsCountingAfterTheTimeOut) {
  nlohmann::json all = engine::AppSettings::All();
  all["ads_fyber"]["request_timeout_seconds"] = 50;  // between the loop's checks near 45 and 70 s
  engine::AppSettings::Set(all);
  OfferWallScript::QueueRequest({RequestAnswer::Kind::Fill, 1000.0});  // never in time
  MakeManager();
  RunFor(10.5);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 1u);
  RunFor(57.0);  // 67.5 s: the checks near 20 and 45 s found it in flight
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 1u);
  RunFor(4.0);  // the check near 70 s finds it timed out
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 2u);
  EXPECT_TRUE(LogContains("Offer wall request unanswered after 50 s"));
}

TEST_F(AdsFyberTest, DisabledManagerHearsNothingFromTheNetwork) {
  auto manager = MakeManager();
  manager->SetEnabled(false);
  OfferWallScript::QueueRequest({RequestAnswer::Kind::Fill, 0.0});
  AdsFyber::I().RequestOfferWall();
  RunFrames(2);
  EXPECT_FALSE(manager->IsOfferWallAvaiable());
  manager->SetEnabled(true);
  OfferWallScript::QueueRequest({RequestAnswer::Kind::Fill, 0.0});
  AdsFyber::I().mOnRequestAds = false;  // the unheard answer left it set
  AdsFyber::I().RequestOfferWall();
  RunFrames(2);
  EXPECT_TRUE(manager->IsOfferWallAvaiable());
}

TEST_F(AdsFyberTest, MalformedAppIdOrTokenStartsNothing) {
  engine::AppSettings::Set({{"ads_fyber", {{"app_id", "12ab56"}, {"security_token", "secret-token"}}}});
  MakeManager();
  RunFor(11.0);
  EXPECT_EQ(Network::Calls().starts, 0);
  EXPECT_EQ(Requests(AdFormat::REWARDED_VIDEO), 0u);
  EXPECT_TRUE(LogContains("Offer wall not started"));
  for (const auto& line : logLines()) EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}

}  // namespace
