/*
 * Types gift codes into the real dialog and has a local HTTP server answer them. The constructor
 * points the game at that server and walks to the dialog; Type and Use then play the player's
 * part, and Use waits for the message. The request count shows which codes were refused without
 * asking the server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/platform/app_settings.h"
#include "engine/ui/input_field.h"
#include "menus/gifts/gift_code_manager.h"
#include "tests/menus/main/booted_menu.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

// Its setup runs in the constructor, so each test begins with the gift code dialog open.
class GiftCodeEntry : public menutest::BootedMenu {
 protected:
  GiftCodeEntry() {
    // EXPECT, since GoogleTest's ASSERT macros cannot be used in a constructor. The server starts
    // first, as its address goes into the settings, and these must be in place before the boot.
    EXPECT_TRUE(server.Start());
    nlohmann::json settings = engine::AppSettings::All();
    settings["gift_code"] = {{"base_url", server.Url("/gift/")}, {"timeout_seconds", 2}};
    UseSettings(settings);
    BootToMenu();
    EXPECT_TRUE(Tap("SettingButton"));
    EXPECT_TRUE(SettleOn(ViewIndex::SettingView));
    EXPECT_TRUE(Tap("GiftCodeButton"));
    RunFrames(1);
  }

  // What the player does: typed text and the backspace key, as the window delivers them.
  static void Type(const std::string& text) {
    engine::ScriptEvent event;
    event.action = engine::ScriptAction::Type;
    event.name = text;
    engine::Engine::Current().Service<engine::InputService>().Apply(event);
  }
  static engine::InputField& Field() {
    return *engine::UiQuery::FindByName("GiftCodeField")->GetComponent<engine::InputField>();
  }
  /// Taps Use and runs until the message came (bounded in real time).
  std::string Use() {
    EXPECT_TRUE(Tap("UseButton"));
    // The reply comes over a real socket, so the limit is in real time and not in simulated
    // frames. The short sleep in the loop leaves the processor to the server.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (TopDialog() != DialogIndex::MessageDialog && std::chrono::steady_clock::now() < deadline) {
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return TextOf("Message");
  }
  void CloseMessage() {
    EXPECT_TRUE(Tap("CloseButton"));
    RunFrames(1);
  }

  testsupport::LocalHttpServer server;
};

TEST_F(GiftCodeEntry, TypedCodesAreAnsweredOverTheDialogWhichStaysOpen) {
  ASSERT_EQ(TopDialog(), DialogIndex::GiftCodeDialog);
  EXPECT_EQ(TextOf("DeviceIDText"), "User ID: " + GiftCodeManager::GetShortUDID());
  EXPECT_TRUE(Field().isFocused());  // ready for typing as it opens

  Type("AB1");
  EXPECT_EQ(Use(), "Giftcode error: Invalid_GiftCode!!");
  // A malformed code is refused on the device, before a request is made.
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(Field().text(), "");  // cleared
  CloseMessage();
  EXPECT_EQ(TopDialog(), DialogIndex::GiftCodeDialog);

  server.SetReply({.status = 200, .body = R"({"Diamond":25})"});
  const int diamonds = DataManager::I().diamond();
  // The field has to be focused again after the message before typed text reaches it.
  ASSERT_TRUE(Tap("GiftCodeField"));  // a click focuses the field
  Type("WINTER26");
  EXPECT_EQ(Use(), "Receive gift success!!");
  EXPECT_EQ(DataManager::I().diamond(), diamonds + 25);
  CloseMessage();

  ASSERT_TRUE(Tap("GiftCodeField"));
  Type("WINTER26");
  EXPECT_EQ(Use(), "Giftcode error: UsedGiftCode!!");
  // Still the one request from the first use: the repeated code was recognised without asking the
  // server.
  EXPECT_EQ(server.RequestCount(), 1u);
  CloseMessage();
  ASSERT_TRUE(Tap("GiftCodeCloseButton"));
  RunFrames(1);
  EXPECT_EQ(TopDialog(), DialogIndex::None);
  EXPECT_EQ(Top(), ViewIndex::SettingView);
}

TEST_F(GiftCodeEntry, BackspaceRemovesTheLastCharacter) {
  Type("WINTER2X");
  // Removes the X, leaving WINTER2, so the 6 typed next completes the code.
  Field().Backspace();
  Type("6");
  EXPECT_EQ(TextOf("GiftCodeField"), "WINTER26");
}

}  // namespace
}  // namespace fighter
