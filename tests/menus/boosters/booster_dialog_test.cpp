/*
 * Walks a player from the main menu to the boosters dialog, presses its buttons by name and checks
 * captions, stocks and the save. Open sets the three stocks and returns the live dialog, and each
 * test then reads it through Caption and Remain. An empty stock leads to a video offer, whose end
 * the test plays by hand on the ads adapter, while a filled stock is marked as used and is spent
 * at GO!. The stock in memory and the one in the saved data are checked separately.
 */
#include "menus/boosters/booster_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/match/game_manager.h"
#include "menus/common/rewarded_video.h"
#include "tests/menus/menus_road_fixture.h"

namespace menustest {
namespace {

using fighter::BoosterDialog;

// The position is the booster's index: 0 power, 1 HP, 2 ki. The offers below and the dialog's
// BoosterUseText and BoosterRemainText follow the same order, so reordering one array alone would
// pair a button with another booster's text.
const char* const kButtons[] = {"BoosterPowerButton", "BoosterHpButton", "BoosterKiButton"};
const char* const kOffers[] = {"Watch ads to boost 30% DMG for 3 matchs!!", "Watch ads to boost 50% HP for 3 matchs!!",
                               "Watch ads to have FULL KI for 3 matchs!!"};

class BoosterDialogTest : public MenusRoadTest {
 protected:
  /// The boosters dialog over the arcade fighter choice, with these stocks.
  BoosterDialog& Open(int power, int hp, int ki) {
    // The stocks are written after the boot and before the first tap, so the dialog already opens
    // with them.
    BootWithAds();
    auto& save = fighter::DataManager::I().saveData;
    save.boostPower = power;
    save.boostHp = hp;
    save.boostKi = ki;
    TapWhenOnTop("PlayButton");
    TapWhenOnTop("ArcadeButton");
    TapWhenOnTop("GoButton");
    TapWhenOnTop("FightButton");
    // EXPECT rather than ASSERT, because a GoogleTest fatal assertion cannot stand in a function
    // that returns a value. On a timeout the message names what was on top instead.
    EXPECT_TRUE(RunUntil([] { return OnTop("BoosterGoButton"); }, 60)) << WhatIsOnTop();
    return *dynamic_cast<BoosterDialog*>(fighter::DialogManager::CurrentDialog());
  }
  [[nodiscard]] static std::string Caption(const BoosterDialog& d, int i) { return d.BoosterUseText[i]->text; }
  [[nodiscard]] static std::string Remain(const BoosterDialog& d, int i) { return d.BoosterRemainText[i]->text; }
};

// Each offer is first declined, which must lead back to the same dialog object, and then the ki
// offer is accepted. The stock goes from 0 to 3 for one video although the adapter reports twice.
TEST_F(BoosterDialogTest, EmptyStocksOfferVideosAndAWatchedKiVideoGivesThree) {
  BoosterDialog& dialog = Open(0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Caption(dialog, i), "WATCH ADS\nFor Free Booster") << i;
    TapWhenOnTop(kButtons[i]);
    EXPECT_EQ(TopOffer(), kOffers[i]) << i;
    EXPECT_EQ(engine::UiQuery::TextOf("OptionButton"), "Watch");
    EXPECT_EQ(engine::UiQuery::TextOf("CloseButton"), "No");
    TapWhenOnTop("CloseButton");  // "No": the boosters as they were
    EXPECT_EQ(fighter::DialogManager::CurrentDialog(), &dialog) << i;
  }
  // Opening and declining three offers must not have asked the adapter for a video; the request
  // comes with "Watch".
  EXPECT_EQ(ads->showRewardCalls, 0);
  TapWhenOnTop(kButtons[2]);
  TapWhenOnTop("OptionButton");
  ASSERT_TRUE(ads->videoOpen());
  ads->Watch();
  ads->Report(true);  // a second report of the same video grants nothing
  RunFrames(2);
  EXPECT_EQ(Remain(dialog, 2), "Remain: 3");
  EXPECT_EQ(Caption(dialog, 2), "USE") << "the refilled booster is not switched on";
  // The default of -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(Saved().value("boostKi", -1), 3) << "the refill is saved";
  EXPECT_EQ(Saved().value("rewardVideoView", -1), 1);
  // The reward goes to the booster whose offer was accepted; the power stock stays as it was.
  EXPECT_EQ(Remain(dialog, 0), "Remain: 0");
}

TEST_F(BoosterDialogTest, AUsedBoosterShowsUsedAndIsTakenAndSavedOnlyByGo) {
  BoosterDialog& dialog = Open(0, 0, 2);
  TapWhenOnTop(kButtons[2]);
  EXPECT_EQ(Caption(dialog, 2), "USED");
  EXPECT_EQ(Remain(dialog, 2), "Remain: 2") << "the stock is taken at GO!, not at the press";
  TapWhenOnTop(kButtons[2]);  // a used booster stays used
  EXPECT_EQ(Caption(dialog, 2), "USED");
  // Compared by address: a new dialog on top, such as a video offer, would be a different object.
  EXPECT_EQ(fighter::DialogManager::CurrentDialog(), &dialog) << "a second press offered something";
  TapWhenOnTop("BoosterGoButton");
  const fighter::GameManager& match = fighter::GameManager::I();
  EXPECT_TRUE(match.BoostKi);
  EXPECT_FALSE(match.BoostPower);
  EXPECT_FALSE(match.BoostHp);
  // One of the two is spent. Memory and save are checked apart, since a stock lowered in memory
  // alone would come back after a restart.
  EXPECT_EQ(fighter::DataManager::I().saveData.boostKi, 1);
  EXPECT_EQ(Saved().value("boostKi", -1), 1) << "taken but not saved: a kill now would give it back";
}

// The stocks differ (1, 2, 3), so the results 0, 1, 2 also show that no button spends another
// booster's stock.
TEST_F(BoosterDialogTest, ThreeBoostersOnUseOneOfEach) {
  BoosterDialog& dialog = Open(1, 2, 3);
  for (const char* button : kButtons) TapWhenOnTop(button);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Caption(dialog, i), "USED") << i;
  TapWhenOnTop("BoosterGoButton");
  const auto& save = fighter::DataManager::I().saveData;
  EXPECT_EQ(save.boostPower, 0);
  EXPECT_EQ(save.boostHp, 1);
  EXPECT_EQ(save.boostKi, 2);
  const fighter::GameManager& match = fighter::GameManager::I();
  EXPECT_TRUE(match.BoostPower && match.BoostHp && match.BoostKi);
}

