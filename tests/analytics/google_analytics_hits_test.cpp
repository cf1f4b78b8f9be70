/*
 * Runs the analytics component against a local collector and checks the form fields of the hits
 * that arrive. Most tests initialise first, which sends one session start hit, so their request
 * counts include it. They then make a call, run frames until the requests settle, and read what
 * the collector recorded. Hits sent one after another with settling between them arrive in a known
 * order; hits sent together do not, and are told apart by their fields. The log is the second
 * source of evidence, for warnings and failed requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/google_analytics.h"
#include "analytics/hit_format.h"
#include "analytics/system_info.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "tests/support/analytics_fixture.h"

namespace testsupport {
namespace {

using Names = std::vector<std::string>;

// The block found in hits between their own leading fields and any trailing extras such as "uid",
// "sc" or custom dimensions. Names are compared as an ordered list, so moving one here changes
// what every such check expects.
const Names kCommon = {"v", "tid", "cid", "an", "av", "sr", "vp", "ul"};

// Takes head by value, so appending to it leaves kCommon and the other lists unchanged. Calls nest
// to build leading fields, common fields and extras in that order.
Names Concat(Names head, const Names& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

constexpr int kEmptyScene = 90;

// Changes only the stored settings. Hits keep reporting the earlier size until system information
// is measured again, which the system information test relies on.
void UseSurface(int width, int height) {
  nlohmann::json settings = engine::AppSettings::All();
  settings["render"]["width"] = width;
  settings["render"]["height"] = height;
  engine::AppSettings::Set(std::move(settings));
}

using GoogleAnalyticsHits = AnalyticsTest;

TEST_F(GoogleAnalyticsHits, FirstHitIsGameStartWithSessionStart) {
  // 12.53125 is 12 + 17/32, exact in binary floating point, so the "Game-12.53125" category below
  // has no rounding noise.
  SetRealtime(12.53125);
  GoogleAnalytics::InitSDK(kTrackingId);
  RunSettled(2);

  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 1u);
  const RecordedRequest& hit = hits[0];
  EXPECT_EQ(hit.method, "POST");
  EXPECT_EQ(hit.path, "/collect");
  EXPECT_EQ(hit.Header("User-Agent"), kUserAgent);
  EXPECT_EQ(hit.FormNames(), Concat(Concat({"t", "ec", "ea", "el", "ev"}, kCommon), {"sc"}));
  EXPECT_EQ(Field(hit, "t"), "event");
  EXPECT_EQ(Field(hit, "ec"), "Game-12.53125");
  EXPECT_EQ(Field(hit, "ea"), "Start");
  EXPECT_EQ(Field(hit, "el"), "GStart");
  EXPECT_EQ(Field(hit, "ev"), "0");
  EXPECT_EQ(Field(hit, "v"), "1");
  EXPECT_EQ(Field(hit, "tid"), kTrackingId);
  EXPECT_EQ(Field(hit, "cid"), engine::Device::UniqueId());
  EXPECT_EQ(Field(hit, "an"), ApplicationProductName());
  EXPECT_EQ(Field(hit, "av"), std::string(analytics_format::PlatformPrefix()) + ApplicationVersion());
  // The size depends on the settings in force, so only the WIDTHxHEIGHT shape is checked here.
  EXPECT_NE(Field(hit, "sr").find('x'), std::string::npos);
  EXPECT_NE(Field(hit, "vp").find('x'), std::string::npos);
  EXPECT_FALSE(Field(hit, "ul").empty());
  EXPECT_EQ(Field(hit, "sc"), "start");
  EXPECT_TRUE(GoogleAnalytics::initialized());
}

TEST_F(GoogleAnalyticsHits, WinEventAfterInitCarriesFieldsInOrderAndNoSession) {
  InitAndFlush();
  SetRealtime(42.5);
  GoogleAnalytics::LogEvent("win");
  RunSettled(2);

  // The start hit plus this event; LastHit() is therefore the event.
  ASSERT_EQ(Hits().size(), 2u);
  const RecordedRequest hit = LastHit();
  EXPECT_EQ(hit.FormNames(), Concat({"t", "ec", "ea", "el", "ev"}, kCommon));
  EXPECT_EQ(Field(hit, "t"), "event");
  EXPECT_EQ(Field(hit, "ec"), "win-42.5");
  // Action and label were not given, yet they are sent as empty fields rather than left out, which
  // keeps the field list the same for every event.
  EXPECT_EQ(Field(hit, "ea"), "");
  EXPECT_EQ(Field(hit, "el"), "");
  EXPECT_EQ(Field(hit, "ev"), "0");
  EXPECT_EQ(Field(hit, "tid"), kTrackingId);
}

TEST_F(GoogleAnalyticsHits, EachKindOfHitHasItsFields) {
  InitAndFlush();
  // "leading" is the full ordered list of fields ahead of the common ones, while "values" names
  // just the fields whose contents matter for the row.
  struct Case {
    const char* name;
    std::function<void()> call;
    Names leading;
    std::vector<std::pair<std::string, std::string>> values;
  };
  const std::vector<Case> cases = {
      {"screen view",
       [] { GoogleAnalytics::LogScreenView("MainMenuView"); },
       {"t", "cd"},
       {{"t", "screenview"}, {"cd", "MainMenuView"}}},
      {"timing",
       [] { GoogleAnalytics::LogTiming("Load", "Boot", "Cold", 1234); },
       {"t", "utc", "utv", "utl", "utt"},
       {{"t", "timing"}, {"utc", "Load"}, {"utv", "Boot"}, {"utl", "Cold"}, {"utt", "1234"}}},
      {"timing without label",
       [] { GoogleAnalytics::LogTiming("Load", "Boot", 5); },
       {"t", "utc", "utv", "utl", "utt"},
       {{"utl", ""}, {"utt", "5"}}},
      {"exception",
       [] { GoogleAnalytics::LogException("bad thing", true); },
       {"t", "exd", "exf"},
       {{"t", "exception"}, {"exd", "bad thing"}, {"exf", "1"}}},
      {"event with value",
       [] { GoogleAnalytics::LogEvent("Shop", "Buy", 7); },
       {"t", "ec", "ea", "el", "ev"},
       {{"ea", "Buy"}, {"el", ""}, {"ev", "7"}}},
      {"ads event",
       [] { GoogleAnalytics::LogAdsEvent("shown"); },
       {"t", "ec", "ea", "el", "ev"},
       {{"ea", "shown"}, {"ev", "0"}}},
      {"win", [] { GoogleAnalytics::Win(3); }, {"t", "ec", "ea", "el", "ev"}, {{"ea", "Win"}, {"el", "3"}}},
      {"die", [] { GoogleAnalytics::Die(4); }, {"t", "ec", "ea", "el", "ev"}, {{"ea", "Die"}, {"el", "4"}}},
  };
  for (const Case& c : cases) {
    // Drops the start hit or the previous row's hit, so the single hit expected below must come
    // from this call.
    collector.ClearRequests();
    c.call();
    RunSettled(2);
    ASSERT_EQ(Hits().size(), 1u) << c.name;
    const RecordedRequest hit = LastHit();
    EXPECT_EQ(hit.FormNames(), Concat(c.leading, kCommon)) << c.name;
    for (const auto& [name, value] : c.values) EXPECT_EQ(Field(hit, name), value) << c.name << " " << name;
  }
}

TEST_F(GoogleAnalyticsHits, UserIdAndEndSessionGoLast) {
  InitAndFlush();
  GoogleAnalytics::SetUserId("player-7");
  GoogleAnalytics::EndSessionOnNextHit();
  GoogleAnalytics::LogScreenView("ShopView");
  // Settling between the two screen views fixes their order of arrival, so hits[1] and hits[2] can
  // be read by position.
  RunSettled(2);
  GoogleAnalytics::LogScreenView("ShopView");
  RunSettled(2);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].FormNames(), Concat(Concat({"t", "cd"}, kCommon), {"uid", "sc"}));
  EXPECT_EQ(Field(hits[1], "uid"), "player-7");
  EXPECT_EQ(Field(hits[1], "sc"), "end");
  // The end-of-session mark is used up by the first hit after the request; the second carries no
  // "sc" at all.
  EXPECT_FALSE(hits[2].FormValue("sc").has_value());
}

TEST_F(GoogleAnalyticsHits, NothingIsSentBeforeInitialisation) {
  GoogleAnalytics::LogEvent("win");
  GoogleAnalytics::LogScreenView("x");
  GoogleAnalytics::LogTiming("a", "b", 1);
  GoogleAnalytics::LogException("e", false);
  // This value is dropped, not queued: the hit sent after initialisation below must lack "cd1".
  GoogleAnalytics::SetDimension(1, "kept?");
  GoogleAnalytics::SetAutoHandleExceptionLogging(true);
  RunSettled(3);
  EXPECT_EQ(collector.RequestCount(), 0u);

  InitAndFlush();
  GoogleAnalytics::LogEvent("after");
  RunSettled(2);
  EXPECT_FALSE(LastHit().FormValue("cd1").has_value());  // set before init: not kept
}

TEST_F(GoogleAnalyticsHits, SecondInitWithAnotherIdChangesNothing) {
  GoogleAnalytics::InitSDK(kTrackingId, true);
  // The second call only warns. The id stays the first one, and no second session start is sent.
  GoogleAnalytics::InitSDK("UA-99999-9", true);
  RunSettled(2);
  EXPECT_TRUE(LogContains("[warning] GoogleAnalytics inited."));
  GoogleAnalytics::LogEvent("win");
  RunSettled(2);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 2u);  // one start hit only
  EXPECT_EQ(Field(hits[1], "tid"), kTrackingId);
}

// The warning is written even though the logger is off. The failed call leaves the component
// uninitialised, so a later call with a real id works as a first one and sends the session start.
TEST_F(GoogleAnalyticsHits, EmptyTrackingIdWarnsWithLoggerOffAndLaterInitWorks) {
  GoogleAnalytics::InitSDK("", false);
  RunSettled(2);
  EXPECT_TRUE(LogContains("[warning] No tracking code set for 'Other' platforms - hits will not be set"));
  EXPECT_FALSE(GoogleAnalytics::initialized());
  EXPECT_EQ(collector.RequestCount(), 0u);

  GoogleAnalytics::InitSDK(kTrackingId);
  RunSettled(2);
  EXPECT_TRUE(GoogleAnalytics::initialized());
  ASSERT_EQ(collector.RequestCount(), 1u);
  EXPECT_EQ(Field(LastHit(), "sc"), "start");
}

TEST_F(GoogleAnalyticsHits, LoggerOffWritesNoClientLines) {
  InitAndFlush(false);
  // A negative value and metric index 0 would each log a "UA:" warning with the logger on, so they
  // are good probes for silence.
  GoogleAnalytics::LogEvent("quiet", "", "", -1);
  GoogleAnalytics::SetMetric(0, 1);
  RunSettled(2);
  for (const auto& line : logLines()) EXPECT_EQ(line.find("UA:"), std::string::npos) << line;
}

TEST_F(GoogleAnalyticsHits, NegativeEventValueIsNotSent) {
  InitAndFlush(true);
  GoogleAnalytics::LogEvent("Shop", "Refund", "", -5);
  RunSettled(2);
  // The one request is the start hit; the refused event added none.
  EXPECT_EQ(collector.RequestCount(), 1u);
  EXPECT_TRUE(LogContains("[warning] UA: Event value must be non-negative for logging events."));
}

TEST_F(GoogleAnalyticsHits, OneShotDimensionGoesWithTheNextHitOnly) {
  InitAndFlush();
  GoogleAnalytics::AddDimension(3, "a");
  GoogleAnalytics::AddMetric(4, 9);
  GoogleAnalytics::LogEvent("one");
  // Both events are logged before a frame runs, so the one-shot values have to be claimed when the
  // first hit is built, not when its request finishes.
  GoogleAnalytics::LogEvent("two");
  RunSettled(2);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  // Requests sent in the same frame may arrive either way round, so the hits are told apart by the
  // event name that begins "ec".
  const auto& first = hits[1].FormValue("ec")->starts_with("one") ? hits[1] : hits[2];
  const auto& second = hits[1].FormValue("ec")->starts_with("one") ? hits[2] : hits[1];
  EXPECT_EQ(first.FormNames(), Concat(Concat({"t", "ec", "ea", "el", "ev"}, kCommon), {"cd3", "cm4"}));
  EXPECT_EQ(Field(first, "cd3"), "a");
  EXPECT_EQ(Field(first, "cm4"), "9");
  EXPECT_FALSE(second.FormValue("cd3").has_value());
  EXPECT_FALSE(second.FormValue("cm4").has_value());
}

TEST_F(GoogleAnalyticsHits, PersistentDimensionStaysUntilUnset) {
  InitAndFlush(true);
  GoogleAnalytics::SetDimension(3, "a");
  GoogleAnalytics::SetMetric(5, 2);
  // Two rounds, because a one-shot value would also pass the first.
  for (int i = 0; i < 2; ++i) {
    GoogleAnalytics::LogScreenView("V");
    RunSettled(2);
    EXPECT_EQ(Field(LastHit(), "cd3"), "a");
    EXPECT_EQ(Field(LastHit(), "cm5"), "2");
  }
  GoogleAnalytics::UnsetDimension(3);
  GoogleAnalytics::UnsetMetric(5);
  GoogleAnalytics::LogScreenView("V");
  RunSettled(2);
  EXPECT_FALSE(LastHit().FormValue("cd3").has_value());
  EXPECT_FALSE(LastHit().FormValue("cm5").has_value());

  // The index is already gone, so unsetting it again changes nothing and just warns.
  GoogleAnalytics::UnsetDimension(3);
  EXPECT_TRUE(LogContains("[warning] UA: Set dimensions does not contain an index 3 to unset."));
  GoogleAnalytics::UnsetMetric(5);
  EXPECT_TRUE(LogContains("[warning] UA: Set metric does not contain an index 5 to unset."));
}

TEST_F(GoogleAnalyticsHits, OneShotValueWinsOverPersistentForTheSameIndex) {
  InitAndFlush();
  GoogleAnalytics::SetDimension(2, "always");
  // The one-shot value covers the persistent one for a single hit without overwriting it: the
  // first view sends "once", the second goes back to "always".
  GoogleAnalytics::AddDimension(2, "once");
  GoogleAnalytics::LogScreenView("V");
  RunSettled(2);
  GoogleAnalytics::LogScreenView("V");
  RunSettled(2);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(Field(hits[1], "cd2"), "once");
  EXPECT_EQ(Field(hits[2], "cd2"), "always");
}

TEST_F(GoogleAnalyticsHits, DimensionAndMetricIndexesRunFrom1To200) {
  InitAndFlush(true);
  struct Case {
    int index;
    bool accepted;
  };
  // Each limit is tried with its outside neighbour: 0 and 201 are refused, 1 and 200 accepted. All
  // four are set before one hit, which must carry exactly the accepted ones.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{200, true}, Case{201, false}}) {
    GoogleAnalytics::SetMetric(c.index, 5);
    GoogleAnalytics::SetDimension(c.index, "d");
  }
  EXPECT_TRUE(LogContains("[warning] UA: Metric index has to be between 1 and 200."));
  EXPECT_TRUE(LogContains("[warning] UA: Dimension index has to be between 1 and 200."));
  GoogleAnalytics::LogEvent("m");
  RunSettled(2);
  const RecordedRequest hit = LastHit();
  for (const Case c : {Case{0, false}, Case{1, true}, Case{200, true}, Case{201, false}}) {
    const std::string index = std::to_string(c.index);
    EXPECT_EQ(hit.FormValue("cm" + index).has_value(), c.accepted) << index;
    EXPECT_EQ(hit.FormValue("cd" + index).has_value(), c.accepted) << index;
  }
  EXPECT_EQ(Field(hit, "cm200"), "5");
}

TEST_F(GoogleAnalyticsHits, ExceptionDescriptionIsCutTo150Characters) {
  InitAndFlush(true);
  // One character over the limit: 151 goes in, 150 comes out, with a warning. The 150-character
  // text further down passes whole, which pins the limit as inclusive.
  const std::string text(151, 'e');
  GoogleAnalytics::LogException(text, false);
  RunSettled(2);
  EXPECT_EQ(Field(LastHit(), "exd"), std::string(150, 'e'));
  EXPECT_EQ(Field(LastHit(), "exf"), "0");
  EXPECT_TRUE(LogContains("[warning] UA: Exception description surpasses 150 in length, truncating."));

  GoogleAnalytics::LogException(std::string(150, 'f'), false);
  RunSettled(2);
  EXPECT_EQ(Field(LastHit(), "exd"), std::string(150, 'f'));
}

TEST_F(GoogleAnalyticsHits, EngineErrorsBecomeExceptionHitsWhileOn) {
  InitAndFlush(true);  // exception logging on
  engine::Log::Error("Texture missing: hero.png");
  engine::Log::Warning("only a warning");
  RunSettled(2);
  // Start hit plus one exception: the warning line produced no hit.
  ASSERT_EQ(collector.RequestCount(), 2u);
  EXPECT_EQ(Field(LastHit(), "t"), "exception");
  EXPECT_EQ(Field(LastHit(), "exd"), "Texture missing: hero.png");
  EXPECT_EQ(Field(LastHit(), "exf"), "0");

  GoogleAnalytics::SetAutoHandleExceptionLogging(true);  // a second "on" adds no second subscription
  engine::Log::Error("once");
  RunSettled(2);
  // Three, not four: a doubled subscription would have reported "once" twice.
  EXPECT_EQ(collector.RequestCount(), 3u);

  GoogleAnalytics::SetAutoHandleExceptionLogging(false);
  engine::Log::Error("not reported");
  RunSettled(2);
  EXPECT_EQ(collector.RequestCount(), 3u);
}

// A failed hit logs an engine error, and engine errors normally become exception hits. If the
// client's own lines were not left out, each failure would start another hit that fails in turn,
// without end.
TEST_F(GoogleAnalyticsHits, OwnErrorLinesNeverFeedBackAsExceptions) {
  InitAndFlush(true);
  CollectorDown();  // every hit now fails and logs an error line
  GoogleAnalytics::LogEvent("lost");
  // Ten frames rather than the usual two give a follow-up hit time to appear if one were going to
  // be made.
  RunSettled(10);
  EXPECT_TRUE(LogContains("[error] UA: Google Analytics hit request failed with error"));
  EXPECT_EQ(engine::WebClient::InFlight(), 0u);  // no hit about the failure was started
}

TEST_F(GoogleAnalyticsHits, QuitSendsTimingThenEndOfSessionEvent) {
  InitAndFlush();
  // 0.7509 s is 750.9 ms, and both quit hits expect 750: the fraction is cut off, not rounded up
  // to 751.
  SetRealtime(0.7509);
  engine().Shutdown();
  // The quit hits are started by the engine shutdown above, so the web client has to be shut down
  // after it, with time allowed for them to go out.
  engine::WebClient::Shutdown(5.0);
  const auto hits = Hits();
  ASSERT_EQ(hits.size(), 3u);
  // Their order of arrival is not fixed: find each by type.
  const auto& timing = Field(hits[1], "t") == "timing" ? hits[1] : hits[2];
  const auto& end = Field(hits[1], "t") == "timing" ? hits[2] : hits[1];
  EXPECT_EQ(timing.FormNames(), Concat({"t", "utc", "utv", "utl", "utt"}, kCommon));
  EXPECT_EQ(Field(timing, "utc"), "Game");
  EXPECT_EQ(Field(timing, "utv"), "TimeSinceStartup");
  EXPECT_EQ(Field(timing, "utl"), "GEnd");
  EXPECT_EQ(Field(timing, "utt"), "750");
  EXPECT_EQ(end.FormNames(), Concat(Concat({"t", "ec", "ea", "el", "ev"}, kCommon), {"sc"}));
  // Unlike the start event's category, this one has no time suffix; the elapsed time travels in
  // "ev".
  EXPECT_EQ(Field(end, "ec"), "Game");
  EXPECT_EQ(Field(end, "ea"), "End");
  EXPECT_EQ(Field(end, "el"), "GEnd");
  EXPECT_EQ(Field(end, "ev"), "750");
  EXPECT_EQ(Field(end, "sc"), "end");
}

TEST_F(GoogleAnalyticsHits, QuitBeforeInitialisationSendsNothing) {
  // Asks for the instance without initialising it, so the engine shuts down with no tracking id
  // ever given.
  GoogleAnalytics::Instance();
  engine().Shutdown();
  engine::WebClient::Shutdown(1.0);
  EXPECT_EQ(collector.RequestCount(), 0u);
}

TEST_F(GoogleAnalyticsHits, OneManagerObjectSurvivesSceneLoads) {
  // The scene builds nothing, so a manager found after loading it must be the one kept from
  // before.
  engine::SceneManager::RegisterScene(kEmptyScene, "analytics-empty", [] {});
  InitAndFlush();
  const auto manager = engine::GameObject::Find("GoogleAnalyticsManager");
  ASSERT_TRUE(manager);
  const auto component = manager->GetComponent<GoogleAnalytics>();

  engine::SceneManager::LoadScene(kEmptyScene);
  RunSettled(1);
  ASSERT_TRUE(manager);
  // Checks identity as well as presence: a component recreated by the load would have lost its
  // initialised state.
  EXPECT_EQ(GoogleAnalytics::Instance().get(), component.get());
  EXPECT_EQ(engine().world().FindObjectsOfType<GoogleAnalytics>().size(), 1u);
  GoogleAnalytics::LogEvent("after load");
  RunSettled(2);
  // The start hit and this event. A third request would mean the load had started a new session.
  EXPECT_EQ(collector.RequestCount(), 2u);
  EXPECT_TRUE(Field(LastHit(), "ec").starts_with("after load-"));
}

TEST_F(GoogleAnalyticsHits, SystemInformationIsMeasuredWhenThePropertyIsWritten) {
  // Has to come before initialisation, which takes the first measurement.
  UseSurface(640, 480);  // the next engine reads the shipped settings again
  InitAndFlush();
  EXPECT_EQ(Field(LastHit(), "sr"), "640x480");
  EXPECT_EQ(Field(LastHit(), "vp"), "640x480");

  struct Case {
    const char* name;
    std::function<void()> change;
    const char* sr;  // "<absent>" when the hit carries no system fields
  };
  // The rows build on each other and must stay in this order. The surface becomes 800x600 in the
  // first row, but hits still say 640x480 until the second row writes the property and measures
  // again; the third removes the fields.
  const std::vector<Case> cases = {
      {"surface changed, property not written", [] { UseSurface(800, 600); }, "640x480"},
      {"property written on", [] { GoogleAnalytics::SetGatherSystemInformation(true); }, "800x600"},
      {"property written off", [] { GoogleAnalytics::SetGatherSystemInformation(false); }, "<absent>"},
  };
  for (const Case& c : cases) {
    c.change();
    GoogleAnalytics::LogScreenView("V");
    RunSettled(2);
    const RecordedRequest hit = LastHit();
    EXPECT_EQ(Field(hit, "sr"), c.sr) << c.name;
    EXPECT_EQ(Field(hit, "vp"), c.sr) << c.name;
    // The language field comes and goes with the two sizes, so all three are treated as one group.
    EXPECT_EQ(hit.FormValue("ul").has_value(), std::string(c.sr) != "<absent>") << c.name;
  }
  EXPECT_FALSE(GoogleAnalytics::gatherSystemInformation());
}

TEST_F(GoogleAnalyticsHits, LoggerReportsEachReply) {
  InitAndFlush(true);
  EXPECT_TRUE(LogContains("UA: Successfully sent Google Analytics hit."));
  Reply rejected;
  // The request itself succeeds here; it is the status that makes the logger report a rejection,
  // in different words from those for a failed connection.
  rejected.status = 500;
  collector.SetReply(rejected);
  GoogleAnalytics::LogEvent("x");
  RunSettled(2);
  EXPECT_TRUE(
      LogContains("[warning] UA: Google Analytics hit request rejected with status code "
                  "HTTP/1.1 500 Internal Server Error"));
}

TEST_F(GoogleAnalyticsHits, CollectorThatNeverAnswersIsCutOffByTheHitTimeOut) {
  AnalyticsSettings settings = GoogleAnalytics::Settings();
  settings.hitTimeoutSeconds = 0.2;
  // Done before initialising, so the client starts with the short time-out instead of the
  // configured one.
  GoogleAnalytics::Configure(settings);
  InitAndFlush(true);
  Reply silent;
  silent.delaySeconds = 60;  // accepts, then says nothing
  collector.SetReply(silent);
  for (const char* name : {"a", "b", "c"}) GoogleAnalytics::LogEvent(name);
  // A plain frame, not RunSettled: settling would wait for the requests to end, and they must be
  // seen in flight first.
  RunFrames(1);
  EXPECT_EQ(engine::WebClient::InFlight(), 3u);
  Settle();  // bounded by the time-out, not by the collector's minute
  EXPECT_EQ(engine::WebClient::InFlight(), 0u);
  RunFrames(2);  // the routines read their results
  EXPECT_TRUE(LogContains("[error] UA: Google Analytics hit request failed with error"));
  EXPECT_TRUE(LogContains("timed out"));
}

TEST_F(GoogleAnalyticsHits, SlowDownOrFailingCollectorNeverBlocksFrames) {
  InitAndFlush(true);
  Reply slow;
  slow.delaySeconds = 60;
  collector.SetReply(slow);
  GoogleAnalytics::LogEvent("slow");
  // Taken after the event is logged, so the counts below cover just the frames run by this test:
  // 30 with a slow collector, then 30 more with none.
  const auto frameBefore = engine().time().frameCount;
  RunFrames(30);  // plain frames: nothing waits for the collector
  EXPECT_EQ(engine().time().frameCount, frameBefore + 30);
  // Still waiting after 30 frames, which proves the frames ran while the hit was open and not
  // after it had ended.
  EXPECT_EQ(engine::WebClient::InFlight(), 1u);
  // A zero wait, so the hit held by the slow collector does not delay the second half.
  engine::WebClient::Shutdown(0.0);

  CollectorDown();
  GoogleAnalytics::LogEvent("down");
  RunFrames(30);
  EXPECT_EQ(engine().time().frameCount, frameBefore + 60);
}

}  // namespace
}  // namespace testsupport
