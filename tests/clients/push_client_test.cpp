/*
 * Checks when the push client starts or refuses to, and how opened notifications reach the handler
 * given to Start. Delivery waits for engine time to pass, so tests raise a notification, run
 * frames and then read what the handler stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "clients/push/push_client.h"
#include "engine/platform/app_settings.h"
#include "tests/support/headless_engine.h"

namespace {

using push::Notification;
using push::PushClient;

class PushClientTest : public testsupport::HeadlessEngineTest {
 protected:
  std::vector<std::string> opened;
  // Keeps id and title as one string, such as "n1:Daily gift"; the body is not checked. The
  // handler captures the fixture, so it must not be called after the test ends.
  push::OpenedHandler Handler() {
    return [this](const Notification& n) { opened.push_back(n.id + ":" + n.title); };
  }
};

TEST_F(PushClientTest, StartRecordsTheAppIdAndDeliversOpenedNotificationsOnALaterFrame) {
  PushClient::Start("app-1", Handler());
  EXPECT_TRUE(PushClient::IsStarted());
  EXPECT_EQ(PushClient::Calls().starts, 1);
  EXPECT_EQ(PushClient::Calls().appId, "app-1");
  EXPECT_TRUE(PushClient::Calls().handlerGiven);

  PushClient::RaiseOpened({"n1", "Daily gift", "Come back!"});
  EXPECT_TRUE(opened.empty()) << "never inside the call";
  RunFrames(1);
  EXPECT_TRUE(opened.empty()) << "not before open_seconds (0.2 s)";
  RunFor(0.3);
  EXPECT_EQ(opened, std::vector<std::string>{"n1:Daily gift"});
  EXPECT_EQ(PushClient::Calls().openedDelivered, 1);

  // A second start changes nothing but the count.
  PushClient::Start("app-2", nullptr);
  EXPECT_EQ(PushClient::Calls().starts, 2);
  EXPECT_EQ(PushClient::Calls().appId, "app-1");
}

TEST_F(PushClientTest, RefusedStartsThrowAndLeaveTheClientStopped) {
  struct Case {
    const char* name;
    std::string appId;
    bool settingsFail;
    bool scriptedFail;
  };
  const Case cases[] = {
      {"empty app id", "", false, false},
      {"settings say the service is down", "app-1", true, false},
      {"scripted failure", "app-1", false, true},
  };
  for (const Case& c : cases) {
    // A new engine for each case brings the start count back to zero, so the check for 1 below
    // shows that a refused start is still counted.
    RestartEngine();
    auto settings = engine::AppSettings::All();
    // Written in each case, false included, so a failure set by one case cannot carry over to the
    // next.
    settings["clients"]["push"]["start_fails"] = c.settingsFail;
    engine::AppSettings::Set(settings);
    if (c.scriptedFail) PushClient::FailNextStart("scripted");
    EXPECT_THROW(PushClient::Start(c.appId, Handler()), push::StartError) << c.name;
    EXPECT_FALSE(PushClient::IsStarted()) << c.name;
    EXPECT_EQ(PushClient::Calls().starts, 1) << c.name;
    PushClient::RaiseOpened({"n", "t", "b"});
    RunFor(0.5);
    EXPECT_TRUE(opened.empty()) << c.name << ": a stopped client delivers nothing";
  }
}

TEST_F(PushClientTest, ANewEngineStartsTheClientAfresh) {
  PushClient::Start("app-1", Handler());
  RestartEngine();
  EXPECT_FALSE(PushClient::IsStarted());
  EXPECT_EQ(PushClient::Calls().starts, 0);
}

}  // namespace
