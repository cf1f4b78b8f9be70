#include "ads/manager/base_mobile_ads_sdk_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <openssl/evp.h>

#include "ads/house/zarvo_ads.h"
#include "ads/manager/open_show.h"
#include "ads/prefs/store_pref.h"
#include "ads/settings/ads_enum_names.h"
#include "ads/utils/ads_device.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/check_update.h"
#include "ads/utils/log_utils.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/player_prefs.h"

using ads_text::BoolText;

namespace {

BaseMobileAdsSDKManager::ConfigFetcher& Fetcher() {
  static BaseMobileAdsSDKManager::ConfigFetcher fetcher;
  return fetcher;
}

// Stands in until the remote configuration is plugged in: the fetch fails next frame.
engine::Routine NoFetch(std::function<void(bool)> done) {
  co_await engine::NextFrame();
  LogUtils::Log("AdsManager get configuration file failed.");
  done(false);
}

bool IsLoaded(IAdsManager& adapter, SupportedAdTypes adType) {
  switch (adType) {
    case SupportedAdTypes::Banner:
      return adapter.BannerLoaded();
    case SupportedAdTypes::Interstitial:
      return adapter.InterLoaded();
    case SupportedAdTypes::Rewarded:
      return adapter.RewardLoaded();
    case SupportedAdTypes::None:
      break;
  }
  return false;
}

bool IsHouseAdPlayer() { return AdsDevice::IsAndroid() || AdsDevice::IsApplePlayer(); }

}  // namespace

// ---- the SDK as a whole -------------------------------------------------------

BaseMobileAdsSDKManager& BaseMobileAdsSDKManager::Instance() {
  LogUtils::SetLoggerGate(&BaseMobileAdsSDKManager::IsEnableLogger);
  if (!instance) instance = engine::Engine::Current().world().FindObjectOfType<BaseMobileAdsSDKManager>();
  if (!instance) {
    auto object = engine::GameObject::Create(kObjectName);
    engine::GameObject::DontDestroyOnLoad(object.get());
    instance = object->AddComponent<BaseMobileAdsSDKManager>();
  }
  return *instance;
}

void BaseMobileAdsSDKManager::InitSDK(std::optional<std::string> url, AdsEventHandler callback, bool logger) {
  BaseMobileAdsSDKManager& manager = Instance();
  if (manager.isInitialized) {
    LogUtils::LogError("AdsSDK is Initialized......");
    return;
  }
  if (manager.isStarting) {
    // A second start would append a second set of adapters.
    LogUtils::LogError("AdsSDK is starting, InitSDK refused......");
    return;
  }
  loggerEnabled = logger;
  manager.StartInit(std::move(url), std::move(callback));
}

void BaseMobileAdsSDKManager::SetTimeOut(int time) {
  if (time < 0) {
    LogUtils::LogError("time must be greater than zero.");
    return;
  }
  requestTimeout = time;
}

std::string BaseMobileAdsSDKManager::Base64Encode(std::string_view plainText) {
  std::string encoded(4 * ((plainText.size() + 2) / 3) + 1, '\0');
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                      reinterpret_cast<const unsigned char*>(plainText.data()), static_cast<int>(plainText.size()));
  encoded.resize(static_cast<std::size_t>(std::max(length, 0)));
  std::erase(encoded, '=');
  return encoded;
}

void BaseMobileAdsSDKManager::SetConfigFetcher(ConfigFetcher fetcher) { Fetcher() = std::move(fetcher); }

// ---- start-up -------------------------------------------------------------------

void BaseMobileAdsSDKManager::StartInit(std::optional<std::string> url, AdsEventHandler callback) {
  StorePref::Played(StorePref::Played() + 1);
  if (StorePref::Played() % 20 == 0) {
    const bool hasAddress = url && !url->empty();
    url = hasAddress ? CheckUpdate::UrlUpdate() + "?url=" + Base64Encode(*url) : CheckUpdate::UrlUpdate();
  }
  if (!url) {
    SetupManagers();
    engine::SafeInvoke(callback, true);
    return;
  }
  isStarting = true;
  auto done = [self = self<BaseMobileAdsSDKManager>(), callback = std::move(callback)](bool success) {
    if (auto* manager = self.get()) manager->OnConfigFetched(success, callback);
  };
  if (Fetcher()) {
    // The routine may refer to the fetcher object itself (a lambda's captures): keep our own copy
    // alive as long as this manager, whatever SetConfigFetcher does meanwhile.
    runningFetcher = Fetcher();
    StartCoroutine(runningFetcher(*this, std::move(*url), done), "FetchConfig");
  } else {
    StartCoroutine(NoFetch(done), "FetchConfig");
  }
}

