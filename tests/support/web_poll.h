#pragma once
// Polls the web client the way the frame loop does, until a request ends.
// The bound only keeps a broken test from hanging; nothing here measures time.

#include <chrono>
#include <thread>

#include "engine/platform/web_request.h"

namespace testsupport {

inline bool PollUntilDone(const engine::WebRequest& request, double seconds = 10.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
    engine::WebClient::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  engine::WebClient::Poll();  // delivers callbacks of a request that just ended
  return request.IsDone();
}

}  // namespace testsupport
