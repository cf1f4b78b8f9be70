#include <gtest/gtest.h>

#include "ads/facebook/zarvo_facebook.h"
#include "engine/core/game_object.h"
#include "engine/platform/device.h"
#include "tests/ads/config/remote_config_fixture.h"

namespace adstest {
namespace {

using engine::PlayerPrefs;

class ZarvoFacebookTest : public RemoteConfigTest {
 protected:
  ZarvoFacebookTest() {
    nlohmann::json all = engine::AppSettings::All();
    all["social"]["graph_base_url"] = server.Url("");
    engine::AppSettings::Set(all);
    BaseMobileAdsSDKManager::loggerEnabled = true;
    (void)BaseMobileAdsSDKManager::Instance();  // installs the SDK log gate
    host = engine::GameObject::Create("ReportHost");
    runner = host->AddComponent<engine::Component>();
  }

  /// Sends one report and runs until its outcome is logged.
  void Report(std::string_view appId) {
    ZarvoFacebook::InitSDK(*runner, appId);
    EXPECT_TRUE(RunUntilReal([&] { return LogContains("Facebook inited: ") || LogContains("Facebook error: "); }));
  }

  engine::Ref<engine::GameObject> host;
  engine::Ref<engine::Component> runner;
};

TEST_F(ZarvoFacebookTest, InstallFormAndHeadersReachTheActivitiesEndpoint) {
  server.SetReply(Answer(200, "{\"success\":true}"));
  Report("1234567890");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& r = requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.path, "/1234567890/activities");
  EXPECT_EQ(r.Header("Cache-Control"), "max-age=0, no-cache, no-store");
  EXPECT_EQ(r.Header("Pragma"), "no-cache");
  EXPECT_EQ(r.Header("Accept"), "application/json");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"sdk", "android"},
      {"event", "MOBILE_APP_INSTALL"},
      {"format", "json"},
      {"attribution", engine::Device::UniqueId()},
      {"auto_publish", "false"},
      {"application_tracking_enabled", "true"},
      {"migration_bundle", "fbsdk:20190718"},
      {"application_package_name", "com.zarvo.fighter"},
  };
  EXPECT_EQ(r.form, expected);
  EXPECT_TRUE(LogContains("Facebook inited: {\"success\":true}"));
  EXPECT_TRUE(LogContains("Google: Facebook SDK init |app: 1234567890"));
  for (const auto& line : logLines()) EXPECT_EQ(line.find(engine::Device::UniqueId()), std::string::npos) << line;
}

TEST_F(ZarvoFacebookTest, ErrorStatusIsLoggedAsAnErrorWithItsBody) {
  server.SetReply(Answer(400, "{\"error\":\"bad app\"}"));
  Report("42");
  EXPECT_TRUE(LogContains("[error] Facebook error: HTTP 400: {\"error\":\"bad app\"}"));
  EXPECT_FALSE(LogContains("Facebook inited"));
}

TEST_F(ZarvoFacebookTest, NetworkErrorIsLogged) {
  server.Stop();
  Report("42");
  EXPECT_TRUE(LogContains("Facebook error: True"));
}

TEST_F(ZarvoFacebookTest, AppIdThatIsNotDigitsSendsNothing) {
  for (const char* id : {"", "12a", "../me", "1 2", "123/../x", "disable"}) {
    SCOPED_TRACE(id);
    ZarvoFacebook::InitSDK(*runner, id);
  }
  RunFrames(10);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(LogContains("Facebook install report skipped: the app id is not a number"));
}

TEST_F(ZarvoFacebookTest, AppIdComesFromTheStoredValueThenTheSetting) {
  EXPECT_EQ(ZarvoFacebook::AppId(), "");
  nlohmann::json all = engine::AppSettings::All();
  all["social"]["facebook_app_id"] = "777";
  engine::AppSettings::Set(all);
  EXPECT_EQ(ZarvoFacebook::AppId(), "777");
  PlayerPrefs::SetString("FB_APP_ID", " 12345 ");
  EXPECT_EQ(ZarvoFacebook::AppId(), "12345");
  PlayerPrefs::SetString("FB_APP_ID", "disable");
  EXPECT_EQ(ZarvoFacebook::AppId(), "");
}

}  // namespace
}  // namespace adstest
