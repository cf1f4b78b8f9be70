// Screen views reach the analytics collector for the one-argument switch only,
// and only for a switch that is made, named after the view shown.

#include <gtest/gtest.h>

#include "engine/ui/ui_builder.h"
#include "navigation/views/view_manager.h"
#include "tests/navigation/views/view_recorder.h"
#include "tests/support/analytics_fixture.h"

namespace {

using fighter::ViewIndex;
using fighter::ViewManager;

class ViewReports : public testsupport::AnalyticsTest {
 protected:
  // The views write into `log` as the engine ends them.
  ~ViewReports() override { engine().Shutdown(); }
  [[nodiscard]] std::vector<std::string> ScreenViews() const {
    std::vector<std::string> names;
    for (const auto& hit : Hits()) {
      if (hit.FormValue("t") == "screenview") names.push_back(Field(hit, "cd"));
    }
    return names;
  }
  std::vector<navigationtest::ViewEvent> log;
};

TEST_F(ViewReports, OnlyTheSingleArgumentSwitchReportsOncePerCall) {
  InitAndFlush();
  auto pool = engine::SpawnPool::Create(ViewManager::kPoolName);
  for (const char* name : {"EmptyView", "MenuView", "SelectModeView", "ArcadeView"}) {
    navigationtest::AddRecordingView(*pool, name, &log);
  }
  engine::ui::CreateCanvas("ViewManager", 0)->AddComponent<ViewManager>()->currentViewIndex = ViewIndex::MenuView;
  RunSettled(10);
  EXPECT_EQ(ScreenViews(), (std::vector<std::string>{"MenuView"}));  // the start-up switch

  struct Case {
    const char* what;
    std::function<void()> switchNow;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"SwitchView(index)", [] { ViewManager::SwitchView(ViewIndex::SelectModeView); }, {"SelectModeView"}},
      // The menu comes in place of a view the scene cannot show: the report names the view shown.
      {"SwitchView(index) without a template", [] { ViewManager::SwitchView(ViewIndex::ShopView); }, {"MenuView"}},
      {"SwitchView(reserved index)", [] { ViewManager::SwitchView(ViewIndex::UnlockFighterView); }, {"MenuView"}},
      {"SwitchView(index) twice",
       [] {
         ViewManager::SwitchView(ViewIndex::ArcadeView);
         ViewManager::SwitchView(ViewIndex::ArcadeView);
       },
       {"ArcadeView", "ArcadeView"}},
      {"SwitchView(index, callback)", [] { ViewManager::SwitchView(ViewIndex::MenuView, [] {}); }, {}},
      {"SwitchView(index, params, callback)",
       [] { ViewManager::SwitchView(ViewIndex::ArcadeView, nullptr, nullptr); },
       {}},
      {"SwitchView(callback)", [] { ViewManager::SwitchView([] {}); }, {}},
      {"SwitchPrevious", [] { ViewManager::SwitchPrevious(nullptr, nullptr); }, {}},
      {"BackEmptyWithView", [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); }, {}},
  };
  for (const auto& c : cases) {
    const auto before = ScreenViews();
    c.switchNow();
    RunSettled(10);
    const auto after = ScreenViews();
    std::vector<std::string> added(after.begin() + static_cast<long>(before.size()), after.end());
    EXPECT_EQ(added, c.added) << c.what;
  }
}

}  // namespace
