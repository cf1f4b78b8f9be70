#pragma once
// AdMob's banner part: one banner view, requested once per run, hidden when
// it arrives and toggled by Show and Hide.

#include <memory>
#include <string>

#include "clients/admob/admob_client.h"

class AdmobBaner {
 public:
  AdmobBaner() = default;
  ~AdmobBaner();
  AdmobBaner(const AdmobBaner&) = delete;
  AdmobBaner& operator=(const AdmobBaner&) = delete;

  /// Requests the banner for `id` at `position` (0 top, 1 bottom, already checked).
  void CreateAndLoad(const std::string& id, int position);
  /// "IS_SMART_BANNER" is exactly "true" (the default).
  [[nodiscard]] static bool IsSmartBanner();
  [[nodiscard]] admob::AdRequest CreateAdRequest() const;
  bool Show();
  [[nodiscard]] bool IsLoaded() const { return bannerView && isLoaded; }
  void Hide();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();

  std::string BANNER_ID;
  std::shared_ptr<admob::BannerView> bannerView;
  bool isLoaded = false;
};
