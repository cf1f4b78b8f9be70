#include <gtest/gtest.h>

#include "ads/utils/check_update.h"
#include "tests/ads/config/remote_config_fixture.h"

namespace adstest {
namespace {

using engine::PlayerPrefs;

std::string StatsQuery(int played, int random) {
  return "p=" + std::to_string(played) + "&i=com.zarvo.fighter&t=11&v=1&r=" + std::to_string(random);
}

TEST_F(RemoteConfigTest, TwentiethStartWithAddressAsksTheUpdateCheck) {
  StorePref::Played(19);
  engine::Random::QueueInts({42});
  server.SetReply(Answer(200, "TIME_ADS=30\n"));
  const std::string game = server.Url("/config");
  EXPECT_EQ(StartAndWait(game), true);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/mobileads/checkupdate");
  EXPECT_EQ(requests[0].query, "url=" + BaseMobileAdsSDKManager::Base64Encode(game) + "&" + StatsQuery(20, 42));
  EXPECT_EQ(requests[0].Header("Cache-Control"), "max-age=0, no-cache, no-store");
  EXPECT_EQ(requests[0].Header("Pragma"), "no-cache");
  EXPECT_EQ(PlayerPrefs::GetString("TIME_ADS"), "30");
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
}

TEST_F(RemoteConfigTest, TwentiethStartWithoutAddressAsksTheBareUpdateCheck) {
  const std::optional<std::string> cases[] = {std::nullopt, std::string()};
  for (const auto& url : cases) {
    SCOPED_TRACE(url ? "empty address" : "no address");
    RestartEngine();
    PlayerPrefs::DeleteAll();
    StorePref::Played(39);
    server.ClearRequests();
    started = {};
    engine::Random::QueueInts({7});
    EXPECT_EQ(StartAndWait(url), true);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/mobileads/checkupdate");
    EXPECT_EQ(requests[0].query, StatsQuery(40, 7));
  }
}

TEST_F(RemoteConfigTest, StartWithoutAddressFetchesNothingAndReportsTrueAtOnce) {
  BaseMobileAdsSDKManager::InitSDK(std::nullopt, started.Callback(), true);
  EXPECT_EQ(started.calls, 1);
  EXPECT_EQ(started.success, true);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  RunFrames(5);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RemoteConfigTest, EmptyAddressOffTheTwentiethStillRequestsAndFails) {
  EXPECT_EQ(StartAndWait(std::string()), false);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  EXPECT_TRUE(LogContains("Google: AdsManager get configuration file failed."));
}

TEST_F(RemoteConfigTest, GoodReplyIsAppliedAndDebugTurnsTheLoggerOff) {
  server.SetReply("/config", Answer(200, "TIME_ADS=30\r\nDEBUG=false\r\n"));
  EXPECT_EQ(StartAndWait(server.Url("/config")), true);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].query.substr(0, 4), "p=1&");
  EXPECT_EQ(StorePref::TimeShowAds(), 30);
  EXPECT_FALSE(BaseMobileAdsSDKManager::IsEnableLogger());
  EXPECT_TRUE(LogContains("[error] Google: AdsManager is loading...  "));
  EXPECT_TRUE(LogContains("Google: AdsManager fetch configuration done."));
}

TEST_F(RemoteConfigTest, AddressWithQueryGetsTheStatisticsAfterAnAmpersand) {
  engine::Random::QueueInts({3});
  EXPECT_EQ(StartAndWait(server.Url("/config?game=1")), true);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].query, "game=1&" + StatsQuery(1, 3));
}

TEST_F(RemoteConfigTest, PlainHttpAddressWarns) {
  EXPECT_EQ(StartAndWait(server.Url("/config")), true);
  EXPECT_TRUE(LogContains("[warning] Ads configuration is fetched over plain HTTP"));
}

TEST_F(RemoteConfigTest, DefaultConfigurationAddressIsHttps) {
  engine::AppSettings::LoadDefault();
  EXPECT_TRUE(AdsRemoteConfig::ConfigUrl().starts_with("https://")) << AdsRemoteConfig::ConfigUrl();
  EXPECT_TRUE(CheckUpdate::UrlUpdate().starts_with("https://")) << CheckUpdate::UrlUpdate();
}

