/*
 * Checks the seasonal gift from its stored moment to its dialog and menu button, in a game booted
 * to the main menu. Despite its name, ClaimedDay holds the moment from which the gift can be
 * claimed, as ISO text in UTC. Tests either keep the moment written at first start or put one in
 * with ClaimableIn, then open the dialog and read which buttons are shown. Time comes from the
 * fixture's clock, which moves with the frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/time/date_time_format.h"
#include "menus/gifts/noel_gift_manager.h"
#include "tests/menus/main/booted_menu.h"

namespace fighter {
namespace {

// Goes through DateTimeHelper so that it follows the fixture's clock; that clock is local time,
// while the stored moment is UTC.
DateTime UtcNow() { return DateTimeHelper::GetTimeNow().ToUniversalTime(); }

class SeasonalGift : public menutest::BootedMenu {
 protected:
  SeasonalGift() { BootToMenu(); }

  void OpenDialog() {
    ASSERT_TRUE(Tap("NoelGiftButton"));
    RunFrames(1);
    ASSERT_EQ(TopDialog(), DialogIndex::NoelGiftDialog);
  }
  // Stores a moment relative to now; a negative number gives one that has already passed. Call it
  // before OpenDialog, as the tests do, so the dialog opens on that moment.
  static void ClaimableIn(double seconds) {
    NoelGiftManager::I().SetData(R"({"ClaimedDay":")" + FormatIso8601(UtcNow().AddSeconds(seconds)) + "\"}");
  }
};

TEST_F(SeasonalGift, FirstStartStoresTheMomentInIsoUtcAndCountsDownAboutADay) {
  const std::string stored = NoelGiftManager::I().saveData().ClaimedDay;
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back(), 'Z') << stored;
  const auto moment = ParseIso8601(stored);
  ASSERT_TRUE(moment.has_value()) << stored;
  // The 30 s of tolerance cover the game time spent booting to the menu after the moment was
  // stored.
  EXPECT_NEAR(moment->SecondsSince(UtcNow()), 86400.0, 30.0);

  OpenDialog();
  EXPECT_TRUE(Shown("OKButton"));
  EXPECT_FALSE(Shown("ClaimButton"));
  // rfind with position 0 is a prefix test. With 86399.5 s left, for example, the label reads
  // 23:59:59; the seconds are left open because the boot takes some of them.
  EXPECT_EQ(TextOf("CooldownText").rfind("Cooldown: 23:59:", 0), 0u) << TextOf("CooldownText");
  const std::string first = TextOf("CooldownText");
  RunFor(1.0);
  EXPECT_NE(TextOf("CooldownText"), first);  // a second later it has moved on
}

TEST_F(SeasonalGift, CutToWholeSecondsSoFourTenthsLeftOffersTheClaim) {
  const struct {
    double left;
    bool claim;
  } rows[] = {{0.4, true}, {-30.0, true}, {1.5, false}, {3600.0, false}};
  for (const auto& row : rows) {
    ClaimableIn(row.left);
    OpenDialog();
    EXPECT_EQ(Shown("ClaimButton"), row.claim) << row.left;
    EXPECT_EQ(Shown("OKButton"), !row.claim) << row.left;
    EXPECT_EQ(Shown("CooldownText"), !row.claim) << row.left;
    DialogManager::Hide();  // unclaimed, for the next row
    RunFrames(1);
  }
}

TEST_F(SeasonalGift, ACountdownTurnsIntoTheClaimAndAClaimUnlocksOnceAndHidesTheButton) {
  ClaimableIn(1.5);
  OpenDialog();
  EXPECT_FALSE(Shown("ClaimButton"));
  // Starting from 1.5 s, less than a whole second is left after little more than half a second;
  // the rest gives the open dialog time to switch by itself.
  RunFor(2.1);
  ASSERT_TRUE(Shown("ClaimButton"));
  ASSERT_TRUE(Tap("ClaimButton"));
  RunFrames(1);
  EXPECT_EQ(TopDialog(), DialogIndex::None);
  const auto& unlocked = DataManager::I().saveData.unlockCharacter;
  // Counts entries instead of asking whether the fighter is unlocked, so a duplicate in the list
  // would fail.
  EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), "Boss15"), 1);
  EXPECT_FALSE(Shown("NoelGiftButton"));  // at once, through the view refresh
  // Brings the menu in afresh, so the button's state is worked out from the saved claim and not
  // left over from the refresh.
  ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr);
  RunFrames(6);
  ASSERT_TRUE(SettleOn(ViewIndex::MenuView));
  EXPECT_FALSE(Shown("NoelGiftButton"));
}

TEST_F(SeasonalGift, AnUnreadableStoredMomentStartsTheWaitAgain) {
  // A date in another format, plain text, and text of the right ISO shape with month 13, day 40
  // and hour 99: the shape alone is not enough.
  for (const char* stored : {"12/31/2026 10:00:00 PM", "soon", "2026-13-40T99:00:00Z"}) {
    NoelGiftManager::I().SetData(std::string(R"({"ClaimedDay":")") + stored + "\"}");
    EXPECT_NEAR(NoelGiftManager::I().GetRemainTime(), 86400.0, 5.0) << stored;
    // The unreadable text is also replaced in the save data, so a readable moment is there to
    // count down from.
    EXPECT_TRUE(ParseIso8601(NoelGiftManager::I().saveData().ClaimedDay).has_value()) << stored;
  }
}

}  // namespace
}  // namespace fighter
