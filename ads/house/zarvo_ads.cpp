#include "ads/house/zarvo_ads.h"

#include <atomic>

#include "ads/house/house_ad_view.h"
#include "ads/house/icon_download.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_device.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"
#include "ads/utils/zarvo_utils.h"
#include "engine/core/component.h"
#include "engine/platform/open_url.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/image_store.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Each downloaded picture gets a name of its own: the image store keeps a name's first picture.
std::string NextPictureName() {
  static std::atomic<int> next{0};
  return "HouseAds/icon_" + std::to_string(next++);
}

void OnIconDownloaded(const std::weak_ptr<HouseAdItem>& target, const engine::render::Pixels& texture) {
  auto item = target.lock();
  if (!item || texture.width <= 0 || texture.height <= 0) return;
  const std::string name = NextPictureName();
  if (engine::render::ImageStore::Shared().Put(name, texture)) item->iconSprite = name;
}

}  // namespace

ZarvoAds::ZarvoAds(engine::Component& host) {
  const std::string value = ads_text::Trim(engine::PlayerPrefs::GetString(StorePref::ADS_LIST, ""));
  if (value.empty()) return;
  for (const std::string& entry : Split(value, ';')) {
    if (adItems_.size() >= kMaxItems) {
      // Each item starts a download at once: a list of thousands must not start thousands.
      LogUtils::LogWarning("House ads: only the first " + std::to_string(kMaxItems) + " usable entries are kept");
      break;
    }
    const std::vector<std::string> fields = Split(entry, ',');
    if (fields.size() < 2) continue;
    const std::string url = ads_text::Trim(fields[0]);
    const bool isLink = url.starts_with("http");
    if (isLink ? !engine::UrlOpener::IsOpenable(url) : !IsPackageId(url)) {
      // Only http(s) links and store package ids are ever opened.
      LogUtils::LogWarning("House ad skipped, not a link or package id: " + url);
      continue;
    }
    if (!isLink && AdsDevice::IsAndroid() && ZarvoUtils::PackageAppIsPresent(url)) continue;  // already installed

    auto item = std::make_shared<HouseAdItem>();
    item->url = url;
    item->icon = ads_text::Trim(fields[1]);
    if (fields.size() >= 3) item->title = ads_text::Trim(fields[2]);
    std::weak_ptr<HouseAdItem> target = item;
    host.StartCoroutine(
        IconDownload(item->icon,
                     [target](const engine::render::Pixels& texture) { OnIconDownloaded(target, texture); }),
        "IconDownload");
    adItems_.push_back(std::move(item));
  }
}

bool ZarvoAds::InterLoaded() {
  for (const auto& item : adItems_) {
    if (!item->iconSprite.empty()) return true;
  }
  return false;
}

bool ZarvoAds::ShowInter(AdsEventHandler callback) {
  if (adItems_.empty()) {
    engine::SafeInvoke(callback, false);
    return false;
  }
  int index = nextIndex_;
  if (index >= static_cast<int>(adItems_.size())) {
    nextIndex_ = 0;
    index = 0;
  }
  const HouseAdItem* item = adItems_[static_cast<std::size_t>(index)].get();
  if (item->iconSprite.empty()) {
    // The first item with a picture supplies both the picture and the link.
    item = nullptr;
    for (const auto& other : adItems_) {
      if (!other->iconSprite.empty()) {
        item = other.get();
        break;
      }
    }
  }
  if (item == nullptr) {
    engine::SafeInvoke(callback, false);
    return false;
  }
  shown_ = HouseAdView::Show(*item, std::move(callback));
  nextIndex_ = index + 1;
  return true;
}

void ZarvoAds::AbandonShow() {
  if (auto view = shown_.lock()) view->Dismiss();
}

bool ZarvoAds::ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) {
  RefuseReward(callback, rewardCallback);
  return false;
}
