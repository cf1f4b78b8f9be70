/*
 * Shows the simple dialogs one at a time and checks their texts, rewards and effects outside the
 * dialog, such as a saved counter, an opened page or a quit request. Buttons are tapped by name
 * through the UI query, which acts on what is currently on screen. Dialogs come from a pool and
 * are reused, so several tests show the same one again to catch state left from its last use.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/open_url.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "foundation/save/data_manager.h"
#include "navigation/dialogs/achievement_dialog.h"
#include "navigation/dialogs/message_with_option_dialog.h"
#include "navigation/dialogs/rating_dialog.h"
#include "tests/navigation/dialogs/dialog_test_fixture.h"

namespace {

using engine::UiQuery;
using fighter::DialogIndex;
using fighter::DialogManager;

class SimpleDialogs : public navigationtest::DialogTest {};

// An empty `close` keeps the template's own caption, and a null `onOption` leaves the button with
// nothing to run but the hide.
std::shared_ptr<fighter::MessageWithOptionDialogParams> OptionParams(std::string option, std::string close,
                                                                     engine::Action<> onOption) {
  auto p = std::make_shared<fighter::MessageWithOptionDialogParams>();
  p->msg = "This warrior hasn't unlocked!!";
  p->option = std::move(option);
  p->defaultOption = std::move(close);
  p->OnOptionButton = std::move(onOption);
  return p;
}

TEST_F(SimpleDialogs, OptionDialogRestoresTheTemplateCloseCaptionAndRunsOnlyTheLatestCallback) {
  int first = 0, second = 0;
  struct Use {
    const char* close;
    const char* shown;
  };
  // The middle use sets "Later"; the third passes an empty caption again and must show "Close",
  // not the "Later" left on the reused object.
  const Use uses[] = {{"", "Close"}, {"Later", "Later"}, {"", "Close"}};  // the last one reuses the pooled dialog
  for (const auto& use : uses) {
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, OptionParams("Shop", use.close, [&] { ++first; }));
    EXPECT_EQ(UiQuery::TextOf("CloseButton"), use.shown) << "close caption '" << use.close << "'";
    EXPECT_EQ(UiQuery::TextOf("OptionButton"), "Shop");
    DialogManager::Hide();
  }
  // Three shows left a single pooled instance, which proves that each one reused the same dialog.
  EXPECT_EQ(pool->DespawnedCount("MessageWithOptionDialog"), 1);

  DialogManager::Show(DialogIndex::MessageWithOptionDialog, OptionParams("Go", "", [&] { ++second; }));
  ASSERT_TRUE(UiQuery::Tap("OptionButton"));
  // Three earlier shows handed over a callback that adds to `first`. A handler left on the pooled
  // dialog would make this more than 0.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(SimpleDialogs, OptionDialogCloseRunsTheBackCallback) {
  int back = 0;
  auto p = OptionParams("Shop", "", nullptr);
  p->OnBackButton = [&] { ++back; };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
  ASSERT_TRUE(UiQuery::Tap("CloseButton"));
  EXPECT_EQ(back, 1);
  // Neither callback set: the buttons only hide.
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, OptionParams("Shop", "", nullptr));
  ASSERT_TRUE(UiQuery::Tap("OptionButton"));
  EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(SimpleDialogs, AchievementShowsWatchedAdsCappedAtThirty) {
  struct Case {
    int watched;
    const char* text;
    float fill;
  };
  // The bar is watched / 30, so 12 gives 0.4. At 45 both the text and the bar stop at 30, which
  // keeps the fill from passing 1.
  const Case cases[] = {{0, "0/30", 0.0f}, {12, "12/30", 0.4f}, {30, "30/30", 1.0f}, {45, "30/30", 1.0f}};
  for (const auto& c : cases) {
    // Set before the dialog is shown, as its text and bar are read straight after Show with no
    // frame in between.
    fighter::DataManager::I().saveData.totalAdsWatched = c.watched;
    DialogManager::Show(DialogIndex::AchievementDialog);
    EXPECT_EQ(UiQuery::TextOf("CurrentAdsWatched"), c.text);
    auto bar = UiQuery::FindByName("ProgressBar")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount, c.fill) << c.watched;
    ASSERT_TRUE(UiQuery::Tap("CloseButton"));
  }
}

TEST_F(SimpleDialogs, RatingYesPaysOnceEndsTheRequestsAndOpensTheStorePage) {
  // The recorded requests are static, so earlier ones are cleared to make the counts below exact.
  engine::UrlOpener::ClearRequests();
  auto& data = fighter::DataManager::I();
  const int diamonds = data.diamond();
  DialogManager::Show(DialogIndex::RatingDialog);
  ASSERT_TRUE(UiQuery::Tap("YesButton"));
  EXPECT_EQ(data.diamond(), diamonds + 3);
  EXPECT_EQ(data.saveData.ratingCounter, fighter::RatingDialog::kNoMoreRequests);
  EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
  // Overwrites the value in memory first. The load must then bring back kNoMoreRequests from the
  // save, or the check below would pass on a value that was never written.
  data.saveData.ratingCounter = 0;
  data.LoadSaveGameData();  // the counter and the diamonds were saved, not only held
  EXPECT_EQ(data.diamond(), diamonds + 3);
  EXPECT_EQ(data.saveData.ratingCounter, fighter::RatingDialog::kNoMoreRequests);
  ASSERT_EQ(engine::UrlOpener::Requests().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::Requests()[0], "https://play.google.com/store/apps/details?id=com.zarvo.fighter");
  EXPECT_FALSE(UiQuery::Tap("YesButton"));  // gone: nothing more to pay
  EXPECT_EQ(data.diamond(), diamonds + 3);

  // The dialog can still be shown after the payout, and No neither pays nor opens a page: the
  // request count stays at 1.
  DialogManager::Show(DialogIndex::RatingDialog);
  ASSERT_TRUE(UiQuery::Tap("NoButton"));
  EXPECT_EQ(data.diamond(), diamonds + 3);
  EXPECT_EQ(engine::UrlOpener::Requests().size(), 1u);
}

TEST_F(SimpleDialogs, ExitOkQuitsAndCancelOnlyHides) {
  // Cancel is tried first, while no quit has been requested, so the flag seen at the end comes
  // from OK alone.
  DialogManager::Show(DialogIndex::ExitGameDialog);
  ASSERT_TRUE(UiQuery::Tap("CancelButton"));
  EXPECT_FALSE(engine().quitRequested());
  EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
  DialogManager::Show(DialogIndex::ExitGameDialog);
  ASSERT_TRUE(UiQuery::Tap("OKButton"));
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
