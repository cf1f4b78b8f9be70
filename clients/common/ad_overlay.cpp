/*
 * Draws a full-screen ad and decides when it is over. Open builds the objects and stores the
 * outcome, then Update counts unscaled time until the script or auto-close ends the ad, unless the
 * close button does so first. All these ways meet in End, which works out the result, destroys the
 * object and calls back.
 */
#include "clients/common/ad_overlay.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace clients {
namespace {

// Above every game canvas, below the house ads (32767).
constexpr int kClientCanvasOrder = 32000;
constexpr const char* kCanvasName = "ClientAdsCanvas";

}  // namespace

// Found by name on each call, so overlays and banners share one canvas.
engine::Ref<engine::GameObject> ClientAdsCanvas() {
  if (auto found = engine::GameObject::Find(kCanvasName)) return found;
  auto canvas = engine::ui::CreateCanvas(kCanvasName, kClientCanvasOrder);
  engine::GameObject::DontDestroyOnLoad(canvas.get());
  return canvas;
}

engine::Ref<AdOverlay> AdOverlay::Open(const OverlayParams& params, const ShowOutcome& outcome, bool scripted,
                                       bool autoClose, std::function<void(OverlayEnd)> onEnd) {
  auto canvas = ClientAdsCanvas();
  auto root = engine::ui::CreateStretched(params.key + "Overlay", &canvas->transform());
  engine::ui::AddImage(*root, {0.08f, 0.09f, 0.14f, 0.96f});
  auto overlay = root->AddComponent<AdOverlay>();
  overlay->params_ = params;
  overlay->outcome_ = outcome;
  overlay->scripted_ = scripted;
  overlay->autoClose_ = autoClose;
  overlay->onEnd_ = std::move(onEnd);
  auto body = root->AddComponent<engine::Button>();
  // The whole backdrop takes the tap. It only sets a flag, which is reported when the ad ends.
  body->onClick.Add([raw = overlay.get()] { raw->Click(); });

  auto title = engine::ui::CreateRect(params.key + "Title", &root->transform(), {0.5f, 0.62f}, {1000.0f, 160.0f});
  engine::ui::AddText(*title, params.title + (params.rewarded ? "\nRewarded video" : "\nInterstitial"), 56);
  auto countdown = engine::ui::CreateRect(params.key + "Countdown", &root->transform(), {0.5f, 0.38f}, {900.0f, 70.0f});
  overlay->countdown_ = engine::ui::AddText(*countdown, "", 32, {0.9f, 0.9f, 0.6f, 1.0f});
  auto close = engine::ui::CreateButton(params.key + "Close", &root->transform(), {1.0f, 1.0f}, {160.0f, 70.0f},
                                        {-100.0f, -55.0f}, "Close", {0.75f, 0.2f, 0.2f, 1.0f});
  close->onClick.Add([raw = overlay.get()] { raw->Close(); });
  // Fills the label now, so it is not blank until the first Update.
  overlay->ShowTime();
  return overlay;
}

void AdOverlay::ShowTime() {
  if (!countdown_) return;
  // Rounds up: 5 s with 1.2 s elapsed leaves 3.8 and shows 4. The small subtraction keeps a
  // remainder of 3.0000000001 from showing as 4.
  const int left = static_cast<int>(std::ceil(std::max(params_.seconds - elapsed_, 0.0) - 1e-9));
  if (left > 0) {
    countdown_->text = (params_.rewarded ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
  } else {
    countdown_->text = params_.rewarded ? "Reward earned - close the ad" : "Ad over - close the ad";
  }
}

void AdOverlay::Update() {
  if (ended_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (outcome_.clicked) clicked_ = true;
  ShowTime();
  if (scripted_) {
    // With `after` 8 on a 5 s ad the smaller value counts, so the ad ends at 5 s.
    if (outcome_.end == ShowEnd::CloseEarly && elapsed_ + 1e-9 >= std::min(outcome_.after, params_.seconds)) {
      // The scripted player leaves before the end even when `after` reaches it.
      End();
      return;
    }
    if (outcome_.end == ShowEnd::Watch && completed()) End();
    return;
  }
  if (autoClose_ && completed()) End();
}

void AdOverlay::Close() {
  if (!ended_) End();
}

void AdOverlay::End() {
  // Set first, so a later Update or Close cannot end the ad twice.
  ended_ = true;
  OverlayEnd end;
  // A scripted early close never counts as completed, even when the time was already up.
  end.completed = completed() && !(scripted_ && outcome_.end == ShowEnd::CloseEarly);
  end.clicked = clicked_;
  auto onEnd = std::move(onEnd_);
  engine::GameObject::Destroy(&gameObject());
  if (onEnd) onEnd(end);
}

}  // namespace clients
