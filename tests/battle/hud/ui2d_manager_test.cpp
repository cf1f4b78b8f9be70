/*
 * Checks that UI2DManager shows the entry of UIList at the asked index and hides the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/hud/ui2d_manager.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

class UI2DManagerTest : public testsupport::HeadlessEngineTest {};

TEST_F(UI2DManagerTest, ShowUIShowsExactlyTheAskedSet) {
  auto& manager = UI2DManager::I();
  for (int i = 0; i < 5; ++i) manager.UIList.push_back(engine::GameObject::Create("Decor" + std::to_string(i)));
  const struct {
    int ui;
    const char* shown;  // '1' for each active entry
  } cases[] = {{0, "10000"}, {4, "00001"}, {2, "00100"}, {-1, "00000"}, {5, "00000"}, {1, "01000"}};
  for (const auto& c : cases) {
    manager.ShowUI(c.ui);
    std::string shown;
    for (const auto& set : manager.UIList) shown += set->activeSelf() ? '1' : '0';
    EXPECT_EQ(shown, c.shown) << "ShowUI(" << c.ui << ")";
  }
  manager.ShowUI(UI2D::SHOP);
  EXPECT_TRUE(manager.UIList[3]->activeSelf());
}

}  // namespace
}  // namespace fighter
