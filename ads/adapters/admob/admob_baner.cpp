/*
 * Loads one banner and keeps it hidden until Show is called. CreateAndLoad builds the view,
 * connects the handlers and sends the request; HandleAdLoaded then sets isLoaded, which Show needs
 * before it touches the view. The opened, closed and left-application events are only logged.
 */
#include "ads/adapters/admob/admob_baner.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "engine/platform/player_prefs.h"

using Self = AdmobBaner;

AdmobBaner::~AdmobBaner() {
  if (bannerView) bannerView->Destroy();
}

// A missing setting counts as "true". The comparison is exact, so a stored "True" or "1" selects
// the plain banner size.
bool AdmobBaner::IsSmartBanner() {
  const std::string value = engine::PlayerPrefs::HasKey(StorePref::IS_SMART_BANNER)
                                ? engine::PlayerPrefs::GetString(StorePref::IS_SMART_BANNER)
                                : std::string("true");
  return value == "true";
}

admob::AdRequest AdmobBaner::CreateAdRequest() const { return admob::AdRequest::Builder().Build(); }

void AdmobBaner::CreateAndLoad(const std::string& id, int position) {
  BANNER_ID = id;
  if (IsBlankId(id)) {
    LogUtils::LogError("AdmobBaner is blank.");
    return;
  }
  LogUtils::Log(" AdmobBanner Id: " + id);
  // The flag must not vouch for the view about to be created, which has received nothing yet.
  isLoaded = false;
  const auto size = IsSmartBanner() ? admob::AdSize::SmartBanner : admob::AdSize::Banner;
  // Our stored codes are AdMob's own: 0 top, 1 bottom.
  bannerView = std::make_shared<admob::BannerView>(id, size, position == 0 ? admob::kTop : admob::kBottom);
  // The handlers are connected before LoadAd, so an answer given during that call is not lost.
  bannerView->OnAdLoaded += engine::Action<>::Bind(this, &Self::HandleAdLoaded);
  bannerView->OnAdFailedToLoad += engine::Action<std::string>::Bind(this, &Self::HandleAdFailedToLoad);
  bannerView->OnAdOpening += engine::Action<>::Bind(this, &Self::HandleAdOpened);
  bannerView->OnAdClosed += engine::Action<>::Bind(this, &Self::HandleAdClosed);
  bannerView->OnAdLeavingApplication += engine::Action<>::Bind(this, &Self::HandleAdLeftApplication);
  bannerView->LoadAd(CreateAdRequest());
}

bool AdmobBaner::Show() {
  if (!IsLoaded()) {
    LogUtils::LogError("AdmobBanner not loaded. Click load to request an ad.");
    return false;
  }
  LogUtils::Log("AdmobBanner are showing");
  bannerView->Show();
  return true;
}

void AdmobBaner::Hide() {
  if (bannerView) bannerView->Hide();
}

void AdmobBaner::HandleAdLoaded() {
  LogUtils::LogWarning("AdmobBaner OnAdLoaded event received. ");
  bannerView->Hide();  // a loaded banner stays invisible until shown
  isLoaded = true;
}

// Leaves isLoaded as it was and sends no new request; after a failed first load Show keeps
// returning false.
void AdmobBaner::HandleAdFailedToLoad(const std::string& message) {
  LogUtils::LogError("AdmobBaner Handle Baner FailedToReceiveAd event received with message: " + message);
}

void AdmobBaner::HandleAdOpened() { LogUtils::Log("AdmobBaner HandleAdOpened event received"); }
void AdmobBaner::HandleAdClosed() { LogUtils::Log("AdmobBaner HandleAdClosed event received"); }
void AdmobBaner::HandleAdLeftApplication() { LogUtils::Log("AdmobBaner HandleAdLeftApplication event received"); }
