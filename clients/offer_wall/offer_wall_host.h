#pragma once
// The stand-in network's presence in the running engine: a component on the
// "OfferWallClient" object (kept across scene loads, made on first need) that
// delivers answers on later frames and draws a started ad.
//
// Delivery: through the stand-ins' shared queue (clients::ClientHub): an
// answer posted in frame N with a delay d is delivered in the first frame
// after N at which d real seconds have passed. Answers of an engine that ends
// are dropped with it; DropPending drops those of this network only.
//
// Overlay: canvas "OfferWallOverlay" (order 32766) holding the texts
// "OfferWallTitle" (network name and format) and "OfferWallCountdown" (whole
// seconds left), and the button "OfferWallClose".

#include <cstdint>
#include <functional>
#include <string>

#include "clients/offer_wall/offer_wall_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace offer_wall {

class OfferWallHost : public engine::Component {
 public:
  static constexpr const char* kObjectName = "OfferWallClient";
  static constexpr int kOverlayOrder = 32766;

  /// The running engine's host, made when there is none.
  [[nodiscard]] static OfferWallHost& Get();
  /// The running engine's host when it exists; nullptr otherwise.
  [[nodiscard]] static OfferWallHost* Find();

  /// Runs `deliver` on a later frame, once `delaySeconds` of real time have passed.
  void Post(double delaySeconds, std::function<void()> deliver);
  /// Drops every answer not yet delivered.
  void DropPending();

  /// Draws `ad` over everything with a countdown of `seconds`.
  void ShowOverlay(const Ad& ad, const std::string& title, double seconds);
  [[nodiscard]] bool OverlayShown() const;

 protected:
  void Update() override;

 private:
  void OnCloseClicked();
  [[nodiscard]] double SecondsLeft() const;

  std::uint64_t generation_ = 0;  // answers posted under an older one were dropped
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<engine::Text> countdown_;
  Ad shownAd_;
  double shownAt_ = 0.0;
  double showSeconds_ = 0.0;
};

}  // namespace offer_wall
