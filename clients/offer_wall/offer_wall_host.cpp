/*
 * Delivers the network's answers on later frames and draws a started ad with its countdown. Post
 * hands closures to the shared ClientHub queue, tagged with the current generation. ShowOverlay
 * stores the ad and its start time, Update refreshes the digits, and a click on the close button
 * passes the ad back to Network::OverlayClosed, saying whether the time had run out.
 */
#include "clients/offer_wall/offer_wall_host.h"

#include <cmath>

#include "clients/common/client_hub.h"
#include "clients/offer_wall/offer_wall_network.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace offer_wall {

namespace {

engine::Ref<OfferWallHost>& Held() {
  static engine::Ref<OfferWallHost> host;
  return host;
}

double Now() { return engine::Time::unscaledTimeAsDouble(); }

}  // namespace

OfferWallHost* OfferWallHost::Find() { return Held().get(); }

OfferWallHost& OfferWallHost::Get() {
  if (OfferWallHost* host = Find()) return *host;
  auto object = engine::GameObject::Create(kObjectName);
  engine::GameObject::DontDestroyOnLoad(object.get());
  Held() = object->AddComponent<OfferWallHost>();
  return *Held();
}

void OfferWallHost::Post(double delaySeconds, std::function<void()> deliver) {
  // The closure holds a Ref and a generation rather than a bare pointer, so it does nothing once
  // the host is gone or DropPending has run. An answer posted at generation 0 is skipped when the
  // count is 1.
  clients::ClientHub::Post(delaySeconds,
                           [self = self<OfferWallHost>(), generation = generation_, deliver = std::move(deliver)] {
                             const OfferWallHost* host = self.get();
                             if (host != nullptr && host->generation_ == generation && deliver) deliver();
                           });
}

void OfferWallHost::DropPending() { ++generation_; }

void OfferWallHost::Update() {
  // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when SecondsLeft is 0, the same
  // test OnCloseClicked uses for completed.
  if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(SecondsLeft())));
}

double OfferWallHost::SecondsLeft() const { return std::max(0.0, showSeconds_ - (Now() - shownAt_)); }

bool OfferWallHost::OverlayShown() const { return static_cast<bool>(overlay_); }

void OfferWallHost::ShowOverlay(const Ad& ad, const std::string& title, double seconds) {
  shownAd_ = ad;
  shownAt_ = Now();
  showSeconds_ = seconds;
  overlay_ = engine::ui::CreateCanvas("OfferWallOverlay", kOverlayOrder);
  engine::Transform* root = &overlay_->transform();
  auto backdrop = engine::ui::CreateStretched("OfferWallBackdrop", root);
  engine::ui::AddImage(*backdrop, {0.05f, 0.05f, 0.1f, 0.92f});  // takes every tap meant for the game
  auto heading = engine::ui::CreateRect("OfferWallTitle", root, {0.5f, 0.75f}, {900.0f, 80.0f});
  engine::ui::AddText(*heading, title, 48);
  auto counter = engine::ui::CreateRect("OfferWallCountdown", root, {0.5f, 0.5f}, {300.0f, 120.0f});
  countdown_ = engine::ui::AddText(*counter, std::to_string(static_cast<int>(std::ceil(seconds))), 96);
  auto close = engine::ui::CreateButton("OfferWallClose", root, {1.0f, 1.0f}, {160.0f, 64.0f}, {-100.0f, -52.0f},
                                        "Close", {0.6f, 0.15f, 0.15f, 1.0f});
  close->onClick.Add([self = self<OfferWallHost>()] {
    if (OfferWallHost* host = self.get()) host->OnCloseClicked();
  });
}

void OfferWallHost::OnCloseClicked() {
  // A second click after the overlay is gone must not report the ad closed twice.
  if (!overlay_) return;
  const bool completed = SecondsLeft() <= 0.0;
  engine::GameObject::Destroy(overlay_);
  // Emptied before OverlayClosed runs, so OverlayShown is already false by then and a new ad can
  // start.
  overlay_ = {};
  countdown_ = {};
  const Ad ad = std::exchange(shownAd_, Ad{});
  Network::OverlayClosed(ad, completed);
}

}  // namespace offer_wall
