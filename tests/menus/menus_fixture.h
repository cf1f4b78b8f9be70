#pragma once
// A headless engine for the meta-game screens: the game's dialog templates
// under a started dialog manager, and the ads manager started with one
// hand-driven network (tests/support/hand_ads_adapter.h).

#include <memory>
#include <optional>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_query.h"
#include "game/ui/dialog_templates.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/dialogs/message_dialog.h"
#include "tests/support/hand_ads_adapter.h"
#include "tests/support/headless_engine.h"

namespace menustest {

class MenusTest : public testsupport::HeadlessEngineTest {
 protected:
  MenusTest() {
    fighter::AddDialogTemplates(*engine::SpawnPool::Create(fighter::DialogManager::kPoolName));
    engine::ui::CreateCanvas("DialogManager", 100)->AddComponent<fighter::DialogManager>();
    BaseMobileAdsSDKManager::InitSDK(std::nullopt, nullptr, false);
    auto adapter = std::make_unique<testsupport::HandAdsAdapter>();
    ads = adapter.get();
    BaseMobileAdsSDKManager::Instance().AdsManagerList().push_back(std::move(adapter));
    RunFrames(1);  // the dialog manager sets itself up at the end of its first frame
  }

  /// The message of the message dialog on top, or "" when another or none is on top.
  [[nodiscard]] static std::string TopMessage() {
    auto* dialog = dynamic_cast<fighter::MessageDialog*>(fighter::DialogManager::CurrentDialog());
    return dialog != nullptr && dialog->msg ? dialog->msg->text : std::string();
  }

  testsupport::HandAdsAdapter* ads = nullptr;  ///< owned by the ads manager
};

}  // namespace menustest
