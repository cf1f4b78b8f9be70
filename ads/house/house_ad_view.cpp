/*
 * Shows one house ad full screen and turns the first tap into a single callback. Show builds the
 * picture and the close area and gives their click handlers shared ownership of the view. Both
 * taps and Dismiss go through Close, which lets only the first of them proceed. HouseAdLink
 * decides what a tap on the picture opens.
 */
#include "ads/house/house_ad_view.h"

#include <cctype>

#include "ads/utils/ads_device.h"
#include "ads/utils/log_utils.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace {

constexpr int kAdsCanvasOrder = 32767;

// With zero size and offset the rectangle is exactly its anchor box, given in fractions of the
// parent: {0.85, 0.85} to {1, 1} on a 1000 x 2000 parent covers 150 x 300 at the top right.
void Fill(engine::RectTransform& rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = {0.0f, 0.0f};
  rect.anchoredPosition = {0.0f, 0.0f};
}

}  // namespace

bool IsPackageId(std::string_view id) {
  int parts = 0;
  std::size_t start = 0;
  // The <= lets a trailing dot fail: for "com." the second pass starts at 4, the size, and finds
  // an empty part. After a last part without a dot, start becomes size + 1 and the loop ends.
  while (start <= id.size()) {
    const std::size_t dot = std::min(id.find('.', start), id.size());
    const std::string_view part = id.substr(start, dot - start);
    // The cast matters: std::isalpha is undefined for a negative char.
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
    for (char c : part) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    ++parts;
    start = dot + 1;
  }
  return parts >= 2;
}

std::string HouseAdLink(const std::string& url) {
  // The prefix alone decides, so an id such as "httpkit.app" is treated as a link and never
  // reaches the package check.
  if (url.starts_with("http")) return engine::UrlOpener::IsOpenable(url) ? url : std::string();
  // Off Android even a well-formed package id gives an empty link.
  if (!IsPackageId(url) || !AdsDevice::IsAndroid()) return {};
  // The desktop has no store app for the market scheme: the store's web page stands in.
  return engine::AppSettings::GetString("ads_sdk", "store_details_url",
                                        "https://play.google.com/store/apps/details?id=") +
         url;
}

engine::Ref<engine::GameObject> HouseAdView::FindOrCreateAdsCanvas(bool& created) {
  engine::Ref<engine::GameObject> found;
  for (const auto& canvas : engine::Engine::Current().world().FindObjectsOfType<engine::Canvas>()) {
    if (canvas->sortingOrder == kAdsCanvasOrder) found = canvas->gameObject().self();
  }
  created = !found;
  if (found) return found;
  return engine::ui::CreateCanvas("CanvasAds", kAdsCanvasOrder);
}

std::shared_ptr<HouseAdView> HouseAdView::Show(const HouseAdItem& item, AdsEventHandler callback) {
  auto view = std::make_shared<HouseAdView>();
  view->data = item;
  view->callback_ = std::move(callback);
  view->rootCanvas = FindOrCreateAdsCanvas(view->createdCanvas_);
  engine::Transform* canvas = &view->rootCanvas->transform();

  // The picture is stretched to the screen's shape; its aspect ratio is not kept.
  auto picture = engine::GameObject::Create("AdsSprite", canvas);
  Fill(*picture->AddComponent<engine::RectTransform>(), {0.0f, 0.0f}, {1.0f, 1.0f});
  engine::ui::AddImage(*picture, {1.0f, 1.0f, 1.0f, 1.0f}, item.iconSprite);
  auto pictureButton = picture->AddComponent<engine::Button>();

  // Transparent, yet it takes taps; made after the picture, so it lies on top.
  auto exit = engine::GameObject::Create("Exit", canvas);
  Fill(*exit->AddComponent<engine::RectTransform>(), {0.85f, 0.85f}, {1.0f, 1.0f});
  engine::ui::AddImage(*exit, {1.0f, 1.0f, 1.0f, 0.0f});
  auto exitButton = exit->AddComponent<engine::Button>();

  view->NewObj = picture;
  view->button = exit;
  // The buttons hold the view; it goes with them.
  exitButton->onClick.Add([view] { view->OnCloseClicked(); });
  pictureButton->onClick.Add([view] { view->OnAdClicked(); });
  return view;
}

// The flag is set before anything is destroyed, so a repeated call gets false. A canvas that was
// found rather than made here stays for its other users.
bool HouseAdView::Close() {
  if (closed_) return false;
  closed_ = true;
  engine::GameObject::Destroy(button);
  engine::GameObject::Destroy(NewObj);
  if (createdCanvas_) engine::GameObject::Destroy(rootCanvas);
  return true;
}

// After a tap has closed the ad, this leaves callback_ alone, so calling it from within that
// callback changes nothing.
void HouseAdView::Dismiss() {
  if (Close()) callback_ = nullptr;
}

void HouseAdView::OnCloseClicked() {
  if (!Close()) return;
  InvokeOnce(callback_, true);
}

// The ad is taken down before the link opens, and the callback gets true even when the link is
// skipped or refused.
void HouseAdView::OnAdClicked() {
  if (!Close()) return;
  const std::string link = HouseAdLink(data.url);
  if (link.empty()) {
    LogUtils::LogWarning("House ad link skipped: " + data.url);
  } else {
    engine::UrlOpener::Open(link);  // no shell; a refusal is logged there
  }
  InvokeOnce(callback_, true);
}
