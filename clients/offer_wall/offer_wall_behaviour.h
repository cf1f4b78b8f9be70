#pragma once
// How the stand-in network behaves: the settings' "clients.offer_wall" section,
// read on every request, with answers a test queues taking their turn first.
//
//   "clients": { "offer_wall": { "network_name": "Fyber", "fill": true, "latency_seconds": 1.0,
//                                "show_seconds": 5, "coins_per_offer": 20, "currency_error": false } }

#include <optional>
#include <string>

namespace offer_wall {

struct Behaviour {
  std::string networkName = "Fyber";
  bool fill = true;             ///< requests are filled
  double latencySeconds = 1.0;  ///< real seconds from a call to its answer (at least one frame)
  double showSeconds = 5.0;     ///< countdown of a shown ad
  double coinsPerOffer = 20.0;  ///< credited by an offer wall kept open past its countdown
  bool currencyError = false;   ///< the currency server fails

  /// The settings as they are now; bad values keep their defaults, with one warning each.
  [[nodiscard]] static Behaviour FromSettings();
};

/// One scripted answer to the next ad request.
struct RequestAnswer {
  enum class Kind { Fill, NoFill, Fail };
  Kind kind = Kind::Fill;
  std::optional<double> latencySeconds;  ///< none: the setting
};

/// One scripted answer to the next currency request.
struct CurrencyAnswer {
  enum class Kind { Answer, Error };
  Kind kind = Kind::Answer;
  std::optional<std::string> transactionId;  ///< none: the server's own
  std::optional<double> deltaOfCoins;        ///< none: what the server holds for the user
  std::optional<double> latencySeconds;
};

class OfferWallScript {
 public:
  static void QueueRequest(RequestAnswer answer);
  static void QueueCurrency(CurrencyAnswer answer);
  /// The next queued answer, taken; none when the queue is empty.
  [[nodiscard]] static std::optional<RequestAnswer> TakeRequest();
  [[nodiscard]] static std::optional<CurrencyAnswer> TakeCurrency();
  static void Clear();
};

}  // namespace offer_wall
