/*
 * Checks the dialog manager's stack: showing pushes a dialog, hiding takes off the top one and
 * walks the one beneath back in. Probe dialogs write each walk into a shared log, so the tests can
 * compare the exact order of calls. Few frames are run, as the manager does its work within the
 * call itself. The last tests use real dialogs to show how buttons, callbacks and save messages
 * pass through the same stack.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_query.h"
#include "foundation/save/save_message_presenter.h"
#include "navigation/dialogs/message_dialog.h"
#include "navigation/dialogs/yes_no_dialog.h"
#include "tests/navigation/dialogs/dialog_test_fixture.h"

namespace {

using fighter::BaseDialog;
using fighter::DialogIndex;
using fighter::DialogManager;

// A dialog template that records its walks.
struct WalkProbe : BaseDialog {
  // The log belongs to the fixture and must outlive the probe, which keeps only a pointer to it.
  explicit WalkProbe(std::vector<std::string>* log) : log_(log) {}
  void WalkIn() override { log_->push_back(gameObject().name() + ":in"); }
  void WalkOut() override { log_->push_back(gameObject().name() + ":out"); }
  std::vector<std::string>* log_;
};

class DialogStack : public navigationtest::DialogTest {
 protected:
  DialogStack() {
    // Probes stand in for two dialogs that screens elsewhere own (boosters, gift codes).
    for (const char* name : {"BoosterDialog", "GiftCodeDialog"}) {
      // `name` is captured as a pointer to a string literal, so it stays valid after the loop. The
      // object's name is what the pool, the stack and the walk log are matched by.
      pool->AddTemplate(name, [this, name](engine::Transform* parent) {
        auto object = engine::ui::CreateStretched(name, parent);
        object->AddComponent<WalkProbe>(&walks);
        return object;
      });
    }
  }
  // Ends the engine while `walks` still exists, since the probes hold a pointer to it.
  ~DialogStack() override { engine().Shutdown(); }
  std::vector<std::string> walks;
};

TEST_F(DialogStack, NewestIsCurrentAndHidingBringsBackTheOneBeneath) {
  DialogManager::Show(DialogIndex::BoosterDialog);
  BaseDialog* a = Current();
  DialogManager::Show(DialogIndex::GiftCodeDialog);
  BaseDialog* b = Current();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->dialogID, DialogIndex::GiftCodeDialog);
  EXPECT_EQ(StackSize(), 2u);
  EXPECT_EQ(b->transform().parent(), &manager->transform());
  EXPECT_EQ(walks, (std::vector<std::string>{"BoosterDialog:in", "GiftCodeDialog:in"}));

  int ran = 0;
  // No frame runs between this call and the checks, so the walk out, the return of the dialog
  // beneath and the callback all happen before HideAndRun returns.
  DialogManager::HideAndRun(b, [&] { ++ran; });
  EXPECT_EQ(walks, (std::vector<std::string>{"BoosterDialog:in", "GiftCodeDialog:in", "GiftCodeDialog:out",
                                             "BoosterDialog:in"}));
  EXPECT_EQ(ran, 1);
  // The hidden dialog goes back to the pool, so `b` must not be used as a shown dialog from here
  // on.
  EXPECT_FALSE(pool->IsSpawned(b->gameObject()));
  EXPECT_EQ(Current(), a);

  DialogManager::Hide();
  EXPECT_EQ(Current(), nullptr);
  EXPECT_EQ(StackSize(), 0u);
  DialogManager::Hide();  // nothing to hide: ignored
  DialogManager::Hide(nullptr);
}

TEST_F(DialogStack, HidingADialogThatIsNotOnTopChangesNothing) {
  DialogManager::Show(DialogIndex::BoosterDialog);
  BaseDialog* a = Current();
  DialogManager::Show(DialogIndex::GiftCodeDialog);
  BaseDialog* b = Current();
  // Drops the walks of the two shows, so anything in the log afterwards comes from the refused
  // hide.
  walks.clear();
  int ran = 0;
  // A refused hide drops its callback for good; it is not kept until `a` reaches the top. The
  // errors name both dialogs, so the wrong caller can be found.
  DialogManager::HideAndRun(a, [&] { ++ran; });
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(walks.empty());
  EXPECT_EQ(Current(), b);
  EXPECT_EQ(StackSize(), 2u);
  EXPECT_TRUE(pool->IsSpawned(a->gameObject()));
  EXPECT_TRUE(LogContains("[error] [DialogManager] Hide wrong dialog!!!"));
  EXPECT_TRUE(LogContains("[error] Current dialog: GiftCodeDialog"));
  EXPECT_TRUE(LogContains("[error] Hide dialog: BoosterDialog"));
}

TEST_F(DialogStack, MissingTemplateLogsAndPushesNothing) {
  manager->dialogPool = engine::SpawnPool::Create("DialogsWithoutTemplates");  // every game dialog has one
  DialogManager::Show(DialogIndex::NoelGiftDialog);
  EXPECT_TRUE(LogContains("[DialogManager] Not found NoelGiftDialog"));
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(Current(), nullptr);
}

TEST_F(DialogStack, ButtonsHideFirstSoTheirCallbackMayShowAnotherDialog) {
  auto params = std::make_shared<fighter::YesNoDialogParams>();
  params->msg = "Buy?";
  // The callback shows a second dialog from inside the first one's button. With the hide done
  // afterwards, the yes/no dialog would no longer be on top and its hide would be refused.
  params->OnYesOption = [] {
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<fighter::MessageDialogParams>("Done"));
  };
  DialogManager::Show(DialogIndex::YesNoDialog, params);
  EXPECT_EQ(engine::UiQuery::TextOf("Message"), "Buy?");
  ASSERT_TRUE(engine::UiQuery::Tap("YesButton"));
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->dialogID, DialogIndex::MessageDialog);
  // One entry, not two: the yes/no dialog had left the stack before the message was pushed.
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(engine::UiQuery::TextOf("Message"), "Done");
  ASSERT_TRUE(engine::UiQuery::Tap("CloseButton"));
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(DialogStack, SavedStateMessagesGoThroughTheMessageDialog) {
  // The stack is empty before this call, so the dialog found next can only be the presenter's.
  fighter::SaveMessagePresenter::Show("You have unlocked a new warrior through view Ads!!");
  ASSERT_NE(Current(), nullptr);
  EXPECT_EQ(Current()->dialogID, DialogIndex::MessageDialog);
  EXPECT_EQ(engine::UiQuery::TextOf("Message"), "You have unlocked a new warrior through view Ads!!");
}

}  // namespace
