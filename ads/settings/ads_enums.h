#pragma once
// The ads SDK's enumerations (32-bit, values fixed).

#include <cstdint>

enum class AdvertiserType : std::int32_t {
  Admob = 0,
  Vungle = 1,
  AdColony = 2,
  Ironsource = 3,
  Plexa = 4,
  Facebook = 5,
  Chartboost = 6,
  Heyzap = 7,
  AppLovin = 8,
  Unknow = 9,
};

/// Id slots of a network's infoList; pairs are two names of one slot.
enum class InfoAdsType : std::int32_t {
  BannerId = 0,
  SDKKey = 0,
  InterId = 1,
  AppSignature = 1,
  RewardId = 2,
  AppId = 3,
  TestDeviceId = 3,
};

enum class MediationMode : std::int32_t { OrderMediation = 0, PercentMediation = 1 };
enum class SupportedAdTypes : std::int32_t { None = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
enum class BannerPosition : std::int32_t { TOP = 0, BOTTOM = 1 };
enum class BannerType : std::int32_t { Banner = 0, SmartBanner = 1 };
enum class GDPRConsent : std::int32_t { Unset = 0, Accept = 1, Deny = 2 };
enum class AdsPlatforms : std::int32_t { Android = 0, iOS = 1, Windows = 2 };
