/*
 * Supplies the answers the network gives: defaults overlaid by settings, and two first-in,
 * first-out queues of scripted answers. FromSettings rereads the section on each call, and a
 * caller tries the matching Take method first, using the settings when it gives nothing. The
 * queues are static and keep their entries until taken or cleared.
 */
#include "clients/offer_wall/offer_wall_behaviour.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"

namespace offer_wall {

namespace {

std::deque<RequestAnswer>& Requests() {
  static std::deque<RequestAnswer> queue;
  return queue;
}

std::deque<CurrencyAnswer>& Currencies() {
  static std::deque<CurrencyAnswer> queue;
  return queue;
}

template <class T>
void Read(const nlohmann::json& section, const char* key, T& value) {
  auto it = section.find(key);
  // A missing key is normal and keeps the default without a warning.
  if (it == section.end()) return;
  try {
    T read = it->get<T>();
    if constexpr (std::is_same_v<T, double>) {
      // Written as a negated comparison so that NaN fails too. The throw lands in the catch below,
      // so -1 for latency_seconds logs a warning and leaves 1.0.
      if (!(read >= 0.0)) throw std::invalid_argument("negative");
    }
    value = read;
  } catch (const std::exception&) {
    engine::Log::Warning(std::string("Settings: clients.offer_wall.") + key + " is not usable; the default applies");
  }
}

}  // namespace

Behaviour Behaviour::FromSettings() {
  Behaviour behaviour;
  const auto& clients = engine::AppSettings::Section("clients");
  auto it = clients.find("offer_wall");
  if (it == clients.end() || !it->is_object()) return behaviour;
  Read(*it, "network_name", behaviour.networkName);
  Read(*it, "fill", behaviour.fill);
  Read(*it, "latency_seconds", behaviour.latencySeconds);
  Read(*it, "show_seconds", behaviour.showSeconds);
  Read(*it, "coins_per_offer", behaviour.coinsPerOffer);
  Read(*it, "currency_error", behaviour.currencyError);
  return behaviour;
}

void OfferWallScript::QueueRequest(RequestAnswer answer) { Requests().push_back(answer); }

void OfferWallScript::QueueCurrency(CurrencyAnswer answer) { Currencies().push_back(std::move(answer)); }

std::optional<RequestAnswer> OfferWallScript::TakeRequest() {
  if (Requests().empty()) return std::nullopt;
  RequestAnswer answer = Requests().front();
  Requests().pop_front();
  return answer;
}

std::optional<CurrencyAnswer> OfferWallScript::TakeCurrency() {
  if (Currencies().empty()) return std::nullopt;
  // Moved out before pop_front, which destroys the front element.
  CurrencyAnswer answer = std::move(Currencies().front());
  Currencies().pop_front();
  return answer;
}

void OfferWallScript::Clear() {
  Requests().clear();
  Currencies().clear();
}

}  // namespace offer_wall
