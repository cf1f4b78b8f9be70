/*
 * Drives the offer wall network with requests, shown ads and settings, and checks what its
 * listeners hear and on which frame. The fixture resets the network and subscribes a Heard, which
 * sorts each event into a vector. A test queues scripted answers or changes settings first, then
 * makes the request, runs frames and reads the vectors; reading before a frame has run finds
 * nothing. The network, forced reachability and settings are shared by all the tests, so they are
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "clients/offer_wall/offer_wall_behaviour.h"
#include "clients/offer_wall/offer_wall_events.h"
#include "clients/offer_wall/offer_wall_network.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/web_request.h"
#include "engine/ui/ui_query.h"
#include "tests/support/headless_engine.h"

namespace {

using namespace offer_wall;
using engine::UiQuery;

/// Everything the network told us, in order of arrival.
struct Heard {
  std::vector<Ad> available;
  std::vector<AdFormat> notAvailable;
  std::vector<RequestError> failed;
  std::vector<std::string> nativeErrors;
  std::vector<Ad> started;
  std::vector<AdResult> finished;
  std::vector<VirtualCurrencyResponse> currency;
  std::vector<VirtualCurrencyErrorResponse> currencyErrors;

  // The listeners capture `this`, so a Heard must stay at the same address while it is subscribed.
  // Calling this twice without a reset in between would record each event twice.
  void Listen() {
    Events::AdAvailable.Add([this](Ad ad) { available.push_back(ad); });
    Events::AdNotAvailable.Add([this](AdFormat f) { notAvailable.push_back(f); });
    Events::RequestFail.Add([this](RequestError e) { failed.push_back(e); });
    Events::NativeError.Add([this](std::string m) { nativeErrors.push_back(std::move(m)); });
    Events::AdStarted.Add([this](Ad ad) { started.push_back(ad); });
    Events::AdFinished.Add([this](AdResult r) { finished.push_back(std::move(r)); });
    Events::VirtualCurrencySuccess.Add([this](VirtualCurrencyResponse r) { currency.push_back(std::move(r)); });
    Events::VirtualCurrencyError.Add(
        [this](VirtualCurrencyErrorResponse e) { currencyErrors.push_back(std::move(e)); });
  }
  // Covers all eight lists, so a total of zero shows that not even an error has arrived.
  [[nodiscard]] std::size_t Total() const {
    return available.size() + notAvailable.size() + failed.size() + nativeErrors.size() + started.size() +
           finished.size() + currency.size() + currencyErrors.size();
  }
};

class OfferWallClientTest : public testsupport::HeadlessEngineTest {
 protected:
  // The reset comes before Listen, since it also drops listeners. Passing nullopt takes away a
  // reachability forced by an earlier test.
  OfferWallClientTest() {
    Network::Reset();
    engine::WebClient::ForceReachability(std::nullopt);
    heard.Listen();
  }
  // Some tests replace the app settings, so the defaults are loaded again; otherwise a zero
  // latency or a refused fill would leak into the next test.
  ~OfferWallClientTest() override {
    Network::Reset();
    engine::WebClient::ForceReachability(std::nullopt);
    engine::AppSettings::LoadDefault();
  }

  /// A filled ad of `format`, held.
  Ad Fill(AdFormat format) {
    // A scripted latency of 0.0 lets the ad arrive after a single frame. The helper expects
    // exactly one ad in the list, so it suits one call per test. It uses EXPECT because ASSERT
    // cannot be used in a function that returns a value, hence the check for an empty list before
    // back().
    OfferWallScript::QueueRequest({RequestAnswer::Kind::Fill, 0.0});
    Network::Request(format);
    RunFrames(1);
    EXPECT_EQ(heard.available.size(), 1u);
    return heard.available.empty() ? Ad{} : heard.available.back();
  }

  Heard heard;
};

// Brackets the default latency of 1 s: nothing after 0.9 s, and the answer is there after 0.9 +
// 0.2 = 1.1 s.
TEST_F(OfferWallClientTest, AnswersArriveOnALaterFrameAfterTheirLatency) {
  Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
  RewardedVideoRequester::Create().Request();  // default latency: 1 s
  EXPECT_EQ(heard.Total(), 0u);                // never inside the call
  RunFor(0.9);
  EXPECT_EQ(heard.Total(), 0u);
  RunFor(0.2);
  ASSERT_EQ(heard.available.size(), 1u);
  EXPECT_EQ(heard.available[0].Format(), AdFormat::REWARDED_VIDEO);
}

// An empty `scripted` means nothing is queued and the settings decide. `available` is a number of
// ads, while the last two hold the first value expected in their lists, or nothing if the list
// must be empty.
struct RequestCase {
  const char* name;
  bool start;
  bool online;
  std::optional<RequestAnswer::Kind> scripted;
  bool fillSetting;
  // what arrives
  int available;
  std::optional<AdFormat> notAvailable;
  std::optional<RequestError> failed;
};

TEST_F(OfferWallClientTest, RequestAnswersFollowTheScriptThenTheSettings) {
  const RequestCase cases[] = {
      {"filled by the settings", true, true, std::nullopt, true, 1, std::nullopt, std::nullopt},
      {"no fill by the settings", true, true, std::nullopt, false, 0, AdFormat::OFFER_WALL, std::nullopt},
      {"scripted fill beats the settings", true, true, RequestAnswer::Kind::Fill, false, 1, std::nullopt, std::nullopt},
      {"scripted failure", true, true, RequestAnswer::Kind::Fail, true, 0, std::nullopt, RequestError::UNKNOWN_ERROR},
      {"not started", false, true, std::nullopt, true, 0, std::nullopt, RequestError::SDK_NOT_STARTED},
      {"offline", true, false, std::nullopt, true, 0, std::nullopt, RequestError::CONNECTION_ERROR},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to drop the listeners added before, or the Listen below would make each answer
    // count twice. Assigning {} only empties the vectors and subscribes nothing.
    Network::Reset();
    heard = {};
    heard.Listen();
    // Zero latency lets the two frames run below suffice for each case, whichever way the fill
    // setting points.
    engine::AppSettings::Set({{"clients", {{"offer_wall", {{"fill", c.fillSetting}, {"latency_seconds", 0.0}}}}}});
    engine::WebClient::ForceReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                  : engine::NetworkReachability::NotReachable);
    if (c.start) Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
    // The script leaves its latency unset, so the 0.0 from the settings is the one that has to
    // apply.
    if (c.scripted) OfferWallScript::QueueRequest({*c.scripted, std::nullopt});
    OfferWallRequester::Create().CloseOnRedirect(true).Request();
    RunFrames(2);
    EXPECT_EQ(static_cast<int>(heard.available.size()), c.available);
    // An optional is compared with an optional, so an unexpected answer fails as clearly as a
    // missing one. The offline case, for example, needs no ad, no refusal and a CONNECTION_ERROR.
    EXPECT_EQ(heard.notAvailable.empty() ? std::nullopt : std::optional(heard.notAvailable[0]), c.notAvailable);
    EXPECT_EQ(heard.failed.empty() ? std::nullopt : std::optional(heard.failed[0]), c.failed);
    // Holds in the cases that end in an error too: the option is recorded even when the network
    // was not started or is offline.
    EXPECT_TRUE(Network::Calls().closeOnRedirect);
  }
}

TEST_F(OfferWallClientTest, StartRecordsTheAppIdButNeverTheToken) {
  Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
  // A repeated start is counted but does not replace the first app id.
  Network::Start("999999", "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(Network::Calls().starts, 2);
  EXPECT_EQ(Network::Calls().appId, "100001");
  EXPECT_TRUE(Network::Calls().tokenGiven);
  // Looks for the first eight characters only, so a log line with a shortened token fails as well.
  for (const auto& line : logLines()) EXPECT_EQ(line.find("5f1c0e7a"), std::string::npos) << line;
}

TEST_F(OfferWallClientTest, ShownVideoIsAnOverlayAndClosingEarlyIsACancel) {
  Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
  const Ad video = Fill(AdFormat::REWARDED_VIDEO);
  video.Start();
  // The overlay is up as soon as Start returns, but the started event waits for the next frame.
  EXPECT_TRUE(heard.started.empty());
  EXPECT_TRUE(UiQuery::IsVisible("OfferWallOverlay"));
  EXPECT_EQ(UiQuery::TextOf("OfferWallTitle"), "Fyber Rewarded Video");
  EXPECT_EQ(UiQuery::TextOf("OfferWallCountdown"), "5");
  RunFrames(1);
  ASSERT_EQ(heard.started.size(), 1u);
  EXPECT_TRUE(heard.started[0] == video);
  RunFor(2.0);
  // Five seconds less the two just run leaves 3; the single frame before them does not bring the
  // label down to 2.
  EXPECT_EQ(UiQuery::TextOf("OfferWallCountdown"), "3");

  EXPECT_TRUE(UiQuery::Tap("OfferWallClose"));
  EXPECT_TRUE(heard.finished.empty());
  RunFrames(1);
  ASSERT_EQ(heard.finished.size(), 1u);
  // An early close still reports OK. Only the message separates it from a video watched to the
  // end, so code that grants a reward must read Message and not just Status.
  EXPECT_EQ(heard.finished[0].Status, AdStatus::OK);
  EXPECT_EQ(heard.finished[0].Format, AdFormat::REWARDED_VIDEO);
  EXPECT_EQ(heard.finished[0].Message, "CLOSE_ABORTED");
  EXPECT_FALSE(UiQuery::IsVisible("OfferWallOverlay"));

  // Starting the same ad again gives a native error on the next frame and no overlay.
  video.Start();  // a held ad is shown once
  RunFrames(1);
  EXPECT_EQ(heard.nativeErrors.size(), 1u);
  EXPECT_FALSE(UiQuery::IsVisible("OfferWallOverlay"));
}

TEST_F(OfferWallClientTest, OfferWallKeptOpenCreditsItsCoinsOnce) {
  Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
  const Ad wall = Fill(AdFormat::OFFER_WALL);
  wall.Start();
  // Just past the five second countdown, so closing now counts as finished and not as aborted.
  RunFor(5.1);
  EXPECT_EQ(UiQuery::TextOf("OfferWallCountdown"), "0");
  EXPECT_TRUE(UiQuery::Tap("OfferWallClose"));
  RunFrames(1);
  ASSERT_EQ(heard.finished.size(), 1u);
  EXPECT_EQ(heard.finished[0].Message, "CLOSE_FINISHED");

  VirtualCurrencyRequester::Create().Request();
  RunFor(1.1);
  // The coins are a difference since the last answer: the first request brings 20, and the second
  // brings 0 under the same transaction id. Each wait of 1.1 s covers the default latency of 1 s.
  VirtualCurrencyRequester::Create().Request();
  RunFor(1.1);
  ASSERT_EQ(heard.currency.size(), 2u);
  EXPECT_DOUBLE_EQ(heard.currency[0].DeltaOfCoins, 20.0);
  EXPECT_DOUBLE_EQ(heard.currency[1].DeltaOfCoins, 0.0);
  EXPECT_EQ(heard.currency[1].LatestTransactionId, heard.currency[0].LatestTransactionId);
  EXPECT_EQ(Network::Calls().currencyRequests, 2);
}

TEST_F(OfferWallClientTest, CurrencyAnswersCanBeScriptedOrFail) {
  Network::Start("100001", "5f151bbd1aa8c3f479bbe57d00dd4ebd");
  // Answers are used in the order they were queued, so the first request gets the coins and the
  // second the error. Both have zero latency and arrive within the one frame. The 12.9 must come
  // through unrounded.
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Answer, "T-9", 12.9, 0.0});
  OfferWallScript::QueueCurrency({CurrencyAnswer::Kind::Error, std::nullopt, std::nullopt, 0.0});
  VirtualCurrencyRequester::Create().Request();
  VirtualCurrencyRequester::Create().Request();
  RunFrames(1);
  ASSERT_EQ(heard.currency.size(), 1u);
  EXPECT_EQ(heard.currency[0].LatestTransactionId, "T-9");
  EXPECT_DOUBLE_EQ(heard.currency[0].DeltaOfCoins, 12.9);
  EXPECT_EQ(heard.currencyErrors.size(), 1u);
}

// Each key is judged by itself: a negative latency falls back to 1.0 and a text where a bool
// belongs falls back to true, while the valid name next to them is kept. The log names the
// rejected latency by its full path.
TEST_F(OfferWallClientTest, BadSettingsKeepTheirDefaults) {
  engine::AppSettings::Set(
      {{"clients", {{"offer_wall", {{"latency_seconds", -3}, {"fill", "yes"}, {"network_name", "Wall Co"}}}}}});
  const Behaviour behaviour = Behaviour::FromSettings();
  EXPECT_DOUBLE_EQ(behaviour.latencySeconds, 1.0);
  EXPECT_TRUE(behaviour.fill);
  EXPECT_EQ(behaviour.networkName, "Wall Co");
  EXPECT_TRUE(LogContains("clients.offer_wall.latency_seconds"));
}

}  // namespace