TEST_F(BoosterDialogTest, AVideoThatPaysNothingLeavesTheOfferStanding) {
  struct Case {
    const char* name;
    void (*end)(testsupport::HandAdsAdapter&);
  };
  // Lambdas without captures convert to plain function pointers, which is why the table needs no
  // std::function.
  const Case cases[] = {{"closed early", [](testsupport::HandAdsAdapter& a) { a.CloseEarly(); }},
                        {"failed to show", [](testsupport::HandAdsAdapter& a) { a.Close(false); }}};
  BoosterDialog& dialog = Open(0, 0, 0);
  for (const Case& c : cases) {
    TapWhenOnTop(kButtons[1]);
    TapWhenOnTop("OptionButton");
    ASSERT_TRUE(ads->videoOpen()) << c.name;
    c.end(*ads);
    ads->ForgetReport();
    // A paying report may still arrive for a while after the close, so the outcome is read once
    // that window has passed, with 0.2 s to spare.
    RunFor(fighter::RewardedVideo::kLateReportSeconds + 0.2);
    // Back at 0, the dialog no longer waits for a video, and the next round can start from the
    // same state.
    EXPECT_EQ(dialog.indexads, 0) << c.name;
    EXPECT_EQ(Remain(dialog, 1), "Remain: 0") << c.name;
    EXPECT_EQ(Caption(dialog, 1), "WATCH ADS\nFor Free Booster") << c.name;
    EXPECT_TRUE(OnTop("BoosterGoButton")) << c.name << ": " << WhatIsOnTop();
  }
  TapWhenOnTop(kButtons[1]);  // and the offer still works
  TapWhenOnTop("OptionButton");
  ads->Watch();
  EXPECT_EQ(Remain(dialog, 1), "Remain: 3");
}

TEST_F(BoosterDialogTest, NoVideoOrTheDailyCapSaysAdsNotAvailable) {
  struct Case {
    bool ready;
    int watched;
  };
  // Each case has one cause for the refusal: no video loaded with none watched, then a loaded
  // video with 20 already watched.
  const Case cases[] = {{false, 0}, {true, 20}};
  BoosterDialog& dialog = Open(0, 0, 0);
  for (const Case& c : cases) {
    ads->rewardLoaded = c.ready;
    fighter::DataManager::I().saveData.rewardVideoView = c.watched;
    TapWhenOnTop(kButtons[0]);
    TapWhenOnTop("OptionButton");
    EXPECT_EQ(TopMessage(), "Ads not available! Please come back later!") << c.watched;
    // The refusal comes before the adapter is asked, so the count stays at 0 through both rounds.
    EXPECT_EQ(ads->showRewardCalls, 0);
    TapWhenOnTop("CloseButton");
    EXPECT_EQ(fighter::DialogManager::CurrentDialog(), &dialog);
  }
}

}  // namespace
}  // namespace menustest
