/*
 * Shows the daily missions and pays for them, joining three sources: the bound item at an index,
 * the table record at the same index and the saved progress under that record's id. CheckDailyTask
 * has to run before Open or Close, as it finds the rect they slide. LoadDailyTaskData redraws
 * everything from the save and runs again after a claim or a video. indexads remembers which video
 * was asked for until the shared video code reports back.
 */
#include "menus/missions/daily_task_panel.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/rewarded_video.h"
#include "menus/missions/daily_task_type.h"

namespace fighter {
namespace {

constexpr float kUnusableAlpha = 0.45f;

std::string Progress(int done, int target) {
  return "PROGRESS: " + std::to_string(done) + "/" + std::to_string(target);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* target = label.get()) target->text = text;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

// A button that cannot be pressed draws grey (its pictures) and faded (all of it).
void SetUsable(engine::Button* button, bool usable) {
  if (button == nullptr) return;
  button->interactable = usable;
  engine::GameObject& object = button->gameObject();
  for (const auto& image : object.GetComponentsInChildren<engine::Image>()) image->grayscale = !usable;
  auto group = object.GetComponent<engine::CanvasGroup>();
  // The group is added on first use and found again later, so repeated refreshes do not pile up
  // components.
  if (!group) group = object.AddComponent<engine::CanvasGroup>();
  group->alpha = usable ? 1.0f : kUnusableAlpha;
}

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) { SetUsable(button.get(), usable); }

// Used for both the shown amount and the paid one, so they agree: a reward of 50 reads x100 and
// pays 100 once doubled.
int RewardFactor() { return DataManager::I().saveData.doubleDailyTaskReward ? 2 : 1; }

}  // namespace

// Gives null for a missing table or an index outside it, so callers must test the result. The
// record stays owned by the table.
const ConfigDailyMissionRecord* DailyTaskPanel::Row(int index) {
  const auto& table = ConfigDataManager::configDailyMission;
  if (!table || index < 0 || index >= table->count()) return nullptr;
  return &table->records[static_cast<std::size_t>(index)];
}

bool DailyTaskPanel::CheckDailyTask() {
  _rectTrans = gameObject().GetComponent<engine::RectTransform>();
  if (engine::RectTransform* rect = _rectTrans.get()) {
    // A slide still running would carry the panel away from the hidden place set on the next line,
    // so it is stopped first.
    engine::Tweens::Kill(rect);
    rect->anchoredPosition = {hidePosX, posY};
  }
  if (!isSetup) {
    SettupDailyTaskList();
    isSetup = true;
  }
  return LoadDailyTaskData();
}

void DailyTaskPanel::SettupDailyTaskList() {
  for (std::size_t i = 0; i < dailyTaskList.size(); ++i) {
    DailyTaskItem* item = dailyTaskList[i].get();
    if (item == nullptr) continue;
    if (const ConfigDailyMissionRecord* row = Row(static_cast<int>(i)))
      SetText(item->LBL_TASK_DESCRIPTION, row->desciption);
    if (engine::Button* claim = item->BTN_CLAIM.get()) {
      // Old handlers are dropped so that one press makes one claim, and index is copied so that
      // each handler keeps its own row.
      claim->onClick.Clear();
      const int index = static_cast<int>(i);
      claim->onClick.Add([this, index] { OnClaim(index); });
    }
  }
}

bool DailyTaskPanel::LoadDailyTaskData() {
  DataManager& data = DataManager::I();
  const int factor = RewardFactor();
  int claimed = 0;
  bool claimable = false;
  for (std::size_t i = 0; i < dailyTaskList.size(); ++i) {
    DailyTaskItem* item = dailyTaskList[i].get();
    const ConfigDailyMissionRecord* row = Row(static_cast<int>(i));
    if (item == nullptr || row == nullptr) continue;
    const DailyTaskData& task = data.GetDailyMission(row->id);
    SetShown(item->OBJ_RUMAE, row->reward_type == CurrencyType::RUMAE);
    SetShown(item->OBJ_DIAMOND, row->reward_type == CurrencyType::DIAMOND);
    SetText(item->LBL_REWARD, "x" + std::to_string(factor * row->reward));
    engine::Button* claim = item->BTN_CLAIM.get();
    if (task.isClaimed) {
      SetText(item->LBL_TASK_PROGRESS, Progress(row->target, row->target));
      SetText(item->LBL_CLAIM, "CLAIMED");
      SetUsable(claim, false);
      ++claimed;
      continue;
    }
    const bool done = task.number >= row->target;
    // Progress past the target is capped in the text: 5 with a target of 3 reads PROGRESS: 3/3.
    SetText(item->LBL_TASK_PROGRESS, done ? Progress(row->target, row->target) : Progress(task.number, row->target));
    SetUsable(claim, done);
    claimable = claimable || done;
    SetText(item->LBL_CLAIM, "CLAIM");
  }
  const GameSaveData& save = data.saveData;
  SetUsable(BTN_DAILY_TASK_X2, !save.doubleDailyTaskReward);
  // The count is held against the whole list: with 5 rows, 4 claimed keep the button grey, and 5
  // free it unless the refresh is already used.
  SetUsable(BTN_DAILY_TASK_REFRESH, claimed == static_cast<int>(dailyTaskList.size()) && !save.refreshDailyTaskReward);
  return claimable;
}

