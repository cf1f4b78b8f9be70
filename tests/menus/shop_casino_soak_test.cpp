// A long session in the shop, the exchange and the casino: a thousand scripted
// spins, purchases, exchanges and fighter videos, each video ending one of the
// ways a network's can (watched, closed early, failed to play, never
// answered). Along the way a ledger keeps what the prizes and prices say the
// player should hold; at the end the saved currencies and fighters match it
// and every screen still answers its buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "clients/common/network_script.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/app_settings.h"
#include "foundation/config/config_data_manager.h"
#include "menus/casino/casino_view.h"
#include "menus/common/rewarded_video.h"
#include "menus/shop/exchange_view.h"
#include "menus/shop/shop_card_rule.h"
#include "menus/shop/shop_view.h"
#include "tests/menus/menu_screen_fixture.h"

namespace fighter {
namespace {

using clients::ShowEnd;

// These are the keys under "clients" in the settings. SetUp gives each a fill rate, since a
// network left out would keep its own and could serve a video that the script for admob does not
// steer.
constexpr const char* kNetworks[] = {"admob", "audience_network", "adcolony", "ironsource", "vungle", "plexa"};

// Each helper performs one operation on the screen and books its expected effect in the ledger.
// The effects come from the configured prizes, prices and constants, not from the wallet
// afterwards, so a wrong payment shows up as a difference. The helpers use ASSERT, which leaves
// only the helper itself, so calls to them are wrapped in ASSERT_NO_FATAL_FAILURE where a failure
// must stop the caller too.
class ShopCasinoSoak : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    auto settings = engine::AppSettings::All();
    // One network fills, with short videos; a show it never answers ends by the watchdog.
    for (const char* network : kNetworks) {
      settings["clients"][network]["fill_rate"] = std::string(network) == "admob" ? 1.0 : 0.0;
      settings["clients"][network]["video_seconds"] = 1;
      settings["clients"][network]["load_seconds"] = 0.1;
    }
    settings["ads_sdk"]["show_watchdog_seconds"] = 2;
    UseSettings(settings);
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 600));
    // The first video has to be loaded before the operations begin, because the shop's video taps
    // expect one to be available.
    ASSERT_TRUE(RunUntil([] { return BaseMobileAdsSDKManager::Instance().RewardVideoIsReady(); }, 600));
    // The wheel's 5.5 s and the claim's wait pass four times as fast; videos keep real time.
    engine::Time::SetTimeScale(4.0f);
  }

  // ---- the ledger
  struct Ledger {
    int ruma = 0;
    int diamonds = 0;
    // A set, so winning or unlocking a fighter twice changes nothing here; the saved list must
    // show the same restraint.
    std::set<std::string> owned;
    int totalVideos = 0;
  };

  void Open(ViewIndex view) {
    if (IsCurrent(view)) return;
    ViewManager::SwitchView(view);
    ASSERT_TRUE(RunUntil([view] { return IsCurrent(view) && CoverGone(); }, 600)) << ToString(view);
  }

  // The next video ends as `end`; true when it pays.
  static bool ScriptVideo(ShowEnd end) {
    clients::NetworkScript::For("admob").QueueShow({end, 0.3, false});
    return end == ShowEnd::Watch;
  }
  // Runs until the video (if any) has ended and its outcome is known to the screen.
  void RunOutVideo() {
    RunFor(1.0);  // the video's second, or the early close
    RunUntil([] { return !RewardedVideo::IsInstanceValid() || !RewardedVideo::I().pending(); }, 600);
    RunFor(0.6);  // a late report's wait, the restore, the next load
  }

  // Called for each paid video, wherever it was watched, because fighters priced in total videos
  // unlock from the shared count. With a price of 5, the fifth paid video adds the fighter, and
  // later ones insert it again without effect.
  void CountWatched(Ledger& ledger) {
    ++ledger.totalVideos;
    for (const auto& record : ConfigDataManager::configFighter->records) {
      if (record.price_type == CurrencyType::ADS && ledger.totalVideos >= record.unlock_price) {
        ledger.owned.insert(record.name);
      }
    }
  }

  // A fighter prize ignores the multiplier, as it can be owned only once. Its index is read from
  // the view's shared state, so this has to run after the spin that set it.
  void Pay(Ledger& ledger, const CasinoRewardConfig& prize, int times) {
    switch (static_cast<CasinoRewardType>(prize.type)) {
      case CasinoRewardType::RUMAE:
        ledger.ruma += prize.amount * times;
        break;
      case CasinoRewardType::DIAMOND:
        ledger.diamonds += prize.amount * times;
        break;
      default:
        ledger.owned.insert(ConfigDataManager::configFighter->records[CasinoView::mHeroReward()].name);
        break;
    }
  }

  // After the wheel stops: the doubling offer, claimed or watched, then the prize message.
  void SettlePrize(Ledger& ledger, const CasinoRewardConfig& prize, std::mt19937& rng, ShowEnd end) {
    RunFor(CasinoView::kSpinSeconds + CasinoView::kClaimDelaySeconds + 0.5);
    int times = 1;
    if (TopMessage().starts_with("Watch ads to x2")) {
      // One offer in three is declined. If it is accepted, the prize doubles only when the video
      // is watched; with any other ending the plain prize is still due.
      if (rng() % 3 == 0) {
        ASSERT_TRUE(Tap("CloseButton"));
      } else {
        if (ScriptVideo(end)) times = 2;
        ASSERT_TRUE(Tap("OptionButton"));
        RunOutVideo();
        if (times == 2) CountWatched(ledger);
      }
    }
    Pay(ledger, prize, times);
    ASSERT_TRUE(TopMessage().starts_with("Congratulations!")) << TopMessage();
    CloseDialogs();
  }

  // The roll is drawn here first, looked up in the game's own sector table to learn the prize, and
  // then queued so that the wheel draws the same number.
  void Spin(Ledger& ledger, std::mt19937& rng, ShowEnd end, bool withVideo) {
    ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::CasinoView));
    auto* casino = dynamic_cast<CasinoView*>(ViewManager::I().currentView.get());
    const int roll = static_cast<int>(rng() % kCasinoWeightTotal);
    const CasinoRewardConfig prize =
        (*CasinoView::sConfigReward())[CasinoSectorOfRoll(*CasinoView::sConfigReward(), roll)];
    if (!withVideo) {
      const bool enough = ledger.diamonds >= CasinoView::kDiamondSpinPrice;
      engine::Random::QueueInts({roll, 0, 12, static_cast<int>(rng() % 7)});
      ASSERT_TRUE(Tap("BuyButton"));
      if (!enough) {
        // A refused spin leaves the queued numbers undrawn. If they stayed, the next spin would
        // use them and land on a prize the ledger does not expect.
        engine::Random::ClearQueued();
        EXPECT_EQ(TopMessage(), "You don't have enough resources to spin!!");
        CloseDialogs();
        return;
      }
      ledger.diamonds -= CasinoView::kDiamondSpinPrice;
      SettlePrize(ledger, prize, rng, end);
      return;
    }
    // Asked before the tap, so that it reflects the state the button is about to see.
    const bool offered = RewardedVideo::CanOffer(RewardedVideo::Cap::Daily);
    ASSERT_TRUE(Tap("AdsButton"));
    if (!offered) {
      EXPECT_EQ(TopMessage(), "Ads not available! Please come back later!");
      CloseDialogs();
      return;
    }
    const bool pays = ScriptVideo(end);
    engine::Random::QueueInts({roll, 0, 12, static_cast<int>(rng() % 7)});
    ASSERT_TRUE(Tap("OptionButton"));
    RunOutVideo();
    if (!pays) {
      engine::Random::ClearQueued();
      EXPECT_FALSE(casino->mIsSpinning) << "a video that did not pay leaves the wheel free";
      return;
    }
    CountWatched(ledger);
    // The doubling video of a spin paid by video is scripted to close early, so such a spin counts
    // one watched video and pays a single prize.
    SettlePrize(ledger, prize, rng, ShowEnd::CloseEarly);
  }

  // Needs the shop to be the current view, because the cast gives null for any other. Returns null
  // when the fighter has no card.
  static ShopItem* CardOf(const std::string& name) {
    auto* shop = dynamic_cast<ShopView*>(ViewManager::I().currentView.get());
    for (const auto& card : *shop->shopItemList) {
      if (ConfigDataManager::configFighter->records[card->fighterIndex].name == name) return card.get();
    }
    return nullptr;
  }

  void Buy(Ledger& ledger, const ConfigFighterRecord& record) {
    ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::ShopView));
    ShopItem* card = CardOf(record.name);
    ASSERT_TRUE(card != nullptr && engine::UiQuery::Tap(card->BTN_UNLOCK->gameObject())) << record.name;
    RunFrames(1);
    ASSERT_TRUE(Tap("YesButton"));
    const int price = ShopPrice(record);
    // A reference, so the deduction below lands in the ledger itself. Anything not priced in ruma
    // is taken from the diamonds, which holds because the caller passes only records with the Buy
    // rule.
    int& wallet = record.price_type == CurrencyType::RUMAE ? ledger.ruma : ledger.diamonds;
    if (wallet >= price) {
      wallet -= price;
      ledger.owned.insert(record.name);
      EXPECT_EQ(TopMessage(), "You have unlocked a new warrior!!");
    } else {
      EXPECT_EQ(TopMessage(), "You don't have enough resources to unlock!!");
    }
    CloseDialogs();
  }

  void WatchForFighter(Ledger& ledger, const ConfigFighterRecord& record, ShowEnd end) {
    ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::ShopView));
    ShopItem* card = CardOf(record.name);
    const bool pays = ScriptVideo(end);
    ASSERT_TRUE(card != nullptr && engine::UiQuery::Tap(card->BTN_UNLOCK->gameObject())) << record.name;
    RunOutVideo();
    if (pays) {
      CountWatched(ledger);
      // The ledger keeps no count per fighter, so this one comes from the save. It is read after
      // the video has run out, when the new view is already included.
      if (FighterAdsWatched(DataManager::I().saveData, record.name) >= ShopPrice(record)) {
        ledger.owned.insert(record.name);
      }
    }
    CloseDialogs();
  }

  void Exchange(Ledger& ledger, bool large) {
    ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::ExchangeView));
    const int price = large ? ExchangeView::kLargeDiamonds : ExchangeView::kSmallDiamonds;
    ASSERT_TRUE(Tap(large ? "LargeOfferButton" : "SmallOfferButton"));
    if (ledger.diamonds >= price) {
      ledger.diamonds -= price;
      ledger.ruma += large ? ExchangeView::kLargeRuma : ExchangeView::kSmallRuma;
    }
    CloseDialogs();
  }
};

