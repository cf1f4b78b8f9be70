#pragma once
// The game booted to its main menu, headless, for the screens around the
// fights: open a view as its menu entry would, tap what a player sees, read
// the dialog on top. Rewarded videos come from one scripted adapter in place
// of the networks, so each test says how its videos end.

#include <memory>
#include <string>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/dialogs/message_dialog.h"
#include "navigation/dialogs/message_with_option_dialog.h"
#include "navigation/dialogs/yes_no_dialog.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"
#include "tests/support/scripted_ads_adapter.h"

namespace fighter::menutest {

class MenuScreenTest : public testsupport::HeadlessEngineTest {
 protected:
  ~MenuScreenTest() override { BaseMobileAdsSDKManager::loggerEnabled = false; }

  /// Boots to the main menu, with the ads SDK started and `videos` as its only network.
  void BootToMenu() {
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    ASSERT_TRUE(RunUntil([] { return IsCurrent(ViewIndex::MenuView) && CoverGone(); }, 600));
    ASSERT_TRUE(RunUntil([] { return BaseMobileAdsSDKManager::Instance().IsInitialized(); }, 600));
    auto& list = BaseMobileAdsSDKManager::Instance().AdsManagerList();
    list.clear();
    auto adapter = std::make_unique<testsupport::ScriptedAdsAdapter>();
    videos = adapter.get();
    list.push_back(std::move(adapter));
  }

  [[nodiscard]] static bool IsCurrent(ViewIndex view) {
    return ViewManager::IsInstanceValid() && ViewManager::I().currentView &&
           ViewManager::I().currentView->viewID == view;
  }
  /// The loading screen and the full-screen fade cover are down.
  [[nodiscard]] static bool CoverGone() {
    const auto& loading = GlobalGUI::I().loadMainMenu;
    return !engine::UiQuery::IsVisible("LoadUIView") && !(loading && loading->gameObject().activeInHierarchy());
  }

  /// Switches as a menu entry does, and runs until the view is in and the cover gone.
  void OpenView(ViewIndex view) {
    ViewManager::SwitchView(view);
    ASSERT_TRUE(RunUntil([view] { return IsCurrent(view) && CoverGone(); }, 300)) << ToString(view);
  }

  /// Taps the centre of the named object as a finger would, then lets the frame run.
  bool Tap(const std::string& name) {
    const bool clicked = engine::UiQuery::Tap(name);
    RunFrames(1);
    return clicked;
  }

  [[nodiscard]] static BaseDialog* TopDialog() { return DialogManager::CurrentDialog(); }
  /// The message of the dialog on top; empty when none.
  [[nodiscard]] static std::string TopMessage() {
    BaseDialog* top = TopDialog();
    if (auto* m = dynamic_cast<MessageDialog*>(top)) return m->msg ? m->msg->text : "";
    if (auto* o = dynamic_cast<MessageWithOptionDialog*>(top)) return o->msg ? o->msg->text : "";
    if (auto* y = dynamic_cast<YesNoDialog*>(top)) return y->msg ? y->msg->text : "";
    return {};
  }
  /// Closes every dialog with its close button, as the player would.
  void CloseDialogs() {
    for (int i = 0; i < 10 && TopDialog() != nullptr; ++i) {
      for (const char* name : {"CloseButton", "NoButton", "OKButton"}) {
        if (engine::UiQuery::FindByName(TopDialog()->gameObject(), name)) {
          engine::UiQuery::Tap(*engine::UiQuery::FindByName(TopDialog()->gameObject(), name));
          break;
        }
      }
      RunFrames(1);
    }
  }

  static void SetWallet(int ruma, int diamonds) {
    DataManager::I().saveData.set_ruma(ruma);
    DataManager::I().saveData.set_diamond(diamonds);
    DataManager::I().SaveGameData();
  }

  testsupport::ScriptedAdsAdapter* videos = nullptr;
};

}  // namespace fighter::menutest
