#pragma once
// The whole game, headless, for the screens around the fight: the road of
// tests/support/menu_road.h, with one hand-driven ads network standing in for
// the real ones (videos ready, no interstitial unless a test loads one), and
// short-hands to read what the screens show.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/dialogs/message_dialog.h"
#include "navigation/dialogs/message_with_option_dialog.h"
#include "navigation/views/view_manager.h"
#include "tests/support/hand_ads_adapter.h"
#include "tests/support/menu_road.h"

namespace menustest {

class MenusRoadTest : public testsupport::MenuRoadTest {
 protected:
  /// Boots to the main menu with the hand-driven network as the ads manager's only network.
  void BootWithAds() {
    BootToMenu();
    BaseMobileAdsSDKManager::InitSDK(std::nullopt, nullptr, false);  // a no-op once the game started it
    auto adapter = std::make_unique<testsupport::HandAdsAdapter>();
    adapter->interLoaded = false;
    ads = adapter.get();
    auto& networks = BaseMobileAdsSDKManager::Instance().AdsManagerList();
    networks.clear();  // the stand-in networks the game started would show their own overlays
    networks.push_back(std::move(adapter));
  }

  /// The view on top, as its component.
  template <class V>
  [[nodiscard]] static V* Current() {
    return dynamic_cast<V*>(fighter::ViewManager::I().currentView.get());
  }
  /// The message of the message dialog on top; "" when none is on top.
  [[nodiscard]] static std::string TopMessage() {
    auto* dialog = dynamic_cast<fighter::MessageDialog*>(fighter::DialogManager::CurrentDialog());
    return dialog != nullptr && dialog->msg ? dialog->msg->text : std::string();
  }
  /// The message of the option dialog on top; "" when none is on top.
  [[nodiscard]] static std::string TopOffer() {
    auto* dialog = dynamic_cast<fighter::MessageWithOptionDialog*>(fighter::DialogManager::CurrentDialog());
    return dialog != nullptr && dialog->msg ? dialog->msg->text : std::string();
  }
  /// Hides every dialog.
  void HideDialogs() {
    while (fighter::DialogManager::CurrentDialog() != nullptr) fighter::DialogManager::Hide();
    RunFrames(1);
  }
  /// The saved player state as stored (not the live record).
  [[nodiscard]] static nlohmann::json Saved() {
    const std::string text = engine::PlayerPrefs::GetString(std::string(fighter::DataManager::SAVE_GAME_DATA));
    return nlohmann::json::parse(text, nullptr, false);
  }
  [[nodiscard]] static bool Active(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
  }

  testsupport::HandAdsAdapter* ads = nullptr;  ///< owned by the ads manager
};

}  // namespace menustest
