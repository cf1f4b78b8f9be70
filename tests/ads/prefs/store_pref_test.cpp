/*
 * Checks how stored preference text becomes ad settings. The first tests write raw text under a
 * key, or remove the key, and compare what the typed reader returns, since each reader has its own
 * rules for blanks, capitals, bad text and limits. The later ones call LoadAdsettings, which
 * starts from the JSON asset or from six standard entries and lays the stored per-network values
 * over it. Preferences, the resource root and the logger gate are shared state, so values are
 * stored before the read and the root and gate are put back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "ads/prefs/store_pref.h"
#include "ads/settings/ads_enum_names.h"
#include "ads/utils/log_utils.h"
#include "engine/core/resources.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::PlayerPrefs;

// Opens the logger gate for the length of a test, because many checks look for lines in the log.
// The gate is set outside the fixture object and would outlive it, so the destructor clears it.
class StorePrefTest : public testsupport::HeadlessEngineTest {
 protected:
  StorePrefTest() {
    LogUtils::SetLoggerGate([] { return true; });
  }
  ~StorePrefTest() override { LogUtils::SetLoggerGate(nullptr); }

  // Stores `value` under `key`, or removes the key for none.
  static void Store(const char* key, const std::optional<std::string>& value) {
    // Absent and empty are different inputs. A missing mediation mode reads as OrderMediation, for
    // example, while a stored empty text reads as PercentMediation.
    if (value) {
      PlayerPrefs::SetString(key, *value);
    } else {
      PlayerPrefs::DeleteKey(key);
    }
  }
};

// A data folder of its own, so the shipped settings asset is not seen.
class NoAssetFolder {
 public:
  // The old root is read in the initializer list, before the body replaces it. Swapping these
  // steps would save the temporary folder as the root to return to.
  NoAssetFolder() : saved_(engine::Resources::Root()) { engine::Resources::SetRoot(folder_.path()); }
  // The root is restored before the members are destroyed, so it never points at a folder that is
  // already gone.
  ~NoAssetFolder() { engine::Resources::SetRoot(saved_); }
  [[nodiscard]] const std::filesystem::path& path() const { return folder_.path(); }

 private:
  testsupport::TempFolder folder_;
  std::filesystem::path saved_;
};

TEST_F(StorePrefTest, IntegerTextKeysParseWithTheirDefaults) {
  struct Case {
    const char* key;
    std::optional<std::string> stored;
    int expected;
    // The readers share their names with setters, as in TimeShowAds(20). This pointer type takes
    // no argument and so picks the reading overload.
    int (*read)();
  };
  // Two rules meet in this table. Text that is not a whole int gives the key's default: "five"
  // gives 10, and "99999999999" gives 15 because it does not fit. Text that parses but lies
  // outside the key's limits is moved to the nearest one: an ads count of "-4" becomes 1, and a
  // retry count of "1000000" becomes kMaxRetryLimit. LEVEL_ADS has no lower limit at zero, so "-2"
  // stays -2.
  const Case cases[] = {
      {StorePref::DFT_ADS_CFG, "0", 1, &StorePref::DftAdsCount},
      {StorePref::DFT_ADS_CFG, "1", 1, &StorePref::DftAdsCount},
      {StorePref::DFT_ADS_CFG, "5", 5, &StorePref::DftAdsCount},
      {StorePref::DFT_ADS_CFG, "five", 10, &StorePref::DftAdsCount},
      {StorePref::DFT_ADS_CFG, "-4", 1, &StorePref::DftAdsCount},
      {StorePref::DFT_ADS_CFG, std::nullopt, 10, &StorePref::DftAdsCount},
      {StorePref::TIME_ADS, std::nullopt, 15, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, " 30 ", 30, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "\t+30\n", 30, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "30s", 15, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "3 0", 15, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "+-3", 15, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "99999999999", 15, &StorePref::TimeShowAds},
      {StorePref::TIME_ADS, "", 15, &StorePref::TimeShowAds},
      {StorePref::LEVEL_ADS, "-2", -2, &StorePref::LevelShowAds},
      {StorePref::LEVEL_ADS, std::nullopt, 0, &StorePref::LevelShowAds},
      {StorePref::CURRENT_LEVEL, "7", 7, &StorePref::CurrentLevel},
      {StorePref::PLAYED, std::nullopt, 0, &StorePref::Played},
      {StorePref::BANNER_POSITION, std::nullopt, 1, &StorePref::BanerPosition},
      {StorePref::BANNER_POSITION, "0", 0, &StorePref::BanerPosition},
      {StorePref::MAX_RETRY_ADS, std::nullopt, 1, &StorePref::MaxRetryAds},
      {StorePref::MAX_RETRY_ADS, "3", 3, &StorePref::MaxRetryAds},
      {StorePref::MAX_RETRY_ADS, "1000000", StorePref::kMaxRetryLimit, &StorePref::MaxRetryAds},
      {StorePref::MAX_RETRY_ADS, "-5", 0, &StorePref::MaxRetryAds},
  };
  for (const auto& c : cases) {
    // Every row sets or removes its own key first, so a value left by the row before cannot decide
    // the result.
    Store(c.key, c.stored);
    EXPECT_EQ(c.read(), c.expected) << c.key << " = '" << c.stored.value_or("<absent>") << "'";
  }
}

TEST_F(StorePrefTest, SettersStoreDecimalText) {
  StorePref::TimeShowAds(20);
  // PLAYED is absent at this point and reads as 0, so the sum stores "1".
  StorePref::Played(StorePref::Played() + 1);
  StorePref::LevelShowAds(-1);
  EXPECT_EQ(PlayerPrefs::GetString(StorePref::TIME_ADS), "20");
  EXPECT_EQ(PlayerPrefs::GetString(StorePref::PLAYED), "1");
  EXPECT_EQ(StorePref::LevelShowAds(), -1);
}

TEST_F(StorePrefTest, EventFilters) {
  struct Case {
    std::optional<std::string> list;
    const char* event;
    bool accepted;
  };
  // The wildcard test trims the list but respects capitals, while the search for the event ignores
  // them. "Result" is therefore found in "menu,result", yet "ALL" does not let "shop" through. The
  // commas do not separate whole names: the event only has to occur somewhere in the text.
  const Case cases[] = {
      {std::nullopt, "result", true},  // absent: "all"
      {"all", "result", true},
      {" all ", "result", true},  // trimmed
      {"", "result", true},
      {"menu,result", "Result", true},
      {"menu,result", "sul", true},  // any piece of the text
      {"menu,result", "shop", false},
      {"ALL", "shop", false},  // capitals are no wildcard...
      {"ALL", "al", true},     // ...only a piece of the word itself
      {"menu", "", true},      // an empty event is always accepted
  };
  for (const auto& c : cases) {
    // Both lists get the same text, because the interstitial and the rewarded filter must follow
    // the same rules.
    Store(StorePref::EVA_INTER, c.list);
    Store(StorePref::EVA_REWARD, c.list);
    EXPECT_EQ(StorePref::EventInterAccepts(c.event), c.accepted) << c.list.value_or("<absent>") << " / " << c.event;
    EXPECT_EQ(StorePref::EventRewardAccepts(c.event), c.accepted) << c.list.value_or("<absent>") << " / " << c.event;
  }
  // A refused event is logged together with the list that refused it. The two filters word this
  // differently, so each message is checked on its own.
  Store(StorePref::EVA_INTER, "menu");
  EXPECT_FALSE(StorePref::EventInterAccepts("shop"));
  EXPECT_TRUE(LogContains("[warning] Google: AdsManager disable show Inter ads - eventName: shop - loc: menu"));
  Store(StorePref::EVA_REWARD, "menu");
  EXPECT_FALSE(StorePref::EventRewardAccepts("shop"));
  EXPECT_TRUE(LogContains("AdsManager disable show rewardvideo ads - eventName: shop - loc: menu"));
}

TEST_F(StorePrefTest, FlagsAndOddReadersKeepTheirRules) {
  struct Case {
    std::optional<std::string> highLevel;
    bool expected;
  };
  // This flag ignores outer blanks and capitals. Whatever does not then read "true" counts as
  // false, so "yes" does not switch it on.
  for (const Case& c : {Case{std::nullopt, false}, Case{"true", true}, Case{" TRUE ", true}, Case{"yes", false}}) {
    Store(StorePref::DFT_ADS_HIGHLV_CFG, c.highLevel);
    EXPECT_EQ(StorePref::DftAdsISHighLevel(), c.expected) << c.highLevel.value_or("<absent>");
  }

  struct Analytics {
    std::optional<std::string> stored;
    bool enabled;
  };
  // This key works the other way round: a stored "true" turns analytics off, and so does an empty
  // text. An absent key or "on" leaves it enabled.
  for (const Analytics& c : {Analytics{std::nullopt, true}, Analytics{"", false}, Analytics{"TRUE", false},
                             Analytics{"true", false}, Analytics{"on", true}}) {
    Store(StorePref::ANALYTICS_ADS, c.stored);
    EXPECT_EQ(StorePref::EnableAnalytics(), c.enabled) << c.stored.value_or("<absent>");
  }
  // The rows above reach both outcomes, so both messages must be in the log by now.
  EXPECT_TRUE(LogContains("AdsManager disable analytic"));
  EXPECT_TRUE(LogContains("AdsManager enable analytic"));

  Store(StorePref::UNLOCK_ALL, " True ");
  EXPECT_TRUE(StorePref::UnklockAll());
  EXPECT_TRUE(LogContains("Unlock all level"));
  Store(StorePref::UNLOCK_ALL, std::nullopt);
  EXPECT_FALSE(StorePref::UnklockAll());

  EXPECT_FALSE(StorePref::IsDefaultSettingLoaded());
  StorePref::SetDefaultSettingLoaded();
  EXPECT_TRUE(StorePref::IsDefaultSettingLoaded());
  // The marker is kept as the integer 1, unlike the settings above, which are stored as text.
  EXPECT_EQ(PlayerPrefs::GetInt(StorePref::ADS_PLUGIN_KEY), 1);
}

TEST_F(StorePrefTest, WithoutAssetOrStoredValuesTheSixStandardEntriesComeBack) {
  NoAssetFolder empty;
  const auto settings = StorePref::LoadAdsettings();
  ASSERT_TRUE(settings.has_value());
  // The order is part of the contract, because callers and the checks below pick entries by index.
  const AdvertiserType order[] = {AdvertiserType::Admob,      AdvertiserType::Facebook, AdvertiserType::Plexa,
                                  AdvertiserType::Ironsource, AdvertiserType::AdColony, AdvertiserType::Vungle};
  ASSERT_EQ(settings->advertiserSettings.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& entry = settings->advertiserSettings[i];
    EXPECT_EQ(entry.advertiser, order[i]) << i;
    EXPECT_FALSE(entry.useSDK) << i;
    EXPECT_EQ(entry.weight, 0) << i;
  }
  EXPECT_EQ(settings->advertiserSettings[1].infoList.size(), 4u);
  EXPECT_EQ(settings->advertiserSettings[1].infoList[3].displayName, "Test DeVice ID");
  EXPECT_EQ(settings->advertiserSettings[3].preprocessorDirective, "USE_IRONSOURCE");
  EXPECT_EQ(settings->mediationMode, MediationMode::OrderMediation);
  EXPECT_FALSE(settings->isTestAdsMode);
  EXPECT_TRUE(LogContains("AdSettings LoadAdsettings null -> create new instance."));
  // The number counts entries with useSDK set, and no standard entry has it.
  EXPECT_TRUE(LogContains("AdSettings LoadAdsettings SDK USE: 0"));
}

TEST_F(StorePrefTest, MediationModeAndTestModeReadTheirStoredText) {
  NoAssetFolder empty;
  struct Mode {
    std::optional<std::string> stored;
    MediationMode expected;
  };
  // The comparison ignores capitals but does not trim. "ORDERMEDIATION" matches, while
  // "OrderMediation " with its trailing blank does not and falls to PercentMediation, as other
  // text does.
  const Mode modes[] = {
      {std::nullopt, MediationMode::OrderMediation},         {"OrderMediation", MediationMode::OrderMediation},
      {"ordermediation", MediationMode::OrderMediation},     {"ORDERMEDIATION", MediationMode::OrderMediation},
      {"PercentMediation", MediationMode::PercentMediation}, {"", MediationMode::PercentMediation},
      {"OrderMediation ", MediationMode::PercentMediation},
  };
  for (const auto& c : modes) {
    Store(StorePref::MEDIATION_MODE, c.stored);
    EXPECT_EQ(StorePref::LoadAdsettings()->mediationMode, c.expected) << "'" << c.stored.value_or("<absent>") << "'";
  }
  struct Test {
    std::optional<std::string> stored;
    bool expected;
  };
  // The opposite of the mode: blanks are trimmed, but capitals count. " true " switches test mode
  // on and "True" does not. With no asset, the default for an absent key is false.
  for (const Test& c :
       {Test{std::nullopt, false}, Test{"true", true}, Test{" true ", true}, Test{"True", false}, Test{"yes", false}}) {
    Store(StorePref::TEST_ADS, c.stored);
    EXPECT_EQ(StorePref::LoadAdsettings()->isTestAdsMode, c.expected) << c.stored.value_or("<absent>");
  }
}

TEST_F(StorePrefTest, StoredNetworkValuesOverlayTheAsset) {
  NoAssetFolder folder;
  // The asset lists two networks, and the third Admob id has no data at all. The stream is a
  // temporary that closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(folder.path() / "AdsSettingsData.json") << R"({
    "mediationMode": "PercentMediation", "isTestAdsMode": true,
    "advertiserSettings": [
      {"advertiser": "Admob", "useSDK": false, "weight": 4,
       "infoList": [{"displayName": "Banner ID", "data": "  asset-banner  "},
                    {"displayName": "Interstitial ID", "data": "asset-inter"},
                    {"displayName": "Rewarded Video ID"}]},
      {"advertiser": "Ironsource", "useSDK": true, "weight": 2,
       "infoList": [{"displayName": "App Key", "data": "asset-key"}]}
    ]})";
  // A readable stored value beats the asset in both directions of the merge: Admob goes from off
  // to on, and its weight below from 4 to 9.
  PlayerPrefs::SetString("Android_Admob_UseSDK", "TRUE");
  PlayerPrefs::SetString("Android_Admob_InterId", " remote-inter ");
  PlayerPrefs::SetString("Android_Admob_Weight", "9");
  PlayerPrefs::SetString("Android_Ironsource_UseSDK", "yes");  // unreadable: the asset's value stays
  // Not a number, so the asset's weight of 2 stays.
  PlayerPrefs::SetString("Android_Ironsource_Weight", "x");
  // Vungle is not in the asset and gets a standard entry, which is off. The child flag is still
  // read for such an entry, but the id on the next line is not.
  PlayerPrefs::SetString("Android_Vungle_DirectedChild", "true");
  PlayerPrefs::SetString("Android_Vungle_AppId", "ignored-while-off");

  const auto settings = StorePref::LoadAdsettings();
  ASSERT_TRUE(settings.has_value());
  // The asset asks for PercentMediation and still loses, since an absent key counts as
  // OrderMediation and not as "keep the asset's mode".
  EXPECT_EQ(settings->mediationMode, MediationMode::OrderMediation);  // nothing stored: "OrderMediation"
  EXPECT_TRUE(settings->isTestAdsMode);                               // the asset's flag is the default
  ASSERT_EQ(settings->advertiserSettings.size(), 6u);                 // four standard entries appended
  const auto& admob = settings->advertiserSettings[0];
  EXPECT_TRUE(admob.useSDK);
  EXPECT_EQ(admob.weight, 9);
  EXPECT_EQ(*admob.infoList[0].data, "asset-banner");    // default is the trimmed id
  EXPECT_EQ(*admob.infoList[1].data, " remote-inter ");  // stored text is kept as it is
  // Data() trims when reading, so the blanks kept in the slot do not reach its callers.
  EXPECT_EQ(admob.Data(InfoAdsType::InterId), "remote-inter");
  EXPECT_EQ(admob.Data(InfoAdsType::RewardId), "");
  const auto& iron = settings->advertiserSettings[1];
  EXPECT_TRUE(iron.useSDK);
  EXPECT_EQ(iron.weight, 2);
  EXPECT_EQ(iron.Data(InfoAdsType::SDKKey), "asset-key");
  // The asset's entries keep places 0 and 1. The missing ones follow in standard order: Facebook,
  // Plexa, AdColony and, at 5, Vungle.
  const auto& vungle = settings->advertiserSettings[5];
  EXPECT_EQ(vungle.advertiser, AdvertiserType::Vungle);
  EXPECT_TRUE(vungle.directedForChildren);
  EXPECT_EQ(vungle.Data(InfoAdsType::AppId), "");
  // This count is taken from the asset's own list, before the four standard entries join it.
  EXPECT_TRUE(LogContains("AdSettings advertiser list count: 2"));
  // The two are Admob, switched on by its stored value, and Ironsource, whose asset flag survived
  // the unreadable "yes".
  EXPECT_TRUE(LogContains("AdSettings LoadAdsettings SDK USE: 2"));
}

TEST_F(StorePrefTest, ADamagedAssetGivesNoSettings) {
  NoAssetFolder folder;
  // One unknown network name rejects the whole asset. A damaged asset does not fall back to the
  // six standard entries as a missing one does, so callers must handle an empty result.
  std::ofstream(folder.path() / "AdsSettingsData.json") << R"({"advertiserSettings": [{"advertiser": "Nobody"}]})";
  EXPECT_FALSE(StorePref::LoadAdsettings().has_value());
  // Opening the stream again empties the file, so only the second fault is left: a weight given as
  // text.
  std::ofstream(folder.path() / "AdsSettingsData.json")
      << R"({"advertiserSettings": [{"advertiser": "Admob", "weight": "heavy"}]})";
  EXPECT_FALSE(StorePref::LoadAdsettings().has_value());
  EXPECT_TRUE(LogContains("AdsSettingsData is damaged"));
}

TEST_F(StorePrefTest, ShippedAssetLoads) {
  // No NoAssetFolder here, so the root still leads to the real settings asset.
  const auto settings = StorePref::LoadAdsettings();
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->advertiserSettings.size(), 6u);
  EXPECT_EQ(settings->advertiserSettings[0].advertiser, AdvertiserType::Admob);
  EXPECT_TRUE(settings->advertiserSettings[0].useSDK);
  EXPECT_EQ(settings->advertiserSettings[0].Data(InfoAdsType::BannerId), "zarvo-admob-banner");
}

TEST_F(StorePrefTest, PerNetworkKeysAndForms) {
  // Keys are built as platform, network name and field, joined by underscores. Stored values are
  // found by this exact text, so a renamed network would lose them.
  EXPECT_EQ(StorePref::AdvertiserKey(AdvertiserType::Admob, "BannerId"), "Android_Admob_BannerId");
  EXPECT_EQ(StorePref::AdvertiserKey(AdvertiserType::Plexa, "AppId"), "Android_Plexa_AppId");
  PlayerPrefs::SetString("Android_Admob_BannerId", " id ");
  // The type of the default picks the form that is read: text comes back with its blanks, a bool
  // is trimmed and ignores capitals, and an int is parsed.
  EXPECT_EQ(StorePref::GetAdvertiserPref(AdvertiserType::Admob, "BannerId", "x"), " id ");
  EXPECT_EQ(StorePref::GetAdvertiserPref(AdvertiserType::Admob, "InterId", "x"), "x");
  EXPECT_TRUE(StorePref::GetAdvertiserPref(AdvertiserType::Admob, "UseSDK", true));
  PlayerPrefs::SetString("Android_Admob_UseSDK", " False ");
  // The default is true, so false can only have come from the stored " False ".
  EXPECT_FALSE(StorePref::GetAdvertiserPref(AdvertiserType::Admob, "UseSDK", true));
  EXPECT_EQ(StorePref::GetAdvertiserPref(AdvertiserType::Admob, "Weight", 3), 3);
}

}  // namespace
