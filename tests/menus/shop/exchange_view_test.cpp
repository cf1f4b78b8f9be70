/*
 * Checks trading diamonds for ruma on the exchange screen: the wallet, the dialog or message, the
 * corner labels, the analytics event and the number of disk writes. Analytics is pointed at a
 * local HTTP server, so what the game reports can be read back as requests. The table test goes
 * through the buttons, while the disk test calls the handler directly and then reloads the save
 * after an engine restart.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/app_settings.h"
#include "engine/platform/web_request.h"
#include "menus/shop/buy_ruma_dialog.h"
#include "menus/shop/exchange_view.h"
#include "tests/menus/menu_screen_fixture.h"
#include "tests/menus/prefs_write_counter.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

class ExchangeScreen : public menutest::MenuScreenTest {
 protected:
  // The server starts first because its URL goes into the settings, and the settings are in place
  // before the boot so that the game reports to it.
  void SetUp() override {
    ASSERT_TRUE(collector.Start());
    auto settings = engine::AppSettings::All();
    settings["analytics"]["collect_url"] = collector.Url("/collect");
    UseSettings(settings);
    BootToMenu();
    OpenView(ViewIndex::ExchangeView);
  }
  static ExchangeView& Exchange() { return *dynamic_cast<ExchangeView*>(ViewManager::I().currentView.get()); }

  // The analytics events that reached the collector, by category (the client adds "-<seconds>").
  std::vector<std::string> EventsSent() {
    // Frames keep running while requests are in flight, so the client can finish them. The limit
    // of 200 rounds keeps a stuck request from hanging the test.
    for (int i = 0; i < 200 && engine::WebClient::InFlight() > 0; ++i) {
      collector.WaitForRequests(collector.RequestCount() + 1, 0.05);
      RunFrames(1);
    }
    std::vector<std::string> events;
    for (const auto& request : collector.Requests()) {
      if (request.FormValue("t") != "event") continue;
      const std::string category = request.FormValue("ec").value_or("");
      // Cuts at the last dash: "OnBuyRumaResult success-12" becomes "OnBuyRumaResult success".
      // Without a dash, rfind gives npos and the whole text is kept.
      events.push_back(category.substr(0, category.rfind('-')));
    }
    return events;
  }

  testsupport::LocalHttpServer collector;
};

TEST_F(ExchangeScreen, EachRateSpendsAndPaysOnlyWithEnoughDiamonds) {
  struct Case {
    const char* name;
    const char* button;
    int diamonds;
    int diamondsAfter;
    int rumaAfter;  // from 50
    const char* event;
  };
  // The small offer trades 40 diamonds for 100 ruma (50 becomes 150), the large one 200 for 600
  // (50 becomes 650). Each is tried at its exact price and one below.
  const Case cases[] = {
      {"small, one short", "SmallOfferButton", 39, 39, 50, "OnBuyRumaResult failed"},
      {"small, exactly", "SmallOfferButton", 40, 0, 150, "OnBuyRumaResult success"},
      {"large, one short", "LargeOfferButton", 199, 199, 50, "OnBuyRumaResult failed"},
      {"large, exactly", "LargeOfferButton", 200, 0, 650, "OnBuyRumaResult success"},
      {"large, plenty", "LargeOfferButton", 1000, 800, 650, "OnBuyRumaResult success"},
  };
  for (const Case& c : cases) {
    SetWallet(50, c.diamonds);
    ViewManager::RefreshView();
    collector.ClearRequests();
    ASSERT_TRUE(Tap(c.button)) << c.name;
    EXPECT_EQ(DataManager::I().diamond(), c.diamondsAfter) << c.name;
    EXPECT_EQ(DataManager::I().ruma(), c.rumaAfter) << c.name;
    const bool paid = c.diamondsAfter != c.diamonds;
    if (paid) {
      auto* dialog = dynamic_cast<BuyRumaDialog*>(TopDialog());
      ASSERT_NE(dialog, nullptr) << c.name;
      EXPECT_EQ(dialog->LBL_RUMA->text, "x" + std::to_string(c.rumaAfter - 50)) << c.name;
    } else {
      EXPECT_EQ(TopMessage(), "You don't have enough resources to buy!!") << c.name;
    }
    // The corner shows the new amounts at once.
    EXPECT_EQ(Exchange().LBL_DIAMOND->text, std::to_string(c.diamondsAfter)) << c.name;
    EXPECT_EQ(Exchange().LBL_RUMAE->text, std::to_string(c.rumaAfter)) << c.name;
    // Comparing whole lists also catches a second event. This relies on ClearRequests having
    // dropped the events of the previous row.
    EXPECT_EQ(EventsSent(), std::vector<std::string>{c.event}) << c.name;
    CloseDialogs();
    EXPECT_EQ(TopDialog(), nullptr) << c.name;
  }
}

TEST_F(ExchangeScreen, AnExchangeReachesTheDiskInOneWrite) {
  SetWallet(0, 40);
  RunFrames(1);
  menutest::PrefsWriteCounter writes;
  ASSERT_TRUE(writes.ok());
  // Discards writes made up to here, so that the next Take counts the exchange alone.
  writes.Take();
  Exchange().OnBuyRuma0();
  EXPECT_EQ(writes.Take(), 1) << "a kill between two writes would keep the diamonds spent and no ruma";
  RestartEngine();
  // What the disk holds after the exchange, read by a fresh run.
  DataManager::I().LoadSaveGameData();
  EXPECT_EQ(DataManager::I().diamond(), 0);
  EXPECT_EQ(DataManager::I().ruma(), 100);
}

}  // namespace
}  // namespace fighter
