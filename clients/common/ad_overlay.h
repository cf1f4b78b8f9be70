#pragma once
// What a player sees of a shown interstitial or rewarded video: a full-screen
// overlay with the network's name, a countdown and a close button, above the
// game and below the house ads. Objects, by the network's key ("Admob"):
//   <key>Overlay    the ad itself; a tap on it is a click (call to action)
//   <key>Title      the network's name and the kind of ad
//   <key>Countdown  the time left ("Reward in 4 s"), then what the player earned
//   <key>Close      closes the ad; before the countdown ends that is a cancel
// The overlay ends once, by the close button, by itself when its time is up
// and auto-close is on, or as the test's script says; `onEnd` then runs at
// once (clients post their own reports for a later frame) and the objects go.

#include <functional>
#include <string>

#include "clients/common/network_script.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace clients {

struct OverlayParams {
  std::string key;        ///< object-name prefix, e.g. "Admob"
  std::string title;      ///< the network's name as shown, e.g. "AdMob"
  bool rewarded = false;  ///< a rewarded video (its countdown promises the reward)
  double seconds = 5.0;   ///< length of the ad
};

struct OverlayEnd {
  bool completed = false;  ///< the time was up when it closed
  bool clicked = false;    ///< the player tapped the ad
};

class AdOverlay : public engine::Component {
 public:
  /// Shows the overlay. `outcome` comes from NetworkScript::NextShow; `scripted` says whether a
  /// test scripted it (then it ends as scripted), else `autoClose` decides whether it ends itself.
  static engine::Ref<AdOverlay> Open(const OverlayParams& params, const ShowOutcome& outcome, bool scripted,
                                     bool autoClose, std::function<void(OverlayEnd)> onEnd);

  /// The close button.
  void Close();
  /// A tap on the ad.
  void Click() { clicked_ = true; }
  [[nodiscard]] double elapsed() const { return elapsed_; }
  [[nodiscard]] bool completed() const { return elapsed_ + 1e-9 >= params_.seconds; }

 protected:
  void Update() override;

 private:
  void End();
  void ShowTime();
  OverlayParams params_;
  ShowOutcome outcome_;
  bool scripted_ = false;
  bool autoClose_ = false;
  bool clicked_ = false;
  bool ended_ = false;
  double elapsed_ = 0.0;
  std::function<void(OverlayEnd)> onEnd_;
  engine::Ref<engine::Text> countdown_;
};

/// The canvas every stand-in draws on (made on first use; survives scene loads).
[[nodiscard]] engine::Ref<engine::GameObject> ClientAdsCanvas();

}  // namespace clients
