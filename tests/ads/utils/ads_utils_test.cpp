/*
 * Checks the small ad helpers against device settings that each test writes for itself: gated
 * logging, platform name and code, installed packages, version text and the update address. A test
 * calls UseDevice first and then asks the helper, which is expected to answer from the settings as
 * they stand at that moment. The log gate is static and would outlive a test, so the fixture's
 * destructor clears it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/utils/check_update.h"
#include "ads/utils/log_utils.h"
#include "ads/utils/mobile_ads_const.h"
#include "ads/utils/zarvo_utils.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "tests/support/headless_engine.h"

namespace {

// Runs each test on its own "ads_sdk" settings (the next engine reads the shipped ones again).
class AdsUtils : public testsupport::HeadlessEngineTest {
 protected:
  ~AdsUtils() override { LogUtils::SetLoggerGate(nullptr); }
  static void UseDevice(nlohmann::json device) {
    // Starts from the current settings so that other sections survive. The "ads_sdk" section is
    // replaced as a whole, so a key left out of `device` is truly absent.
    nlohmann::json all = engine::AppSettings::All();
    all["ads_sdk"] = std::move(device);
    all["game"]["version"] = "2.3.1";
    engine::AppSettings::Set(all);
  }
};

TEST_F(AdsUtils, LoggerWritesTaggedLinesOnlyWhileTheFlagIsOn) {
  // The count is compared with this starting value, so lines logged before the test body do not
  // matter.
  const std::size_t linesBefore = logLines().size();
  LogUtils::Log("before any start");
  bool flag = false;
  // Captures `flag` by reference, so setting it later opens the gate without installing a new one.
  LogUtils::SetLoggerGate([&] { return flag; });
  LogUtils::Log("off");
  LogUtils::LogWarning("off");
  LogUtils::LogError(42);
  EXPECT_EQ(logLines().size(), linesBefore);  // nothing at all, tagged or not

  flag = true;
  LogUtils::Log("info line");
  LogUtils::LogWarning("warning line");
  LogUtils::LogError(42);
  EXPECT_TRUE(LogContains("Google: info line"));
  EXPECT_TRUE(LogContains("[warning] Google: warning line"));
  EXPECT_TRUE(LogContains("[error] Google: 42"));
}

TEST_F(AdsUtils, PlatformNamesAndCodes) {
  struct Case {
    nlohmann::json platform;  // null: the setting is absent
    const char* name;
    int code;
  };
  // An absent platform counts as Android. The number 13 comes back unchanged as the code, with the
  // name used for platforms that have none of their own.
  const Case cases[] = {
      {nullptr, "Android", 11}, {"Android", "Android", 11},  {"IPhonePlayer", "IOS", 8},    {"tvOS", "IOS", 31},
      {"OSXPlayer", "IOS", 1},  {"WindowsPlayer", "Win", 2}, {"WebGLPlayer", "Unknow", 17}, {13, "Unknow", 13},
  };
  for (const auto& c : cases) {
    nlohmann::json device = nlohmann::json::object();
    if (!c.platform.is_null()) device["platform"] = c.platform;
    UseDevice(device);
    EXPECT_EQ(MobileAdsConst::PlatformName(), c.name) << c.platform;
    EXPECT_EQ(MobileAdsConst::Platform(), c.code) << c.platform;
  }
}

TEST_F(AdsUtils, InstalledPackagesAreSeenOnAndroidOnly) {
  LogUtils::SetLoggerGate([] { return true; });
  UseDevice({{"platform", "Android"}, {"installed_packages", {"com.other.app", "com.zarvo.kungfu"}}});
  EXPECT_TRUE(ZarvoUtils::PackageAppIsPresent("com.zarvo.kungfu"));
  EXPECT_TRUE(LogContains("[warning] Google: com.zarvo.kungfu has installed "));
  EXPECT_FALSE(ZarvoUtils::PackageAppIsPresent("com.zarvo.missing"));

  // The package is listed here too, so the false answer comes from the platform alone.
  UseDevice({{"platform", "IPhonePlayer"}, {"installed_packages", {"com.zarvo.kungfu"}}});
  EXPECT_FALSE(ZarvoUtils::PackageAppIsPresent("com.zarvo.kungfu"));
}

TEST_F(AdsUtils, VersionIsTheVersionCodeOnAndroidElseTheVersionText) {
  UseDevice({{"platform", "Android"}, {"version_code", 37}, {"package_name", "com.zarvo.test"}});
  EXPECT_EQ(ZarvoUtils::Version(), "37");
  EXPECT_EQ(ZarvoUtils::PackageName(), "com.zarvo.test");
  // The version code is still set, so getting "2.3.1" shows that the platform decides which value
  // is used.
  UseDevice({{"platform", "WindowsPlayer"}, {"version_code", 37}});
  EXPECT_EQ(ZarvoUtils::Version(), "2.3.1");
  EXPECT_EQ(ZarvoUtils::GetUniqueIdentifier(), engine::Device::UniqueId());
  EXPECT_FALSE(ZarvoUtils::GetUniqueIdentifier().empty());
  EXPECT_EQ(ZarvoUtils::AppName(), engine::AppSettings::GetString("game", "product_name", "?"));
}

TEST_F(AdsUtils, UpdateCheckAddressIsTheServerSettingAndItsPath) {
  UseDevice({{"qx_server", "http://127.0.0.1:9000"}});
  EXPECT_EQ(CheckUpdate::UrlUpdate(), "http://127.0.0.1:9000/mobileads/checkupdate");
}

}  // namespace
