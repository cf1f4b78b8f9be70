/*
 * Exercises the main menu's time labels, badges and buttons in a booted game, by tapping objects
 * by name and reading what is shown. Tests that depend on saved state write it first and then call
 * ReopenMenuAt, because the menu reads that state when it is set up. The clock is fixed during
 * set-up and afterwards runs with the frames, which makes countdowns predictable to the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/input/key_code.h"
#include "foundation/time/date_time.h"
#include "menus/main/menu_view.h"
#include "tests/menus/main/booted_menu.h"

namespace fighter {
namespace {

using menutest::BootedMenu;

// The default of ten o'clock matters to the daily login test, which expects the time left until
// midnight to begin with 13.
DateTime Local(int year, int month, int day, int hour = 10) {
  return DateTime::FromParts(year, month, day, hour, 0, 0, 0, DateTimeKind::Local);
}

// 3725 s is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. Hours do not roll over into days, so 360000 s
// shows as 100, and a negative time shows as zero.
TEST(MenuTimeToString, HoursMinutesSecondsUnwrappedAndNeverNegative) {
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {
      {3725, "01:02:05"}, {900, "00:15:00"}, {360000, "100:00:00"}, {59, "00:00:59"},
      {0, "00:00:00"},    {-5, "00:00:00"},  {-3725, "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuView::TimeToString(c.seconds), c.shown) << c.seconds << " s";
}

class MainMenu : public BootedMenu {
 protected:
  MainMenu() { BootToMenu(); }

  MenuView& Menu() { return *engine::Engine::Current().world().FindObjectOfType<MenuView>(); }

  /// The menu walks in again (its Setup runs) at the moment `now`, with the clock held still
  /// while it does; the clock runs on from `now` once it is in.
  void ReopenMenuAt(DateTime now) {
    // Settling takes a varying number of frames; with a running clock they would eat into short
    // countdowns such as the single second left in the 899 s row.
    DateTimeHelper::SetClock([now] { return now; });
    ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr);
    RunFrames(6);  // out, released, spawned again: Setup has run
    // Looks at the kind of view on top, so it cannot tell the new menu from the old one; that is
    // why the frames above have to run first.
    ASSERT_TRUE(SettleOn(ViewIndex::MenuView));
    SetStart(now);
  }
};

// A free spin comes back 900 s after the last one. At 899 s one second is left, so the label
// passes through 00:00:01 and 00:00:00 before it offers the spin; from 900 s on it offers it at
// once.
TEST_F(MainMenu, FreeSpinCountdownAt899AndBadgeAt900) {
  const DateTime now = Local(2026, 3, 5, 15);
  struct Row {
    double secondsSinceSpin;
    std::vector<std::string> labels;  // what the label shows, in order, over the next 3 s
    bool badgeAtOnce;
  };
  const Row rows[] = {
      {899.0, {"00:00:01", "00:00:00", "FREE SPIN"}, false},
      {900.0, {"FREE SPIN"}, true},
      {5000.0, {"FREE SPIN"}, true},
  };
  for (const auto& row : rows) {
    DataManager::I().saveData.lastFreeCasino = now.AddSeconds(-row.secondsSinceSpin);
    ReopenMenuAt(now);
    EXPECT_EQ(Shown("CasinoNote"), row.badgeAtOnce) << row.secondsSinceSpin;
    // Holds the distinct labels in the order they appear: a text is added only when it differs
    // from the last, so the number of frames it stays up does not matter.
    std::vector<std::string> seen{TextOf("CasinoTime")};
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames(1);
      if (TextOf("CasinoTime") != seen.back()) seen.push_back(TextOf("CasinoTime"));
    }
    EXPECT_EQ(seen, row.labels) << row.secondsSinceSpin;
    EXPECT_TRUE(Shown("CasinoNote")) << "the badge is back once the spin is free: " << row.secondsSinceSpin;
  }
}

// The save holds just a day number, and the login is due when that number differs from today's.
// Day 5 saved in March therefore blocks 5 April as well, while 0 matches no date and makes a new
// player due.
TEST_F(MainMenu, DailyLoginComparesOnlyTheDayOfTheMonthAndPaysFifteenOncePerDialog) {
  const struct {
    int savedDay;
    DateTime today;
    bool due;
  } rows[] = {
      {0, Local(2026, 3, 5), true},   // a new player state
      {5, Local(2026, 3, 6), true},   // the next day
      {5, Local(2026, 4, 5), false},  // the same day of the next month
      {5, Local(2026, 3, 5), false},  // already claimed today
      {31, Local(2026, 4, 1), true},  // a new month
  };
  for (const auto& row : rows) {
    DataManager::I().saveData.dayLogin = row.savedDay;
    ReopenMenuAt(row.today);
    EXPECT_EQ(Shown("DailyLoginNote"), row.due) << row.savedDay;
    EXPECT_EQ(TextOf("DailyLoginTime") == "CAN CLAIM", row.due) << row.savedDay;
    // Read again for each row, as the 15 from earlier rows stay in the balance.
    const int ruma = DataManager::I().ruma();
    ASSERT_TRUE(Tap("DailyLoginButton"));
    RunFrames(1);
    EXPECT_EQ(TopDialog(), row.due ? DialogIndex::DailyLoginDialog : DialogIndex::None) << row.savedDay;
    // The payment is already in when the dialog appears; the OK button further down only closes
    // it.
    EXPECT_EQ(DataManager::I().ruma(), ruma + (row.due ? 15 : 0)) << row.savedDay;
    // Holds in both cases: a due login stores today's number, and one that was not due had it
    // already.
    EXPECT_EQ(DataManager::I().saveData.dayLogin, row.today.Day());
    if (row.due) {
      ASSERT_TRUE(Tap("OKButton"));
      RunFrames(1);
      EXPECT_EQ(TopDialog(), DialogIndex::None);
      ASSERT_TRUE(Tap("DailyLoginButton"));  // claimed now: no second dialog, no second payment
      RunFrames(1);
      EXPECT_EQ(TopDialog(), DialogIndex::None);
      EXPECT_EQ(DataManager::I().ruma(), ruma + 15);
    }
    // Counting down to midnight: 10:00 leaves 14 hours (less the frames run since).
    EXPECT_FALSE(Shown("DailyLoginNote"));
    // Slightly under 14 hours are left, for example 13:59:58, so the hours read 13.
    EXPECT_EQ(TextOf("DailyLoginTime").substr(0, 3), "13:") << TextOf("DailyLoginTime");
  }
}

// The new player's first press claims the login and the dialog is closed, which leaves the label
// counting down. Pressing again must not start another countdown beside it.
TEST_F(MainMenu, PressingTheClaimedDailyLoginAgainRunsOneCountdown) {
  ASSERT_TRUE(Tap("DailyLoginButton"));
  RunFrames(1);
  ASSERT_TRUE(Tap("OKButton"));
  RunFrames(2);
  // A baseline and not a fixed number, because the count covers all routines in the world, not
  // just the menu's.
  const std::size_t running = engine::Engine::Current().world().routines().runningCount();
  for (int press = 0; press < 5; ++press) {
    ASSERT_TRUE(Tap("DailyLoginButton"));
    RunFrames(1);
  }
  EXPECT_EQ(engine::Engine::Current().world().routines().runningCount(), running);
}

TEST_F(MainMenu, EscapeOpensOneExitDialogPerPressAndNoneOverAnother) {
  // Held for ten frames, then a second press while the dialog is open.
  const std::uint64_t at = engine::Time::frameCount() + 1;
  // Builds one scripted key event for a given frame. The script presses at the next frame,
  // releases ten frames later, presses again at +12 and releases at +14.
  const auto key = [](std::uint64_t frame, engine::ScriptAction action) {
    engine::ScriptEvent event;
    event.frame = frame;
    event.action = action;
    event.name = "Escape";
    return event;
  };
  engine::InputService::Current().SetScript(
      {key(at, engine::ScriptAction::Press), key(at + 10, engine::ScriptAction::Release),
       key(at + 12, engine::ScriptAction::Press), key(at + 14, engine::ScriptAction::Release)});
  // Covers the whole first hold and its release. A stack of one shows that holding the key does
  // not open a dialog per frame.
  RunFrames(11);
  EXPECT_EQ(TopDialog(), DialogIndex::ExitGameDialog);
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 1u);
  // Carries the script past the second press and release, which must not stack another dialog on
  // the open one.
  RunFrames(5);
  EXPECT_EQ(DialogManager::I().dialogStack.size(), 1u);
  ASSERT_TRUE(Tap("CancelButton"));
  RunFrames(1);
  EXPECT_EQ(TopDialog(), DialogIndex::None);
}

TEST_F(MainMenu, MissionsButtonTogglesThePanelAndClearsItsBadge) {
  DataManager::I().UpdateDailyMission(2, 3);  // arcade: 3 of 3
  ReopenMenuAt(Local(2026, 3, 5));
  EXPECT_TRUE(Shown("MissionsNote"));
  // Finds the panel anew at each call and returns its horizontal position, which tells open from
  // closed: the panel slides to a smaller x when it opens.
  const auto panelX = [] {
    return engine::UiQuery::FindByName("DailyTaskPanel")->GetComponent<engine::RectTransform>()->anchoredPosition.x;
  };
  const float hidden = panelX();
  ASSERT_TRUE(Tap("MissionsButton"));
  // Gives the slide time to run; the closing check below expects the panel back at exactly its
  // starting position.
  RunFor(0.5);
  EXPECT_FALSE(Shown("MissionsNote"));
  EXPECT_LT(panelX(), hidden);
  ASSERT_TRUE(Tap("MissionsButton"));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(panelX(), hidden);
  EXPECT_FALSE(Shown("MissionsNote"));  // hidden until the next set-up
}

TEST_F(MainMenu, TheOfferWallTellsWhatItPaidAndAddsOnlyAPositiveNumber) {
  ASSERT_TRUE(Tap("OfferWallButton"));  // nothing has asked the network for one: none is held
  RunFrames(1);
  EXPECT_EQ(TextOf("Message"), "Ads not available! Please come back later!");
  DialogManager::Hide();
  const struct {
    int paid;
    int added;
  } rows[] = {{20, 20}, {0, 0}, {-5, 0}};
  // The reward handler is called directly, standing in for the ad network. The message repeats the
  // number it was given, so -5 is shown as -5 although the balance stays the same.
  for (const auto& row : rows) {
    const int before = DataManager::I().diamond();
    MenuView::OnOfferWallReward(row.paid);
    EXPECT_EQ(TopDialog(), DialogIndex::MessageDialog);
    EXPECT_EQ(TextOf("Message"), "You get " + std::to_string(row.paid) + " diamond from free diamond!!");
    EXPECT_EQ(DataManager::I().diamond() - before, row.added) << row.paid;
    // Closes this row's message so that the next row's checks look at a new dialog.
    DialogManager::Hide();
  }
}

}  // namespace
}  // namespace fighter
