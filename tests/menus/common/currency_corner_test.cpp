/*
 * Builds the currency corner on a bare canvas and checks that its two labels follow the player's
 * balances. Expected texts are read back from the data, so a starting balance does not matter.
 */
#include "menus/common/currency_corner.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "foundation/save/data_manager.h"
#include "tests/support/headless_engine.h"

namespace menustest {
namespace {

class CurrencyCornerTest : public testsupport::HeadlessEngineTest {};

TEST_F(CurrencyCornerTest, ShowsBothCurrenciesAndFollowsEveryChange) {
  auto& data = fighter::DataManager::I();
  data.AddRuma(1200);
  data.AddDiamond(7);
  auto canvas = engine::ui::CreateCanvas("Canvas", 0);
  auto corner = fighter::BuildCurrencyCorner(&canvas->transform());
  EXPECT_EQ(corner->rumaText->text, std::to_string(data.ruma()));
  EXPECT_EQ(corner->diamondText->text, std::to_string(data.diamond()));

  data.SpendDiamond(5);
  data.AddRuma(300);
  // The labels catch up within one frame, with no call to the corner itself.
  RunFrames(1);
  EXPECT_EQ(corner->rumaText->text, std::to_string(data.ruma()));
  EXPECT_EQ(corner->diamondText->text, std::to_string(data.diamond()));
  data.saveData.set_ruma(0);  // a change made past DataManager's operations shows too
  RunFrames(1);
  EXPECT_EQ(corner->rumaText->text, "0");
}

}  // namespace
}  // namespace menustest
