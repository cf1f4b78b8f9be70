/*
 * Decides how a network's loads and shows end, from queued outcomes first and from the settings
 * after that. For keeps one script per network in the engine's state, so queues, counters and
 * given warnings start afresh with a new engine. The typed getters fall back to the caller's
 * default when a key is absent or unusable.
 */
#include "clients/common/network_script.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "clients/common/client_hub.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/app_settings.h"

namespace clients {

// A map keeps its entries in place as others are added, so references handed out by For stay good.
// The std::less<> comparison lets it search by string_view without building a string.
struct NetworkScripts {
  std::map<std::string, NetworkScript, std::less<>> byNetwork;
};

NetworkScript& NetworkScript::For(std::string_view network) {
  auto& scripts = ClientHub::State<NetworkScripts>().byNetwork;
  auto found = scripts.find(network);
  if (found == scripts.end()) {
    found = scripts.emplace(std::string(network), NetworkScript()).first;
    found->second.network_ = std::string(network);
  }
  return found->second;
}

void NetworkScript::QueueLoads(std::initializer_list<LoadOutcome> outcomes) {
  for (const auto& outcome : outcomes) loads_.push_back(outcome);
}

void NetworkScript::QueueShows(std::initializer_list<ShowOutcome> outcomes) {
  for (const auto& outcome : outcomes) shows_.push_back(outcome);
}

LoadOutcome NetworkScript::NextLoad() {
  ++loadsAsked;
  LoadOutcome outcome;
  if (!loads_.empty()) {
    outcome = std::move(loads_.front());
    loads_.pop_front();
  } else {
    // At a rate of 0.3 a draw of 0.2 fills and one of 0.7 does not.
    const double rate = Number("fill_rate", 1.0, 0.0, 1.0);
    // Only a real chance draws, so a network that always fills leaves the game's random sequence alone.
    outcome.filled = rate >= 1.0 || (rate > 0.0 && engine::Random::value() < rate);
  }
  // Applies to scripted failures too, when they carry no text of their own.
  if (outcome.message.empty() && !outcome.filled) outcome.message = Text("no_fill_message", "No fill");
  // Only a negative delay is replaced: a scripted 0 stays 0.
  if (outcome.seconds < 0) outcome.seconds = Number("load_seconds", 0.5);
  return outcome;
}

ShowOutcome NetworkScript::NextShow() {
  ++showsAsked;
  // Describes this draw only and is overwritten by the next, so callers read it right after
  // NextShow.
  lastShowScripted_ = !shows_.empty();
  if (!lastShowScripted_) return {};
  const ShowOutcome outcome = shows_.front();
  shows_.pop_front();
  return outcome;
}

const nlohmann::json& NetworkScript::settings() const {
  // Gives the function something lasting to refer to when the network has no settings object.
  static const nlohmann::json empty = nlohmann::json::object();
  const auto& all = engine::AppSettings::Section("clients");
  const auto found = all.find(network_);
  return found != all.end() && found->is_object() ? *found : empty;
}

void NetworkScript::Warn(std::string_view key, std::string_view problem) const {
  const std::string name = "clients." + network_ + "." + std::string(key);
  // One warning for each key, whatever the problem, since the getters run again on every request.
  if (!warned_.insert(name).second) return;
  engine::Log::Warning("Settings: " + name + " " + std::string(problem) + "; the default applies");
}

std::string NetworkScript::Text(std::string_view key, std::string_view fallback) const {
  const auto& section = settings();
  const auto found = section.find(key);
  if (found == section.end()) return std::string(fallback);
  if (found->is_string()) return found->get<std::string>();
  Warn(key, "is not a text");
  return std::string(fallback);
}

double NetworkScript::Number(std::string_view key, double fallback, double min, double max) const {
  const auto& section = settings();
  const auto found = section.find(key);
  if (found == section.end()) return fallback;
  if (!found->is_number()) {
    Warn(key, "is not a number");
    return fallback;
  }
  const double value = found->get<double>();
  // Checked before anyone narrows it: a cast of 1e10 to int is undefined.
  if (!std::isfinite(value) || value < min || value > max) {
    Warn(key, "is out of range");
    return fallback;
  }
  return value;
}

bool NetworkScript::Flag(std::string_view key, bool fallback) const {
  const auto& section = settings();
  const auto found = section.find(key);
  if (found == section.end()) return fallback;
  // Strict about the type: a number 1 is not taken as true.
  if (found->is_boolean()) return found->get<bool>();
  Warn(key, "is not true or false");
  return fallback;
}

bool NetworkScript::AutoClose() const {
  const std::string mode = Text("auto_close", "headless");
  if (mode == "always") return true;
  if (mode == "never") return false;
  // Reached by "headless" and by any other text.
  return engine::Application::isHeadless();
}

}  // namespace clients
