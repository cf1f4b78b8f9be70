#pragma once
// What the offer-wall network hands back: ads it holds (shared objects, shown
// once), results of a shown ad, and currency answers.

#include <memory>
#include <string>

namespace offer_wall {

/// Ad formats of the network, numbered as the network numbers them.
enum class AdFormat : int { OFFER_WALL = 0, REWARDED_VIDEO = 1, INTERSTITIAL = 2, BANNER = 3 };

[[nodiscard]] const char* ToString(AdFormat format);

/// A held ad. Copies share one ad; Start() shows it, once.
class Ad {
 public:
  Ad() = default;

  [[nodiscard]] AdFormat Format() const;
  /// Shows the ad as a full-screen overlay; "ad started" follows on a later frame.
  /// A second start of the same ad only reports a native error.
  void Start() const;

  explicit operator bool() const { return static_cast<bool>(state_); }
  friend bool operator==(const Ad& a, const Ad& b) { return a.state_ == b.state_; }

  struct State;

 private:
  explicit Ad(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
  friend class Network;
};

enum class AdStatus { OK, ERROR };

/// How a shown ad ended. Rewarded videos say "CLOSE_FINISHED" when watched to the end and
/// "CLOSE_ABORTED" when closed early; the offer wall says the same of its offer.
struct AdResult {
  AdStatus Status = AdStatus::OK;
  AdFormat Format = AdFormat::OFFER_WALL;
  std::string Message;
};

enum class RequestError { CONNECTION_ERROR, SDK_NOT_STARTED, UNKNOWN_ERROR };

/// The currency server's answer: coins earned since the last check.
struct VirtualCurrencyResponse {
  std::string LatestTransactionId;
  double DeltaOfCoins = 0.0;
  std::string CurrencyId = "coins";
};

struct VirtualCurrencyErrorResponse {
  std::string Error;
  std::string Message;
};

}  // namespace offer_wall
