/*
 * Sends real HTTP requests to a server on this machine and checks both what the caller gets back
 * and what the server recorded. A request handle is polled until done and its result is then read;
 * the result tells HTTP replies, error statuses included, from transport failures such as a
 * time-out. Later tests cover callbacks, cancelling, shutdown and the bound on transfers. The
 * client is used through static calls, so its state is shared by the tests, and those that change
 * the bound put it back at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/web_request.h"
#include "tests/support/closed_port.h"
#include "tests/support/local_http_server.h"
#include "tests/support/web_poll.h"

namespace {

using engine::WebClient;
using engine::WebError;
using engine::WebRequest;
using testsupport::ClosedPort;
using testsupport::LocalHttpServer;
using testsupport::PollUntilDone;
using testsupport::Reply;

Reply MakeReply(int status, std::string body = {}, double delaySeconds = 0) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.delaySeconds = delaySeconds;
  return reply;
}

engine::WebRequestOptions Options(std::string url, engine::WebHeaders headers = {}) {
  engine::WebRequestOptions options;
  options.url = std::move(url);
  options.headers = std::move(headers);
  return options;
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  // The client is shut down while the server still runs, with zero seconds of grace, so that slow
  // requests left over from a test are cancelled instead of waited for.
  void TearDown() override {
    WebClient::Shutdown(0.0);
    server.Stop();
  }
  LocalHttpServer server;
};

TEST_F(WebRequestTest, GetCarriesStatusLineHeadersAndBody) {
  Reply reply = MakeReply(200, "hello");
  reply.headers = {{"X-Answer", "42"}};
  server.SetReply(reply);
  const WebRequest request = WebRequest::Get(server.Url("/greeting?lang=en"), {{"X-Asked", "yes"}});
  ASSERT_TRUE(PollUntilDone(request));

  const auto& result = request.Result();
  EXPECT_TRUE(result.IsHttp());
  EXPECT_TRUE(result.IsSuccess());
  EXPECT_EQ(result.status, 200);
  EXPECT_EQ(result.statusLine, "HTTP/1.1 200 OK");
  EXPECT_EQ(result.StatusText(), "200 OK");
  // The server sent "X-Answer", so the lookup ignores case. It yields a pointer, which must be
  // tested before it is read.
  ASSERT_NE(result.Header("x-answer"), nullptr);
  EXPECT_EQ(*result.Header("x-answer"), "42");
  EXPECT_EQ(result.body, "hello");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/greeting");
  EXPECT_EQ(requests[0].query, "lang=en");
  EXPECT_EQ(requests[0].Header("X-Asked"), "yes");
}

TEST_F(WebRequestTest, PostFormSendsFieldsInOrderWithHeaders) {
  engine::WebForm form;
  form.AddField("t", "event");
  form.AddField("ec", "a b&c");
  form.AddField("ev", 0);
  const WebRequest request = WebRequest::PostForm(server.Url("/collect"), form, {{"User-Agent", "TestAgent/1.0"}});
  ASSERT_TRUE(PollUntilDone(request));
  EXPECT_EQ(request.Result().status, 200);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(requests[0].Header("User-Agent"), "TestAgent/1.0");
  // The server's decoded fields are compared, so "a b&c" has to survive the round trip; an
  // unescaped "&" would end the field early and start another.
  const std::vector<std::pair<std::string, std::string>> expected = {{"t", "event"}, {"ec", "a b&c"}, {"ev", "0"}};
  EXPECT_EQ(requests[0].form, expected);
}

TEST_F(WebRequestTest, HttpErrorStatusIsAReplyNotATransportError) {
  server.SetReply(MakeReply(500, "broken"));
  const WebRequest request = WebRequest::Get(server.Url("/"));
  ASSERT_TRUE(PollUntilDone(request));
  const auto& result = request.Result();
  EXPECT_TRUE(result.IsHttp());
  EXPECT_FALSE(result.IsSuccess());
  // No transport error is set for a 500, so a caller that checks just the error would take it for
  // a success.
  EXPECT_EQ(result.error, WebError::None);
  EXPECT_EQ(result.status, 500);
  EXPECT_EQ(result.StatusText(), "500 Internal Server Error");
  EXPECT_EQ(result.body, "broken");
}

TEST_F(WebRequestTest, NoServerIsAConnectionError) {
  const ClosedPort down;
  const WebRequest request = WebRequest::Get(down.Url("/"));
  ASSERT_TRUE(PollUntilDone(request));
  const auto& result = request.Result();
  EXPECT_TRUE(result.IsTransportError());
  EXPECT_EQ(result.error, WebError::Connection);
  EXPECT_FALSE(result.errorText.empty());
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.statusLine.empty());
}

TEST_F(WebRequestTest, SlowReplyPastTheTimeOutIsATimeout) {
  server.SetReply(MakeReply(200, "", 30));
  const WebRequest request = WebRequest::Get(server.Url("/slow"), {}, 0.2);
  ASSERT_TRUE(PollUntilDone(request));
  EXPECT_EQ(request.Result().error, WebError::Timeout);
}

TEST_F(WebRequestTest, ReplyOverTheSizeLimitIsRefused) {
  server.SetReply(MakeReply(200, std::string(4096, 'x')));
  engine::WebRequestOptions options;
  options.url = server.Url("/big");
  options.maxResponseBytes = 1024;
  const WebRequest request = WebRequest::Send(options);
  ASSERT_TRUE(PollUntilDone(request));
  EXPECT_EQ(request.Result().error, WebError::TooLarge);
  EXPECT_TRUE(request.Result().body.empty());
}

TEST_F(WebRequestTest, UnsafeRequestsAreRefusedBeforeSending) {
  struct Case {
    const char* name;
    engine::WebRequestOptions options;
  };
  const std::string good = server.Url("/");
  const Case cases[] = {
      {"file scheme", Options("file:///etc/hostname")},
      {"ftp scheme", Options("ftp://127.0.0.1/x")},
      {"line break in url", Options(good + "\r\nX-Injected: 1")},
      {"line break in header", Options(good, {{"X-A", "1\r\nX-Injected: 1"}})},
      {"colon in header name", Options(good, {{"X-A: 2", "1"}})},
  };
  // Each refusal is read like any other ended request. "good" is valid by itself, so the added
  // line break or colon alone causes the refusal in the last three cases.
  for (const Case& c : cases) {
    const WebRequest request = WebRequest::Send(c.options);
    ASSERT_TRUE(PollUntilDone(request)) << c.name;
    EXPECT_EQ(request.Result().error, WebError::Refused) << c.name;
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(WebRequestTest, CallbackRunsOnceInsidePollOnThePollingThread) {
  // These are plain variables without a lock, which works because the callback runs inside Poll on
  // this same thread.
  int calls = 0;
  std::thread::id callbackThread;
  const WebRequest request = WebRequest::Send(Options(server.Url("/")), [&](const engine::WebResult& r) {
    ++calls;
    callbackThread = std::this_thread::get_id();
    EXPECT_EQ(r.status, 200);
  });
  ASSERT_TRUE(PollUntilDone(request));
  WebClient::Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());

  // A callback added after the end runs at the next poll, not at once.
  int late = 0;
  request.OnDone([&](const engine::WebResult&) { ++late; });
  EXPECT_EQ(late, 0);
  WebClient::Poll();
  EXPECT_EQ(late, 1);
}

TEST_F(WebRequestTest, CancelEndsTheRequestAtOnce) {
  server.SetReply(MakeReply(200, "", 30));
  bool called = false;
  const WebRequest request = WebRequest::Send(Options(server.Url("/slow")), [&](const engine::WebResult& r) {
    called = true;
    EXPECT_EQ(r.error, WebError::Cancelled);
  });
  WebClient::Poll();
  request.Cancel();
  // The state and result are set by Cancel itself, with no poll in between; the callback is
  // checked after one more Poll, since that is where callbacks run.
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result().error, WebError::Cancelled);
  EXPECT_EQ(WebClient::InFlight(), 0u);
  WebClient::Poll();
  EXPECT_TRUE(called);
}

TEST_F(WebRequestTest, ShutdownLetsQuickRequestsFinishAndCancelsSlowOnes) {
  server.SetReply("/slow", MakeReply(200, "", 30));
  const WebRequest quick = WebRequest::Get(server.Url("/quick"));
  const WebRequest slow = WebRequest::Get(server.Url("/slow"));
  // One second of grace is enough for /quick, which gets the server's default reply, but not for
  // the 30 seconds of /slow. Both are done when Shutdown returns, so no poll is needed before
  // reading them.
  WebClient::Shutdown(1.0);
  ASSERT_TRUE(quick.IsDone());
  ASSERT_TRUE(slow.IsDone());
  EXPECT_EQ(quick.Result().status, 200);
  EXPECT_EQ(slow.Result().error, WebError::Cancelled);
  EXPECT_EQ(WebClient::InFlight(), 0u);

  // The client starts afresh after a shutdown.
  const WebRequest again = WebRequest::Get(server.Url("/quick"));
  ASSERT_TRUE(PollUntilDone(again));
  EXPECT_EQ(again.Result().status, 200);
}

TEST_F(WebRequestTest, ManyRequestsInFlightAllEnd) {
  std::vector<WebRequest> requests;
  for (int i = 0; i < 20; ++i) requests.push_back(WebRequest::Get(server.Url("/n" + std::to_string(i))));
  for (const auto& request : requests) {
    ASSERT_TRUE(PollUntilDone(request));
    EXPECT_EQ(request.Result().status, 200);
  }
  EXPECT_EQ(server.RequestCount(), 20u);
}

TEST_F(WebRequestTest, TransfersBeyondTheBoundWaitTheirTurn) {
  WebClient::SetMaxTransfers(2);
  server.SetReply(MakeReply(200, "late", 0.2));
  std::vector<WebRequest> requests;
  // Each time-out of 0.1 s is shorter than the reply's 0.2 s. With two slots the five go out in
  // about three rounds, 0, 0.1 and 0.2 s after the start, so the time-out must count from sending:
  // counted from here, the fifth would expire before it got a slot.
  for (int i = 0; i < 5; ++i) requests.push_back(WebRequest::Get(server.Url("/n" + std::to_string(i)), {}, 0.1));
  const WebRequest dropped = WebRequest::Get(server.Url("/dropped"));
  // Two start at once, without a poll; InFlight also counts those that wait, here 2 running and 4
  // waiting.
  EXPECT_EQ(WebClient::Running(), 2u);
  EXPECT_EQ(WebClient::InFlight(), 6u);
  dropped.Cancel();  // a waiting request ends at once and never goes out
  EXPECT_EQ(dropped.Result().error, WebError::Cancelled);
  EXPECT_EQ(WebClient::InFlight(), 5u);

  std::size_t mostRunning = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (WebClient::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    WebClient::Poll();
    mostRunning = std::max(mostRunning, WebClient::Running());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(mostRunning, 2u);
  // Every one was sent and ended by its own time-out.
  for (const auto& request : requests) EXPECT_EQ(request.Result().error, WebError::Timeout);
  server.SetReply(MakeReply(200, "quick"));
  WebClient::SetMaxTransfers(WebClient::kDefaultMaxTransfers);
  // The client gave up before the server answered, so the server's record may lag behind; waiting
  // for five entries keeps the check for "/dropped" from looking at a partial list.
  EXPECT_TRUE(server.WaitForRequests(5, 5.0));
  const auto recorded = server.Requests();
  for (const auto& request : recorded) EXPECT_NE(request.path, "/dropped");
}

TEST_F(WebRequestTest, AFullWaitingListEndsTheOldestFireAndForgetRequestToMakeRoom) {
  WebClient::SetMaxTransfers(1);
  server.SetReply(MakeReply(200, "late", 5.0));  // a collector that does not answer in time
  const WebRequest running = WebRequest::Get(server.Url("/running"), {}, 0.5);
  auto fireAndForget = [this](int i) {
    engine::WebRequestOptions options = Options(server.Url("/hit" + std::to_string(i)));
    options.fireAndForget = true;
    return WebRequest::Send(std::move(options));
  };
  // With the one slot taken by "running", this request is first in the waiting list and leaves
  // kMaxWaiting - 1 places for hits. Sending kMaxWaiting + 5 of them is 6 too many, so hits 0 to 5
  // are ended and hit 6 stays.
  const WebRequest kept = WebRequest::Get(server.Url("/kept"));  // someone waits on this one
  std::vector<WebRequest> hits;
  for (int i = 0; i < static_cast<int>(WebClient::kMaxWaiting) + 5; ++i) hits.push_back(fireAndForget(i));
  EXPECT_EQ(WebClient::InFlight(), 1 + WebClient::kMaxWaiting) << "the list stays bounded";
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(hits[i].IsDone()) << "hit " << i << " is among the oldest";
    EXPECT_EQ(hits[i].Result().error, WebError::Cancelled) << i;
    EXPECT_EQ(hits[i].Result().errorText, "cancelled: too many requests waiting") << i;
  }
  EXPECT_FALSE(hits[6].IsDone());
  EXPECT_FALSE(kept.IsDone()) << "a request someone waits on is never dropped for room";

  // Nothing fire-and-forget waiting: a new one ends itself, any other waits.
  for (auto& hit : hits) hit.Cancel();
  std::vector<WebRequest> others;
  while (WebClient::InFlight() < 1 + WebClient::kMaxWaiting) others.push_back(WebRequest::Get(server.Url("/other")));
  // The list is full of ordinary requests, so there is nothing to drop and the new hit is ended
  // within Send.
  const WebRequest extraHit = fireAndForget(999);
  EXPECT_EQ(extraHit.Result().error, WebError::Cancelled);
  // An ordinary request is accepted even over the limit, so kMaxWaiting bounds the list only as
  // far as fire-and-forget requests can be dropped.
  const WebRequest extraOther = WebRequest::Get(server.Url("/extra"));
  EXPECT_FALSE(extraOther.IsDone());
  for (auto& other : others) other.Cancel();
  extraOther.Cancel();
  kept.Cancel();
  // Cancelled last, since freeing the one slot earlier could let a waiting request go out.
  running.Cancel();
  WebClient::SetMaxTransfers(WebClient::kDefaultMaxTransfers);
}

TEST_F(WebRequestTest, UnreadBodyIsNotKeptAndAnOverlongReplyEndsTheRequest) {
  struct Case {
    const char* name;
    std::size_t bodyBytes;
    WebError error;
    int status;
  };
  const Case cases[] = {
      {"short reply", 40, WebError::None, 200},
      {"reply past the cap", 8u << 20, WebError::TooLarge, 0},
  };
  for (const Case& c : cases) {
    server.SetReply(MakeReply(200, std::string(c.bodyBytes, 'x')));
    engine::WebRequestOptions options = Options(server.Url("/hit"));
    // The size limit counts bytes received even though none are kept: 40 bytes pass under 4096,
    // while 8 MiB ends the request with TooLarge and leaves the status at 0, though the server
    // sent 200.
    options.keepBody = false;
    options.maxResponseBytes = 4096;
    const WebRequest request = WebRequest::Send(options);
    ASSERT_TRUE(PollUntilDone(request)) << c.name;
    EXPECT_EQ(request.Result().error, c.error) << c.name;
    EXPECT_EQ(request.Result().status, c.status) << c.name;
    EXPECT_TRUE(request.Result().body.empty()) << c.name;
  }
}

TEST(WebRequestHandle, NoneIsDoneAndCancelled) {
  const WebRequest none;
  // An empty handle tests false yet reports done, so a loop that waits for IsDone ends at once
  // instead of spinning forever.
  EXPECT_FALSE(none);
  EXPECT_TRUE(none.IsDone());
  EXPECT_EQ(none.Result().error, WebError::Cancelled);
  none.Cancel();  // harmless
}

}  // namespace
