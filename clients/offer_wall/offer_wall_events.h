#pragma once
// The network's eight callbacks, as static multicast events. Each arrives on a
// later frame than the call that caused it, on the main thread, never inside that call.

#include <string>

#include "clients/offer_wall/offer_wall_types.h"
#include "engine/core/event.h"

namespace offer_wall {

class Events {
 public:
  /// A request was filled: the ad is held until started.
  static inline engine::Event<Ad> AdAvailable;
  /// A request found no ad of this format.
  static inline engine::Event<AdFormat> AdNotAvailable;
  /// A request could not be made (no connection, network not started).
  static inline engine::Event<RequestError> RequestFail;
  /// The network's own complaint about a call (logged by no one but the receiver).
  static inline engine::Event<std::string> NativeError;
  /// A started ad is on screen.
  static inline engine::Event<Ad> AdStarted;
  /// A shown ad was closed.
  static inline engine::Event<AdResult> AdFinished;
  static inline engine::Event<VirtualCurrencyResponse> VirtualCurrencySuccess;
  static inline engine::Event<VirtualCurrencyErrorResponse> VirtualCurrencyError;

  /// Drops every registration (tests).
  static void Clear();
};

}  // namespace offer_wall
