#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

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
    const int before = Outcomes();
    ZarvoFacebook::InitSDK(*runner, appId);
    EXPECT_TRUE(RunUntilReal([&] { return Outcomes() > before; }));
  }
  [[nodiscard]] int Outcomes() const { return CountLog("Facebook inited: ") + CountLog("Facebook error: "); }
  [[nodiscard]] int CountLog(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines()) count += line.find(text) != std::string::npos;
    return count;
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
  server.SetReply(Answer(200, "{}"));
  for (const char* id : {"", "12a", "../me", "1 2", "123/../x", "disable"}) {
    SCOPED_TRACE(id);
    ZarvoFacebook::InitSDK(*runner, id);
  }
  Report("42");  // sent after the others: once it is answered, any of theirs would have arrived
  RunUntilReal([] { return false; }, 0.3);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/42/activities");
  EXPECT_EQ(CountLog("Facebook install report skipped: the app id is not a number"), 6);
}

TEST_F(ZarvoFacebookTest, AHangingOrFloodingServerIsCutOff) {
  nlohmann::json all = engine::AppSettings::All();
  all["social"]["report_timeout_seconds"] = 1;
  engine::AppSettings::Set(all);
  testsupport::Reply hanging = Answer(200, "{}");
  hanging.delaySeconds = 5.0;
  server.SetReply(hanging);
  const auto started = std::chrono::steady_clock::now();
  Report("42");
  EXPECT_TRUE(LogContains("Facebook error: True")) << "timed out";
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));

  server.SetReply(Answer(200, std::string(ZarvoFacebook::kMaxReplyBytes + 1, 'x')));
  Report("43");
  EXPECT_TRUE(LogContains("Facebook inited: the reply is longer than 4096 bytes; not kept"));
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
