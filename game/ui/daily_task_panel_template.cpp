/*
 * Assembles the daily missions panel in code. BuildDailyTaskPanel creates the root rect, adds the
 * DailyTaskPanel component, sets its hidden and shown positions, then fills it from back to front
 * with rim, face, title, rows and buttons. BuildRow makes one row and stores its widgets in a
 * DailyTaskItem, which the panel collects in dailyTaskList. Texts that depend on a mission start
 * empty and are reached through those stored references.
 */
#include "game/ui/daily_task_panel_template.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/common/screen_parts.h"
#include "menus/missions/daily_task_panel.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using screen::ButtonStyle;

constexpr int kRows = 5;
constexpr engine::Vector2 kPanelSize{560.0f, 575.0f};
// Step from one row to the next. A row is 78 high, so 6 units stay free between neighbours.
constexpr float kRowHeight = 84.0f;

// The button must have a child named "Text": the result of Find is used without a check.
engine::Ref<engine::Text> CaptionOf(engine::Button& button) {
  return button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
}

engine::Ref<DailyTaskItem> BuildRow(engine::Transform& panel, int index) {
  // Counted down from the panel's top edge: row 0 sits at -100, under the title, and row 4 at
  // -436, above the two bottom buttons.
  const float y = -100.0f - static_cast<float>(index) * kRowHeight;
  auto row =
      ui::CreateRect("Task" + std::to_string(index), &panel, {0.5f, 1.0f}, {kPanelSize.x - 24.0f, 78.0f}, {0.0f, y});
  ui::AddImage(*row, screen::kPanelDark)->raycastTarget = false;
  auto item = row->AddComponent<DailyTaskItem>();
  engine::Transform& at = row->transform();

  item->LBL_TASK_DESCRIPTION =
      screen::CreateLabel("Description", &at, {0.0f, 1.0f}, {380.0f, 34.0f}, {202.0f, -22.0f}, "", 19);
  item->LBL_TASK_DESCRIPTION->alignment = engine::TextAnchor::MiddleLeft;
  item->LBL_TASK_PROGRESS =
      screen::CreateLabel("Progress", &at, {0.0f, 0.0f}, {200.0f, 30.0f}, {112.0f, 20.0f}, "", 18, screen::kTextDim);
  item->LBL_TASK_PROGRESS->alignment = engine::TextAnchor::MiddleLeft;

  // The ruma and diamond icons take the same spot beside the reward amount, and neither is hidden
  // here. The item holds both objects, so it can switch them separately.
  auto ruma = ui::CreateRect("Ruma", &at, {0.0f, 0.0f}, {28.0f, 28.0f}, {250.0f, 20.0f});
  ui::AddImage(*ruma, screen::kRumaGold, std::string(screen::kDiscSprite))->raycastTarget = false;
  item->OBJ_RUMAE = ruma;
  auto diamond = ui::CreateRect("Diamond", &at, {0.0f, 0.0f}, {30.0f, 30.0f}, {250.0f, 20.0f});
  ui::AddImage(*diamond, {1.0f, 1.0f, 1.0f, 1.0f}, "UI/Menu/icon_diamond")->raycastTarget = false;
  item->OBJ_DIAMOND = diamond;
  item->LBL_REWARD =
      screen::CreateLabel("Reward", &at, {0.0f, 0.0f}, {100.0f, 30.0f}, {320.0f, 20.0f}, "", 22, screen::kTitleGold);
  item->LBL_REWARD->alignment = engine::TextAnchor::MiddleLeft;

  auto claim = screen::CreateGameButton("Task" + std::to_string(index) + "Claim", &at, {1.0f, 0.5f}, {128.0f, 60.0f},
                                        {-72.0f, 0.0f}, "CLAIM", ButtonStyle::Reward, 22);
  item->BTN_CLAIM = claim;
  item->LBL_CLAIM = CaptionOf(*claim);
  return item;
}

}  // namespace

engine::Ref<DailyTaskPanel> BuildDailyTaskPanel(engine::Transform* parent) {
  auto object = ui::CreateRect("DailyTaskPanel", parent, {1.0f, 1.0f}, kPanelSize);
  auto rect = object->GetComponent<engine::RectTransform>();
  // hidePosX and showPosX are worked out for the panel's centre, so the pivot has to stay in the
  // middle.
  rect->pivot = {0.5f, 0.5f};
  auto panel = object->AddComponent<DailyTaskPanel>();
  // Right edge of the screen; hidden just beyond it, shown 10 units inside.
  panel->posY = -385.0f;  // clear of the currency corner above it
  // Half of 560 puts the centre at 280 and the left side exactly on the screen's edge; the shown
  // centre, -290, puts the right side at -10.
  panel->hidePosX = kPanelSize.x / 2.0f;
  panel->showPosX = -kPanelSize.x / 2.0f - 10.0f;
  rect->anchoredPosition = {panel->hidePosX, panel->posY};

  ui::AddImage(*object, {0.86f, 0.66f, 0.22f, 1.0f});  // the rim; takes the taps meant for the panel
  engine::Transform& at = object->transform();
  // Eight units smaller each way, which leaves a 4-unit rim of the root image visible all round.
  auto face = ui::CreateRect("Face", &at, {0.5f, 0.5f}, {kPanelSize.x - 8.0f, kPanelSize.y - 8.0f});
  ui::AddImage(*face, screen::kPanel)->raycastTarget = false;
  screen::CreateShadowedLabel("Title", &at, {0.5f, 1.0f}, {kPanelSize.x - 40.0f, 50.0f}, {0.0f, -34.0f},
                              "DAILY MISSIONS", 34, screen::kTitleGold);
  // Rows are appended from top to bottom, so an index in the list is also the row's place on
  // screen.
  for (int i = 0; i < kRows; ++i) panel->dailyTaskList.push_back(BuildRow(at, i));

  auto doubled = screen::CreateGameButton("DoubleRewardButton", &at, {0.5f, 0.0f}, {250.0f, 66.0f}, {-134.0f, 46.0f},
                                          "x2 REWARDS", ButtonStyle::Reward, 24);
  doubled->onClick.Add(engine::Action<>::Bind(panel.get(), &DailyTaskPanel::DoubleReward));
  panel->BTN_DAILY_TASK_X2 = doubled;
  auto fresh = screen::CreateGameButton("RefreshTaskButton", &at, {0.5f, 0.0f}, {250.0f, 66.0f}, {134.0f, 46.0f},
                                        "NEW MISSIONS", ButtonStyle::Reward, 24);
  fresh->onClick.Add(engine::Action<>::Bind(panel.get(), &DailyTaskPanel::RefreshTask));
  panel->BTN_DAILY_TASK_REFRESH = fresh;
  return panel;
}

}  // namespace fighter
