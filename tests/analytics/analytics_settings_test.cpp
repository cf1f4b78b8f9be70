/*
 * Checks how the "analytics" section of the application settings becomes an AnalyticsSettings
 * value, and which warning each bad value logs. The table tests feed one section per row through a
 * shared helper, which installs it, loads it and compares the log, then they compare the loaded
 * fields. The last test reads the shipped settings instead, so a change to that configuration can
 * fail it even when the loading code is untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "analytics/analytics_settings.h"
#include "engine/platform/app_settings.h"
#include "tests/support/headless_engine.h"

namespace testsupport {
namespace {

// Each engine reads the settings afresh: what a case sets ends with the test.
class AnalyticsSettingsTest : public HeadlessEngineTest {
 protected:
  /// Loads the settings from this "analytics" section (null: none), checking that
  /// the load logs `warning` and nothing else, or nothing at all when it is nullptr.
  AnalyticsSettings LoadLogging(const nlohmann::json& section, const char* warning) {
    nlohmann::json all = nlohmann::json::object();
    // A null section leaves the key out altogether, which is how the "absent" rows reach the
    // defaults.
    if (!section.is_null()) all["analytics"] = section;
    engine::AppSettings::Set(all);
    // Counted after the settings are installed and just before the load, so only lines written by
    // Load() itself are compared.
    const std::size_t linesBefore = logLines().size();
    AnalyticsSettings settings = AnalyticsSettings::Load();
    if (warning == nullptr) {
      EXPECT_EQ(logLines().size(), linesBefore) << "no warning expected";
    } else if (logLines().size() != linesBefore + 1) {
      // A non-fatal failure: the settings are still returned, so the caller's field checks run and
      // report as well.
      ADD_FAILURE() << "expected exactly one line, the warning \"" << warning << "\"; got "
                    << logLines().size() - linesBefore;
    } else {
      EXPECT_EQ(logLines().back(), warning);
    }
    return settings;
  }
};

TEST_F(AnalyticsSettingsTest, SectionValuesOrSafeDefaults) {
  struct Case {
    const char* name;
    nlohmann::json section;
    std::string trackingId;
    std::string collectUrl;
    std::size_t queueLimit;
    const char* warning;  // nullptr: none expected
  };
  // The two bad values are treated differently: a queue limit of 0 is replaced by 500, while a
  // plain HTTP address is kept as given and only warned about.
  const Case cases[] = {
      {"absent: HTTPS collector, bounded queue", nullptr, "", "https://www.google-analytics.com/collect", 500, nullptr},
      {"given",
       {{"tracking_id", "UA-1-2"}, {"collect_url", "https://collect.example/c"}, {"queue_limit", 7}},
       "UA-1-2",
       "https://collect.example/c",
       7,
       nullptr},
      {"queue limit not positive",
       {{"queue_limit", 0}},
       "",
       "https://www.google-analytics.com/collect",
       500,
       "[warning] analytics.queue_limit must be positive; keeping 500"},
      {"plain HTTP collector",
       {{"collect_url", "http://collect.example/c"}},
       "",
       "http://collect.example/c",
       500,
       "[warning] analytics.collect_url does not use HTTPS; hits travel in clear"},
  };
  for (const Case& c : cases) {
    // Names the row in failures raised inside LoadLogging too, not just in the checks below.
    SCOPED_TRACE(c.name);
    const AnalyticsSettings settings = LoadLogging(c.section, c.warning);
    EXPECT_EQ(settings.trackingId, c.trackingId);
    EXPECT_EQ(settings.collectUrl, c.collectUrl);
    EXPECT_EQ(settings.queueLimit, c.queueLimit);
    EXPECT_FALSE(settings.userAgent.empty());
  }
}

TEST_F(AnalyticsSettingsTest, HitTimeOutAndRetryWaitsArePositiveSeconds) {
  // "first" and "most" bound the retry waits, and most may not end up below first. With 8 and 4
  // the first wait wins, so both load as 8 rather than falling back to 1 and 60.
  struct Case {
    const char* name;
    nlohmann::json section;
    double timeout, first, most;
    const char* warning;  // nullptr: none expected
  };
  // clang-format off
  const Case cases[] = {
      {"absent", nullptr, 10, 1, 60, nullptr},
      {"given", {{"hit_timeout_seconds", 3}, {"retry_first_seconds", 2}, {"retry_max_seconds", 30}}, 3, 2, 30, nullptr},
      {"no time-out", {{"hit_timeout_seconds", 0}}, 10, 1, 60,
       "[warning] analytics.hit_timeout_seconds must be positive; keeping 10"},
      {"most below first", {{"retry_first_seconds", 8}, {"retry_max_seconds", 4}}, 10, 8, 8,
       "[warning] analytics.retry_max_seconds is below retry_first_seconds; using the first wait for both"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnalyticsSettings settings = LoadLogging(c.section, c.warning);
    EXPECT_DOUBLE_EQ(settings.hitTimeoutSeconds, c.timeout);
    EXPECT_DOUBLE_EQ(settings.retryFirstSeconds, c.first);
    EXPECT_DOUBLE_EQ(settings.retryMaxSeconds, c.most);
  }
}

TEST_F(AnalyticsSettingsTest, ShippedSettingsGiveHitsATimeOut) {
  // Stops here if the shipped settings cannot be read; otherwise the built-in default, also 10,
  // could let the next check pass for the wrong reason.
  ASSERT_TRUE(engine::AppSettings::LoadDefault());
  EXPECT_DOUBLE_EQ(AnalyticsSettings::Load().hitTimeoutSeconds, 10);
}

}  // namespace
}  // namespace testsupport
