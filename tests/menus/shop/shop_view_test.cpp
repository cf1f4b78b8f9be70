#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"
#include "foundation/config/config_data_manager.h"
#include "menus/shop/shop_view.h"
#include "navigation/dialogs/achievement_dialog.h"
#include "tests/menus/menu_screen_fixture.h"

namespace fighter {
namespace {

using engine::UiQuery;

class ShopScreen : public menutest::MenuScreenTest {
 protected:
  void SetUp() override { BootToMenu(); }

  // Returns a reference into the shared table, so an assignment through it changes what the shop
  // reads. An unknown name records a failure and yields the first record, because a function
  // returning a reference cannot use ASSERT and still has to return something.
  static ConfigFighterRecord& Fighter(const std::string& name) {
    for (auto& record : ConfigDataManager::configFighter->records) {
      if (record.name == name) return record;
    }
    ADD_FAILURE() << "no fighter " << name;
    return ConfigDataManager::configFighter->records.front();
  }
  // The position in the table is what a card stores as its fighterIndex; -1 means that no record
  // has the name.
  static int IndexOf(const std::string& name) {
    const auto& records = ConfigDataManager::configFighter->records;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }
  static ShopView& Shop() { return *dynamic_cast<ShopView*>(ViewManager::I().currentView.get()); }
  // Searches anew on each call, using the names the table holds now, so a renamed fighter is found
  // by its new name. Returns null for a fighter without a card, such as a free one.
  static ShopItem* Card(const std::string& name) {
    for (const auto& card : *Shop().shopItemList) {
      if (card->fighterIndex == IndexOf(name)) return card.get();
    }
    return nullptr;
  }
  static bool Shown(const engine::GameObject& object) { return object.activeInHierarchy(); }
  // The cards each have their own BTN_UNLOCK, so the button is reached through its card and not by
  // object name. A missing card gives false, which the callers' ASSERT_TRUE reports.
  bool TapUnlock(const std::string& name) {
    ShopItem* card = Card(name);
    return card != nullptr && Tap(card->BTN_UNLOCK->gameObject());
  }
  // Runs one frame after the click so that its effects are in place before the caller checks them.
  // Declaring this overload hides the inherited Tap that takes a name, hence the using declaration
  // after it.
  bool Tap(engine::GameObject& object) {
    const bool clicked = UiQuery::Tap(object);
    RunFrames(1);
    return clicked;
  }
  using MenuScreenTest::Tap;
  static bool Owns(const std::string& name) { return DataManager::I().IsUnlockCharacter(name); }
};

// What a card shows: which of its three holders, and its captions.
struct CardLook {
  bool button;
  bool unlockedMark;
  bool storeCaption;
  std::string caption;  // the price, the video count, or the holder's caption
};

// The caption is taken from the first active holder, in the order button, unlocked mark, store
// caption. On a button the video text wins over the price when it is active. With no holder active
// the caption stays empty, which is how a fighter that is not sold looks.
CardLook LookOf(const ShopItem& card) {
  CardLook look{card.BTN_UNLOCK->gameObject().activeSelf(), card.OBJ_UNLOCKED->activeSelf(),
                card.OBJ_GOTOSTORE->activeSelf(), ""};
  if (look.button) {
    look.caption = card.VIEWADS->gameObject().activeSelf() ? card.VIEWADS->text : card.LBL_PRICE->text;
  } else if (look.unlockedMark) {
    look.caption = card.OBJ_UNLOCKED->GetComponentInChildren<engine::Text>(true)->text;
  } else if (look.storeCaption) {
    look.caption = card.OBJ_GOTOSTORE->GetComponentInChildren<engine::Text>(true)->text;
  }
  return look;
}

TEST_F(ShopScreen, EveryFighterNotFreeGetsACardShowingItsRule) {
  // Shows up as "View 2/3 Ads" in the KORVASH row, where the 3 is the price from the table.
  DataManager::I().saveData.korvashAdsWatched = 2;
  Fighter("SELKA").unlock_price = -3500;  // not sold here
  DataManager::I().saveData.UnlockNewCharacter("OBSIDIAN");
  OpenView(ViewIndex::ShopView);

  struct Row {
    const char* fighter;
    CardLook look;
    bool rumaIcon;
    bool diamondIcon;
  };
  // The unlocked mark does not by itself mean owned: ASHEN WRAITH uses the same holder for its
  // coming-soon caption, so only the text tells the two apart.
  const Row rows[] = {
      {"GRIMSHAW", {true, false, false, "x2000"}, true, false},
      {"SELKA", {false, false, false, ""}, false, false},
      {"OBSIDIAN", {false, true, false, "UNLOCKED"}, false, false},
      {"NYX PRIME", {true, false, false, "x60"}, false, true},
      {"HALVARD", {true, false, false, "View total 5 Ads\nto unlock"}, false, false},
      {"KORVASH", {true, false, false, "View 2/3 Ads\nto unlock"}, false, false},
      {"VANTOR 17", {true, false, false, "View 0/4 Ads\nto unlock"}, false, false},
      {"Boss15", {false, false, true, "NOEL GIFT"}, false, false},
      {"ASHEN WRAITH", {false, true, false, "COMMING SOON!"}, false, false},
  };
  // The cards follow the table, leaving out the three free fighters.
  ASSERT_EQ(Shop().shopItemList->size(), 12u);
  EXPECT_EQ(Shop().shopItemList->front()->fighterIndex, IndexOf("GRIMSHAW"));
  for (const Row& row : rows) {
    ShopItem* card = Card(row.fighter);
    ASSERT_NE(card, nullptr) << row.fighter;
    const CardLook look = LookOf(*card);
    EXPECT_EQ(look.button, row.look.button) << row.fighter;
    EXPECT_EQ(look.unlockedMark, row.look.unlockedMark) << row.fighter;
    EXPECT_EQ(look.storeCaption, row.look.storeCaption) << row.fighter;
    EXPECT_EQ(look.caption, row.look.caption) << row.fighter;
    // The currency icons are compared only for cards with a button; in the other rows the icon
    // columns go unchecked.
    if (row.look.button) {
      EXPECT_EQ(card->IMG_RUMAE->gameObject().activeSelf(), row.rumaIcon) << row.fighter;
      EXPECT_EQ(card->IMG_DIAMOND->gameObject().activeSelf(), row.diamondIcon) << row.fighter;
    }
    EXPECT_EQ(card->LBL_NAME->text, row.fighter);
    // Every figure loops one of the three idles.
    const std::string idle(card->IMG_FIGHTER->state().currentName());
    EXPECT_TRUE(idle == "idle_1_1" || idle == "idle_2_1" || idle == "idle_3_1") << row.fighter << ": " << idle;
    EXPECT_TRUE(card->IMG_FIGHTER->state().current() != nullptr && card->IMG_FIGHTER->state().current()->loop);
  }
  EXPECT_TRUE(UiQuery::IsVisible("BackButton"));
  EXPECT_TRUE(UiQuery::IsVisible("ExchangeButton"));
}

// Price and wallet are both 500, so the purchase must accept an equal amount and leave 0. The
// unlock tap only opens a question; the wallet and the ownership are checked after YesButton.
TEST_F(ShopScreen, BuyingWithExactlyThePriceLeavesNothingAndMarksTheCard) {
  Fighter("GRIMSHAW").unlock_price = 500;
  SetWallet(500, 0);
  OpenView(ViewIndex::ShopView);
  ASSERT_TRUE(TapUnlock("GRIMSHAW"));
  EXPECT_EQ(TopMessage(), "Are you sure you want to buy GRIMSHAW?");
  ASSERT_TRUE(Tap("YesButton"));
  EXPECT_EQ(DataManager::I().ruma(), 0);
  EXPECT_TRUE(Owns("GRIMSHAW"));
  EXPECT_TRUE(Card("GRIMSHAW")->OBJ_UNLOCKED->activeSelf());
  EXPECT_FALSE(Card("GRIMSHAW")->BTN_UNLOCK->gameObject().activeSelf());
  EXPECT_EQ(TopMessage(), "You have unlocked a new warrior!!");
  // The corner amount has to follow the purchase without the view being reopened.
  EXPECT_EQ(Shop().rumae->text, "0");
}

TEST_F(ShopScreen, OneShortOrSayingNoBuysNothing) {
  struct Case {
    const char* name;
    const char* fighter;
    int ruma;
    int diamonds;
    const char* answer;
    const char* message;
  };
  // The short rows hold plenty of the other currency: 1999 ruma against a price of 2000 comes with
  // 1000 diamonds, and 59 diamonds against 60 with 100000 ruma. A check against the wrong wallet
  // would let them through. The "no" row can afford the fighter, so only the answer stops it.
  const Case cases[] = {
      {"ruma one short", "GRIMSHAW", 1999, 1000, "YesButton", "You don't have enough resources to unlock!!"},
      {"diamonds one short", "NYX PRIME", 100000, 59, "YesButton", "You don't have enough resources to unlock!!"},
      {"no", "GRIMSHAW", 5000, 0, "NoButton", ""},
  };
  OpenView(ViewIndex::ShopView);
  for (const Case& c : cases) {
    SetWallet(c.ruma, c.diamonds);
    ASSERT_TRUE(TapUnlock(c.fighter)) << c.name;
    ASSERT_TRUE(Tap(c.answer)) << c.name;
    EXPECT_EQ(TopMessage(), c.message) << c.name;
    EXPECT_FALSE(Owns(c.fighter)) << c.name;
    EXPECT_EQ(DataManager::I().ruma(), c.ruma) << c.name;
    EXPECT_EQ(DataManager::I().diamond(), c.diamonds) << c.name;
    // Without this, a message left open could be read as the next row's result.
    CloseDialogs();
  }
}

// Both fighters get the same price of -100, so ownership is the only difference. It is looked at
// before the price: the owned one shows its mark, the other just its figure.
TEST_F(ShopScreen, ANegativePriceShowsTheFigureWithoutAButtonUnlessOwned) {
  Fighter("SELKA").unlock_price = -100;
  Fighter("GRIMSHAW").unlock_price = -100;
  DataManager::I().saveData.UnlockNewCharacter("GRIMSHAW");
  OpenView(ViewIndex::ShopView);
  const ShopItem* selka = Card("SELKA");
  EXPECT_FALSE(selka->BTN_UNLOCK->gameObject().activeSelf());
  EXPECT_FALSE(selka->OBJ_UNLOCKED->activeSelf());
  EXPECT_FALSE(selka->OBJ_GOTOSTORE->activeSelf());
  EXPECT_TRUE(selka->IMG_FIGHTER->gameObject().activeInHierarchy());
  EXPECT_TRUE(Card("GRIMSHAW")->OBJ_UNLOCKED->activeSelf());
}

TEST_F(ShopScreen, AFighterAtFourOfFiveVideosUnlocksOnTheFifth) {
  Fighter("KORVASH").unlock_price = 5;
  DataManager::I().saveData.korvashAdsWatched = 4;
  // One video raises two counters, the fighter's own (4 to 5) and the total over the session's
  // videos. The total is compared with its starting value because the save need not begin at zero.
  const int total = DataManager::I().saveData.totalAdsWatched;
  OpenView(ViewIndex::ShopView);
  EXPECT_EQ(Card("KORVASH")->VIEWADS->text, "View 4/5 Ads\nto unlock");

  // Has to be set before the tap, which is when the shop finds out whether a video can be shown.
  videos->rewardLoaded = true;
  ASSERT_TRUE(TapUnlock("KORVASH"));
  ASSERT_TRUE(videos->rewardShowing());
  videos->FinishReward();
  RunFrames(1);
  EXPECT_TRUE(Owns("KORVASH"));
  EXPECT_EQ(DataManager::I().saveData.korvashAdsWatched, 5);
  EXPECT_EQ(DataManager::I().saveData.totalAdsWatched, total + 1);
  EXPECT_EQ(TopMessage(), "You have unlocked a new warrior!!");
  EXPECT_TRUE(Card("KORVASH")->OBJ_UNLOCKED->activeSelf());
}

TEST_F(ShopScreen, AFighterVideoEndsAsItsReportSays) {
  struct Case {
    const char* name;
    bool ready;
    bool watched;  // a reward report arrives
    int counted;
    const char* message;
  };
  // Only a reward report counts. A video closed early leaves the count at 0 and gives no message,
  // just as if the player had never tapped, while a missing video is answered by a message.
  const Case cases[] = {
      {"no video", false, false, 0, "Ads not available! Please come back later!"},
      {"watched", true, true, 1, ""},
      {"closed without a report", true, false, 0, ""},
  };
  OpenView(ViewIndex::ShopView);
  for (const Case& c : cases) {
    // The view stays open across the rows, so the count is reset and the card redrawn; otherwise
    // the "watched" row would leave 1/4 for the next one.
    DataManager::I().saveData.vantorAdsWatched = 0;
    ViewManager::RefreshView();
    videos->rewardLoaded = c.ready;
    ASSERT_TRUE(TapUnlock("VANTOR 17")) << c.name;
    if (c.ready) {
      ASSERT_TRUE(videos->rewardShowing()) << c.name;
      if (c.watched) {
        videos->FinishReward();
      } else {
        videos->CloseRewardEarly();
      }
      RunFrames(1);
    }
    EXPECT_EQ(DataManager::I().saveData.vantorAdsWatched, c.counted) << c.name;
    EXPECT_EQ(TopMessage(), c.message) << c.name;
    EXPECT_EQ(Card("VANTOR 17")->VIEWADS->text, "View " + std::to_string(c.counted) + "/4 Ads\nto unlock") << c.name;
    CloseDialogs();
    // The shop stays usable: its buttons still answer.
    EXPECT_TRUE(IsCurrent(ViewIndex::ShopView)) << c.name;
    EXPECT_TRUE(Card("VANTOR 17")->BTN_UNLOCK->IsInteractable()) << c.name;
  }
}

// Renaming a record gives a video fighter whose name has no counter in the save, so its watched
// count reads 0 however often it is watched. The price of 1 would be met by the first video if any
// were counted for it, yet after three the card still says 0/1 and only the total has moved.
TEST_F(ShopScreen, AnUnknownVideoFighterNeverUnlocksButEachVideoCounts) {
  Fighter("BLUE TALMEK").name = "NEWCOMER";
  // Looked up by the new name, since the line before has already replaced the old one in the
  // table.
  Fighter("NEWCOMER").unlock_price = 1;
  const int total = DataManager::I().saveData.totalAdsWatched;
  OpenView(ViewIndex::ShopView);
  for (int i = 0; i < 3; ++i) {
    videos->rewardLoaded = true;
    ASSERT_TRUE(TapUnlock("NEWCOMER"));
    videos->FinishReward();
    RunFrames(1);
  }
  EXPECT_FALSE(Owns("NEWCOMER"));
  EXPECT_EQ(DataManager::I().saveData.totalAdsWatched, total + 3);
  EXPECT_EQ(Card("NEWCOMER")->VIEWADS->text, "View 0/1 Ads\nto unlock");
}

// No card is tapped: the counts already meet the prices when the view opens (5 of 5 in total, 3 of
// 3 for KORVASH), so building the cards has to unlock both and announce it.
TEST_F(ShopScreen, VideosCountedBeforeTheFirstVisitUnlockWhileTheCardsAreBuilt) {
  DataManager::I().saveData.totalAdsWatched = 5;    // HALVARD's price
  DataManager::I().saveData.korvashAdsWatched = 3;  // KORVASH's price
  OpenView(ViewIndex::ShopView);
  EXPECT_TRUE(Owns("HALVARD"));
  EXPECT_TRUE(Owns("KORVASH"));
  EXPECT_TRUE(Card("HALVARD")->OBJ_UNLOCKED->activeSelf());
  EXPECT_TRUE(Card("KORVASH")->OBJ_UNLOCKED->activeSelf());
  EXPECT_EQ(TopMessage(), "You have unlocked a new warrior!!");
}

TEST_F(ShopScreen, ATotalVideosCardShowsProgressAgainstItsOwnPrice) {
  DataManager::I().saveData.totalAdsWatched = 3;
  OpenView(ViewIndex::ShopView);
  // A card of the total-videos kind opens a progress dialog instead of starting a video. With 3
  // watched against HALVARD's price of 5 the bar is at 3 / 5 = 0.6.
  ASSERT_TRUE(TapUnlock("HALVARD"));
  auto* progress = dynamic_cast<AchievementDialog*>(TopDialog());
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->CurrentAdsWatched->text, "3/5");
  EXPECT_FLOAT_EQ(progress->ProgressBar->fillAmount, 0.6f);
  EXPECT_EQ(progress->Title->text, "Watch 5 videos");
}

// Back retraces the path, so leaving the exchange returns to the shop and not to the menu. Both
// screens have a BackButton, so each step waits for the new view and for the cover to go before
// tapping again.
TEST_F(ShopScreen, BackLeadsToTheMenuAndExchangeToTheExchange) {
  OpenView(ViewIndex::ShopView);
  ASSERT_TRUE(Tap("ExchangeButton"));
  ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::ExchangeView) && CoverGone(); }, 120));
  ASSERT_TRUE(Tap("BackButton"));
  ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::ShopView) && CoverGone(); }, 120));
  ASSERT_TRUE(Tap("BackButton"));
  ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 120));
}

}  // namespace
}  // namespace fighter

