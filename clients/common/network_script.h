#pragma once
// What a network stand-in answers: its settings under "clients.<network>" in
// data/settings.json, and, before those, whatever a test has scripted for the
// next requests. Every key has a default, so a network without settings fills
// every request.
//
//   "clients": { "admob": {
//      "fill_rate": 1.0,          chance that a load fills (0..1; drawn from the engine's
//                                 random source only when strictly between 0 and 1)
//      "load_seconds": 0.5,       how long a load takes to answer
//      "no_fill_message": "No fill",
//      "ad_seconds": 3,           length of a shown interstitial (its countdown)
//      "video_seconds": 5,        length of a rewarded video (its countdown)
//      "auto_close": "headless",  a shown ad closes itself when its time is up:
//                                 "headless" (only without a window), "always" or "never"
//      ... the network's own keys (ids, reward name and amount, expiry) } }
//
// A value of the wrong type, or a number outside its range, is warned once,
// naming the key ("Settings: clients.admob.reward_amount is out of range; the
// default applies"), and the default applies, as for the engine's settings.
//
//   clients::NetworkScript::For("admob").QueueLoads({{.filled = false, .message = "Timeout"}});
//   clients::NetworkScript::For("admob").QueueShows({{.end = ShowEnd::CloseEarly, .after = 1.0}});

#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace clients {

/// How one load request ends.
struct LoadOutcome {
  bool filled = true;
  std::string message;  ///< the failure text; the settings' "no_fill_message" when empty
  double seconds = -1;  ///< answer delay; the settings' "load_seconds" when negative
  bool silent = false;  ///< the network never answers this load (a request lost on its side)
};

enum class ShowEnd {
  Watch,       ///< watched to the end, then closed
  CloseEarly,  ///< closed by the player `after` seconds in (a cancel)
  FailToShow,  ///< the network cannot play it: a show-failed report, nothing on screen
  Silent,      ///< the network loses the show: nothing on screen and no report, ever
};

/// How one shown ad ends.
struct ShowOutcome {
  ShowEnd end = ShowEnd::Watch;
  double after = 0.0;    ///< for CloseEarly
  bool clicked = false;  ///< the player tapped the ad (call to action) before it ended
};

class NetworkScript {
 public:
  /// The largest number a stand-in setting takes unless it says otherwise (it fits an int).
  static constexpr double kMaxNumber = 1e6;

  /// The running engine's script of `network` ("admob", "vungle", ...).
  [[nodiscard]] static NetworkScript& For(std::string_view network);

  void QueueLoads(std::initializer_list<LoadOutcome> outcomes);
  void QueueShows(std::initializer_list<ShowOutcome> outcomes);
  void QueueLoad(LoadOutcome outcome) { loads_.push_back(std::move(outcome)); }
  void QueueShow(const ShowOutcome& outcome) { shows_.push_back(outcome); }

  /// The next load's end: the first scripted one, else drawn from the settings.
  [[nodiscard]] LoadOutcome NextLoad();
  /// The next show's end: the first scripted one; else the player decides (the overlay
  /// closes itself when its time is up only as "auto_close" says).
  [[nodiscard]] ShowOutcome NextShow();
  /// Whether the player is scripted for the show just started (NextShow found a scripted end).
  [[nodiscard]] bool lastShowScripted() const { return lastShowScripted_; }

  /// The network's settings object (empty when absent).
  [[nodiscard]] const nlohmann::json& settings() const;
  [[nodiscard]] std::string Text(std::string_view key, std::string_view fallback) const;
  /// A number in [min, max]; the default (warned once) when it is not a number or outside.
  [[nodiscard]] double Number(std::string_view key, double fallback, double min = 0.0, double max = kMaxNumber) const;
  [[nodiscard]] bool Flag(std::string_view key, bool fallback) const;
  /// Whether shown ads close themselves when their time is up, in this run.
  [[nodiscard]] bool AutoClose() const;

  [[nodiscard]] const std::string& network() const { return network_; }

  // ---- what was asked, for tests
  int loadsAsked = 0;
  int showsAsked = 0;

 private:
  friend struct NetworkScripts;
  void Warn(std::string_view key, std::string_view problem) const;
  std::string network_;
  std::deque<LoadOutcome> loads_;
  std::deque<ShowOutcome> shows_;
  bool lastShowScripted_ = false;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace clients