TEST_F(ShopCasinoSoak, AThousandSpinsAndPurchasesKeepTheBooksAndEveryScreenUsable) {
  // The standard fixes the sequence of mt19937 for a given seed, and plain remainders are used
  // instead of distributions, so the session makes the same draws on each run.
  std::mt19937 rng(20261230);
  Ledger ledger;
  ledger.ruma = 4000;
  ledger.diamonds = 900;
  SetWallet(ledger.ruma, ledger.diamonds);
  // The ledger starts from what the save already holds, otherwise the comparisons at the end would
  // differ by the starting fighters and videos.
  for (const auto& name : DataManager::I().saveData.unlockCharacter) ledger.owned.insert(name);
  ledger.totalVideos = DataManager::I().saveData.totalAdsWatched;
  const ShowEnd ends[] = {ShowEnd::Watch, ShowEnd::CloseEarly, ShowEnd::FailToShow, ShowEnd::Silent};

  // The lists hold pointers into the fighter table, so its records must not move during the
  // session. Ownership is passed as false to sort by kind of sale alone. Neither list may be
  // empty, because its size is used as a divisor when picking.
  std::vector<const ConfigFighterRecord*> forSale;
  std::vector<const ConfigFighterRecord*> forVideos;
  for (const auto& record : ConfigDataManager::configFighter->records) {
    if (ChooseShopCardRule(record, false) == ShopCardRule::Buy) forSale.push_back(&record);
    if (ChooseShopCardRule(record, false) == ShopCardRule::DirectAds) forVideos.push_back(&record);
  }

  constexpr int kOperations = 1000;
  for (int op = 0; op < kOperations; ++op) {
    SCOPED_TRACE("operation " + std::to_string(op));
    // A new day now and then, so the day's video cap does not end the videos for good.
    if (op % 40 == 0) DataManager::I().saveData.rewardVideoView = 0;
    const ShowEnd end = ends[rng() % 4];
    // Out of ten picks, 0 to 3 spin for diamonds, 4 and 5 spin for a video, 6 buys a fighter, 7
    // watches for one, 8 makes the small exchange and 9 the large one.
    const unsigned pick = rng() % 10;
    if (pick < 4) {
      ASSERT_NO_FATAL_FAILURE(Spin(ledger, rng, end, false));
    } else if (pick < 6) {
      ASSERT_NO_FATAL_FAILURE(Spin(ledger, rng, end, true));
    } else if (pick < 7) {
      const ConfigFighterRecord* record = forSale[rng() % forSale.size()];
      // An owned fighter's card no longer has an unlock button to tap, so the operation is
      // skipped.
      if (ledger.owned.count(record->name) == 0) {
        ASSERT_NO_FATAL_FAILURE(Buy(ledger, *record));
      }
    } else if (pick < 8) {
      const ConfigFighterRecord* record = forVideos[rng() % forVideos.size()];
      if (ledger.owned.count(record->name) == 0) {
        ASSERT_NO_FATAL_FAILURE(WatchForFighter(ledger, *record, end));
      }
    } else {
      ASSERT_NO_FATAL_FAILURE(Exchange(ledger, pick == 9));
    }
    // Compared after each operation, so that a mismatch is reported with the operation that caused
    // it. No dialog may remain either, as it would be in the way of the next one.
    ASSERT_EQ(DataManager::I().ruma(), ledger.ruma);
    ASSERT_EQ(DataManager::I().diamond(), ledger.diamonds);
    ASSERT_EQ(TopDialog(), nullptr) << TopMessage();
  }
  const auto& saved = DataManager::I().saveData.unlockCharacter;
  EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()), ledger.owned);
  // The set above hides repeats, so its size is compared with that of the saved list.
  EXPECT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), saved.size()) << "a fighter listed twice";
  EXPECT_EQ(DataManager::I().saveData.totalAdsWatched, ledger.totalVideos);

  // Every screen still answers: in, a button, and back out.
  engine::Time::SetTimeScale(1.0f);
  // Inside the loop, BackButton only has to leave the view; the check after it requires that the
  // last one ends at the main menu.
  for (ViewIndex view : {ViewIndex::ShopView, ViewIndex::ExchangeView, ViewIndex::CasinoView}) {
    ASSERT_NO_FATAL_FAILURE(Open(view));
    EXPECT_TRUE(engine::UiQuery::FindByName("BackButton")->GetComponent<engine::Button>()->IsInteractable());
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_TRUE(RunUntil([view] { return !IsCurrent(view) && CoverGone(); }, 300)) << ToString(view);
  }
  EXPECT_TRUE(IsCurrent(ViewIndex::MenuView));
}

}  // namespace
}  // namespace fighter