namespace fighter {
namespace {

class MenuEntries : public menutest::MenuScreenTest {
 protected:
  void SetUp() override { BootToMenu(); }
};

// Finding a button by name does not show that a player can reach it, so a raycast at its centre
// checks that nothing lies over it once the transition has ended.
TEST_F(MenuEntries, TheMainMenuLeadsToTheShopAndTheCasinoAndBack) {
  struct Case {
    const char* entry;
    ViewIndex view;
    const char* answers;  // a button of the arrived view that a tap reaches
  };
  const Case cases[] = {
      {"ShopButton", ViewIndex::ShopView, "ExchangeButton"},
      {"CasinoButton", ViewIndex::CasinoView, "BuyButton"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Tap(c.entry)) << c.entry;
    ASSERT_TRUE(RunUntil([&c] { return IsCurrent(c.view) && CoverGone(); }, 300)) << c.entry;
    // The button's rectangle is in window coordinates, while the raycast expects canvas ones, so
    // the centre point is converted before use.
    const engine::Rect r = engine::ScreenRectOf(*engine::UiQuery::FindByName(c.answers));
    const auto top =
        engine::UiPointer::Raycast(engine::UiScreen::Current().WindowToCanvas({r.x + r.width / 2, r.y + r.height / 2}));
    ASSERT_TRUE(top);
    // The topmost object may be a child of the button, such as its label, so the search goes up
    // through the parents to the button itself.
    const auto button = top->GetComponentInParent<engine::Button>();
    EXPECT_TRUE(button && button->gameObject().name() == c.answers) << c.entry << ": " << top->name() << " is on top";
    ASSERT_TRUE(Tap("BackButton")) << c.entry;
    ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 300)) << c.entry;
  }
}

}  // namespace
}  // namespace fighter
