#pragma once
// Stand-in for Vungle's client library: one static entry point addressed by
// placement id, with static events. Readiness is told only by playable
// reports; a placement plays once per load. The app's auto-cached placement
// ("auto_cached_placement") is loaded by the network itself after init and
// after each play. Banner placements ("banner_placements") play as a strip
// until closed; the others play full screen, "rewarded_placements" as
// rewarded videos. A full-screen play reports onAdStartedEvent when it is on
// screen; one that cannot play finishes without having started (Vungle has
// no show-failed report). Before init (or after an init without an app id)
// loads and plays are refused with a log message.
//
// Settings "clients.vungle": the common keys (clients/common/network_script.h) and the
// three keys above (a placement id and two lists of placement ids).

#include <map>
#include <string>
#include <variant>

#include "engine/core/event.h"

struct AdFinishedEventArgs {
  bool WasCallToActionClicked = false;
  bool IsCompletedView = false;
};

class Vungle {
 public:
  static constexpr const char* kNetwork = "vungle";
  using PlayOptions = std::map<std::string, std::variant<bool, std::string>>;

  static void init(const std::string& appId);
  static void setLogEnable(bool enable);
  static void loadAd(const std::string& placementId);
  [[nodiscard]] static bool isAdvertAvailable(const std::string& placementId);
  static void playAd(const std::string& placementId);
  static void playAd(const PlayOptions& options, const std::string& placementId);
  /// Ends a playing banner placement.
  static void closeFlexViewAd(const std::string& placementId);

  /// The options of the last play, for tests.
  [[nodiscard]] static const PlayOptions& lastPlayOptions();

  static inline engine::Event<> onInitializeEvent;
  static inline engine::Event<std::string> onLogEvent;
  static inline engine::Event<std::string> onAdStartedEvent;
  static inline engine::Event<std::string, bool> adPlayableEvent;
  static inline engine::Event<std::string, AdFinishedEventArgs> onAdFinishedEvent;
};
