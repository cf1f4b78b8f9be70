#pragma once
// Stand-in for the push-notification client library (the desktop has none).
// Exactly the calls the game makes on it: one start with the app id and a
// handler for notifications the player opens.
//
//   push::PushClient::Start(appId, [](const push::Notification& n) { ... });
//
// What the service would send is raised by tests (RaiseOpened); the handler
// hears it on a later frame, on the main thread, like every stand-in's report.
// The settings under "clients.push" in data/settings.json:
//
//   "clients": { "push": {
//      "start_fails": false,   the library refuses to start (a start throws StartError)
//      "open_seconds": 0.2     how long an opened notification takes to reach the handler } }
//
// A start also fails for an empty app id. State lives for the running engine.

#include <stdexcept>
#include <string>

#include "engine/core/event.h"

namespace push {

/// A notification the player opened.
struct Notification {
  std::string id;
  std::string title;
  std::string body;
};

using OpenedHandler = engine::Action<const Notification&>;

/// What the game asked of the client, for tests.
struct CallRecord {
  int starts = 0;  ///< every start asked for, failed ones included
  std::string appId;
  bool handlerGiven = false;
  int openedDelivered = 0;  ///< notifications handed to the handler
};

/// How the library reports a start it refuses.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PushClient {
 public:
  /// Starts the client; throws StartError when the library refuses. A later start only counts.
  static void Start(const std::string& appId, OpenedHandler onOpened);
  [[nodiscard]] static bool IsStarted();
  [[nodiscard]] static const CallRecord& Calls();

  // ---- the service's side, for tests
  /// The next start throws StartError with `message`, whatever the settings say.
  static void FailNextStart(std::string message);
  /// The player opened `notification`: the handler gets it after "open_seconds", never this
  /// frame; nothing when the client was not started.
  static void RaiseOpened(Notification notification);
};

}  // namespace push
