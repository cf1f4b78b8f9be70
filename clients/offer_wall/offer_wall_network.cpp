/*
 * Answers ad and currency requests from a single static NetworkState, the settings and any
 * scripted answers. A request is recorded, given an outcome, and answered by an event posted
 * through OfferWallHost, so handlers run on a later frame. A filled request yields an Ad; starting
 * it opens the overlay, whose closing comes back through OverlayClosed. Coins earned there wait in
 * unpaidCoins until a currency request reports them. Start must come before requests, or they fail
 * with SDK_NOT_STARTED.
 */
#include "clients/offer_wall/offer_wall_network.h"

#include "clients/offer_wall/offer_wall_behaviour.h"
#include "clients/offer_wall/offer_wall_events.h"
#include "clients/offer_wall/offer_wall_host.h"
#include "engine/platform/web_request.h"

namespace offer_wall {

// Copies of an Ad share this state, so starting one copy marks them all as started.
struct Ad::State {
  AdFormat format = AdFormat::OFFER_WALL;
  bool started = false;
};

namespace {

struct NetworkState {
  bool started = false;
  CallRecord calls;
  double unpaidCoins = 0.0;  // earned on the currency server, not yet reported
  int transactions = 0;
  std::string latestTransactionId;
};

NetworkState& TheNetwork() {
  static NetworkState state;
  return state;
}

bool Online() { return engine::WebClient::Reachability() != engine::NetworkReachability::NotReachable; }

// The leading space joins the format to the network name, as in Fyber Offer Wall.
const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::OFFER_WALL:
      return " Offer Wall";
    case AdFormat::REWARDED_VIDEO:
      return " Rewarded Video";
    case AdFormat::INTERSTITIAL:
      return " Interstitial";
    case AdFormat::BANNER:
      return " Banner";
  }
  return "";
}

}  // namespace

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::OFFER_WALL:
      return "OFFER_WALL";
    case AdFormat::REWARDED_VIDEO:
      return "REWARDED_VIDEO";
    case AdFormat::INTERSTITIAL:
      return "INTERSTITIAL";
    case AdFormat::BANNER:
      return "BANNER";
  }
  return "UNKNOWN";
}

AdFormat Ad::Format() const { return state_ ? state_->format : AdFormat::OFFER_WALL; }

void Ad::Start() const { Network::StartAd(*this); }

void Events::Clear() {
  AdAvailable.Clear();
  AdNotAvailable.Clear();
  RequestFail.Clear();
  NativeError.Clear();
  AdStarted.Clear();
  AdFinished.Clear();
  VirtualCurrencySuccess.Clear();
  VirtualCurrencyError.Clear();
}

void OfferWallRequester::Request() const {
  TheNetwork().calls.closeOnRedirect = closeOnRedirect_;
  Network::Request(AdFormat::OFFER_WALL);
}

void Network::Start(std::string appId, const std::string& securityToken) {
  NetworkState& network = TheNetwork();
  ++network.calls.starts;
  if (network.started) return;
  network.started = true;
  network.calls.appId = std::move(appId);
  // The token only proves who we are to the network's server; the stand-in has no server to tell.
  network.calls.tokenGiven = !securityToken.empty();
}

bool Network::IsStarted() { return TheNetwork().started; }

const CallRecord& Network::Calls() { return TheNetwork().calls; }

void Network::Reset() {
  TheNetwork() = NetworkState{};
  Events::Clear();
  OfferWallScript::Clear();
  // Find rather than Get, so a reset doesn't create a host just to empty it.
  if (OfferWallHost* host = OfferWallHost::Find()) host->DropPending();
}

void Network::Request(AdFormat format) {
  NetworkState& network = TheNetwork();
  // Recorded before the checks, so refused requests appear as well.
  network.calls.requests.push_back(format);
  const Behaviour behaviour = Behaviour::FromSettings();
  OfferWallHost& host = OfferWallHost::Get();
  if (!network.started) {
    host.Post(0.0, [] { Events::RequestFail.Invoke(RequestError::SDK_NOT_STARTED); });
    return;
  }
  if (!Online()) {
    host.Post(behaviour.latencySeconds, [] { Events::RequestFail.Invoke(RequestError::CONNECTION_ERROR); });
    return;
  }
  // Reached only when started and online, so a refused request leaves the scripted queue
  // untouched. A queued latency of 0.2 wins over a setting of 1.0; without one the setting
  // applies.
  const RequestAnswer answer = OfferWallScript::TakeRequest().value_or(
      RequestAnswer{behaviour.fill ? RequestAnswer::Kind::Fill : RequestAnswer::Kind::NoFill, std::nullopt});
  const double latency = answer.latencySeconds.value_or(behaviour.latencySeconds);
  switch (answer.kind) {
    case RequestAnswer::Kind::Fill: {
      // A new state for each fill lets every filled request be started once.
      auto state = std::make_shared<Ad::State>();
      state->format = format;
      host.Post(latency, [ad = Ad(state)] { Events::AdAvailable.Invoke(ad); });
      break;
    }
    case RequestAnswer::Kind::NoFill:
      host.Post(latency, [format] { Events::AdNotAvailable.Invoke(format); });
      break;
    case RequestAnswer::Kind::Fail:
      host.Post(latency, [] { Events::RequestFail.Invoke(RequestError::UNKNOWN_ERROR); });
      break;
  }
}