void DailyTaskPanel::OnClaim(int taskIndex) {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  const ConfigDailyMissionRecord* row = Row(taskIndex);
  if (row == nullptr) return;
  DataManager& data = DataManager::I();
  const DailyTaskData& task = data.GetDailyMission(row->id);
  // Tested again on the saved progress, so a press on a claimed or unfinished mission pays
  // nothing, whatever the button looks like.
  if (task.isClaimed || task.number < row->target) return;
  const int amount = RewardFactor() * row->reward;
  if (row->reward_type == CurrencyType::DIAMOND) data.AddDiamond(amount);
  if (row->reward_type == CurrencyType::RUMAE) data.AddRuma(amount);
  data.ClaimedDailyMission(row->id);
  // The claim is itself progress for COMPLETE_ALL, so the redraw comes last and can show that
  // mission's new count.
  data.UpdateDailyMission(static_cast<int>(DailyTaskType::COMPLETE_ALL), 1);
  LoadDailyTaskData();
}

void DailyTaskPanel::DoubleReward() { AskForVideo(kDoubleVideo); }

void DailyTaskPanel::RefreshTask() { AskForVideo(kRefreshVideo); }

void DailyTaskPanel::AskForVideo(PendingVideo video) {
  if (RewardedVideo::IsInstanceValid() && RewardedVideo::I().pending()) return;  // one video at a time
  RewardedVideo::Offer offer;
  offer.cap = RewardedVideo::Cap::Daily;
  auto self = this->self<DailyTaskPanel>();
  offer.grant = [self] {
    if (DailyTaskPanel* panel = self.get()) panel->RewardedAdCompletedHandler();
  };
  offer.restore = [self] {
    if (DailyTaskPanel* panel = self.get()) {
      panel->indexads = kNoVideo;
      panel->LoadDailyTaskData();
    }
  };
  // Set before Show, because the grant reads it and could run before Show returns. A refused Show
  // clears it again.
  indexads = video;
  if (!RewardedVideo::I().Show(std::move(offer))) indexads = kNoVideo;
}

// Each granting branch clears indexads, so a repeated report reaches the return and grants, counts
// and saves nothing.
void DailyTaskPanel::RewardedAdCompletedHandler() {
  DataManager& data = DataManager::I();
  if (indexads == kRefreshVideo) {
    indexads = kNoVideo;
    data.saveData.refreshDailyTaskReward = true;
    data.ResetDailyTask(false);
  } else if (indexads == kDoubleVideo) {
    indexads = kNoVideo;
    data.saveData.doubleDailyTaskReward = true;
  } else {
    return;
  }
  data.ViewRewaredAds();
  data.SaveGameData();
  LoadDailyTaskData();
}

void DailyTaskPanel::Open() { SlideTo(showPosX); }

void DailyTaskPanel::Close() { SlideTo(hidePosX); }

// Stops the running slide, so a quick close after an open leaves one tween. With the default
// values Open heads for x -210 and Close for 210, in 0.3 seconds; before CheckDailyTask has found
// the rect, nothing moves.
void DailyTaskPanel::SlideTo(float x) {
  engine::RectTransform* rect = _rectTrans.get();
  if (rect == nullptr) return;
  engine::Tweens::Kill(rect);
  engine::UiTweens::AnchorPos(*rect, {x, posY}, showTime);
}

}  // namespace fighter