void BaseMobileAdsSDKManager::OnConfigFetched(bool success, const AdsEventHandler& callback) {
  isStarting = false;
  const std::string debug = engine::PlayerPrefs::HasKey(StorePref::DEBUG)
                                ? engine::PlayerPrefs::GetString(StorePref::DEBUG)
                                : std::string(loggerEnabled ? "true" : "false");
  loggerEnabled = ads_text::Trim(debug) == "true";
  SetupManagers();
  engine::SafeInvoke(callback, success);
}

void BaseMobileAdsSDKManager::SetupManagers() {
  adSettings = StorePref::LoadAdsettings();
  if (!adSettings) {
    LogUtils::LogError(
        "Ads Plugin is not properly configured. Go to Vexmo/MobileAds to set up the plugin. See the documentation");
    return;
  }
  std::stable_sort(adSettings->advertiserSettings.begin(), adSettings->advertiserSettings.end(),
                   [](const ::AdvertiserSettings& a, const ::AdvertiserSettings& b) { return a.weight < b.weight; });
  if (IsHouseAdPlayer()) houseAds = std::make_unique<ZarvoAds>(*this);
  isInitialized = true;
  LogUtils::LogWarning(std::string("======== AdsManager  AdsSDK Inited || AdsTest: ") + BoolText(isTestAdsMode()) +
                       "  Debug: " + BoolText(loggerEnabled) +
                       " - Ads Added Size: " + std::to_string(adsManagers.size()) + " ======");
}

std::vector<::AdvertiserSettings>& BaseMobileAdsSDKManager::AdvertiserSettings() {
  if (!adSettings) {
    noSettings.clear();  // before set-up: an empty list, never a dangling one
    return noSettings;
  }
  return adSettings->advertiserSettings;
}

void BaseMobileAdsSDKManager::InitDone(const std::vector<::AdvertiserSettings>& /*advertiserSettings*/,
                                       bool /*isTestAdsMode*/) {
  LogUtils::LogWarning("AdsSDK NotImplemented.");
}

// ---- gates and choices ------------------------------------------------------------

bool BaseMobileAdsSDKManager::CanShowAds() {
  if (engine::PlayerPrefs::GetInt(REMOVE_ADS_KEY, 0) == 1) {
    LogUtils::LogError("======== Ads Removed  ======");
    return false;
  }
  const int level = StorePref::LevelShowAds();
  if (level <= 0) return true;
  const int current = StorePref::CurrentLevel();
  if (current >= level) return true;
  LogUtils::LogError("======== Need level " + std::to_string(level) +
                     " to show ads, current level: " + std::to_string(current) + " ======");
  return false;
}

bool BaseMobileAdsSDKManager::IsAdsListEmpty() {
  if (isInitialized || !adsManagers.empty()) return false;
  LogUtils::LogError("======== AdsManager List is empty  ======");
  return true;
}

IAdsManager* BaseMobileAdsSDKManager::Pick(SupportedAdTypes adType, bool isNext) {
  // Before set-up there is no mediation mode to pick by: nothing counts as loaded.
  if (!adSettings) return nullptr;
  if (adSettings->mediationMode == MediationMode::PercentMediation) return PickByWeight(adType);
  return PickInOrder(adType, isNext);
}

IAdsManager* BaseMobileAdsSDKManager::PickInOrder(SupportedAdTypes adType, bool isNext) {
  if (IsAdsListEmpty()) return nullptr;
  const int count = static_cast<int>(adsManagers.size());
  if (!isNext) {
    for (int i = 0; i < count; ++i) {
      if (IsLoaded(*adsManagers[i], adType)) {
        LogUtils::Log("AdsManager Got " + std::string(ToString(adType)) + " loaded from index: " + std::to_string(i));
        return adsManagers[i].get();
      }
    }
    return nullptr;
  }

  for (int* cursor : {&bannerIndex, &interIndex, &rewardIndex}) {
    if (*cursor >= count - 1) *cursor = -1;
  }
  int* cursor = nullptr;
  const char* label = nullptr;
  switch (adType) {
    case SupportedAdTypes::Banner:
      cursor = &bannerIndex;
      label = "AdsManager Got banner loaded from index: ";
      break;
    case SupportedAdTypes::Interstitial:
      cursor = &interIndex;
      label = "AdsManager Got Inter loaded from index: ";
      break;
    case SupportedAdTypes::Rewarded:
      cursor = &rewardIndex;
      label = "AdsManager Got Reward loaded from index: ";
      break;
    case SupportedAdTypes::None:
      return nullptr;
  }
  if (cursor == nullptr) return nullptr;  // not an ad kind
  IAdsManager* fallback = nullptr;
  for (int i = 0; i < count; ++i) {
    IAdsManager& adapter = *adsManagers[i];
    if (!IsLoaded(adapter, adType)) continue;
    if (i > *cursor) {
      *cursor = i;
      LogUtils::Log(label + std::to_string(i) + " ads: " + std::string(ToString(adapter.IsAdsType())));
      return &adapter;
    }
    fallback = &adapter;
  }
  *cursor += 1;
  LogUtils::Log("AdsManager Use current " + std::to_string(*cursor) + " ads: " + std::string(ToString(adType)));
  return fallback;
}

