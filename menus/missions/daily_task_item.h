#pragma once
// One row of the daily missions panel: the mission's text, its progress, the
// reward with its currency icon and the claim button. The panel fills it.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace fighter {

class DailyTaskItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> OBJ_RUMAE;
  engine::Ref<engine::GameObject> OBJ_DIAMOND;
  engine::Ref<engine::Text> LBL_TASK_DESCRIPTION;
  engine::Ref<engine::Text> LBL_TASK_PROGRESS;
  engine::Ref<engine::Text> LBL_REWARD;
  engine::Ref<engine::Text> LBL_CLAIM;
  engine::Ref<engine::Button> BTN_CLAIM;
};

}  // namespace fighter
