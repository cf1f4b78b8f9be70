/*
 * Builds a banner as a coloured, tappable strip on the canvas shared with the full-screen ads.
 * Create makes it once, and Show and Hide then only switch the object on and off, so nothing is
 * rebuilt between them.
 */
#include "clients/common/banner_strip.h"

#include "clients/common/ad_overlay.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace clients {
namespace {

constexpr float kStripHeight = 90.0f;  // reference units: a 50-point banner on a phone held sideways

}  // namespace

engine::Ref<BannerStrip> BannerStrip::Create(const std::string& key, const std::string& title, bool top,
                                             std::function<void()> onClick) {
  auto canvas = ClientAdsCanvas();
  auto object = engine::GameObject::Create(key + "Banner", &canvas->transform());
  auto& rect = *object->AddComponent<engine::RectTransform>();
  // Anchors and pivot share the same y, 1 for the top and 0 for the bottom, so the strip sits
  // flush against its edge. The anchors span the full width, which is why the width delta is 0.
  rect.anchorMin = {0.0f, top ? 1.0f : 0.0f};
  rect.anchorMax = {1.0f, top ? 1.0f : 0.0f};
  rect.pivot = {0.5f, top ? 1.0f : 0.0f};
  rect.sizeDelta = {0.0f, kStripHeight};
  rect.anchoredPosition = {0.0f, 0.0f};
  engine::ui::AddImage(*object, {0.95f, 0.78f, 0.2f, 1.0f});
  auto label = engine::ui::CreateStretched(key + "BannerText", &object->transform());
  engine::ui::AddText(*label, title + " banner - tap to learn more", 30, {0.1f, 0.1f, 0.1f, 1.0f});
  auto button = object->AddComponent<engine::Button>();
  if (onClick) button->onClick.Add(std::move(onClick));
  auto strip = object->AddComponent<BannerStrip>();
  strip->top_ = top;
  object->SetActive(false);
  return strip;
}

void BannerStrip::Destroy(const engine::Ref<BannerStrip>& strip) {
  // An empty handle is ignored, so callers need not check whether a strip was ever made.
  if (auto* raw = strip.get()) engine::GameObject::Destroy(&raw->gameObject());
}

void BannerStrip::Show() { gameObject().SetActive(true); }
void BannerStrip::Hide() { gameObject().SetActive(false); }
bool BannerStrip::visible() const { return gameObject().activeSelf(); }

}  // namespace clients
