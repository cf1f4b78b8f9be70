#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "clients/common/ad_overlay.h"
#include "clients/common/banner_strip.h"
#include "clients/common/client_hub.h"
#include "clients/common/network_script.h"
#include "engine/core/time.h"
#include "engine/platform/app_settings.h"
#include "engine/ui/ui_query.h"
#include "tests/support/headless_engine.h"

namespace clients {
namespace {

using engine::UiQuery;

class StandIns : public testsupport::HeadlessEngineTest {};

TEST_F(StandIns, EventsArriveOnALaterFrameInDueThenPostedOrder) {
  struct Case {
    const char* name;
    std::vector<double> delays;
    int frames;
    std::vector<int> expected;  // indexes of the events delivered by then, in order
  };
  // Five frames are 0.167 s, enough for both the 0.1 s and the zero delay, so the event posted
  // second arrives first. Ten frames are 0.333 s, short of 0.5 s. Sixteen are 0.533 s, one frame
  // past the 0.5 s mark, which keeps float rounding out of the result.
  const Case cases[] = {
      {"nothing in the posting frame", {0.0}, 0, {}},
      {"a zero delay waits one frame", {0.0}, 1, {0}},
      {"same due keeps posting order", {0.0, 0.0, 0.0}, 1, {0, 1, 2}},
      {"earlier due first", {0.1, 0.0}, 5, {1, 0}},
      {"not before its time", {0.5}, 10, {}},
      {"at its time", {0.5}, 16, {0}},
  };
  for (const Case& c : cases) {
    // The row that expects nothing at 0.5 s leaves its event pending, and that event refers to the
    // row's own vector. Restarting drops it before the next row runs frames.
    RestartEngine();
    std::vector<int> delivered;
    for (std::size_t i = 0; i < c.delays.size(); ++i) {
      // The index is captured by value because the loop goes on changing it; the vector is
      // captured by reference so that later frames can fill it.
      ClientHub::Post(c.delays[i], [&delivered, i] { delivered.push_back(static_cast<int>(i)); });
    }
    RunFrames(c.frames);
    EXPECT_EQ(delivered, c.expected) << c.name;
  }
}

TEST_F(StandIns, AnEventPostedWhileDeliveringWaitsForTheNextFrame) {
  int second = 0;
  // The inner event is due at once, yet it must not join the delivery already under way. Otherwise
  // an event that reposts itself with no delay would keep a frame from ending.
  ClientHub::Post(0, [&] { ClientHub::Post(0, [&] { ++second; }); });
  RunFrames(1);
  EXPECT_EQ(second, 0);
  RunFrames(1);
  EXPECT_EQ(second, 1);
}

TEST_F(StandIns, StateAndPendingEventsEndWithTheEngine) {
  struct Counter {
    int value = 0;
  };
  ClientHub::State<Counter>().value = 5;
  int ran = 0;
  ClientHub::Post(0, [&] { ++ran; });
  RestartEngine();
  // The same type asked for after the restart yields a fresh, default-made Counter, not the 5
  // written before.
  EXPECT_EQ(ClientHub::State<Counter>().value, 0);
  // A zero delay needs one frame, so two frames leave one to spare for a leftover event to show
  // itself.
  RunFrames(2);
  EXPECT_EQ(ran, 0) << "an event of the old engine never runs in the new one";
}

TEST_F(StandIns, ScriptedLoadsComeFirstThenTheSettings) {
  const nlohmann::json saved = engine::AppSettings::All();
  nlohmann::json all = saved;
  // A fill rate of 0 makes the unscripted third load fail without depending on chance.
  all["clients"]["testnet"] = {{"load_seconds", 0.25}, {"no_fill_message", "Nothing"}, {"fill_rate", 0.0}};
  engine::AppSettings::Set(all);
  auto& script = NetworkScript::For("testnet");
  // The first entry brings its own 1.0 s. The second gives a negative time, which stands for no
  // time of its own, so load_seconds (0.25) applies.
  script.QueueLoads({{true, "", 1.0}, {false, "", -1}});
  const LoadOutcome first = script.NextLoad();
  const LoadOutcome second = script.NextLoad();
  const LoadOutcome third = script.NextLoad();
  // The settings go back as soon as the three loads are taken; the checks on them read copies.
  engine::AppSettings::Set(saved);
  EXPECT_TRUE(first.filled);
  EXPECT_EQ(first.seconds, 1.0);
  EXPECT_FALSE(second.filled);
  EXPECT_EQ(second.message, "Nothing");
  EXPECT_EQ(second.seconds, 0.25);
  EXPECT_FALSE(third.filled) << "fill_rate 0";
  // The count covers the two scripted loads and the one decided by the settings.
  EXPECT_EQ(script.loadsAsked, 3);
  EXPECT_TRUE(NetworkScript::For("absent").NextLoad().filled) << "no settings: every load fills";
}

TEST_F(StandIns, OverlayCountsDownAndAnEarlyCloseIsNotCompleted) {
  struct Case {
    const char* name;
    int framesBeforeClose;
    bool completed;
  };
  // The ad lasts 2 s. Two frames are 0.067 s, so the countdown still reads 2; seventy frames are
  // 2.33 s, past the end, and the text has changed to the earned one.
  const Case cases[] = {{"closed at once", 2, false}, {"closed after the end", 70, true}};
  for (const Case& c : cases) {
    RestartEngine();
    std::optional<OverlayEnd> end;
    AdOverlay::Open({"Net", "Net Ads", true, 2.0}, {}, false, false, [&](const OverlayEnd& e) { end = e; });
    RunFrames(c.framesBeforeClose);
    EXPECT_EQ(UiQuery::TextOf("NetCountdown"), c.completed ? "Reward earned - close the ad" : "Reward in 2 s")
        << c.name;
    ASSERT_TRUE(UiQuery::Tap("NetClose"));
    // No frame runs between the tap and this check: the end callback has to be called within the
    // tap itself. Only the overlay's disappearance is given a further frame.
    ASSERT_TRUE(end) << c.name;
    EXPECT_EQ(end->completed, c.completed) << c.name;
    RunFrames(1);
    EXPECT_FALSE(UiQuery::IsVisible("NetOverlay")) << c.name;
  }
}

TEST_F(StandIns, ScriptedOrAutomaticEndsCloseTheOverlayByThemselves) {
  struct Case {
    const char* name;
    ShowOutcome outcome;
    bool scripted;
    bool autoClose;
    int frames;
    bool ended;
    bool completed;
  };
  // The ad lasts 1 s. A hundred frames (3.33 s) show that it waits for the player when nothing
  // closes it; forty (1.33 s) cover a full watch. The early close at 0.5 s falls within twenty
  // frames (0.67 s), before the ad's end, so it reports an end that is not completed.
  const Case cases[] = {
      {"player decides, no auto close", {}, false, false, 100, false, false},
      {"auto close at the end", {}, false, true, 40, true, true},
      {"scripted early close", {ShowEnd::CloseEarly, 0.5, false}, true, false, 20, true, false},
      {"scripted watch", {ShowEnd::Watch, 0, true}, true, false, 40, true, true},
  };
  for (const Case& c : cases) {
    // The first row's overlay is still open when the row finishes, and its callback refers to that
    // row's local variable, so the next row must begin with a new engine.
    RestartEngine();
    std::optional<OverlayEnd> end;
    AdOverlay::Open({"Net", "Net Ads", false, 1.0}, c.outcome, c.scripted, c.autoClose,
                    [&](const OverlayEnd& e) { end = e; });
    RunFrames(c.frames);
    EXPECT_EQ(end.has_value(), c.ended) << c.name;
    if (end) {
      EXPECT_EQ(end->completed, c.completed) << c.name;
      // The test taps nothing here: the click reported at the end has to be the one the outcome
      // carried.
      EXPECT_EQ(end->clicked, c.outcome.clicked) << c.name;
    }
  }
}

TEST_F(StandIns, BannerStripSitsAtItsEdgeHiddenUntilShownAndTapsThrough) {
  int taps = 0;
  auto strip = BannerStrip::Create("Net", "Net Ads", true, [&] { ++taps; });
  EXPECT_FALSE(UiQuery::IsVisible("NetBanner"));
  strip->Show();
  EXPECT_TRUE(UiQuery::IsVisible("NetBanner"));
  EXPECT_TRUE(strip->top());
  EXPECT_TRUE(UiQuery::Tap("NetBanner"));
  EXPECT_EQ(taps, 1);
  BannerStrip::Destroy(strip);
  // Destruction takes effect with the frame, and the handle tests false once its object is gone.
  RunFrames(1);
  EXPECT_FALSE(strip);
}

}  // namespace
}  // namespace clients

