#pragma once
// Stand-in for the offer-wall network's client library (the desktop has none).
// Exactly the calls the game makes on it:
//
//   offer_wall::Network::Start(appId, securityToken);
//   offer_wall::RewardedVideoRequester::Create().Request();
//   offer_wall::OfferWallRequester::Create().CloseOnRedirect(true).Request();
//   offer_wall::VirtualCurrencyRequester::Create().Request();
//   ad.Start();                                  // an Ad from Events::AdAvailable
//
// Every answer comes through offer_wall::Events on a later frame (see
// offer_wall_events.h). What a request answers, after how long, and what the
// currency server pays come from the settings ("clients.offer_wall", see
// offer_wall_behaviour.h) unless a test queued an answer (OfferWallScript).
// A started ad is drawn as a full-screen overlay: the network's name, a
// countdown and a close button ("OfferWallClose"); closing before the countdown
// ends is a cancel. The offer wall's countdown stands for doing one offer: a
// wall closed after it credits "coins_per_offer" on the currency server.

#include <string>
#include <vector>

#include "clients/offer_wall/offer_wall_types.h"

namespace offer_wall {

/// What the game asked of the network, for tests. Never holds the security token.
struct CallRecord {
  int starts = 0;
  std::string appId;
  bool tokenGiven = false;
  std::vector<AdFormat> requests;  // in order
  bool closeOnRedirect = false;    // of the last offer-wall request
  int currencyRequests = 0;
  int adsStarted = 0;
};

class Network {
 public:
  /// Starts the network with the app id, then the security token. A later start changes nothing.
  static void Start(std::string appId, const std::string& securityToken);
  [[nodiscard]] static bool IsStarted();

  [[nodiscard]] static const CallRecord& Calls();
  /// Back to a fresh process: not started, no held ads, nothing credited, no registrations.
  static void Reset();

  // ---- used by the requesters, the ads and the overlay
  static void Request(AdFormat format);
  static void RequestCurrency();
  static void StartAd(const Ad& ad);
  /// The overlay closed; `completed` when its countdown had run out.
  static void OverlayClosed(const Ad& ad, bool completed);
};

class RewardedVideoRequester {
 public:
  [[nodiscard]] static RewardedVideoRequester Create() { return {}; }
  void Request() const { Network::Request(AdFormat::REWARDED_VIDEO); }
};

class OfferWallRequester {
 public:
  [[nodiscard]] static OfferWallRequester Create() { return {}; }
  /// Close the offer wall when an offer sends the user out of the app.
  OfferWallRequester& CloseOnRedirect(bool close) {
    closeOnRedirect_ = close;
    return *this;
  }
  void Request() const;

 private:
  bool closeOnRedirect_ = false;
};

class VirtualCurrencyRequester {
 public:
  [[nodiscard]] static VirtualCurrencyRequester Create() { return {}; }
  /// Asks the network's server for the coins earned since the last check.
  void Request() const { Network::RequestCurrency(); }
};

}  // namespace offer_wall
