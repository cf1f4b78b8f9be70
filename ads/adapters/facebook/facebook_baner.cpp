/*
 * Loads one banner view ahead of time and shows it at the edge picked when it was created.
 * CreateAndLoad builds the view and its handlers, the load report sets isLoaded, and Show refuses
 * until then. Hide drops a shown view, so CreateAndLoad must run again before the next Show.
 */
#include "ads/adapters/facebook/facebook_baner.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/utils/log_utils.h"

void FacebookBaner::CreateAndLoad(engine::GameObject* host, const std::string& id, int position) {
  BANNER_ID = id;
  // A null host keeps the object from an earlier call, which can still pass the check below.
  if (host != nullptr) gameObject = host->self();
  if (IsBlankId(id)) {
    LogUtils::LogError("FacebookBaner is blank.");
    return;
  }
  if (!gameObject) {
    LogUtils::LogError("FacebookBaner gameObject is null.");
    return;
  }
  LogUtils::Log("FacebookBaner Id: " + id);
  isLoaded = false;
  isShowing = false;
  if (bannerView) bannerView->Dispose();
  bannerView = std::make_shared<fan::AdView>(id, fan::AdSize::BANNER_HEIGHT_50);
  bannerView->Register(*gameObject);
  // Position 0 gives TOP and 1, or another non-zero value, gives BOTTOM.
  adViewPosition = position != 0 ? fan::AdPosition::BOTTOM : fan::AdPosition::TOP;
  fan::AdView* view = bannerView.get();
  bannerView->AdViewDidLoad = [this, view] {
    isLoaded = true;
    if (view->IsValid()) {
      LogUtils::LogWarning("FacebookBaner loaded and is valid.");
    } else {
      LogUtils::LogError("FacebookBaner loaded and is invalid.");
    }
  };
  bannerView->AdViewDidFailWithError = [](const std::string& error) {
    LogUtils::LogError("FacebookBaner failed to load with error: " + error);
  };
  bannerView->AdViewWillLogImpression = [] { LogUtils::Log("FacebookBaner logged impression."); };
  bannerView->AdViewDidClick = [] { LogUtils::Log("FacebookBaner clicked."); };
  bannerView->LoadAd();
}

bool FacebookBaner::Show() {
  if (!IsLoaded()) {
    LogUtils::LogError("FacebookBanner not loaded. Click load to request an ad.");
    return false;
  }
  isShowing = true;
  bannerView->Show(adViewPosition);
  LogUtils::Log("FacebookBanner are showing");
  return true;
}

void FacebookBaner::Hide() {
  // A banner that is loaded but not yet shown survives this call and stays ready.
  if (!bannerView || !isShowing) return;
  bannerView->Dispose();
  bannerView.reset();
  isLoaded = false;
  isShowing = false;
}
