/*
 * Plays the casino screen through its buttons, with the clock and the wheel's random draws under
 * the test's control. Spin queues the draws and taps a button, the wheel turns in simulated time,
 * and FinishTurning runs until the prize message or the doubling offer is up. The tests then
 * compare wallet, save, texts and button states. Each one sets lastFreeCasino and the wallet
 * itself, since these decide whether a spin is free, paid or refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/ui_layout.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/time/date_time_helper.h"
#include "menus/casino/casino_view.h"
#include "tests/menus/menu_screen_fixture.h"

namespace fighter {
namespace {

using engine::UiQuery;

// These rolls are bound to table A's weights, so a change to the weights can move them into
// another sector.
constexpr int kRollTenRuma = 50000;    // table A, sector 5: 10 ruma
constexpr int kRollDiamonds25 = 4900;  // table A, sector 2
constexpr int kRollFighter = 0;        // table A, sector 0

// Boots to the menu and opens the casino for each test. The static helpers read the live
// singletons at each call, so they show the state after the latest frame.
class CasinoScreen : public menutest::MenuScreenTest {
 protected:
  void SetUp() override {
    // Set before the boot so that the screen starts on the test's time. The lambda reads the
    // member at each call, so assigning to it moves the game's clock at once.
    DateTimeHelper::SetClock([this] { return now; });
    BootToMenu();
    OpenView(ViewIndex::CasinoView);
  }
  // The clock's lambda holds a pointer to this fixture, so it must be replaced before the fixture
  // is destroyed.
  void TearDown() override { DateTimeHelper::SetClock({}); }

  // Looked up anew at each call, so a test that leaves the screen and returns does not keep a
  // reference to the earlier view.
  static CasinoView& Casino() { return *dynamic_cast<CasinoView*>(ViewManager::I().currentView.get()); }
  static GameSaveData& Save() { return DataManager::I().saveData; }
  static int VideoMission() { return DataManager::I().GetDailyMission(CasinoView::kVideoAdsMission).number; }
  // Counts instead of searching, so that a fighter listed twice is noticed.
  static int Owned(const std::string& name) {
    const auto& names = Save().unlockCharacter;
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  static int IndexOf(const std::string& name) {
    const auto& records = ConfigDataManager::configFighter->records;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].name == name) return static_cast<int>(i);
    }
    return -1;
  }

  /// Taps a spin button with the wheel's draws scripted: the roll, the jitter, the turns, the ease.
  bool Spin(const std::string& button, int roll, int jitter = 0, int turns = 12, int ease = 0) {
    // The draws are used up in this order, so the queue must be filled before the tap and keep the
    // order. A spin that is refused leaves its draws behind, and the caller has to clear them.
    engine::Random::QueueInts({roll, jitter, turns, ease});
    return Tap(button);
  }
  /// The wheel stops (5.5 s) and the prize is offered or paid (0.5 s later).
  void FinishTurning() { RunFor(CasinoView::kSpinSeconds + CasinoView::kClaimDelaySeconds + 0.2); }

  // Stands still while frames run; simulated seconds turn the wheel but do not bring the next free
  // spin closer.
  DateTime now = DateTime::FromParts(2026, 6, 15, 12, 0, 0);
};

// The cases sit on both sides of two limits: 900 s against 899 s for the free spin, and 30 ruma
// against 29 for the paid one.
TEST_F(CasinoScreen, TheFreeButtonIsFreeEvery900SecondsElseCosts30Ruma) {
  struct Case {
    const char* name;
    int secondsSinceFree;
    int ruma;
    bool spins;
    int cost;
  };
  const Case cases[] = {
      {"900 s: free", 900, 0, true, 0},
      {"899 s: 30 ruma", 899, 30, true, 30},
      {"899 s with 29 ruma: nothing at all", 899, 29, false, 0},
      {"a day: free", 86400, 5, true, 0},
  };
  for (const Case& c : cases) {
    Save().lastFreeCasino = now.AddSeconds(-c.secondsSinceFree);
    SetWallet(c.ruma, 0);
    // The whole saved text is kept, so a refused press that writes anything different into the
    // save is caught.
    const std::string savedBefore = engine::PlayerPrefs::GetString(DataManager::SAVE_GAME_DATA);
    // True here means that the button took the tap, not that the wheel started; the refused case
    // passes this line too.
    ASSERT_TRUE(Spin("FreeButton", kRollTenRuma)) << c.name;
    EXPECT_EQ(Casino().mIsSpinning, c.spins) << c.name;
    if (!c.spins) {
      EXPECT_EQ(DataManager::I().ruma(), c.ruma) << c.name;
      EXPECT_EQ(engine::PlayerPrefs::GetString(DataManager::SAVE_GAME_DATA), savedBefore) << c.name << ": no save";
      EXPECT_EQ(TopDialog(), nullptr) << c.name << ": no message";
      // Otherwise the next case's spin would draw the numbers left over from this one.
      engine::Random::ClearQueued();
      continue;
    }
    // While it turns the corner shows the cost paid, not yet the prize.
    EXPECT_EQ(Casino().rumae->text, std::to_string(c.ruma - c.cost)) << c.name;
    EXPECT_FALSE(Casino().FreeButton->IsInteractable()) << c.name;
    if (c.cost == 0) {
      // A free spin restarts the 900 s wait at the moment of the press.
      EXPECT_EQ(Save().lastFreeCasino, now) << c.name;
    }
    FinishTurning();
    EXPECT_EQ(TopMessage(), "Congratulations! You get 10 Ruma from casino!!") << c.name;
    // For the paid case this is 30 - 30 + 10 = 10, and for the free one after a day 5 - 0 + 10 =
    // 15.
    EXPECT_EQ(DataManager::I().ruma(), c.ruma - c.cost + 10) << c.name;
    EXPECT_EQ(Casino().rumae->text, std::to_string(c.ruma - c.cost + 10)) << c.name;
    CloseDialogs();
    // Checked after the dialogs are closed, when the screen has to be ready for another spin.
    EXPECT_TRUE(Casino().FreeButton->IsInteractable()) << c.name;
  }
}

TEST_F(CasinoScreen, TheCountdownShowsTheTimeToTheNextFreeSpin) {
  // One second gone leaves 899 s, which is the 00:14:59 expected below. The screen is left and
  // opened again so that it starts from this time.
  Save().lastFreeCasino = now.AddSeconds(-1);
  ViewManager::SwitchView(ViewIndex::MenuView);
  ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 300));
  OpenView(ViewIndex::CasinoView);
  // A little over a second gives the label time to refresh. The text can be compared exactly
  // because the test's clock does not move meanwhile.
  RunFor(1.1);
  EXPECT_TRUE(Casino().FreeCooldownText->gameObject().activeInHierarchy());
  EXPECT_FALSE(Casino().FreeText->gameObject().activeInHierarchy());
  EXPECT_EQ(Casino().FreeCooldownText->text, "Free on 00:14:59");
  // Now 901 s have passed since the free spin, so both the countdown and the ruma price must give
  // way to the free label.
  now = now.AddSeconds(900);
  RunFor(2.2);
  EXPECT_TRUE(Casino().FreeText->gameObject().activeInHierarchy());
  EXPECT_FALSE(Casino().FreeCooldownText->gameObject().activeInHierarchy());
  EXPECT_FALSE(Casino().RumaText->gameObject().activeInHierarchy());
}

// Nine diamonds bring a message and no spin, ten are enough and are spent at the press. Unlike the
// free button, this one tells the player why nothing happens.
TEST_F(CasinoScreen, TheDiamondButtonNeedsTenDiamonds) {
  Save().lastFreeCasino = now;
  SetWallet(0, 9);
  ASSERT_TRUE(Spin("BuyButton", kRollTenRuma));
  EXPECT_FALSE(Casino().mIsSpinning);
  EXPECT_EQ(TopMessage(), "You don't have enough resources to spin!!");
  engine::Random::ClearQueued();
  CloseDialogs();
  SetWallet(0, 10);
  ASSERT_TRUE(Spin("BuyButton", kRollTenRuma));
  EXPECT_TRUE(Casino().mIsSpinning);
  EXPECT_EQ(DataManager::I().diamond(), 0);
  EXPECT_EQ(Casino().BuyText->text, "x10");
}

TEST_F(CasinoScreen, TheWheelRestsWithThePrizeUnderThePointer) {
  struct Case {
    int roll;
    int sector;
    int jitter;
    int turns;
    int ease;
  };
  // The jitters stay well within half a sector, 22.5 degrees, so the wheel stops off centre but
  // still on the won sector.
  const Case cases[] = {{kRollTenRuma, 5, -10, 12, 0}, {kRollDiamonds25, 2, 9, 17, 6}, {99999, 7, 0, 14, 3}};
  SetWallet(0, 100);
  for (const Case& c : cases) {
    ASSERT_TRUE(Spin("BuyButton", c.roll, c.jitter, c.turns, c.ease));
    // Read after the tap, as the starting point of this turn.
    const float start = Casino().RotateObject->transform().localRotationZ;
    RunFor(CasinoView::kSpinSeconds / 2);
    const float halfway = Casino().RotateObject->transform().localRotationZ;
    // The angle falls as the wheel turns. With 12 turns, half of them is 2160 degrees, and the
    // wheel must be further on than that.
    EXPECT_LT(halfway, start - 360.0f * c.turns / 2) << "an out-ease is past half its turns at half time";
    FinishTurning();
    const float angle = Casino().RotateObject->transform().localRotationZ;
    // The resting angle does not depend on where the last spin ended. The first case gives 225 +
    // 10 - 4320 = -4085, the second 90 - 9 - 6120 = -6039. The small tolerance allows for float
    // rounding.
    EXPECT_NEAR(angle, static_cast<float>(c.sector * 45 - c.jitter - c.turns * 360), 0.01f) << c.roll;
    // On screen, the won sector's prize is the one nearest the pointer at the top of the wheel.
    const engine::Rect pointer = engine::ScreenRectOf(*UiQuery::FindByName("Pointer"));
    int nearest = -1;
    float best = 1e9f;
    for (int i = 0; i < kCasinoSectors; ++i) {
      const engine::Rect r = engine::ScreenRectOf(Casino().RewardImages[static_cast<std::size_t>(i)]->gameObject());
      // The distance runs from the pointer to the prize image, using the middle of each in x and
      // the y of each rectangle. This checks the sector from the layout, apart from the angle
      // formula.
      const float d = std::hypot(r.x + r.width / 2 - (pointer.x + pointer.width / 2), r.y - pointer.y);
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    EXPECT_EQ(nearest, c.sector) << c.roll;
    CloseDialogs();
  }
}

// The same 25 diamond prize is answered in three ways. Claiming it and closing the video early
// both pay 25; a watched video pays 50 and is the one case that counts as a viewed video.
TEST_F(CasinoScreen, ADiamondPrizeDoublesThroughAVideoAndOnlyOnce) {
  struct Case {
    const char* name;
    const char* answer;  // "OptionButton" watches, "CloseButton" claims
    bool watched;
    int paid;
    int videosCounted;
  };
  const Case cases[] = {
      {"claimed", "CloseButton", false, 25, 0},
      {"watched", "OptionButton", true, 50, 1},
      {"closed early", "OptionButton", false, 25, 0},
  };
  Save().lastFreeCasino = now;
  for (const Case& c : cases) {
    // The spin costs all ten diamonds, so the balance afterwards is the prize alone.
    SetWallet(0, 10);
    const int watchedBefore = Save().rewardVideoView;
    this->videos->rewardLoaded = true;
    ASSERT_TRUE(Spin("BuyButton", kRollDiamonds25)) << c.name;
    FinishTurning();
    EXPECT_EQ(TopMessage(), "Watch ads to x2 your reward (50 Diamond)!!") << c.name;
    ASSERT_TRUE(Tap(c.answer)) << c.name;
    // Wrapped in std::string because comparing two char pointers would compare addresses, not
    // text.
    if (std::string(c.answer) == "OptionButton") {
      ASSERT_TRUE(this->videos->rewardShowing()) << c.name;
      if (c.watched) {
        this->videos->FinishReward();
      } else {
        this->videos->CloseRewardEarly();
      }
      // Leaves time for the video's end to be settled; after an early close the plain prize is
      // paid then.
      RunFor(1.0);
    }
    EXPECT_EQ(DataManager::I().diamond(), c.paid) << c.name;
    EXPECT_EQ(TopMessage(), "Congratulations! You get " + std::to_string(c.paid) + " Diamond from casino!!") << c.name;
    EXPECT_EQ(Save().rewardVideoView, watchedBefore + c.videosCounted) << c.name;
    EXPECT_FALSE(Casino().mIsSpinning) << c.name;
    CloseDialogs();
    EXPECT_TRUE(Casino().BuyButton->IsInteractable()) << c.name;
  }
}

TEST_F(CasinoScreen, TheFighterPrizeUnlocksWithoutADoublingOfferAndRebuildsTheWheel) {
  // The last fighters of the table are still to come or the seasonal gift's: the wheel skips them.
  EXPECT_EQ(CasinoView::mHeroReward(), IndexOf("BLUE TALMEK"));
  EXPECT_EQ(Casino().RewardImages[0]->sprite, "UI/MenuAvatar/blue_talmek");
  EXPECT_EQ(Casino().RewardTexts[0]->text, "");
  EXPECT_EQ(Casino().RewardTexts[1]->text, "30");
  Save().lastFreeCasino = now;
  // Exactly two spins at 10 diamonds, which is why the wallet ends at 0.
  SetWallet(0, 20);
  // With a video loaded, a missing doubling offer comes from the kind of prize and not from a lack
  // of videos.
  videos->rewardLoaded = true;
  ASSERT_TRUE(Spin("BuyButton", kRollFighter));
  FinishTurning();
  EXPECT_EQ(TopMessage(), "Congratulations! You unlock BLUE TALMEK!!");
  EXPECT_EQ(Owned("BLUE TALMEK"), 1);
  // Once the prize is owned, the search moves on to the next locked fighter and the wheel's
  // picture follows at once.
  EXPECT_EQ(CasinoView::mHeroReward(), IndexOf("KORVASH GOLD"));
  EXPECT_EQ(Casino().RewardImages[0]->sprite, "UI/MenuAvatar/korvash_gold");
  CloseDialogs();

  // A prize fighter the player already owns is not listed twice.
  Save().UnlockNewCharacter("KORVASH GOLD");
  ASSERT_TRUE(Spin("BuyButton", kRollFighter));
  FinishTurning();
  EXPECT_EQ(TopMessage(), "Congratulations! You unlock KORVASH GOLD!!");
  // The message still announces the fighter, but the list of owned names must not grow.
  EXPECT_EQ(Owned("KORVASH GOLD"), 1);
  EXPECT_EQ(DataManager::I().diamond(), 0);
}

TEST_F(CasinoScreen, EverySpinCountsTowardsTheVideoMissionAtItsRequest) {
  // The first press is free, the second comes 0 s later and costs 30 ruma, the third costs 10
  // diamonds, so each way of paying is covered.
  Save().lastFreeCasino = now.AddSeconds(-900);
  SetWallet(100, 100);
  int expected = VideoMission();
  for (const char* button : {"FreeButton", "FreeButton", "BuyButton"}) {
    ASSERT_TRUE(Spin(button, kRollTenRuma)) << button;
    // Read before the wheel has stopped: the spin counts when it is requested, not when the prize
    // is paid.
    EXPECT_EQ(VideoMission(), ++expected) << button;
    FinishTurning();
    CloseDialogs();
  }
  // The video spin counts the spin and the video.
  videos->rewardLoaded = true;
  ASSERT_TRUE(Tap("AdsButton"));
  EXPECT_EQ(TopMessage(), "Watch ads video to spin casion for free!!");
  // Queued before the offer is accepted, so the draws are ready when the video has been paid for
  // and the wheel starts.
  engine::Random::QueueInts({kRollTenRuma, 0, 12, 0});
  ASSERT_TRUE(Tap("OptionButton"));
  const int watchedBefore = Save().rewardVideoView;
  videos->FinishReward();
  RunFrames(1);
  EXPECT_TRUE(Casino().mIsSpinning);
  // The mission rises by one for the whole video spin, and the viewed videos rise by one beside
  // it.
  EXPECT_EQ(VideoMission(), ++expected);
  EXPECT_EQ(Save().rewardVideoView, watchedBefore + 1);
}

TEST_F(CasinoScreen, AVideoSpinThatEndsWithoutPayingFreesTheWheel) {
  Save().lastFreeCasino = now;
  // With an empty wallet and no free spin due, a video is the one way left to turn the wheel.
  SetWallet(0, 0);
  videos->rewardLoaded = true;
  ASSERT_TRUE(Tap("AdsButton"));
  ASSERT_TRUE(Tap("OptionButton"));
  // The flag is up as soon as the offer is accepted, while the video is still showing. A video
  // that pays nothing must therefore lower it, or the buttons would stay locked.
  EXPECT_TRUE(Casino().mIsSpinning);
  videos->CloseRewardEarly();
  RunFor(1.0);
  EXPECT_FALSE(Casino().mIsSpinning);
  EXPECT_EQ(Casino().indexads, 0);
  EXPECT_TRUE(Casino().AdsButton->IsInteractable());
  // A report that comes after all that grants nothing.
  Casino().RewardedAdCompletedHandler();
  EXPECT_FALSE(Casino().mIsSpinning);

  // The day's cap: no video offered.
  Save().rewardVideoView = 20;
  ASSERT_TRUE(Tap("AdsButton"));
  EXPECT_EQ(TopMessage(), "Ads not available! Please come back later!");
}

TEST_F(CasinoScreen, BackIsRefusedWhileTheWheelTurns) {
  Save().lastFreeCasino = now;
  SetWallet(0, 10);
  ASSERT_TRUE(Spin("BuyButton", kRollTenRuma));
  // The tap itself lands, and the refusal shows in the view staying the same one second later.
  ASSERT_TRUE(Tap("BackButton"));
  RunFor(1.0);
  EXPECT_TRUE(IsCurrent(ViewIndex::CasinoView));
  FinishTurning();
  EXPECT_EQ(TopMessage(), "Congratulations! You get 10 Ruma from casino!!");
  CloseDialogs();
  ASSERT_TRUE(Tap("BackButton"));
  EXPECT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 120));
}

// Cost and prize must both be in the save before the wheel stops, so that quitting during the turn
// neither loses the prize nor returns the diamonds.
TEST_F(CasinoScreen, AKillMidSpinKeepsThePrizeAndTheCost) {
  Save().lastFreeCasino = now;
  SetWallet(100, 10);
  ASSERT_TRUE(Spin("BuyButton", kRollTenRuma));
  // Two seconds is well inside the 5.5 s turn, and the flag below confirms it.
  RunFor(2.0);
  ASSERT_TRUE(Casino().mIsSpinning);
  // What the disk holds now is all a kill would leave.
  std::ifstream file(engine::PlayerPrefs::FilePath());
  // With exceptions switched off, nlohmann's parser returns a discarded value for bad or empty
  // input, which the object check then reports.
  const auto prefs = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(prefs.is_object());
  // The game save is itself JSON text stored as one string value in the preferences, so it has to
  // be parsed a second time.
  const auto save = nlohmann::json::parse(prefs.value(std::string(DataManager::SAVE_GAME_DATA), "{}"), nullptr, false);
  EXPECT_EQ(save.value("diamond", -1), 0) << "the spin's cost";
  // 100 ruma plus the 10 won, although the screen has not announced them yet.
  EXPECT_EQ(save.value("ruma", -1), 110) << "the prize";
}

}  // namespace
}  // namespace fighter