namespace clients {
namespace {

class StandInSettings : public testsupport::HeadlessEngineTest {};

// A stand-in setting of the wrong type, or a number outside its range, is warned once naming its
// key and the default applies, as the engine's own settings do; nothing narrows an unchecked value.
TEST_F(StandInSettings, WrongTypesAndOutOfRangeNumbersWarnNamingTheKeyAndTakeTheDefault) {
  nlohmann::json all = engine::AppSettings::All();
  // One fault for each kind of check, with ad_seconds as the good value among them. The reward of
  // 1e10 is beyond a 32-bit int, whose largest value is 2147483647.
  all["clients"]["testnet"] = {{"reward_amount", 1e10}, {"load_seconds", "fast"}, {"fill_rate", 2.0},
                               {"no_fill_message", 7},  {"auto_close", true},     {"video_seconds", -1},
                               {"ad_seconds", 4.5},     {"flag", "yes"}};
  engine::AppSettings::Set(all);
  auto& script = NetworkScript::For("testnet");
  EXPECT_EQ(script.Number("reward_amount", 10), 10);
  // Read twice on purpose: both reads give the default, while the count below allows a single
  // warning.
  EXPECT_EQ(script.Number("reward_amount", 10), 10);
  EXPECT_EQ(script.Number("load_seconds", 0.5), 0.5);
  EXPECT_EQ(script.Number("video_seconds", 5), 5);
  EXPECT_EQ(script.Number("ad_seconds", 3), 4.5) << "a good value is kept";
  EXPECT_EQ(script.Text("no_fill_message", "No fill"), "No fill");
  EXPECT_EQ(script.Flag("flag", false), false);
  EXPECT_TRUE(script.AutoClose()) << "the headless default";
  // This is where the test gets fill_rate read, so the load must be asked for before the warnings
  // are counted.
  const LoadOutcome load = script.NextLoad();
  EXPECT_TRUE(load.filled) << "a fill rate of 2 is out of range: the default 1 fills";
  struct Warning {
    const char* key;
    const char* problem;
  };
  const Warning warnings[] = {{"reward_amount", "is out of range"}, {"load_seconds", "is not a number"},
                              {"fill_rate", "is out of range"},     {"no_fill_message", "is not a text"},
                              {"auto_close", "is not a text"},      {"video_seconds", "is out of range"},
                              {"flag", "is not true or false"}};
  for (const Warning& w : warnings) {
    const std::string line =
        std::string("[warning] Settings: clients.testnet.") + w.key + " " + w.problem + "; the default applies";
    // Whole lines are compared and counted, so a missing warning, a repeated one and a changed
    // wording all fail.
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), line), 1) << line;
  }
}

}  // namespace
}  // namespace clients