TEST_F(RemoteConfigTest, ErrorStatusWritesNothingAndReportsFalse) {
  for (int status : {301, 404, 500}) {
    SCOPED_TRACE(status);
    RestartEngine();
    PlayerPrefs::DeleteAll();
    started = {};
    server.SetReply("/config", Answer(status, "TIME_ADS=99\nADS_LIST=evil\n"));
    EXPECT_EQ(StartAndWait(server.Url("/config")), false);
    EXPECT_FALSE(PlayerPrefs::HasKey("TIME_ADS"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ADS_LIST"));
    EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  }
}

TEST_F(RemoteConfigTest, TimeOutIsANetworkFailureAndSetUpStillRuns) {
  BaseMobileAdsSDKManager::SetTimeOut(1);
  server.SetReply("/config", Answer(200, "TIME_ADS=99\n", 5));
  EXPECT_EQ(StartAndWait(server.Url("/config")), false);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
  EXPECT_FALSE(PlayerPrefs::HasKey("TIME_ADS"));
  EXPECT_TRUE(LogContains("Google: AdsManager get configuration file failed."));
}

TEST_F(RemoteConfigTest, ServerDownIsANetworkFailure) {
  server.Stop();
  EXPECT_EQ(StartAndWait(server.Url("/config")), false);
  EXPECT_TRUE(BaseMobileAdsSDKManager::Instance().IsInitialized());
}

struct LineCase {
  const char* name;
  const char* content;
  std::vector<std::pair<const char*, const char*>> stored;  // key, value (nullptr: absent)
};

TEST_F(RemoteConfigTest, ReplyLinesAreWrittenByTheirRules) {
  const LineCase cases[] = {
      {"blanks around key and value", " TIME_ADS = 30 ", {{"TIME_ADS", "30"}}},
      {"value keeps its own equals signs",
       "ADS_LIST=https://z.example/a?b=1&c=2,icon",
       {{"ADS_LIST", "https://z.example/a?b=1&c=2,icon"}}},
      {"three pieces", "LEVEL_ADS=5=6", {{"LEVEL_ADS", "5=6"}}},
      {"no equals sign", "LEVEL_ADS", {{"LEVEL_ADS", nullptr}}},
      {"empty key", "=5", {{"", nullptr}}},
      {"empty value", "EVA_INTER=", {{"EVA_INTER", ""}}},
      {"CR, LF and CR LF",
       "TIME_ADS=1\rLEVEL_ADS=2\nCURRENT_LEVEL=3\r\nDFT_ADS_CFG=4",
       {{"TIME_ADS", "1"}, {"LEVEL_ADS", "2"}, {"CURRENT_LEVEL", "3"}, {"DFT_ADS_CFG", "4"}}},
      {"blank lines between", "\n\nTIME_ADS=8\r\n\r\n", {{"TIME_ADS", "8"}}},
      {"per-network keys",
       "Android_Admob_BannerId=ca-1\nIOS_Vungle_AppId=v\nAndroid_Admob_UseSDK=true",
       {{"Android_Admob_BannerId", "ca-1"}, {"IOS_Vungle_AppId", "v"}, {"Android_Admob_UseSDK", "true"}}},
      {"the saved game is refused", "SAVE_GAME_DATA={\"ruma\":999999}", {{"SAVE_GAME_DATA", nullptr}}},
      {"device keys are refused",
       "REMOVE_ADS_KEY=1\nPLAYED=0\nOFFER_WALL_LAST_TRANSACTION_ID=x",
       {{"REMOVE_ADS_KEY", nullptr}, {"PLAYED", nullptr}, {"OFFER_WALL_LAST_TRANSACTION_ID", nullptr}}},
      {"unknown network or value",
       "Android_Nope_BannerId=x\nAndroid_Admob_Secret=y\nMars_Admob_AppId=z",
       {{"Android_Nope_BannerId", nullptr}, {"Android_Admob_Secret", nullptr}, {"Mars_Admob_AppId", nullptr}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::DeleteAll();
    AdsRemoteConfig::ApplyConfigText(c.content);
    for (const auto& [key, value] : c.stored) {
      if (value == nullptr) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
      } else {
        EXPECT_EQ(PlayerPrefs::GetString(key, "<absent>"), value) << key;
      }
    }
  }
}

TEST_F(RemoteConfigTest, RefusedKeyIsLoggedOnceWithoutItsValue) {
  BaseMobileAdsSDKManager::loggerEnabled = true;
  (void)BaseMobileAdsSDKManager::Instance();  // the SDK log is open: line logs would show
  AdsRemoteConfig::ApplyConfigText("SAVE_GAME_DATA=secret-save\nTIME_ADS=3");
  int refusals = 0;
  for (const auto& line : logLines()) {
    if (line.find("SAVE_GAME_DATA") != std::string::npos && line.find("refused") != std::string::npos) ++refusals;
    EXPECT_EQ(line.find("secret-save"), std::string::npos) << line;
  }
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(StorePref::TimeShowAds(), 3);
  EXPECT_TRUE(LogContains("Google:  line data: TIME_ADS=3 | data: 2"));
}

struct OfferCase {
  const char* name;
  const char* platform;
  const char* offer;
  const char* opened;  // nullptr: nothing opened
};

TEST_F(RemoteConfigTest, UpdateOfferOpensOnlyLinksAndPackages) {
  const OfferCase cases[] = {
      {"False in capitals", "Android", "False", nullptr},
      {"empty", "Android", "  ", nullptr},
      {"package on Android", "Android", "com.zarvo.next",
       "https://play.google.com/store/apps/details?id=com.zarvo.next"},
      {"http link unchanged", "Android", "http://zarvo.example/up?v=2", "http://zarvo.example/up?v=2"},
      {"https link unchanged", "WindowsPlayer", " https://zarvo.example/up ", "https://zarvo.example/up"},
      {"javascript refused", "Android", "javascript:alert(1)", nullptr},
      {"link with a blank refused", "Android", "http://zarvo.example/a b", nullptr},
      {"malformed package refused", "Android", "com..zarvo", nullptr},
      {"package off Android", "WindowsPlayer", "com.zarvo.next", nullptr},
      {"store id on an iPhone has no desktop opener", "IPhonePlayer", "123456789", nullptr},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetAdsSetting("platform", c.platform);
    engine::UrlOpener::ClearRequests();
    AdsRemoteConfig::ApplyConfigText(std::string("PACKAGE_UPDATE=") + c.offer);
    const auto& opened = engine::UrlOpener::Requests();
    if (c.opened == nullptr) {
      EXPECT_TRUE(opened.empty()) << opened.front();
    } else {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0], c.opened);
    }
  }
}

TEST_F(RemoteConfigTest, AppleStoreIdBuildsTheStoreLink) {
  SetAdsSetting("platform", "IPhonePlayer");
  PlayerPrefs::SetString("PACKAGE_UPDATE", "123456789");
  EXPECT_EQ(AdsRemoteConfig::UpdateOfferLink(), "itms-apps://itunes.apple.com/app/id123456789");
  PlayerPrefs::SetString("PACKAGE_UPDATE", "12345abc");
  EXPECT_EQ(AdsRemoteConfig::UpdateOfferLink(), "");
}

TEST_F(RemoteConfigTest, StoredOfferOpensAgainAfterEveryGoodFetch) {
  server.SetReply("/config", Answer(200, "PACKAGE_UPDATE=https://zarvo.example/up\n"));
  EXPECT_EQ(StartAndWait(server.Url("/config")), true);
  EXPECT_EQ(engine::UrlOpener::Requests().size(), 1u);
  AdsRemoteConfig::ApplyConfigText("TIME_ADS=4");
  EXPECT_EQ(engine::UrlOpener::Requests().size(), 2u);
}

}  // namespace
}  // namespace adstest
