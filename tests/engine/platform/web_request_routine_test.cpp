/*
 * Runs a coroutine that waits on a web request to a local server, then checks what it saved on
 * waking. The test itself drives both sides, stepping frames and polling the client by turns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/platform/web_request.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace testsupport {
namespace {

class Fetcher : public engine::Component {
 public:
  // The URL is taken by value so that the suspended coroutine owns it after the caller's temporary
  // is gone.
  engine::Routine Fetch(std::string url) {
    const auto request = engine::WebRequest::Get(std::move(url));
    co_await engine::WaitFor(request);
    status = request.Result().status;
    resumedFrame = engine::Time::frameCount();
  }
  int status = 0;
  std::uint64_t resumedFrame = 0;
};

using WebRequestRoutine = HeadlessEngineTest;

TEST_F(WebRequestRoutine, RoutineWaitsForTheRequest) {
  LocalHttpServer server;
  ASSERT_TRUE(server.Start());
  auto fetcher = engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
  const auto routine = fetcher->StartCoroutine(fetcher->Fetch(server.Url("/")));
  EXPECT_TRUE(routine.IsRunning());

  // Until the request ends, frames go on and the routine keeps waiting.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The deadline turns a request that never ends into a failed check below rather than a hang.
  while (routine.IsRunning() && std::chrono::steady_clock::now() < deadline) {
    engine().Step();
    engine::WebClient::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(fetcher->status, 200);
  EXPECT_GT(fetcher->resumedFrame, 1u);  // not in the frame that started it
  engine::WebClient::Shutdown(0.0);
}

}  // namespace
}  // namespace testsupport
