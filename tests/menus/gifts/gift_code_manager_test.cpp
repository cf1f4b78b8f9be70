/*
 * Sends gift codes through the gift code manager to a local HTTP server and checks four things
 * against one another: the answer, the diamonds paid, the list of used codes and the requests that
 * reached the server. The fixture points the manager at the server and loads a player; a test then
 * sets the reply and calls Send, which runs frames until the callback has fired. Player state adds
 * up within a test, so payments are measured as differences and a code that has been accepted
 * cannot serve twice. Settings, forced reachability and server reply hold until they are set
 * again, so they must be in place before the send they are meant for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/app_settings.h"
#include "engine/platform/device.h"
#include "engine/platform/web_request.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/save_game_manager.h"
#include "menus/gifts/gift_code_manager.h"
#include "tests/support/closed_port.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

using R = GiftCodeManager::eReturnCode;

class GiftCodes : public testsupport::HeadlessEngineTest {
 protected:
  GiftCodes() {
    // EXPECT and not ASSERT: a fatal assertion returns from its function, which GoogleTest does
    // not allow in a constructor.
    EXPECT_TRUE(server.Start());
    UseBaseUrl(server.Url("/gift/"));
    LoadPlayerState();
  }
  // The forced reachability is static, not part of the fixture, so without this reset a test that
  // ends while offline would leave the next one offline too.
  ~GiftCodes() override { engine::WebClient::ForceReachability(std::nullopt); }

  // The tables first (a new player is given the free fighters), then the saved state and the block.
  void LoadPlayerState() {
    ConfigDataManager::I().Init(nullptr);
    RunFrames(2);
    DataManager::I().LoadSaveGameData();
    GiftCodeManager::I().RegisterSaveData();
    DEdoverozu::SaveGameManager::I().Load(true, true);
  }

  void UseBaseUrl(const std::string& url) {
    // Starts from all current settings and replaces just the gift_code block, so the rest stay as
    // they were. The one-second time-out matters to the tests below: a reply delayed by 0.3 s
    // arrives within it, one delayed by 30 s does not.
    nlohmann::json settings = engine::AppSettings::All();
    settings["gift_code"] = {{"base_url", url}, {"timeout_seconds", 1}};
    UseSettings(settings);
  }

  /// Runs frames until `done` holds (bounded in real time so a fault cannot hang).
  bool RunUntilAnswered(const std::function<bool()>& done) {
    // Real time, because the server and the request's time-out do not follow the game's frames.
    // Ten seconds leaves ample room for the one-second time-out to be reported first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more instead of returning false after the deadline, so an answer that came in the
    // last frame still counts.
    return done();
  }

  /// Sends `code` and runs frames until the answer came.
  std::optional<R> Send(const std::string& code) {
    // Stays empty when the deadline passes without a callback, which lets a test tell "no answer"
    // from an error code. The callback may also fire inside SendGiftCode itself; the wait then
    // ends before running a frame.
    std::optional<R> answer;
    GiftCodeManager::I().SendGiftCode(code, [&answer](R r) { answer = r; });
    RunUntilAnswered([&answer] { return answer.has_value(); });
    return answer;
  }

  // The gift's UDID field is matched against these first six characters of the device id, not the
  // whole of it.
  static std::string ShortId() { return engine::Device::UniqueId().substr(0, 6); }
  // A reference into the live save data: it shows codes as they are recorded, but has to be
  // fetched again after an engine restart.
  static const std::vector<std::string>& Used() { return GiftCodeManager::I().saveData().UsedGiftCode; }

  testsupport::LocalHttpServer server;
};

// One player goes through all rows, so each row has a code of its own; a repeated one would be
// answered as used. The code is burnt whenever the answer is None, even if nothing was paid: the
// row with Diamond -50 adds 0 and still uses up its code.
TEST_F(GiftCodes, EachReplyGivesItsAnswerAndOnlyAGiftPaysAndBurnsTheCode) {
  struct Row {
    const char* what;
    std::string code;
    int status;
    std::string body;
    R answer;
    int diamonds;  // paid
    // False for codes refused before anything is sent. Those rows still set a reply worth 5
    // diamonds, so a request that slipped through would show up in the balance as well as in the
    // count.
    bool requested;
  };
  const Row rows[] = {
      {"3 characters", "ABC", 200, R"({"Diamond":5})", R::Invalid_GiftCode, 0, false},
      {"a slash in the code", "AB/CD?EF", 200, R"({"Diamond":5})", R::Invalid_GiftCode, 0, false},
      {"a query in the code", "ABCD?x=1", 200, R"({"Diamond":5})", R::Invalid_GiftCode, 0, false},
      {"non-ASCII letters", "ABCDEF\xC3\xA9", 200, R"({"Diamond":5})", R::Invalid_GiftCode, 0, false},
      {"a gift for any device", "ANYDEV01", 200, R"({"Diamond":7})", R::None, 7, true},
      {"a gift for this device", "THISDEV1", 200, R"({"UDID":")" + ShortId() + R"(","Diamond":9})", R::None, 9, true},
      {"a gift for another device", "OTHERDV1", 200, R"({"UDID":"zzzzzz","Diamond":9})", R::WrongUDID, 0, true},
      {"no Diamond field", "FIGHTER1", 200, R"({"Fighter":["Boss15"]})", R::None, 0, true},
      {"a negative Diamond", "NEGATIV1", 200, R"({"Diamond":-50})", R::None, 0, true},
      {"a 404 with a JSON body", "MISSING1", 404, R"({"Diamond":50})", R::Invalid_GiftCode, 0, true},
      {"a 500", "SERVER01", 500, R"({"Diamond":50})", R::InternalError, 0, true},
      {"not JSON", "NOTJSON1", 200, "OK", R::Invalid_GiftCode, 0, true},
      {"an object without a gift field", "EMPTY001", 200, R"({"note":"hi"})", R::Invalid_GiftCode, 0, true},
      {"a Diamond of the wrong type", "WRONGTY1", 200, R"({"Diamond":"50"})", R::Invalid_GiftCode, 0, true},
      {"a Diamond beyond 32 bits", "HUGEVAL1", 200, R"({"Diamond":99999999999})", R::Invalid_GiftCode, 0, true},
  };
  for (const auto& row : rows) {
    // Keeps the count and the path check below to this row's request alone.
    server.ClearRequests();
    server.SetReply({.status = row.status, .body = row.body, .contentType = "application/json"});
    // Read anew for each row because earlier payments remain: after the 7 of ANYDEV01, the 9 of
    // THISDEV1 must show as a difference of 9, not 16.
    const int before = DataManager::I().diamond();
    const auto answer = Send(row.code);
    // Fatal, since the next line dereferences the answer.
    ASSERT_TRUE(answer.has_value()) << row.what;
    EXPECT_EQ(*answer, row.answer) << row.what << ": " << ToString(*answer);
    EXPECT_EQ(DataManager::I().diamond() - before, row.diamonds) << row.what;
    EXPECT_EQ(server.RequestCount(), row.requested ? 1u : 0u) << row.what;
    if (row.requested) {
      EXPECT_EQ(server.Requests()[0].path, "/gift/" + row.code) << row.what;
    }
    const bool burnt = std::find(Used().begin(), Used().end(), row.code) != Used().end();
    EXPECT_EQ(burnt, row.answer == R::None) << row.what;
  }
  // The FIGHTER1 row carried no diamonds, so this is the check that its fighter was really handed
  // over.
  EXPECT_TRUE(DataManager::I().IsUnlockCharacter("Boss15"));
}

TEST_F(GiftCodes, OfflineIsToldFirstAndAUsedCodeIsNotSentAgain) {
  engine::WebClient::ForceReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Send("ABC"), R::NoInternetConnection);  // before the length is looked at
  EXPECT_EQ(Send("GOODCODE"), R::NoInternetConnection);
  // Being offline is decided on the device: neither code reached the server.
  EXPECT_EQ(server.RequestCount(), 0u);

  engine::WebClient::ForceReachability(std::nullopt);
  server.SetReply({.status = 200, .body = R"({"Diamond":5})"});
  // Succeeds although the same code was sent while offline, so the failed attempt did not mark it
  // as used.
  EXPECT_EQ(Send("GOODCODE"), R::None);
  EXPECT_EQ(Send("GOODCODE"), R::UsedGiftCode);
  EXPECT_EQ(Send("goodcode"), R::None);  // the match is exact, case and all
  // One request for GOODCODE and one for goodcode; the repeat in between was answered from the
  // saved list.
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(GiftCodes, APaidCodeStaysUsedAndPaidAfterARestart) {
  server.SetReply({.status = 200, .body = R"({"Diamond":12,"Fighter":["Boss15"]})"});
  const int before = DataManager::I().diamond();
  ASSERT_EQ(Send("KEEPSAFE"), R::None);
  // The engine comes back without the player's state loaded, so the same loading sequence as in
  // the constructor has to follow before anything is compared.
  RestartEngine();
  LoadPlayerState();
  EXPECT_EQ(DataManager::I().diamond(), before + 12);
  EXPECT_TRUE(DataManager::I().IsUnlockCharacter("Boss15"));
  // Compares the whole list, so a code that was lost or stored twice in the save fails here.
  EXPECT_EQ(Used(), std::vector<std::string>{"KEEPSAFE"});
  EXPECT_EQ(Send("KEEPSAFE"), R::UsedGiftCode);
}

TEST_F(GiftCodes, ANetworkErrorRecordsNothingAndTheCodeCanBeTriedAgain) {
  // Provides an address where no server listens, so the connection fails instead of getting an
  // HTTP status. The answer is the same InternalError as for a 500.
  testsupport::ClosedPort down;
  UseBaseUrl(down.Url("/gift/"));
  const int before = DataManager::I().diamond();
  EXPECT_EQ(Send("RETRYME1"), R::InternalError);
  EXPECT_TRUE(Used().empty());
  EXPECT_EQ(DataManager::I().diamond(), before);
  UseBaseUrl(server.Url("/gift/"));
  server.SetReply({.status = 200, .body = R"({"Diamond":3})"});
  EXPECT_EQ(Send("RETRYME1"), R::None);
}

TEST_F(GiftCodes, AReplyThatNeverComesEndsWithTheTimeOut) {
  // The 30 s delay outlasts both the one-second request time-out and the ten seconds Send waits,
  // so an answer can come only from the time-out.
  server.SetReply({.status = 200, .body = R"({"Diamond":3})", .delaySeconds = 30});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Send("SLOWSLOW"), R::InternalError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));  // bounded, not measured
  EXPECT_TRUE(Used().empty());
  // A flag left standing would block later codes, since a send during a running request is
  // answered with InternalError.
  EXPECT_FALSE(GiftCodeManager::I().requestInFlight());
}

TEST_F(GiftCodes, TheReplyBodyIsNeverWrittenToTheLog) {
  // A marker text to search the log for. It is placed in a valid gift's extra field, in a 404 body
  // and in a 200 body that is not JSON, so paying, refusing and failing to parse are all covered.
  const std::string secret = "OPERATOR-SECRET-7731";
  const struct {
    int status;
    std::string body;
  } replies[] = {{200, R"({"Diamond":1,"note":")" + secret + "\"}"}, {404, secret}, {200, secret}};
  const char* codes[] = {"LOGTEST1", "LOGTEST2", "LOGTEST3"};
  for (int i = 0; i < 3; ++i) {
    server.SetReply({.status = replies[i].status, .body = replies[i].body});
    // The answer must have come before the log is searched; otherwise the body might not have been
    // handled yet.
    ASSERT_TRUE(Send(codes[i]).has_value());
  }
  EXPECT_FALSE(LogContains(secret));
}

TEST_F(GiftCodes, OneRequestAtATime) {
  // Long enough for the second code to meet the first one still under way, yet short of the
  // one-second time-out, so the first can finish normally.
  server.SetReply({.status = 200, .body = R"({"Diamond":4})", .delaySeconds = 0.3});
  std::optional<R> first;
  GiftCodeManager::I().SendGiftCode("TWICEAAA", [&first](R r) { first = r; });
  EXPECT_EQ(Send("TWICEBBB"), R::InternalError);  // answered at once: one is in flight
  ASSERT_TRUE(RunUntilAnswered([&first] { return first.has_value(); }));
  EXPECT_EQ(*first, R::None);
  // The second code was turned away without being sent, and it did not disturb the first.
  EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
}  // namespace fighter