IAdsManager* BaseMobileAdsSDKManager::PickByWeight(SupportedAdTypes adType) {
  if (IsAdsListEmpty()) return nullptr;
  struct Candidate {
    IAdsManager* adapter;
    long long bound;
  };
  std::vector<Candidate> candidates;
  long long sum = 0;
  for (const auto& adapter : adsManagers) {
    if (!IsLoaded(*adapter, adType)) continue;
    // A negative remote weight would shrink the others' bounds: it counts as 0.
    sum += std::max(adapter->Weight(), 0);
    candidates.push_back({adapter.get(), sum});
  }
  const int total = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
  const int r = total > 0 ? engine::Random::Range(0, total) : 0;
  for (const Candidate& c : candidates) {
    LogUtils::Log(std::string(ToString(c.adapter->IsAdsType())) + " weight " + std::to_string(c.bound));
  }
  for (const Candidate& c : candidates) {
    if (c.bound > r) {
      LogUtils::Log("AdsManager SHOW AD FROM: " + std::string(ToString(c.adapter->IsAdsType())) + " weight " +
                    std::to_string(r));
      return c.adapter;
    }
  }
  return nullptr;
}

std::int64_t BaseMobileAdsSDKManager::NowTicks() {
  // The engine's unscaled clock only moves forward (and moves with frames when headless).
  return std::llround(engine::Time::unscaledTimeAsDouble() * 1e7);
}

// ---- requests -----------------------------------------------------------------------

void BaseMobileAdsSDKManager::ShowBanner(bool isNext) {
  if (!CanShowAds()) return;
  HideBanner();
  if (IAdsManager* adapter = Pick(SupportedAdTypes::Banner, isNext)) {
    LogUtils::Log("AdsManager Banner loaded from " + std::string(ToString(adapter->IsAdsType())));
    adapter->ShowBanner();
    return;
  }
  LogUtils::Log("AdsManager Failed Show Banner: " + std::to_string(adsManagers.size()) + " ads");
}

void BaseMobileAdsSDKManager::HideBanner() {
  if (IsAdsListEmpty()) return;
  for (const auto& adapter : adsManagers) adapter->HideBanner();
}

bool BaseMobileAdsSDKManager::ShowIsOpen() const { return openShow_ && openShow_->open(); }

bool BaseMobileAdsSDKManager::RefusedWhileOpen(const AdsEventHandler& callback,
                                               const RewardEventHandler* rewardCallback) {
  if (!ShowIsOpen()) return false;
  LogUtils::LogWarning("AdsManager refused a show: the " + std::string(ToString(openShow_->network())) +
                       " show is still open");
  if (rewardCallback != nullptr) {
    RefuseReward(callback, *rewardCallback);
  } else {
    engine::SafeInvoke(callback, false);
  }
  return true;
}

void BaseMobileAdsSDKManager::HandInter(IAdsManager& adapter, AdsEventHandler callback) {
  openShow_ = OpenShow::Begin(adapter, false, std::move(callback), nullptr);
  auto show = openShow_;  // a callback run inside the call may start the next show
  show->HandedOff(adapter.ShowInter(show->CloseHandler()));
}

void BaseMobileAdsSDKManager::HandReward(IAdsManager& adapter, AdsEventHandler callback,
                                         RewardEventHandler rewardCallback) {
  openShow_ = OpenShow::Begin(adapter, true, std::move(callback), std::move(rewardCallback));
  auto show = openShow_;
  show->HandedOff(adapter.ShowReward(show->CloseHandler(), show->RewardHandler()));
}