void Network::RequestCurrency() {
  NetworkState& network = TheNetwork();
  ++network.calls.currencyRequests;
  const Behaviour behaviour = Behaviour::FromSettings();
  OfferWallHost& host = OfferWallHost::Get();
  if (!network.started || !Online()) {
    // Both texts are string literals, so the captured pointer stays valid until delivery.
    const char* why = network.started ? "CONNECTION_ERROR" : "SDK_NOT_STARTED";
    host.Post(behaviour.latencySeconds, [why] {
      Events::VirtualCurrencyError.Invoke(VirtualCurrencyErrorResponse{why, "the currency server was not reached"});
    });
    return;
  }
  CurrencyAnswer answer = OfferWallScript::TakeCurrency().value_or(
      CurrencyAnswer{behaviour.currencyError ? CurrencyAnswer::Kind::Error : CurrencyAnswer::Kind::Answer, std::nullopt,
                     std::nullopt, std::nullopt});
  const double latency = answer.latencySeconds.value_or(behaviour.latencySeconds);
  // An error returns before unpaidCoins is touched, so the coins stay for the next request.
  if (answer.kind == CurrencyAnswer::Kind::Error) {
    host.Post(latency, [] {
      Events::VirtualCurrencyError.Invoke(VirtualCurrencyErrorResponse{"SERVER_ERROR", "the currency server failed"});
    });
    return;
  }
  // The server reports what was earned since the last check, under a new transaction when there is any.
  const double delta = answer.deltaOfCoins.value_or(network.unpaidCoins);
  // Two finished walls at 20 coins give a delta of 40, as T1 on a first check, and the balance
  // returns to 0. A scripted delta leaves the balance alone.
  if (!answer.deltaOfCoins) network.unpaidCoins = 0.0;
  // Asking again with nothing earned repeats the latest id with a delta of 0. The very first check
  // gets a new id even for 0, since there is none to repeat.
  if (answer.transactionId) {
    network.latestTransactionId = *answer.transactionId;
  } else if (delta != 0.0 || network.latestTransactionId.empty()) {
    network.latestTransactionId = "T" + std::to_string(++network.transactions);
  }
  VirtualCurrencyResponse response{network.latestTransactionId, delta, "coins"};
  host.Post(latency, [response] { Events::VirtualCurrencySuccess.Invoke(response); });
}

void Network::StartAd(const Ad& ad) {
  OfferWallHost& host = OfferWallHost::Get();
  if (!ad.state_) return;
  if (ad.state_->started) {
    host.Post(0.0, [] { Events::NativeError.Invoke("this ad was already shown"); });
    return;
  }
  // Refused before started is set, so this ad can still be started later.
  if (host.OverlayShown()) {
    host.Post(0.0, [] { Events::NativeError.Invoke("another ad is on screen"); });
    return;
  }
  ad.state_->started = true;
  ++TheNetwork().calls.adsStarted;
  const Behaviour behaviour = Behaviour::FromSettings();
  host.ShowOverlay(ad, behaviour.networkName + FormatTitle(ad.Format()), behaviour.showSeconds);
  host.Post(0.0, [ad] { Events::AdStarted.Invoke(ad); });
}

void Network::OverlayClosed(const Ad& ad, bool completed) {
  // Only a finished offer wall earns coins, and no currency event follows by itself; the game has
  // to ask through RequestCurrency.
  if (ad.Format() == AdFormat::OFFER_WALL && completed) {
    TheNetwork().unpaidCoins += Behaviour::FromSettings().coinsPerOffer;
  }
  // The status is OK either way; the text alone tells a finished ad from an aborted one.
  AdResult result{AdStatus::OK, ad.Format(), completed ? "CLOSE_FINISHED" : "CLOSE_ABORTED"};
  OfferWallHost::Get().Post(0.0, [result] { Events::AdFinished.Invoke(result); });
}

}  // namespace offer_wall