void BaseMobileAdsSDKManager::ShowInterstitial(AdsEventHandler callback, bool isNext) {
  if (RefusedWhileOpen(callback, nullptr)) return;
  if (CanShowAds()) {
    bool gated = false;
    if (lastInterTicks) {
      const std::int64_t elapsed = (NowTicks() - *lastInterTicks) / 10'000'000;
      const int wait = StorePref::TimeShowAds();
      if (elapsed < wait) {
        LogUtils::Log("AdsManager can't show. Time: " + std::to_string(elapsed) +
                      ". Ads will show after: " + std::to_string(wait) + " seconds");
        gated = true;
      }
    }
    if (!gated) {
      if (houseAds && houseAds->InterLoaded()) {
        if (StorePref::DftAdsISHighLevel()) {
          HandInter(*houseAds, std::move(callback));
          return;
        }
        if (intersSinceHouseAd >= StorePref::DftAdsCount()) {
          intersSinceHouseAd = 0;
          HandInter(*houseAds, std::move(callback));
          return;
        }
      }
      if (IAdsManager* adapter = Pick(SupportedAdTypes::Interstitial, isNext)) {
        ++intersSinceHouseAd;
        LogUtils::Log("AdsManager Interstitial loaded from " + std::string(ToString(adapter->IsAdsType())) +
                      ", callback: " + BoolText(static_cast<bool>(callback)));
        lastInterTicks = NowTicks();
        HandInter(*adapter, std::move(callback));
        return;
      }
      LogUtils::Log("AdsManager Failed Show Inter from: " + std::to_string(adsManagers.size()) + " ads");
    }
  }
  engine::SafeInvoke(callback, false);
}

void BaseMobileAdsSDKManager::ShowRewardedVideo(AdsEventHandler callback, RewardEventHandler rewardCallback,
                                                bool isNext) {
  if (RefusedWhileOpen(callback, &rewardCallback)) return;
  if (IAdsManager* adapter = Pick(SupportedAdTypes::Rewarded, isNext)) {
    LogUtils::Log("AdsManager Rewarded video loaded from " + std::string(ToString(adapter->IsAdsType())) +
                  ", callback: " + BoolText(static_cast<bool>(callback)) +
                  " - rewardCallback: " + BoolText(static_cast<bool>(rewardCallback)));
    HandReward(*adapter, std::move(callback), std::move(rewardCallback));
    return;
  }
  RefuseReward(callback, rewardCallback);
  LogUtils::Log("AdsManager Failed Show Reward Video from: " + std::to_string(adsManagers.size()) + " ads");
}

void BaseMobileAdsSDKManager::ActionInter(std::string_view eventName, AdsEventHandler callback) {
  if (StorePref::EventInterAccepts(eventName)) {
    ShowInterstitial(std::move(callback), false);
    return;
  }
  engine::SafeInvoke(callback, false);
  LogUtils::LogWarning("AdsManager disable show inter ");
}

void BaseMobileAdsSDKManager::ActionReward(std::string_view eventName, AdsEventHandler callback,
                                           RewardEventHandler rewardCallback) {
  if (StorePref::EventRewardAccepts(eventName)) {
    ShowRewardedVideo(std::move(callback), std::move(rewardCallback), false);
    return;
  }
  RefuseReward(callback, rewardCallback);
  LogUtils::LogWarning("AdsManager disable show rewardvideo");
}

bool BaseMobileAdsSDKManager::BannerIsReady() {
  return std::any_of(adsManagers.begin(), adsManagers.end(), [](const auto& a) { return a->BannerLoaded(); });
}

bool BaseMobileAdsSDKManager::InterstitialIsReady() {
  if (StorePref::DftAdsISHighLevel() && houseAds && houseAds->InterLoaded()) return true;
  return std::any_of(adsManagers.begin(), adsManagers.end(), [](const auto& a) { return a->InterLoaded(); });
}

bool BaseMobileAdsSDKManager::RewardVideoIsReady() {
  return std::any_of(adsManagers.begin(), adsManagers.end(), [](const auto& a) { return a->RewardLoaded(); });
}

void BaseMobileAdsSDKManager::RemoveAds(bool remove) {
  if (remove) {
    engine::PlayerPrefs::SetInt(REMOVE_ADS_KEY, 1);
    HideBanner();
  } else {
    engine::PlayerPrefs::SetInt(REMOVE_ADS_KEY, 0);
  }
}
